// Sequential value correction: plans built sheet after sheet, each sheet taking the
// most value it can, where a part's value grows each round that it ended on a
// poorly filled sheet. Parts that are hard to place so come first in later rounds,
// and the small ones that fill gaps are left for the gaps.
#pragma once

#include <vector>

#include "workshop/cutting_problem.h"
#include "workshop/cutting_random.h"
#include "workshop/sheet_improvement.h"

// Rounds until the limits or a plan costing no more than `enough`, leaving the best
// plan of the rounds in `best`. False when no round placed every part (the stock
// ran out).
bool CorrectValues(const CuttingProblem& problem, std::vector<CutSheet>& best, double enough,
                   const SearchLimits& limits, CuttingRandom& random, long long& work);

// A plan's order: lower cost, then fewer sheets, then the emptiest weakest sheet.
bool BetterPlan(const CuttingProblem& problem, const std::vector<CutSheet>& a,
                const std::vector<CutSheet>& b);
