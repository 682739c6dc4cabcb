#include "output/sheet_outputs.h"

#include <cmath>

#include "text/tool_text.h"

namespace {

// Millimetres for people: a whole number as an integer, else the shortest double.
Json Mm(double value) {
    const double whole = std::round(value);
    if (whole == value && std::fabs(value) < 1e15) return static_cast<long long>(whole);
    return DoubleToJson(value);
}

Json PartsJson(const SheetGroup& group, const SheetLayout& layout) {
    Json parts = Json::array();
    for (const PlacedPart& p : layout.parts)
        parts.push_back({{"part", group.parts.at(p.part).id},
                         {"x", Mm(p.x)},
                         {"y", Mm(p.y)},
                         {"length", Mm(p.length)},
                         {"width", Mm(p.width)},
                         {"rotated", p.rotated}});
    return parts;
}

Json SheetJson(const SheetGroup& group, const SheetLayout& layout) {
    Json cuts = Json::array(), offcuts = Json::array();
    for (const SheetCut& c : layout.cuts)
        cuts.push_back({{"x1", Mm(c.x1)}, {"y1", Mm(c.y1)}, {"x2", Mm(c.x2)}, {"y2", Mm(c.y2)}});
    for (const Offcut& o : layout.offcuts)
        offcuts.push_back(
            {{"x", Mm(o.x)}, {"y", Mm(o.y)}, {"length", Mm(o.length)}, {"width", Mm(o.width)}});
    return {
        {"stock", layout.stock}, {"length", Mm(layout.length)},       {"width", Mm(layout.width)},
        {"count", layout.count}, {"parts", PartsJson(group, layout)}, {"cuts", cuts},
        {"offcuts", offcuts}};
}

}  // namespace

Json FiguresJson(const CuttingFigures& f) {
    return {{"sheets", f.sheets},   {"cost", Mm(f.cost)}, {"parts", f.parts},
            {"yield", Mm(f.yield)}, {"cuts", f.cuts},     {"cutLength", Mm(f.cutLength)},
            {"offcuts", f.offcuts}};
}

Json SheetsJson(const std::vector<SheetGroup>& groups) {
    Json out = Json::object(), list = Json::array(), summary = Json::array();
    for (const SheetGroup& group : groups) {
        Json sheets = Json::array();
        for (const SheetLayout& layout : group.plan.layouts)
            sheets.push_back(SheetJson(group, layout));
        list.push_back(
            {{"material", group.material}, {"thickness", Mm(group.thickness)}, {"sheets", sheets}});
        Json figures = {{"material", group.material}, {"thickness", Mm(group.thickness)}};
        figures.update(FiguresJson(group.plan.figures));
        summary.push_back(figures);
    }
    out["groups"] = list;
    out["summary"] = {{"groups", summary}, {"all", FiguresJson(TotalFigures(groups))}};
    return out;
}

std::string CutsCsv(const std::vector<SheetGroup>& groups) {
    std::string csv = "sheet,cut,direction,position,length\n";
    int sheet = 0;
    for (const SheetGroup& group : groups)
        for (const SheetLayout& layout : group.plan.layouts) {
            ++sheet;
            int number = 0;
            for (const SheetCut& c : layout.cuts) {
                const bool vertical = IsVertical(c);
                const double length = vertical ? std::fabs(c.y2 - c.y1) : std::fabs(c.x2 - c.x1);
                csv +=
                    std::to_string(sheet) + "," + std::to_string(++number) + "," +
                    (vertical ? "vertical," + NumberText(c.x1) : "horizontal," + NumberText(c.y1)) +
                    "," + NumberText(length) + "\n";
            }
        }
    return csv;
}
