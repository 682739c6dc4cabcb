#include "placement.h"

#include "units/param_unit.h"

PlacedUnit PlaceUnit(const CabinetSelfDefParamUnit& original, const PlacementSizes& sizes) {
    CabinetSelfDefParamUnit unit = original;
    double w = 0, d = 0, h = 0;
    std::vector<double> extras;
    unit.OutputParamValue(w, d, h, extras);
    double* dims[] = {&w, &d, &h};
    for (size_t i = 0; i < sizes.size.size() && i < 3; ++i) *dims[i] = sizes.size[i];
    for (size_t i = 0; i < sizes.extras.size() && i < extras.size(); ++i) extras[i] = sizes.extras[i];
    unit.InputAndModifyParamValue(w, d, h, extras);

    PlacedUnit placed;
    placed.name = unit.m_strName;
    placed.folder = unit.m_strFolder;
    placed.params = unit.m_arrParam;
    ParamDataArray all;
    unit.SortParamDataArray(all);
    for (size_t i = 0; i < unit.m_arrBoard.size(); ++i) {
        const CabinetParamBoard& board = unit.m_arrBoard[i];
        PlacedBoard b;
        b.index = static_cast<int>(i);
        b.texts[0] = board.m_strText1, b.texts[1] = board.m_strText2;
        b.texts[2] = board.m_strText3, b.texts[3] = board.m_strText4;
        board.GetDimension(all, b.sizes[0], b.sizes[1], b.sizes[2]);
        board.GetCoordSystemByUcs(all, b.origin, b.ptX, b.ptY, b.ptZ);
        b.conditionsHold = board.CheckDimOk(all) != 0;
        if (board.m_nContourMode != 0 && !board.m_arrContour.empty())
            board.GetBoardContourPointArray(all, b.outline);
        placed.boards.push_back(b);
    }
    unit.GetContourPointArray(placed.contour2Same, placed.outline1, placed.outline2);
    unit.GetWallUnitEdge(placed.wallEdges[0], placed.wallEdges[1], placed.wallEdges[2],
                         placed.wallEdges[3]);
    return placed;
}

UnitPicture PictureOf(const PlacedUnit& placed) {
    UnitPicture picture;
    picture.title = placed.name;
    if (placed.params.size() >= 3) {
        picture.width = placed.params[0].m_dValue;
        picture.depth = placed.params[1].m_dValue;
        picture.height = placed.params[2].m_dValue;
    }
    picture.outline1 = placed.outline1;
    picture.outline2 = placed.contour2Same ? std::vector<Point3d>() : placed.outline2;
    for (const auto& edge : placed.wallEdges)
        if (!edge.empty()) picture.wallEdges.push_back(edge);
    for (const PlacedBoard& b : placed.boards) {
        if (!b.conditionsHold) continue;
        picture.boards.push_back(
            b.outline.size() >= 3
                ? OutlineFaces(b.outline, b.origin, b.ptX, b.ptY, b.ptZ, b.sizes[2])
                : BoxFaces(b.origin, b.ptX, b.ptY, b.ptZ, b.sizes[0], b.sizes[1], b.sizes[2]));
    }
    return picture;
}
