#include "workshop/parts_tables.h"

#include <cmath>

#include "text/tool_text.h"
#include "workshop/dxf_part.h"

namespace {

// Lengths computed from arcs carry digits no one measures.
Json Length(double value) { return DoubleToJson(std::round(value * 1e6) / 1e6); }

Json PointJson(PartPoint p) { return {Length(p.x), Length(p.y)}; }

std::string Row(const Part& part) {
    return CsvField(part.id) + "," + CsvField(part.name) + "," + CsvField(part.material) + "," +
           NumberText(part.thickness) + "," + NumberText(part.length) + "," +
           NumberText(part.width) + "," + std::to_string(part.count);
}

Json UseJson(const PartUse& use) {
    Json j;
    if (use.kind == PartUse::Kind::kHandPart) {
        j["part"] = use.line + 1;
    } else {
        j["line"] = use.line + 1;
        j["label"] = use.label;
        j["unit"] = use.unit;
        if (use.kind == PartUse::Kind::kBoard)
            j["board"] = use.board;
        else
            j["front"] = {{"division", use.board}, {"segment", use.segment}};
    }
    j["name"] = use.name;
    j["count"] = use.count;
    return j;
}

Json OutlineJson(const std::vector<OutlinePiece>& pieces) {
    Json list = Json::array();
    for (const OutlinePiece& piece : pieces) {
        Json p = {{"x", Length(piece.start.x)}, {"y", Length(piece.start.y)}};
        if (piece.arc)
            p["arc"] = {{"centre", PointJson(piece.centre)},
                        {"radius", Length(piece.Radius())},
                        {"counterclockwise", piece.counterclockwise}};
        list.push_back(p);
    }
    return list;
}

}  // namespace

std::string UseText(const PartUse& use) {
    if (use.kind == PartUse::Kind::kHandPart)
        return "part " + std::to_string(use.line + 1) + " " + use.name;
    std::string text = "line " + std::to_string(use.line + 1) +
                       (use.label.empty() ? "" : " (" + use.label + ")") + " " + use.unit;
    if (use.kind == PartUse::Kind::kBoard) return text + " board " + std::to_string(use.board);
    return text + " door division " + std::to_string(use.board) + " segment " +
           std::to_string(use.segment);
}

std::string PartsCsv(const PartsList& list) {
    std::string csv = "part,name,material,thickness,length,width,count,grain,shaped,edges,uses\n";
    for (const Part& part : list.parts) {
        std::string edges, uses;
        for (const PartEdge& e : part.edges)
            edges += (edges.empty() ? "" : "; ") + e.style + " " + NumberText(e.Length());
        for (const PartUse& u : part.uses)
            uses += (uses.empty() ? "" : "; ") + UseText(u) + " x " + std::to_string(u.count);
        csv += Row(part) + "," + (part.grain ? "yes" : "no") + "," + (part.shaped ? "yes" : "no") +
               "," + CsvField(edges) + "," + CsvField(uses) + "\n";
    }
    return csv;
}

Json PartsJson(const PartsList& list) {
    Json parts = Json::array();
    for (const Part& part : list.parts) {
        Json edges = Json::array(), uses = Json::array();
        for (const PartEdge& e : part.edges)
            edges.push_back({{"style", e.style},
                             {"length", Length(e.Length())},
                             {"from", PointJson(e.pieces.front().start)},
                             {"to", PointJson(e.pieces.back().end)}});
        for (const PartUse& u : part.uses) uses.push_back(UseJson(u));
        Json p = {{"part", part.id},
                  {"name", part.name},
                  {"material", part.material},
                  {"thickness", Length(part.thickness)},
                  {"length", Length(part.length)},
                  {"width", Length(part.width)},
                  {"count", part.count},
                  {"grain", part.grain},
                  {"shaped", part.shaped},
                  {"edges", edges},
                  {"uses", uses}};
        if (part.shaped) p["outline"] = OutlineJson(part.outline);
        parts.push_back(p);
    }
    Json edging = Json::array();
    for (const EdgingTotal& e : list.edging)
        edging.push_back({{"style", e.style},
                          {"stretches", e.stretches},
                          {"metres", DoubleToJson(std::round(e.metres * 1000) / 1000)}});
    return {
        {"job", list.job}, {"instances", list.Instances()}, {"parts", parts}, {"edging", edging}};
}

std::string DxfIndexCsv(const PartsList& list) {
    std::string csv = "part,name,material,thickness,length,width,count,file\n";
    for (const Part& part : list.parts) csv += Row(part) + "," + CsvField(PartDxfPath(part)) + "\n";
    return csv;
}
