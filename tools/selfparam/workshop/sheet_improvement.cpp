#include "workshop/sheet_improvement.h"

#include <algorithm>

#include "workshop/sheet_filling.h"

double SheetsCost(const CuttingProblem& problem, const std::vector<CutSheet>& sheets) {
    double cost = 0;
    for (const CutSheet& s : sheets) cost += problem.cost[s.stock];
    return cost;
}

namespace {

double Fill(const CuttingProblem& problem, const CutSheet& s) {
    return s.area / problem.usableArea[s.stock];
}

// The sum of squared fills: higher when the same parts leave one sheet emptier.
double Unevenness(const CuttingProblem& problem, const std::vector<CutSheet>& sheets) {
    double sum = 0;
    for (const CutSheet& s : sheets) sum += Fill(problem, s) * Fill(problem, s);
    return sum;
}

// Which sheets give up their parts: one of the least filled, and 1 to 3 others.
std::vector<int> ChooseSheets(const CuttingProblem& problem, const std::vector<CutSheet>& sheets,
                              CuttingRandom& random) {
    std::vector<int> order(sheets.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return Fill(problem, sheets[a]) < Fill(problem, sheets[b]);
    });
    const int n = static_cast<int>(sheets.size());
    std::vector<int> chosen{order[random.Below(std::min(n, random.Below(4) == 0 ? 3 : 1))]};
    const int others = std::min(n - 1, 1 + random.Below(3));
    while (static_cast<int>(chosen.size()) < others + 1) {
        const int s = random.Below(n);
        if (std::find(chosen.begin(), chosen.end(), s) == chosen.end()) chosen.push_back(s);
    }
    return chosen;
}

}  // namespace

void ImproveSheets(const CuttingProblem& problem, std::vector<CutSheet>& sheets, double enough,
                   const SearchLimits& limits, CuttingRandom& random, long long& work) {
    std::vector<int> used(problem.stock.size(), 0);
    for (const CutSheet& s : sheets) ++used[s.stock];
    while (sheets.size() > 1 && SheetsCost(problem, sheets) > enough + 1e-9 && !limits.Over(work)) {
        const std::vector<int> chosen = ChooseSheets(problem, sheets, random);
        std::vector<CutSheet> before;
        std::vector<int> pool(problem.parts.size(), 0), left = used;
        for (int s : chosen) {
            for (int p : sheets[s].parts) ++pool[p];
            --left[sheets[s].stock];
            before.push_back(sheets[s]);
        }
        std::vector<CutSheet> after;
        const int trials = 1 + random.Below(4);
        if (!PackSheets(problem, pool, left, trials, RandomFillRule(random), random, work, after))
            continue;
        const double was = SheetsCost(problem, before), is = SheetsCost(problem, after);
        const bool better =
            is < was - 1e-9 || (is <= was + 1e-9 && after.size() <= before.size() &&
                                Unevenness(problem, after) >= Unevenness(problem, before) - 1e-12);
        if (!better) continue;
        std::vector<CutSheet> next;
        for (size_t s = 0; s < sheets.size(); ++s)
            if (std::find(chosen.begin(), chosen.end(), static_cast<int>(s)) == chosen.end())
                next.push_back(std::move(sheets[s]));
        for (CutSheet& s : after) next.push_back(std::move(s));
        sheets = std::move(next);
        used = std::move(left);
    }
}
