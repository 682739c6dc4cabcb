#include "workshop/sheet_groups.h"

#include <algorithm>

double SheetArea(const CuttingPlan& plan) {
    double area = 0;
    for (const SheetLayout& layout : plan.layouts)
        area += layout.count * layout.length * layout.width;
    return area;
}

CuttingFigures TotalFigures(const std::vector<SheetGroup>& groups) {
    CuttingFigures total;
    double sheetArea = 0, partArea = 0;
    for (const SheetGroup& group : groups) {
        const CuttingFigures& f = group.plan.figures;
        total.sheets += f.sheets;
        total.cost += f.cost;
        total.parts += f.parts;
        total.cuts += f.cuts;
        total.cutLength += f.cutLength;
        total.offcuts += f.offcuts;
        total.largestOffcut = std::max(total.largestOffcut, f.largestOffcut);
        const double area = SheetArea(group.plan);
        sheetArea += area;
        partArea += f.yield * area;
    }
    total.yield = sheetArea > 0 ? partArea / sheetArea : 0;
    return total;
}
