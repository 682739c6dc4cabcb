#include "workshop/cutting_bound.h"

#include <algorithm>
#include <cmath>

#include "workshop/sheet_tree.h"

namespace {

struct Ways {
    double x[2], y[2];
    int count;
};

Ways WaysOf(const CutPart& p, const StockSheet& stock) {
    if (p.grain && stock.grain) return {{p.length, 0}, {p.width, 0}, 1};
    return {{p.length, p.width}, {p.width, p.length}, 2};
}

// Whether two parts fit one trimmed sheet together: with one guillotine cut
// between them, either way round each.
bool Share(const Ways& a, const Ways& b, double length, double width, double kerf) {
    for (int i = 0; i < a.count; ++i)
        for (int j = 0; j < b.count; ++j) {
            const bool beside = a.x[i] + kerf + b.x[j] <= length + kCutEpsilon &&
                                std::max(a.y[i], b.y[j]) <= width + kCutEpsilon;
            const bool above = a.y[i] + kerf + b.y[j] <= width + kCutEpsilon &&
                               std::max(a.x[i], b.x[j]) <= length + kCutEpsilon;
            if (beside || above) return true;
        }
    return false;
}

int RoundUp(double sheets) { return static_cast<int>(std::ceil(sheets - 1e-9)); }

}  // namespace

SheetBound SheetLowerBound(const std::vector<CutPart>& parts, const StockSheet& stock,
                           const SawRules& saw) {
    const double length = stock.length - 2 * saw.trim, width = stock.width - 2 * saw.trim;
    const double sheetArea = length * width;
    std::vector<Ways> ways;
    double area = 0;
    for (const CutPart& p : parts) {
        ways.push_back(WaysOf(p, stock));
        area += p.count * p.length * p.width;
    }
    SheetBound bound;
    bound.area = RoundUp(area / sheetArea);
    const double halfX = (length - saw.kerf) / 2, halfY = (width - saw.kerf) / 2;
    for (size_t i = 0; i < parts.size(); ++i) {
        bool over = true;
        for (int w = 0; w < ways[i].count; ++w)
            over = over && ways[i].x[w] > halfX + kCutEpsilon && ways[i].y[w] > halfY + kCutEpsilon;
        if (over) bound.halves += parts[i].count;
    }
    // Two of the same part either share a sheet or all of them are alone.
    int alone = 0;
    double restArea = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].count == 0) continue;
        bool alone = parts[i].count == 1 || !Share(ways[i], ways[i], length, width, saw.kerf);
        for (size_t j = 0; j < parts.size() && alone; ++j)
            if (j != i && parts[j].count > 0 && Share(ways[i], ways[j], length, width, saw.kerf))
                alone = false;
        if (alone)
            alone += parts[i].count;
        else
            restArea += parts[i].count * parts[i].length * parts[i].width;
    }
    bound.combined = alone + RoundUp(restArea / sheetArea);
    // Parts apart: the largest first, each taken when it shares a sheet with none
    // taken before (a pair of the same part is checked once).
    std::vector<size_t> order(parts.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return parts[a].length * parts[a].width > parts[b].length * parts[b].width;
    });
    std::vector<size_t> taken;
    for (size_t i : order) {
        if (parts[i].count == 0) continue;
        bool apart = true;
        for (size_t j : taken) apart = apart && !Share(ways[i], ways[j], length, width, saw.kerf);
        if (!apart) continue;
        taken.push_back(i);
        bound.apart += Share(ways[i], ways[i], length, width, saw.kerf) ? 1 : parts[i].count;
    }
    return bound;
}
