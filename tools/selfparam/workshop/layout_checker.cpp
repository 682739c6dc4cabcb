#include "workshop/layout_checker.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "workshop/cutting_figures.h"

namespace {

constexpr double kEpsilon = 1e-6;

struct Box {
    double x, y, length, width;
};

bool Same(double a, double b) { return std::fabs(a - b) <= kEpsilon; }
bool SameBox(const Box& a, const Box& b) {
    return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.length, b.length) && Same(a.width, b.width);
}

std::string Text(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

std::string BoxText(const Box& b) {
    return Text(b.length) + " x " + Text(b.width) + " at (" + Text(b.x) + ", " + Text(b.y) + ")";
}

class LayoutCheck {
public:
    LayoutCheck(const std::vector<CutPart>& parts, const SawRules& saw, const StockSheet& sheet,
                const SheetLayout& layout, const std::string& name, std::vector<std::string>& found)
        : parts_(parts), saw_(saw), sheet_(sheet), layout_(layout), name_(name), found_(found) {}

    void Run() {
        CheckParts();
        CheckCuts();
    }

private:
    void Fault(const std::string& text) { found_.push_back(name_ + ": " + text); }

    std::string PartName(size_t i) const {
        const int p = layout_.parts[i].part;
        return "part " + parts_[p].id + " (placed part " + std::to_string(i + 1) + ")";
    }

    void CheckParts() {
        const double trim = saw_.trim;
        for (size_t i = 0; i < layout_.parts.size(); ++i) {
            const PlacedPart& placed = layout_.parts[i];
            const CutPart& part = parts_[placed.part];
            if (!Same(placed.length, part.length) || !Same(placed.width, part.width))
                Fault(PartName(i) + " is " + Text(placed.length) + " x " + Text(placed.width) +
                      ", not " + Text(part.length) + " x " + Text(part.width));
            if (placed.rotated && part.grain && sheet_.grain)
                Fault(PartName(i) + " is turned against the grain");
            const Box b = BoxOf(placed);
            if (!(b.x >= trim - kEpsilon && b.y >= trim - kEpsilon &&
                  b.x + b.length <= layout_.length - trim + kEpsilon &&
                  b.y + b.width <= layout_.width - trim + kEpsilon))
                Fault(PartName(i) + " " + BoxText(b) + " is not inside the trimmed sheet");
        }
        // Apart by the kerf: one lies wholly beyond the other's kerf on one axis.
        const double kerf = saw_.kerf;
        for (size_t i = 0; i < layout_.parts.size(); ++i)
            for (size_t j = i + 1; j < layout_.parts.size(); ++j) {
                const Box a = BoxOf(layout_.parts[i]), b = BoxOf(layout_.parts[j]);
                const bool apart = a.x + a.length + kerf <= b.x + kEpsilon ||
                                   b.x + b.length + kerf <= a.x + kEpsilon ||
                                   a.y + a.width + kerf <= b.y + kEpsilon ||
                                   b.y + b.width + kerf <= a.y + kEpsilon;
                if (!apart)
                    Fault(PartName(i) + " and " + PartName(j) +
                          " overlap or lie closer than the kerf");
            }
    }

    void CheckCuts() {
        const double kerf = saw_.kerf;
        std::vector<Box> pieces{{0, 0, layout_.length, layout_.width}};
        for (size_t c = 0; c < layout_.cuts.size(); ++c) {
            const SheetCut& cut = layout_.cuts[c];
            const std::string cutName = "cut " + std::to_string(c + 1);
            const bool vertical = Same(cut.x1, cut.x2) && cut.y2 > cut.y1 + kEpsilon;
            const bool across = Same(cut.y1, cut.y2) && cut.x2 > cut.x1 + kEpsilon;
            if (!vertical && !across) {
                Fault(cutName + " is not a line along x or y (from low to high)");
                continue;
            }
            // The pieces the cut's line spans from edge to edge and whose inside its
            // kerf meets.
            std::vector<size_t> through;
            for (size_t p = 0; p < pieces.size(); ++p) {
                const Box& b = pieces[p];
                const double at = vertical ? cut.x1 : cut.y1;
                const double from = vertical ? b.x : b.y,
                             to = vertical ? b.x + b.length : b.y + b.width;
                const bool spans = vertical ? Same(cut.y1, b.y) && Same(cut.y2, b.y + b.width)
                                            : Same(cut.x1, b.x) && Same(cut.x2, b.x + b.length);
                if (spans && at < to - kEpsilon && at + kerf > from + kEpsilon)
                    through.push_back(p);
            }
            if (through.size() != 1) {
                Fault(cutName + (through.empty() ? " does not run through a piece from edge to edge"
                                                 : " runs through more than one piece"));
                continue;
            }
            const Box b = pieces[through[0]];
            pieces.erase(pieces.begin() + static_cast<long>(through[0]));
            if (vertical) {
                const double at = cut.x1, right = b.x + b.length - (at + kerf);
                if (at - b.x > kEpsilon) pieces.push_back({b.x, b.y, at - b.x, b.width});
                if (right > kEpsilon) pieces.push_back({at + kerf, b.y, right, b.width});
            } else {
                const double at = cut.y1, top = b.y + b.width - (at + kerf);
                if (at - b.y > kEpsilon) pieces.push_back({b.x, b.y, b.length, at - b.y});
                if (top > kEpsilon) pieces.push_back({b.x, at + kerf, b.length, top});
            }
        }
        // What the cuts leave: each part and each offcut exactly one piece.
        std::vector<bool> taken(pieces.size(), false);
        auto takePiece = [&](const Box& b) {
            for (size_t p = 0; p < pieces.size(); ++p)
                if (!taken[p] && SameBox(pieces[p], b)) {
                    taken[p] = true;
                    return true;
                }
            return false;
        };
        for (size_t i = 0; i < layout_.parts.size(); ++i)
            if (!takePiece(BoxOf(layout_.parts[i])))
                Fault(PartName(i) + " " + BoxText(BoxOf(layout_.parts[i])) +
                      " is not a piece the cuts leave");
        for (size_t o = 0; o < layout_.offcuts.size(); ++o) {
            const Offcut& off = layout_.offcuts[o];
            const Box b{off.x, off.y, off.length, off.width};
            const std::string offName = "offcut " + std::to_string(o + 1) + " " + BoxText(b);
            if (!takePiece(b)) Fault(offName + " is not a piece the cuts leave");
            if (off.length < saw_.minOffcut - kEpsilon || off.width < saw_.minOffcut - kEpsilon)
                Fault(offName + " is below the minimum offcut of " + Text(saw_.minOffcut));
        }
    }

    static Box BoxOf(const PlacedPart& p) { return {p.x, p.y, p.SpanX(), p.SpanY()}; }

    const std::vector<CutPart>& parts_;
    const SawRules& saw_;
    const StockSheet& sheet_;
    const SheetLayout& layout_;
    const std::string name_;
    std::vector<std::string>& found_;
};

bool Close(double a, double b) { return std::fabs(a - b) <= 1e-6 * std::max(1.0, std::fabs(b)); }

}  // namespace

