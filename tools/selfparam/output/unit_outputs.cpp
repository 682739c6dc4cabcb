#include "output/unit_outputs.h"

#include "frame/platform/text.h"
#include "output/finding_json.h"
#include "output/unit_drawing.h"
#include "text/tool_text.h"
#include "units/param_unit.h"

namespace {

Json PointJson(const Point3d& p) {
    return {DoubleToJson(p.x), DoubleToJson(p.y), DoubleToJson(p.z)};
}
Json PointsJson(const std::vector<Point3d>& points) {
    Json list = Json::array();
    for (const Point3d& p : points) list.push_back(PointJson(p));
    return list;
}
Json SizesJson(const double sizes[3]) {
    return {DoubleToJson(sizes[0]), DoubleToJson(sizes[1]), DoubleToJson(sizes[2])};
}

Json BoardJson(const JsonForms& forms, const PlacedBoard& b) {
    Json texts = Json::array();
    for (const std::string& t : b.texts) texts.push_back(forms.Text(t));
    return Json{{"index", b.index},
                {"texts", texts},
                {"sizes", SizesJson(b.sizes)},
                {"origin", PointJson(b.origin)},
                {"ptX", PointJson(b.ptX)},
                {"ptY", PointJson(b.ptY)},
                {"ptZ", PointJson(b.ptZ)},
                {"conditionsHold", b.conditionsHold},
                {"outline", PointsJson(b.outline)}};
}

// "START-END STYLE" for each edge band, "; " between them.
std::string EdgesText(const CabinetParamBoard& board) {
    std::string text;
    for (const tagBoardEdge& e : board.m_arrEdge)
        text += (text.empty() ? "" : "; ") + std::to_string(e.nStart) + "-" +
                std::to_string(e.nEnd) + " " + ForPeople(e.csStyle);
    return text;
}

}  // namespace

Json ParametersJson(const ParamDataArray& params) {
    const JsonForms forms{GetActiveCodePage()};
    Json list = Json::array();
    for (const ParamData& p : params)
        list.push_back({{"name", forms.Text(p.m_strName)},
                        {"value", DoubleToJson(p.m_dValue)},
                        {"relativeFormula", forms.Text(p.m_strRelFormula)},
                        {"description", forms.Text(p.m_strText1)}});
    return list;
}

Json PlacedUnitJson(const PlacedUnit& placed) {
    const JsonForms forms{GetActiveCodePage()};
    Json boards = Json::array();
    for (const PlacedBoard& b : placed.boards) boards.push_back(BoardJson(forms, b));
    Json doors = Json::array();
    for (const PlacedDoor& door : placed.doors) {
        Json segments = Json::array();
        for (const PlacedSegment& seg : door.segments)
            segments.push_back({{"kind", static_cast<int>(seg.kind)},
                                {"length", DoubleToJson(seg.length)},
                                {"height", DoubleToJson(seg.height)},
                                {"x", DoubleToJson(seg.x)},
                                {"y", DoubleToJson(seg.y)}});
        doors.push_back({{"board", BoardJson(forms, door.board)},
                         {"door", forms.Text(door.doorName)},
                         {"segments", segments}});
    }
    Json edges = Json::array();
    for (const auto& edge : placed.wallEdges) edges.push_back(PointsJson(edge));
    return {{"folder", forms.Text(placed.folder)},
            {"name", forms.Text(placed.name)},
            {"parameters", ParametersJson(placed.params)},
            {"boards", boards},
            {"doorDivisions", doors},
            {"outline2Same", placed.contour2Same != 0},
            {"outline1", PointsJson(placed.outline1)},
            {"outline2", PointsJson(placed.outline2)},
            {"wallUnitEdges", edges},
            {"findings", FindingsJson(placed.findings)}};
}

std::string CutlistCsv(const CabinetSelfDefParamUnit& unit, const PlacedUnit& placed) {
    std::string text = "board,text1,text2,text3,text4,size1,size2,size3,edges,texture\n";
    for (const PlacedBoard& b : placed.boards) {
        if (!b.conditionsHold) continue;
        const CabinetParamBoard& board = unit.m_arrBoard[b.index];
        text += std::to_string(b.index);
        // Texts are written so that a spreadsheet never runs one as a formula.
        for (const std::string& t : b.texts) text += "," + CsvTextField(ForPeople(t));
        for (double size : b.sizes) text += "," + NumberText(size);
        text += "," + CsvTextField(EdgesText(board)) + "," +
                std::to_string(board.m_Texture.m_nStyle) + "\n";
    }
    return text;
}

Json CutlistJson(const CabinetSelfDefParamUnit& unit, const PlacedUnit& placed) {
    const JsonForms forms{GetActiveCodePage()};
    Json rows = Json::array();
    for (const PlacedBoard& b : placed.boards) {
        if (!b.conditionsHold) continue;
        const CabinetParamBoard& board = unit.m_arrBoard[b.index];
        Json texts = Json::array(), edges = Json::array();
        for (const std::string& t : b.texts) texts.push_back(forms.Text(t));
        for (const tagBoardEdge& e : board.m_arrEdge)
            edges.push_back(
                {{"start", e.nStart}, {"end", e.nEnd}, {"style", forms.Text(e.csStyle)}});
        rows.push_back({{"board", b.index},
                        {"texts", texts},
                        {"sizes", SizesJson(b.sizes)},
                        {"edges", edges},
                        {"texture", board.m_Texture.m_nStyle}});
    }
    return {{"unit", forms.Text(placed.name)},
            {"parameters", ParametersJson(placed.params)},
            {"boards", rows},
            {"findings", FindingsJson(placed.findings)}};
}

std::string PlacedUnitSvg(const PlacedUnit& placed) {
    UnitPicture picture = PictureOf(placed);
    picture.title = ForPeople(picture.title);
    return DrawUnit(picture);
}
