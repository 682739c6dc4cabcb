#include "workshop/guillotine_optimizer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>

#include "workshop/cutting_bound.h"
#include "workshop/cutting_figures.h"
#include "workshop/cutting_problem.h"
#include "workshop/sheet_emptying.h"
#include "workshop/sheet_filling.h"
#include "workshop/sheet_finishing.h"
#include "workshop/sheet_improvement.h"
#include "workshop/value_correction.h"

namespace {

// The cost no plan can go below: with one sheet size and no limit, the sheet bound
// at its cost; else the part area at the lowest cost per area.
double CostBound(const CuttingProblem& problem) {
    const std::vector<StockSheet>& stock = problem.stock;
    if (stock.size() == 1 && stock[0].count < 0)
        return SheetLowerBound(problem.parts, stock[0], problem.saw).Best() * problem.cost[0];
    double area = 0;
    for (const CutPart& p : problem.parts) area += p.count * p.length * p.width;
    double perArea = -1;
    for (size_t s = 0; s < stock.size(); ++s)
        if (problem.usableArea[s] > 0 && stock[s].count != 0) {
            const double c = problem.cost[s] / problem.usableArea[s];
            perArea = perArea < 0 ? c : std::min(perArea, c);
        }
    return std::max(0.0, area * perArea);
}

std::string Key(const SheetLayout& layout) {
    std::string key = std::to_string(layout.stock);
    char number[64];
    for (const PlacedPart& p : layout.parts) {
        std::snprintf(number, sizeof number, "|%d %.6f %.6f %d", p.part, p.x, p.y,
                      p.rotated ? 1 : 0);
        key += number;
    }
    for (const SheetCut& c : layout.cuts) {
        std::snprintf(number, sizeof number, "|%.6f %.6f %.6f %.6f", c.x1, c.y1, c.x2, c.y2);
        key += number;
    }
    return key;
}

SheetLayout LayoutOf(const CuttingProblem& problem, const CutSheet& sheet) {
    const StockSheet& stock = problem.stock[sheet.stock];
    SheetLayout layout;
    layout.stock = stock.index;
    layout.length = stock.length;
    layout.width = stock.width;
    layout.cuts = sheet.tree.Cuts();
    for (int leaf : sheet.tree.Leaves()) {
        const SheetPiece& p = sheet.tree.Piece(leaf);
        if (p.item >= 0) {
            const CutPart& part = problem.parts[p.item];
            layout.parts.push_back({p.item, p.x, p.y, part.length, part.width, p.rotated});
        } else if (p.item == SheetPiece::kFree && p.length >= problem.saw.minOffcut - kCutEpsilon &&
                   p.width >= problem.saw.minOffcut - kCutEpsilon) {
            layout.offcuts.push_back({p.x, p.y, p.length, p.width});
        }
    }
    return layout;
}

}  // namespace

CuttingPlan OptimizeCutting(const std::vector<CutPart>& parts, const std::vector<StockSheet>& stock,
                            const SawRules& saw, const CuttingOptions& options) {
    const CuttingProblem problem = MakeCuttingProblem(parts, stock, saw);
    const auto start = std::chrono::steady_clock::now();
    const auto within = [&start](double seconds) {
        return start + std::chrono::microseconds(static_cast<long long>(seconds * 1e6));
    };
    const double seconds = std::max(0.0, options.timeLimitSeconds);
    // The search stops at nine tenths of the time, so that a search the time ends
    // (a hard job, a slow machine) still leaves the finish its share.
    const SearchLimits limits{options.work, within(seconds * 0.9)};
    const auto finishDeadline = within(seconds);
    CuttingRandom random(options.seed);
    long long work = 0;
    std::vector<int> all(parts.size());
    for (size_t p = 0; p < parts.size(); ++p) all[p] = parts[p].count;
    const double enough = CostBound(problem);

    // Constructions by value correction: a fifth of the work.
    std::vector<CutSheet> best;
    if (!CorrectValues(problem, best, enough, {options.work / 5, limits.deadline}, random, work))
        throw std::invalid_argument("the stock runs out before every part is placed");
    // Emptying the weakest sheet, most of the work: above the bound a sheet is mostly
    // saved by moving parts a few at a time. With several stock sizes a tenth goes to
    // improvement after it, which also trades one size for another; a twentieth is
    // left for the finish.
    const long long finish = options.work / 20;
    const bool sizes = problem.stock.size() > 1;
    EmptyWeakestSheets(problem, best, enough,
                       {options.work - (sizes ? 3 : 1) * finish, limits.deadline}, random, work);
    if (sizes)
        ImproveSheets(problem, best, enough, {options.work - finish, limits.deadline}, random,
                      work);
    // The finish, also when the search stopped early at the bound.
    FinishSheets(problem, best, {std::min(options.work, work + finish), finishDeadline}, random,
                 work);

    // The fullest sheets first; identical layouts merged.
    std::stable_sort(best.begin(), best.end(), [&](const CutSheet& a, const CutSheet& b) {
        return a.area / problem.usableArea[a.stock] > b.area / problem.usableArea[b.stock];
    });
    CuttingPlan plan;
    std::map<std::string, size_t> seen;
    for (const CutSheet& sheet : best) {
        SheetLayout layout = LayoutOf(problem, sheet);
        const auto known = seen.emplace(Key(layout), plan.layouts.size());
        if (known.second)
            plan.layouts.push_back(std::move(layout));
        else
            ++plan.layouts[known.first->second].count;
    }
    plan.figures = FiguresOf(stock, plan.layouts);
    return plan;
}