std::vector<std::string> CheckCuttingPlan(const std::vector<CutPart>& parts,
                                          const std::vector<StockSheet>& stock, const SawRules& saw,
                                          const CuttingPlan& plan) {
    std::vector<std::string> found;
    std::map<int, const StockSheet*> byIndex;
    for (const StockSheet& s : stock) byIndex[s.index] = &s;
    std::map<int, long long> sheetsOf;  // per stock index
    std::vector<long long> placed(parts.size(), 0);
    for (size_t l = 0; l < plan.layouts.size(); ++l) {
        const SheetLayout& layout = plan.layouts[l];
        const std::string name = "layout " + std::to_string(l + 1);
        const auto sheet = byIndex.find(layout.stock);
        if (sheet == byIndex.end()) {
            found.push_back(name + ": stock " + std::to_string(layout.stock) +
                            " is not in the job");
            continue;
        }
        const StockSheet& s = *sheet->second;
        if (!Same(layout.length, s.length) || !Same(layout.width, s.width))
            found.push_back(name + ": the sheet is " + Text(layout.length) + " x " +
                            Text(layout.width) + ", its stock " + Text(s.length) + " x " +
                            Text(s.width));
        if (layout.count < 1) found.push_back(name + ": a count below 1");
        bool known = true;
        for (const PlacedPart& p : layout.parts)
            if (p.part < 0 || static_cast<size_t>(p.part) >= parts.size()) known = false;
        if (!known) {
            found.push_back(name + ": a placed part that is not in the job");
            continue;
        }
        LayoutCheck(parts, saw, s, layout, name, found).Run();
        sheetsOf[layout.stock] += layout.count;
        for (const PlacedPart& p : layout.parts) placed[p.part] += layout.count;
    }
    for (const StockSheet& s : stock)
        if (s.count >= 0 && sheetsOf[s.index] > s.count)
            found.push_back("stock " + std::to_string(s.index) + " is used " +
                            std::to_string(sheetsOf[s.index]) + " times, it has " +
                            std::to_string(s.count) + " sheets");
    for (size_t p = 0; p < parts.size(); ++p)
        if (placed[p] != parts[p].count)
            found.push_back("part " + parts[p].id + " is placed " + std::to_string(placed[p]) +
                            " times, not " + std::to_string(parts[p].count));
    const CuttingFigures figures = FiguresOf(stock, plan.layouts), &given = plan.figures;
    const bool figuresHold =
        given.sheets == figures.sheets && Close(given.cost, figures.cost) &&
        given.parts == figures.parts && Close(given.yield, figures.yield) &&
        given.cuts == figures.cuts && Close(given.cutLength, figures.cutLength) &&
        given.offcuts == figures.offcuts && Close(given.largestOffcut, figures.largestOffcut);
    if (!figuresHold) found.push_back("the figures are not those of the layouts");
    return found;
}
