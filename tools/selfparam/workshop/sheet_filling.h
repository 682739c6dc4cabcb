// Constructions: a greedy fill of a sheet's free pieces from a pool of parts by one
// of several rules, and sheet after sheet until the pool is empty. Many randomized
// rules, each cheap, are what the search draws on.
#pragma once

#include <vector>

#include "workshop/cutting_problem.h"
#include "workshop/cutting_random.h"

// How a fill chooses. Each free piece takes the part (and way round) of the best
// score: its value (its area to `power` without `values`; above 1 favours large
// parts), times a fit factor of `choice`, times 1 + noise * U(0, 1). `split` picks
// which of the part's two cuts comes first.
struct FillRule {
    enum Choice { kArea, kDeadLeftover, kShortSide, kLongSide, kChoices };
    enum Split {
        kMaxPiece,
        kMinPiece,
        kShorterLeftover,
        kLongerLeftover,
        kAcross,
        kAlong,
        kSplits
    };
    int choice = kDeadLeftover;
    int split = kMaxPiece;
    double power = 1;
    double noise = 0;
    int pilot = 0;  // pieces chosen by trying the best few parts ahead (the pilot method)
    const std::vector<double>* values = nullptr;  // per part, when set
};

FillRule RandomFillRule(CuttingRandom& random);

// Whether a pool (a count per part) holds no part.
bool PoolEmpty(const std::vector<int>& pool);

// Fills the free leaves `leaves` of `sheet` (the first first) and what placing parts
// in them leaves free, taking the parts placed out of `pool` (a count per part).
// `work` grows by the candidates weighed.
void FillSheet(const CuttingProblem& problem, CutSheet& sheet, const std::vector<int>& leaves,
               std::vector<int>& pool, const FillRule& rule, CuttingRandom& random,
               long long& work);

// Packs all of `pool` into new sheets, one after the other: each is the best of
// `trials` fills (the first by `first`, the others random with the values of
// `first`) over every stock still available by `used` (a count per stock, grown by
// the sheets made); the best holds the most value (area without values) per cost.
// False when no available stock takes a part that is left.
bool PackSheets(const CuttingProblem& problem, std::vector<int>& pool, std::vector<int>& used,
                int trials, const FillRule& first, CuttingRandom& random, long long& work,
                std::vector<CutSheet>& sheets);
