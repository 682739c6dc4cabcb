#include "workshop/cutting_figures.h"

#include <algorithm>
#include <cmath>

double SheetCost(const std::vector<StockSheet>& stock, const StockSheet& sheet) {
    const bool priced = std::any_of(stock.begin(), stock.end(),
                                    [](const StockSheet& s) { return s.price.has_value(); });
    return priced ? sheet.price.value_or(0) : 1;
}

CuttingFigures FiguresOf(const std::vector<StockSheet>& stock,
                         const std::vector<SheetLayout>& layouts) {
    CuttingFigures figures;
    double partArea = 0, sheetArea = 0;
    for (const SheetLayout& layout : layouts) {
        const int n = layout.count;
        for (const StockSheet& s : stock)
            if (s.index == layout.stock) figures.cost += n * SheetCost(stock, s);
        figures.sheets += n;
        figures.parts += n * static_cast<int>(layout.parts.size());
        for (const PlacedPart& p : layout.parts) partArea += n * p.length * p.width;
        sheetArea += n * layout.length * layout.width;
        figures.cuts += n * static_cast<int>(layout.cuts.size());
        for (const SheetCut& c : layout.cuts)
            figures.cutLength += n * (std::fabs(c.x2 - c.x1) + std::fabs(c.y2 - c.y1)) / 1000;
        figures.offcuts += n * static_cast<int>(layout.offcuts.size());
        for (const Offcut& o : layout.offcuts)
            figures.largestOffcut = std::max(figures.largestOffcut, o.length * o.width);
    }
    figures.yield = sheetArea > 0 ? partArea / sheetArea : 0;
    return figures;
}
