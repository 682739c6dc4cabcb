// The improvement phase: ruin and recreate over a few sheets at a time. The least
// filled sheet and some others give up their parts, which are packed again; a
// cheaper result is kept, and so is an equal one whose fill is more uneven (its
// weakest sheet emptier), which is how a sheet is emptied in the end.
#pragma once

#include <chrono>
#include <vector>

#include "workshop/cutting_problem.h"
#include "workshop/cutting_random.h"

// The search's bounds: its work (candidates weighed) and a time it never passes.
struct SearchLimits {
    long long work = 0;
    std::chrono::steady_clock::time_point deadline;
    bool Over(long long done) const {
        return done >= work || std::chrono::steady_clock::now() >= deadline;
    }
};

double SheetsCost(const CuttingProblem& problem, const std::vector<CutSheet>& sheets);

// Improves `sheets` (a whole plan of `problem`) until the limits or until the plan
// costs no more than `enough`.
void ImproveSheets(const CuttingProblem& problem, std::vector<CutSheet>& sheets, double enough,
                   const SearchLimits& limits, CuttingRandom& random, long long& work);
