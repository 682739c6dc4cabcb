#include "workshop/sheet_filling.h"

#include <algorithm>
#include <cmath>
#include <limits>

FillRule RandomFillRule(CuttingRandom& random) {
    FillRule rule;
    rule.choice = random.Below(FillRule::kChoices);
    rule.split = random.Below(FillRule::kSplits);
    static const double powers[] = {1, 1, 1.2, 1.5, 2};
    rule.power = powers[random.Below(5)];
    static const double noises[] = {0, 0.05, 0.1, 0.2, 0.4};
    rule.noise = noises[random.Below(5)];
    // One fill in four looks ahead at every piece: slower, and denser where many
    // small parts share a sheet.
    if (random.Below(4) == 0) rule.pilot = 1000;
    return rule;
}

namespace {

struct Candidate {
    int part = -1;
    bool rotated = false;
    double spanX = 0, spanY = 0, score = -1;
};

// The first cut across (along x) when `rule` says so for a part of spanX by spanY
// in a piece of length by width.
bool AcrossFirst(int split, double length, double width, double spanX, double spanY,
                 CuttingRandom& random) {
    const double leftX = length - spanX, leftY = width - spanY;
    // across: rest length x leftY, strip rest leftX x spanY; along: rest leftX x
    // width, strip rest spanX x leftY
    const double acrossBig = std::max(length * leftY, leftX * spanY);
    const double alongBig = std::max(leftX * width, spanX * leftY);
    switch (split) {
        case FillRule::kMaxPiece:
            return acrossBig >= alongBig;
        case FillRule::kMinPiece:
            return acrossBig < alongBig;
        case FillRule::kShorterLeftover:
            return leftX <= leftY;
        case FillRule::kLongerLeftover:
            return leftX > leftY;
        case FillRule::kAcross:
            return true;
        case FillRule::kAlong:
            return false;
        default:
            return random.Below(2) == 0;
    }
}

// A fill in progress: the sheet, the free pieces still to fill (the last next),
// what is left of the pool.
struct FillState {
    CutSheet sheet;
    std::vector<int> stack;
    std::vector<int> pool;
};

class Filler {
public:
    Filler(const CuttingProblem& problem, const FillRule& rule, CuttingRandom& random,
           long long& work, int stock, const std::vector<int>& pool)
        : items_(problem.items[stock]),
          kerf_(problem.saw.kerf),
          rule_(rule),
          random_(random),
          work_(work) {
        // A leftover narrower than every part in the pool is dead: a fit that
        // leaves only such leftovers wastes nothing it could use.
        for (size_t p = 0; p < items_.size(); ++p)
            if (pool[p] > 0 && items_[p].fits) {
                smallest_ = std::min(smallest_, std::min(items_[p].length, items_[p].width));
                present_.push_back(static_cast<int>(p));
            }
    }

    // The best `most` candidates for the next free piece, best first.
    void Candidates(const FillState& state, size_t most, std::vector<Candidate>& best) {
        best.clear();
        const SheetPiece& piece = state.sheet.tree.Piece(state.stack.back());
        // Only the parts the pool held at the start: a small pool among many part
        // types costs what it weighs.
        for (const int p : present_) {
            if (state.pool[p] == 0) continue;
            const ItemOnSheet& item = items_[p];
            ++work_;
            for (int turn = 0; turn < (item.turns && item.length != item.width ? 2 : 1); ++turn) {
                const double spanX = turn ? item.width : item.length;
                const double spanY = turn ? item.length : item.width;
                if (spanX > piece.length + kCutEpsilon || spanY > piece.width + kCutEpsilon)
                    continue;
                const Candidate c{p, turn == 1, spanX, spanY, Score(p, piece, spanX, spanY)};
                if (best.size() == most && c.score <= best.back().score) continue;
                auto at = best.begin();
                while (at != best.end() && at->score >= c.score) ++at;
                best.insert(at, c);
                if (best.size() > most) best.pop_back();
            }
        }
    }

    void Apply(FillState& state, const Candidate& c, bool acrossFirst) {
        const int leaf = state.stack.back();
        state.stack.pop_back();
        int made[2];
        state.sheet.tree.Place(leaf, c.part, c.spanX, c.spanY, c.rotated, acrossFirst, made);
        --state.pool[c.part];
        state.sheet.parts.push_back(c.part);
        state.sheet.area += items_[c.part].area;
        // the strip beside the part first: it takes the parts no higher than this one
        if (made[1] >= 0) state.stack.push_back(made[1]);
        if (made[0] >= 0) state.stack.push_back(made[0]);
    }

    bool AcrossFirstFor(const FillState& state, const Candidate& c) {
        const SheetPiece& piece = state.sheet.tree.Piece(state.stack.back());
        return AcrossFirst(rule_.split, piece.length, piece.width, c.spanX, c.spanY, random_);
    }

    void Greedy(FillState& state) {
        std::vector<Candidate> best;
        while (!state.stack.empty()) {
            Candidates(state, 1, best);
            if (best.empty())
                state.stack.pop_back();
            else
                Apply(state, best[0], AcrossFirstFor(state, best[0]));
        }
    }

