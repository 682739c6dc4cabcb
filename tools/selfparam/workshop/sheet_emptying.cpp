#include "workshop/sheet_emptying.h"

#include <algorithm>

#include "workshop/sheet_filling.h"

namespace {

// A move cuts again a region of one or two sheets or, one move in ten, one to three
// whole sheets; each the best of one to three fills.
constexpr int kMostRegions = 2;
constexpr int kMostWholeSheets = 3;
constexpr int kWholeSheetOdds = 10;
constexpr int kMostTrials = 3;
// A region: a free piece and one to this many pieces above it.
constexpr int kMostLevelsUp = 3;
// After each move a part left over weighs this share of its area more.
constexpr double kGrowth = 0.05;

double Weight(const std::vector<int>& pool, const std::vector<double>& weights) {
    double sum = 0;
    for (size_t p = 0; p < pool.size(); ++p) sum += pool[p] * weights[p];
    return sum;
}

// The piece above each piece of `tree` (-1 for the sheet).
std::vector<int> Parents(const SheetTree& tree) {
    std::vector<int> parent(tree.Pieces().size(), -1);
    for (size_t i = 0; i < parent.size(); ++i) {
        const SheetPiece& p = tree.Piece(static_cast<int>(i));
        if (!p.cut) continue;
        if (p.lo >= 0) parent[p.lo] = static_cast<int>(i);
        if (p.hi >= 0) parent[p.hi] = static_cast<int>(i);
    }
    return parent;
}

// A piece of `tree` to cut again: a free piece with a few pieces above it, so the
// parts beside the free space move too; the whole trimmed sheet when it has none.
int ChooseRegion(const SheetTree& tree, CuttingRandom& random) {
    std::vector<int> free;
    for (int leaf : tree.FreeLeaves())
        if (tree.Piece(leaf).Area() > 0) free.push_back(leaf);
    if (free.empty()) return tree.Usable();
    int at = free[random.Below(static_cast<int>(free.size()))];
    const std::vector<int> parent = Parents(tree);
    for (int up = 1 + random.Below(kMostLevelsUp); up > 0 && at != tree.Usable(); --up)
        at = parent[at];
    return at;
}

// `count` different sheets of the first `of`, at random.
std::vector<int> ChooseSheets(int count, int of, CuttingRandom& random) {
    std::vector<int> chosen;
    while (static_cast<int>(chosen.size()) < count) {
        const int s = random.Below(of);
        if (std::find(chosen.begin(), chosen.end(), s) == chosen.end()) chosen.push_back(s);
    }
    return chosen;
}

// Clears piece `piece` of `sheet`, its parts going to `pool`; returns the piece's number.
int ClearRegion(const CuttingProblem& problem, CutSheet& sheet, int piece, std::vector<int>& pool) {
    std::vector<int> items;
    const int at = sheet.tree.Clear(piece, items);
    for (int p : items) {
        ++pool[p];
        sheet.parts.erase(std::find(sheet.parts.begin(), sheet.parts.end(), p));
        sheet.area -= problem.items[sheet.stock][p].area;
    }
    return at;
}

// One move over `kept` with the parts `left` over: a few sheets cut again with
// them, taken when what is then left over weighs no more.
void Move(const CuttingProblem& problem, std::vector<CutSheet>& kept, std::vector<int>& left,
          const std::vector<double>& weights, CuttingRandom& random, long long& work) {
    const bool whole = random.Below(kWholeSheetOdds) == 0;
    const int sheets = static_cast<int>(kept.size());
    const int most = std::min(whole ? kMostWholeSheets : kMostRegions, sheets);
    const std::vector<int> chosen = ChooseSheets(1 + random.Below(most), sheets, random);
    std::vector<int> pool = left;
    std::vector<CutSheet> made;
    std::vector<int> pieces;  // the piece of each made sheet to fill
    for (int s : chosen) {
        if (whole) {
            for (int p : kept[s].parts) ++pool[p];
            made.push_back({kept[s].stock, problem.NewSheet(kept[s].stock), {}, 0});
            pieces.push_back(made.back().tree.Usable());
        } else {
            made.push_back(kept[s]);
            pieces.push_back(
                ClearRegion(problem, made.back(), ChooseRegion(kept[s].tree, random), pool));
        }
    }
    const int trials = 1 + random.Below(kMostTrials);
    for (size_t i = 0; i < made.size(); ++i) {
        CutSheet best;
        std::vector<int> bestLeft;
        double leastLeft = 0;
        for (int t = 0; t < trials; ++t) {
            CutSheet sheet = made[i];
            std::vector<int> rest = pool;
            FillRule rule = RandomFillRule(random);
            rule.values = &weights;
            // Looking ahead over a whole sheet costs as much as many regions do.
            if (whole) rule.pilot = 0;
            FillSheet(problem, sheet, {pieces[i]}, rest, rule, random, work);
            const double weight = Weight(rest, weights);
            if (t == 0 || weight < leastLeft) {
                leastLeft = weight;
                best = std::move(sheet);
                bestLeft = std::move(rest);
            }
        }
        pool = std::move(bestLeft);
        made[i] = std::move(best);
    }
    if (Weight(pool, weights) > Weight(left, weights) + 1e-9) return;
    for (size_t i = 0; i < chosen.size(); ++i) kept[chosen[i]] = std::move(made[i]);
    left = std::move(pool);
}

// One attempt to cut the plan without its weakest sheet.
bool EmptyWeakest(const CuttingProblem& problem, std::vector<CutSheet>& sheets,
                  const SearchLimits& limits, CuttingRandom& random, long long& work) {
    const auto weakest =
        std::min_element(sheets.begin(), sheets.end(), [&](const CutSheet& a, const CutSheet& b) {
            return a.area / problem.usableArea[a.stock] < b.area / problem.usableArea[b.stock];
        });
    std::vector<CutSheet> kept;
    for (auto s = sheets.begin(); s != sheets.end(); ++s)
        if (s != weakest) kept.push_back(*s);
    // A part no other sheet's stock takes stays where it is.
    for (int p : weakest->parts)
        if (std::none_of(kept.begin(), kept.end(),
                         [&](const CutSheet& s) { return problem.items[s.stock][p].fits; }))
            return false;
    const size_t n = problem.parts.size();
    std::vector<int> left(n, 0);
    for (int p : weakest->parts) ++left[p];
    std::vector<double> areas(n);
    for (size_t p = 0; p < n; ++p) areas[p] = problem.parts[p].length * problem.parts[p].width;
    std::vector<double> weights = areas;

    // What fits the other sheets' free pieces as they are goes there first.
    FillRule into;
    into.values = &weights;
    for (CutSheet& s : kept) {
        if (PoolEmpty(left)) break;
        FillSheet(problem, s, s.tree.FreeLeaves(), left, into, random, work);
    }
    while (!PoolEmpty(left) && !limits.Over(work)) {
        Move(problem, kept, left, weights, random, work);
        ++work;  // a move that weighs no candidate still ends within the limits
        for (size_t p = 0; p < n; ++p)
            if (left[p] > 0) weights[p] += kGrowth * areas[p];
    }
    if (!PoolEmpty(left)) return false;
    sheets = std::move(kept);
    return true;
}

}  // namespace

bool EmptyWeakestSheets(const CuttingProblem& problem, std::vector<CutSheet>& sheets, double enough,
                        const SearchLimits& limits, CuttingRandom& random, long long& work) {
    bool saved = false;
    while (sheets.size() > 1 && SheetsCost(problem, sheets) > enough + 1e-9 && !limits.Over(work) &&
           EmptyWeakest(problem, sheets, limits, random, work))
        saved = true;
    return saved;
}
