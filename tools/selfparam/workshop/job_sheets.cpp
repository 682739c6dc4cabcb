#include "workshop/job_sheets.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "text/tool_error.h"
#include "text/tool_text.h"
#include "workshop/guillotine_optimizer.h"

namespace {

// Thicknesses are the same when they print the same: 18 and 18.0000001 from a
// formula are one pile of boards.
bool SameThickness(double a, double b) { return std::fabs(a - b) < 1e-6; }

std::string GroupName(const std::string& material, double thickness) {
    return "material '" + material + "' " + NumberText(thickness) + " mm";
}

std::vector<StockSheet> StockFor(const Job& job, const std::string& material, double thickness) {
    std::vector<StockSheet> stock;
    for (size_t k = 0; k < job.stock.size(); ++k) {
        const JobStock& s = job.stock[k];
        if (s.material != material || !SameThickness(s.thickness, thickness)) continue;
        stock.push_back(
            {static_cast<int>(k), s.length, s.width, s.grain, s.count ? *s.count : -1, s.price});
    }
    if (stock.empty())
        throw UsageError(job.Where("stock") + ": no stock for " + GroupName(material, thickness) +
                         " (give its sheets under \"stock\")");
    return stock;
}

}  // namespace

std::vector<SheetGroup> CutJobSheets(const Job& job, const PartsList& parts,
                                     const SheetsOptions& options) {
    std::vector<SheetGroup> groups;
    for (const Part& part : parts.parts) {
        if (groups.empty() || groups.back().material != part.material ||
            !SameThickness(groups.back().thickness, part.thickness))
            groups.push_back({part.material, part.thickness, {}, {}, {}});
        const int count =
            static_cast<int>(std::min<int64_t>(part.count, std::numeric_limits<int>::max()));
        groups.back().parts.push_back({part.id, part.length, part.width, part.grain, count});
    }
    const double instances = std::max<double>(1, static_cast<double>(parts.Instances()));
    for (SheetGroup& group : groups) {
        group.stock = StockFor(job, group.material, group.thickness);
        double share = 0;
        for (const CutPart& p : group.parts) share += p.count;
        CuttingOptions cutting;
        cutting.seed = options.seed;
        cutting.timeLimitSeconds = std::max(0.05, options.timeLimitSeconds * share / instances);
        try {
            group.plan = OptimizeCutting(group.parts, group.stock,
                                         {job.saw.kerf, job.saw.trim, job.saw.minOffcut}, cutting);
        } catch (const std::invalid_argument& e) {
            throw UsageError(job.Where("stock") + ": " +
                             GroupName(group.material, group.thickness) + ": " + e.what());
        }
    }
    return groups;
}
