#include "workshop/sheet_finishing.h"

#include <algorithm>

#include "workshop/sheet_filling.h"

double LargestOffcut(const CuttingProblem& problem, const SheetTree& tree) {
    double largest = 0;
    for (int leaf : tree.FreeLeaves()) {
        const SheetPiece& p = tree.Piece(leaf);
        if (p.length >= problem.saw.minOffcut - kCutEpsilon &&
            p.width >= problem.saw.minOffcut - kCutEpsilon)
            largest = std::max(largest, p.Area());
    }
    return largest;
}

namespace {

// A sheet's best layouts by the two measures: the largest offcut (then the fewest
// cuts), and the fewest cuts.
struct Finishes {
    SheetTree byOffcut, byCuts;
    double offcut = -1;
    int offcutCuts = 0, cuts = 0;

    void Offer(const CuttingProblem& problem, const SheetTree& tree) {
        const double o = LargestOffcut(problem, tree);
        const int c = tree.CutCount();
        const bool first = offcut < 0;
        if (first || o > offcut + kCutEpsilon || (o >= offcut - kCutEpsilon && c < offcutCuts)) {
            byOffcut = tree;
            offcut = o;
            offcutCuts = c;
        }
        if (first || c < cuts) {
            byCuts = tree;
            cuts = c;
        }
    }
};

}  // namespace

void FinishSheets(const CuttingProblem& problem, std::vector<CutSheet>& sheets,
                  const SearchLimits& limits, CuttingRandom& random, long long& work) {
    if (sheets.empty()) return;
    // Every sheet gets its share of the work left, one after the other, so a limit
    // met early leaves the first sheets finished and the others as they were.
    std::vector<Finishes> finishes(sheets.size());
    const long long share =
        std::max<long long>(1, (limits.work - work) / static_cast<long long>(sheets.size()));
    for (size_t s = 0; s < sheets.size(); ++s) {
        finishes[s].Offer(problem, sheets[s].tree);
        const long long until = work + share;
        std::vector<int> parts(problem.parts.size(), 0);
        for (int p : sheets[s].parts) ++parts[p];
        while (work < until && !limits.Over(work)) {
            CutSheet again{sheets[s].stock, problem.NewSheet(sheets[s].stock), {}, 0};
            std::vector<int> pool = parts;
            const long long before = work;
            FillSheet(problem, again, {again.tree.Usable()}, pool, RandomFillRule(random), random,
                      work);
            work = std::max(work, before + 1);  // a sheet of no parts still spends
            if (again.parts.size() == sheets[s].parts.size())
                finishes[s].Offer(problem, again.tree);
        }
    }
    // The sheet that can give the largest offcut keeps that layout; every other
    // sheet its layout of the fewest cuts.
    size_t holder = 0;
    for (size_t s = 1; s < sheets.size(); ++s)
        if (finishes[s].offcut > finishes[holder].offcut + kCutEpsilon) holder = s;
    for (size_t s = 0; s < sheets.size(); ++s)
        sheets[s].tree = std::move(s == holder ? finishes[s].byOffcut : finishes[s].byCuts);
}
