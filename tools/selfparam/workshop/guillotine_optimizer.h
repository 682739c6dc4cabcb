// The cutting optimizer for a panel saw: the parts of one material and thickness on
// its stock sheets, every cut through from edge to edge (guillotine, any number of
// stages), at the lowest stock cost, then with the largest kept offcut, then with
// the fewest cuts.
#pragma once

#include <cstdint>
#include <vector>

#include "workshop/cutting_model.h"

struct CuttingOptions {
    // The search is driven by its work (candidate placements weighed), so the same
    // job and seed give the same plan whenever the work ends inside the time limit;
    // the limit only caps the time on a slow or busy machine.
    double timeLimitSeconds = 2;
    uint64_t seed = 0;
    long long work = kDefaultWork;

    static constexpr long long kDefaultWork = 20'000'000;  // a few seconds at most
};

// The plan; identical layouts are one entry with a count, the fullest sheets first.
// Throws std::invalid_argument naming the fault: a part that fits no stock sheet
// (with its sizes), a size that is not positive, a stock that runs out.
CuttingPlan OptimizeCutting(const std::vector<CutPart>& parts, const std::vector<StockSheet>& stock,
                            const SawRules& saw, const CuttingOptions& options = {});
