#include "workshop/value_correction.h"

#include <algorithm>
#include <cmath>

#include "workshop/sheet_filling.h"

bool BetterPlan(const CuttingProblem& problem, const std::vector<CutSheet>& a,
                const std::vector<CutSheet>& b) {
    const double ca = SheetsCost(problem, a), cb = SheetsCost(problem, b);
    if (std::fabs(ca - cb) > 1e-9) return ca < cb;
    if (a.size() != b.size()) return a.size() < b.size();
    auto weakest = [&](const std::vector<CutSheet>& sheets) {
        double least = 1;
        for (const CutSheet& s : sheets)
            least = std::min(least, s.area / problem.usableArea[s.stock]);
        return least;
    };
    return weakest(a) < weakest(b);
}

bool CorrectValues(const CuttingProblem& problem, std::vector<CutSheet>& best, double enough,
                   const SearchLimits& limits, CuttingRandom& random, long long& work) {
    const size_t n = problem.parts.size();
    std::vector<int> all(n);
    std::vector<double> values(n), area(n);
    for (size_t p = 0; p < n; ++p) {
        all[p] = problem.parts[p].count;
        area[p] = problem.parts[p].length * problem.parts[p].width;
        values[p] = area[p];
    }
    bool found = false;
    for (int round = 0; round == 0 || !limits.Over(work); ++round) {
        if (found && SheetsCost(problem, best) <= enough + 1e-9) return true;
        ++work;  // a round spends, even of no parts
        std::vector<int> pool = all, used(problem.stock.size(), 0);
        std::vector<CutSheet> sheets;
        FillRule rule = round == 0 ? FillRule{} : RandomFillRule(random);
        rule.values = &values;
        if (!PackSheets(problem, pool, used, 3, rule, random, work, sheets)) continue;
        if (!found || BetterPlan(problem, sheets, best)) best = sheets;
        found = true;
        // A part on a sheet filled to f is worth its area / f^2 this round; the
        // values move a share of the way there, so the past still counts.
        std::vector<double> seen(n, 0), times(n, 0);
        for (const CutSheet& s : sheets) {
            const double fill = std::max(0.05, s.area / problem.usableArea[s.stock]);
            for (int p : s.parts) {
                seen[p] += area[p] / (fill * fill);
                times[p] += 1;
            }
        }
        const double share = 0.3;
        for (size_t p = 0; p < n; ++p)
            if (times[p] > 0) values[p] = (1 - share) * values[p] + share * seen[p] / times[p];
    }
    return found;
}
