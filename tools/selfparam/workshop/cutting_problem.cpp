#include "workshop/cutting_problem.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

#include "workshop/cutting_figures.h"

namespace {

std::string Number(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

std::string Size(double length, double width) { return Number(length) + " x " + Number(width); }

bool Positive(double value) { return std::isfinite(value) && value > 0; }

}  // namespace

CuttingProblem MakeCuttingProblem(const std::vector<CutPart>& parts,
                                  const std::vector<StockSheet>& stock, const SawRules& saw) {
    if (!std::isfinite(saw.kerf) || !std::isfinite(saw.trim) || !std::isfinite(saw.minOffcut) ||
        saw.kerf < 0 || saw.trim < 0 || saw.minOffcut < 0)
        throw std::invalid_argument("the saw's kerf, trim and minimum offcut must be 0 or more");
    CuttingProblem problem{parts, stock, saw, {}, {}, {}};
    for (const StockSheet& s : stock) {
        if (!Positive(s.length) || !Positive(s.width))
            throw std::invalid_argument("stock sheet " + std::to_string(s.index) +
                                        " has no size (" + Size(s.length, s.width) + ")");
        if (s.price && (!std::isfinite(*s.price) || *s.price < 0))
            throw std::invalid_argument("stock sheet " + std::to_string(s.index) +
                                        " has a negative price");
    }
    for (const StockSheet& s : stock) {
        problem.cost.push_back(SheetCost(stock, s));
        const double length = s.length - 2 * saw.trim, width = s.width - 2 * saw.trim;
        problem.usableArea.push_back(length > 0 && width > 0 ? length * width : 0);
        std::vector<ItemOnSheet> items;
        for (const CutPart& p : parts) {
            ItemOnSheet item;
            item.length = p.length;
            item.width = p.width;
            item.area = p.length * p.width;
            item.turns = !(p.grain && s.grain);
            const auto fitsAs = [&](double x, double y) {
                return x <= length + kCutEpsilon && y <= width + kCutEpsilon;
            };
            item.fits = s.count != 0 &&
                        (fitsAs(p.length, p.width) || (item.turns && fitsAs(p.width, p.length)));
            items.push_back(item);
        }
        problem.items.push_back(items);
    }
    for (size_t i = 0; i < parts.size(); ++i) {
        const CutPart& p = parts[i];
        if (!Positive(p.length) || !Positive(p.width))
            throw std::invalid_argument("part " + p.id + " has no size (" +
                                        Size(p.length, p.width) + ")");
        if (p.count < 0) throw std::invalid_argument("part " + p.id + " has a negative count");
        bool fits = false;
        for (size_t s = 0; s < stock.size(); ++s) fits = fits || problem.items[s][i].fits;
        if (p.count > 0 && !fits)
            throw std::invalid_argument("part " + p.id + " (" + Size(p.length, p.width) +
                                        (p.grain ? ", grain along the length" : "") +
                                        ") fits no stock sheet (trim " + Number(saw.trim) +
                                        " mm on each edge)");
    }
    return problem;
}
