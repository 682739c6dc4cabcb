#include "placement/placement.h"

#include "placement/formula_check.h"
#include "text/tool_text.h"
#include "units/param_unit.h"

namespace {

PlacedBoard PlaceBoard(const CabinetParamBoard& board, int index, const ParamDataArray& all) {
    PlacedBoard b;
    b.index = index;
    b.texts[0] = board.m_strText1, b.texts[1] = board.m_strText2;
    b.texts[2] = board.m_strText3, b.texts[3] = board.m_strText4;
    board.GetDimension(all, b.sizes[0], b.sizes[1], b.sizes[2]);
    board.GetCoordSystemByUcs(all, b.origin, b.ptX, b.ptY, b.ptZ);
    b.conditionsHold = board.CheckDimOk(all) != 0;
    // One evaluation gives both forms (as GetBoardContourPointArray gives the points),
    // so a formula's message shows once.
    if (board.m_nContourMode != 0 && !board.m_arrContour.empty()) {
        EvaluateBoardContour(b.contour, board.m_arrContour, all);
        BoardOutlineOfContour(b.outline, b.contour);
    }
    return b;
}

PlacedDoor PlaceDoor(const CabinetSelfDefDoorDiv& division, int index, const ParamDataArray& all) {
    PlacedDoor door;
    door.board = PlaceBoard(division.m_Board, index, all);
    door.doorName = division.m_Door.m_csName;
    const DoorOpening opening = OpeningOf(door.board.sizes);
    const char* const* n = DoorOpening::kNames;
    const double* v = opening.values;
    for (const SegDoor& segment : division.m_Door.m_arrSegDoor) {
        PlacedSegment s;
        // The fourth name of the opening repeats the third: a name given twice keeps its first
        // value.
        s.length = segment.GetSegLength(n[0], n[1], n[2], n[2], v[0], v[1], v[2], v[2]);
        s.height = segment.GetSegHeight(n[0], n[1], n[2], n[2], v[0], v[1], v[2], v[2]);
        segment.GetXYCoord(s.x, s.y, n[0], n[1], n[2], n[2], v[0], v[1], v[2], v[2]);
        s.kind = static_cast<SegmentKind>(segment.m_nSegType);
        door.segments.push_back(s);
    }
    return door;
}

// A finding for each size of a board whose conditions hold that comes out 0 or
// below, where the size's formula evaluates (one that fails is a finding already).
void FindSizesNotAboveZero(const CabinetSelfDefParamUnit& unit, const PlacedBoard& placed,
                           const CabinetParamBoard& board, int index, const std::string& prefix,
                           std::vector<Finding>& findings) {
    if (!placed.conditionsHold) return;
    const std::string* formulas[3] = {&board.m_strDim1, &board.m_strDim2, &board.m_strDim3};
    const size_t failed = findings.size();
    for (int k = 0; k < 3; ++k) {
        if (!(placed.sizes[k] <= 0)) continue;
        Finding f = UnitFinding(FindingKind::kSizeNotAboveZero, unit,
                                prefix + "m_strDim" + std::to_string(k + 1), *formulas[k]);
        f.board = index;
        if (index >= 0)
            f.boardTexts = JoinedBoardTexts(placed.texts[0], placed.texts[1], placed.texts[2],
                                            placed.texts[3]);
        f.value = placed.sizes[k];
        bool fails = false;
        for (size_t i = 0; i < failed; ++i)
            fails = fails || (findings[i].board == f.board && findings[i].field == f.field);
        if (!fails) findings.push_back(f);
    }
}

}  // namespace

PlacedUnit PlaceUnit(const CabinetSelfDefParamUnit& original, const PlacementSizes& sizes) {
    CabinetSelfDefParamUnit unit = original;
    double w = 0, d = 0, h = 0;
    std::vector<double> extras;
    unit.OutputParamValue(w, d, h, extras);
    double* dims[] = {&w, &d, &h};
    for (size_t i = 0; i < sizes.size.size() && i < 3; ++i) *dims[i] = sizes.size[i];
    for (size_t i = 0; i < sizes.extras.size() && i < extras.size(); ++i)
        extras[i] = sizes.extras[i];
    unit.InputAndModifyParamValue(w, d, h, extras);

    PlacedUnit placed;
    placed.name = unit.m_strName;
    placed.folder = unit.m_strFolder;
    placed.params = unit.m_arrParam;
    ParamDataArray all;
    unit.SortParamDataArray(all);
    for (size_t i = 0; i < unit.m_arrBoard.size(); ++i)
        placed.boards.push_back(PlaceBoard(unit.m_arrBoard[i], static_cast<int>(i), all));
    for (size_t i = 0; i < unit.m_arrDoorDiv.size(); ++i)
        placed.doors.push_back(PlaceDoor(unit.m_arrDoorDiv[i], static_cast<int>(i), all));
    unit.GetContourPointArray(placed.contour2Same, placed.outline1, placed.outline2);
    unit.GetWallUnitEdge(placed.wallEdges[0], placed.wallEdges[1], placed.wallEdges[2],
                         placed.wallEdges[3]);

    placed.findings = CheckUnitFormulas(unit, false).errors;
    for (const PlacedBoard& b : placed.boards)
        FindSizesNotAboveZero(unit, b, unit.m_arrBoard[b.index], b.index, "", placed.findings);
    for (const PlacedDoor& door : placed.doors)
        FindSizesNotAboveZero(unit, door.board, unit.m_arrDoorDiv[door.board.index].m_Board, -1,
                              "m_arrDoorDiv[" + std::to_string(door.board.index) + "].m_Board.",
                              placed.findings);
    return placed;
}

std::string FindingsSummary(const PlacedUnit& placed) {
    std::string at;
    for (size_t i = 0; i < placed.params.size() && i < 3; ++i)
        at += (at.empty() ? "" : " ") + ForPeople(placed.params[i].m_strName) + "=" +
              NumberText(placed.params[i].m_dValue);
    return Counted(placed.findings.size(), "finding") + " while placing " +
           ForPeople(placed.folder) + "/" + ForPeople(placed.name) +
           (at.empty() ? "" : " at " + at);
}
