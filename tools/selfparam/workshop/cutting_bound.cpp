#include "workshop/cutting_bound.h"

#include <algorithm>
#include <cmath>

#include "workshop/sheet_tree.h"

namespace {

struct Ways {
    double x[2], y[2];
    int count;
};

// The ways a part may lie on the trimmed sheet (both when it fits neither way).
Ways WaysOf(const CutPart& p, const StockSheet& stock, double length, double width) {
    if (p.grain && stock.grain) return {{p.length, 0}, {p.width, 0}, 1};
    const bool along = p.length <= length + kCutEpsilon && p.width <= width + kCutEpsilon;
    const bool across = p.width <= length + kCutEpsilon && p.length <= width + kCutEpsilon;
    if (along && !across) return {{p.length, 0}, {p.width, 0}, 1};
    if (across && !along) return {{p.width, 0}, {p.length, 0}, 1};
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

// A dual feasible function of sizes relative to the sheet: any sizes that fit a
// sheet side by side still do so mapped, so mapped areas of a sheet's parts sum
// to 1 at most.
struct DualFeasible {
    enum Kind { kIdentity, kSteps, kThreshold, kFractions } kind;
    double p;  // steps: k; threshold and fractions: epsilon, at most 1/2

    double operator()(double x) const {
        constexpr double e = 1e-9;
        switch (kind) {
            case kSteps: {
                const double y = (p + 1) * x;
                return std::fabs(y - std::round(y)) < e ? x : std::floor(y + e) / p;
            }
            case kThreshold:
                return x > 1 - p + e ? 1 : x < p - e ? 0 : x;
            case kFractions: {
                const double whole = std::floor(1 / p + e);
                if (x > 0.5 + e) return 1 - std::floor((1 - x) / p + e) / whole;
                return x >= p - e ? 1 / whole : 0;
            }
            default:
                return x;
        }
    }
};

// The functions tried along one side: steps k = 1 to 12, and thresholds and
// fractions at the parts' relative sizes up to 1/2 (at most 40 of them).
std::vector<DualFeasible> DualFeasibleFamily(std::vector<double> sizes) {
    std::vector<DualFeasible> family{{DualFeasible::kIdentity, 0}};
    for (int k = 1; k <= 12; ++k) family.push_back({DualFeasible::kSteps, double(k)});
    std::sort(sizes.begin(), sizes.end());
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    sizes.erase(
        std::remove_if(sizes.begin(), sizes.end(), [](double x) { return x <= 0 || x > 0.5; }),
        sizes.end());
    const size_t step = sizes.size() / 40 + 1;
    for (size_t i = 0; i < sizes.size(); i += step) {
        family.push_back({DualFeasible::kThreshold, sizes[i]});
        family.push_back({DualFeasible::kFractions, sizes[i]});
    }
    return family;
}

}  // namespace

SheetBound SheetLowerBound(const std::vector<CutPart>& parts, const StockSheet& stock,
                           const SawRules& saw) {
    const double length = stock.length - 2 * saw.trim, width = stock.width - 2 * saw.trim;
    const double sheetArea = length * width;
    std::vector<Ways> ways;
    double area = 0;
    for (const CutPart& p : parts) {
        ways.push_back(WaysOf(p, stock, length, width));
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
    // Dual feasible functions: with the kerf, a part takes its size and a kerf of a
    // sheet one kerf larger.
    const double k = saw.kerf, sheetX = length + k, sheetY = width + k;
    std::vector<double> sizesX, sizesY;
    for (size_t i = 0; i < parts.size(); ++i)
        for (int w = 0; w < ways[i].count; ++w) {
            sizesX.push_back((ways[i].x[w] + k) / sheetX);
            sizesY.push_back((ways[i].y[w] + k) / sheetY);
        }
    const std::vector<DualFeasible> alongX = DualFeasibleFamily(sizesX),
                                    alongY = DualFeasibleFamily(sizesY);
    for (const DualFeasible& u : alongX)
        for (const DualFeasible& v : alongY) {
            double sum = 0;
            for (size_t i = 0; i < parts.size(); ++i) {
                double least = 1;
                for (int w = 0; w < ways[i].count; ++w)
                    least = std::min(
                        least, u((ways[i].x[w] + k) / sheetX) * v((ways[i].y[w] + k) / sheetY));
                sum += parts[i].count * least;
            }
            bound.dualFeasible = std::max(bound.dualFeasible, RoundUp(sum));
        }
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
