// Emptying the weakest sheet: its parts are set aside and the other sheets are cut
// again a few at a time, each a region of free space and what lies around it or
// the whole sheet, with them, until no part is left over (a sheet saved) or the
// limits. A part that stays left over weighs more each move, so the fills turn to it.
#pragma once

#include <vector>

#include "workshop/cutting_problem.h"
#include "workshop/cutting_random.h"
#include "workshop/sheet_improvement.h"

// Saves sheets of `sheets` (a whole plan of `problem`) while it costs more than
// `enough` and the limits allow; true when at least one was saved.
bool EmptyWeakestSheets(const CuttingProblem& problem, std::vector<CutSheet>& sheets, double enough,
                        const SearchLimits& limits, CuttingRandom& random, long long& work);