    // The pilot method: for the first `depth` pieces, each of the best few parts
    // both ways of cutting is tried with a greedy fill after it, and the one that
    // fills most is taken.
    void Pilot(FillState& state, int depth) {
        std::vector<Candidate> best;
        for (int step = 0; step < depth && !state.stack.empty(); ++step) {
            Candidates(state, 3, best);
            if (best.empty()) {
                state.stack.pop_back();
                continue;
            }
            double bestArea = -1;
            Candidate chosen;
            bool chosenAcross = true;
            for (const Candidate& c : best)
                for (int across = 0; across < 2; ++across) {
                    FillState trial = state;
                    Apply(trial, c, across == 1);
                    Greedy(trial);
                    if (trial.sheet.area > bestArea + kCutEpsilon) {
                        bestArea = trial.sheet.area;
                        chosen = c;
                        chosenAcross = across == 1;
                    }
                }
            Apply(state, chosen, chosenAcross);
        }
        Greedy(state);
    }

private:
    double Score(size_t part, const SheetPiece& piece, double spanX, double spanY) {
        const ItemOnSheet& item = items_[part];
        const double leftX = std::max(0.0, piece.length - spanX);
        const double leftY = std::max(0.0, piece.width - spanY);
        double fit = 1;
        switch (rule_.choice) {
            case FillRule::kDeadLeftover:
                fit += 0.5 * (leftX < smallest_ + kerf_) + 0.5 * (leftY < smallest_ + kerf_);
                break;
            case FillRule::kShortSide:
                fit = 1 / (1 + std::min(leftX, leftY) / std::min(piece.length, piece.width));
                break;
            case FillRule::kLongSide:
                fit = 1 / (1 + std::max(leftX, leftY) / std::max(piece.length, piece.width));
                break;
            default:
                break;
        }
        const double value = rule_.values       ? (*rule_.values)[part]
                             : rule_.power == 1 ? item.area
                                                : std::pow(item.area, rule_.power);
        double score = value * fit;
        if (rule_.noise > 0) score *= 1 + rule_.noise * random_.Unit();
        return score;
    }

    const std::vector<ItemOnSheet>& items_;
    const double kerf_;
    const FillRule& rule_;
    CuttingRandom& random_;
    long long& work_;
    double smallest_ = std::numeric_limits<double>::infinity();
    std::vector<int> present_;  // the parts of the pool that fit, in their order
};

}  // namespace

void FillSheet(const CuttingProblem& problem, CutSheet& sheet, const std::vector<int>& leaves,
               std::vector<int>& pool, const FillRule& rule, CuttingRandom& random,
               long long& work) {
    Filler filler(problem, rule, random, work, sheet.stock, pool);
    FillState state{std::move(sheet), std::vector<int>(leaves.rbegin(), leaves.rend()),
                    std::move(pool)};
    if (rule.pilot > 0)
        filler.Pilot(state, rule.pilot);
    else
        filler.Greedy(state);
    sheet = std::move(state.sheet);
    pool = std::move(state.pool);
}

bool PoolEmpty(const std::vector<int>& pool) {
    return std::all_of(pool.begin(), pool.end(), [](int n) { return n == 0; });
}

bool PackSheets(const CuttingProblem& problem, std::vector<int>& pool, std::vector<int>& used,
                int trials, const FillRule& first, CuttingRandom& random, long long& work,
                std::vector<CutSheet>& sheets) {
    struct Choice {
        CutSheet sheet;
        std::vector<int> left;
        double measure = -1;
    };
    while (!PoolEmpty(pool)) {
        double poolValue = 0;
        for (size_t p = 0; p < pool.size(); ++p)
            poolValue +=
                pool[p] * (first.values ? (*first.values)[p]
                                        : problem.parts[p].length * problem.parts[p].width);
        // The fill of most part area per unit of cost, and the cheapest fill that
        // takes all that is left.
        Choice partial, final;
        for (size_t s = 0; s < problem.stock.size(); ++s) {
            if (!problem.Available(static_cast<int>(s), used)) continue;
            const double cost = std::max(problem.cost[s], 1e-9);
            for (int trial = 0; trial < trials; ++trial) {
                Choice c{
                    {static_cast<int>(s), problem.NewSheet(static_cast<int>(s)), {}, 0}, pool, 0};
                FillSheet(problem, c.sheet, {c.sheet.tree.Usable()}, c.left,
                          trial == 0 ? first : RandomFillRule(random), random, work);
                if (c.sheet.parts.empty()) break;  // nothing left fits this stock
                if (PoolEmpty(c.left)) {
                    c.measure = 1 / cost;
                    if (c.measure > final.measure) final = std::move(c);
                    break;  // it cannot do better
                }
                double value = c.sheet.area;
                if (first.values) {
                    value = 0;
                    for (int p : c.sheet.parts) value += (*first.values)[p];
                }
                c.measure = value / cost;
                if (c.measure > partial.measure) partial = std::move(c);
            }
        }
        // Taking all at once wins unless the rest would cost less at the best ratio.
        Choice* chosen = &partial;
        if (final.measure > 0 &&
            (partial.measure < 0 || 1 / final.measure <= poolValue / partial.measure + 1e-9))
            chosen = &final;
        if (chosen->measure < 0) return false;
        ++used[chosen->sheet.stock];
        pool = std::move(chosen->left);
        sheets.push_back(std::move(chosen->sheet));
    }
    return true;
}
