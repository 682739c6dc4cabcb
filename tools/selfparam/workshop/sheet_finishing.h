// The finish of a plan whose sheets are settled: each sheet's parts are laid out
// again in many ways, and a sheet keeps the layout of the largest offcut (on the
// sheet the plan's largest offcut comes from) or of the fewest cuts (elsewhere).
#pragma once

#include <vector>

#include "workshop/cutting_problem.h"
#include "workshop/cutting_random.h"
#include "workshop/sheet_improvement.h"

// The largest free piece of a sheet that is at least the minimum both ways (its
// area, 0 for none).
double LargestOffcut(const CuttingProblem& problem, const SheetTree& tree);

void FinishSheets(const CuttingProblem& problem, std::vector<CutSheet>& sheets,
                  const SearchLimits& limits, CuttingRandom& random, long long& work);
