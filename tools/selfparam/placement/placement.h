// A unit placed at given sizes, as the host places it: the sizes go in by
// position, the relative parameters are recomputed, and every board's sizes,
// coordinate system, conditions and outline are evaluated, with the unit's
// outlines and wall-unit edges.
#pragma once

#include <string>
#include <vector>

#include "boards/contours.h"
#include "formula/param_data.h"
#include "frame/host/geometry.h"
#include "placement/door_opening.h"
#include "placement/finding.h"

class CabinetSelfDefParamUnit;

struct PlacedBoard {
    int index = 0;
    std::string texts[4];
    double sizes[3] = {0, 0, 0};
    Point3d origin, ptX, ptY, ptZ;
    bool conditionsHold = true;
    std::vector<Point3d> outline;  // empty when the board has no contour
    std::vector<EvaluatedContourPoint> contour;  // the same outline, its arcs as arcs
};

// A door division: its board, and each segment of its door in the opening the
// board gives (see DoorOpening).
// What a door's segment is, its m_nSegType: 3 and 4 are a drawer front and a door
// that take the handle rules of 1 and 2; any other value stands as it is.
enum class SegmentKind : int { kDrawerFront = 1, kDoor = 2, kDrawerFrontAlike = 3, kDoorAlike = 4 };
inline bool IsDrawerFront(SegmentKind kind) {
    return kind == SegmentKind::kDrawerFront || kind == SegmentKind::kDrawerFrontAlike;
}

struct PlacedSegment {
    double length = 0, height = 0, x = 0, y = 0;
    SegmentKind kind = SegmentKind::kDoor;
};
struct PlacedDoor {
    PlacedBoard board;
    std::string doorName;
    std::vector<PlacedSegment> segments;
};

struct PlacedUnit {
    std::string name, folder;
    ParamDataArray params;  // the unit's parameters after the relative pass
    std::vector<PlacedBoard> boards;
    int contour2Same = 1;
    std::vector<Point3d> outline1, outline2;
    std::vector<Point3d> wallEdges[4];
    std::vector<PlacedDoor> doors;
    // What fails in this placement: each formula that fails (the module takes
    // nothing from it, a size keeping 0), and each size of a board whose conditions
    // hold that comes out 0 or below; empty when the unit placed cleanly.
    std::vector<Finding> findings;
};

// Sizes and further values given on the command line; a size left out keeps the
// unit's default.
struct PlacementSizes {
    std::vector<double> size;    // W, D, H (up to three)
    std::vector<double> extras;  // the parameters from position 3 on
};

// Places a copy of the unit (the caller's unit is left as it is) and finds what
// fails in the placement. The module shows a message for each formula with an
// unknown word while it places; the caller chooses where those go (the findings
// name them).
PlacedUnit PlaceUnit(const CabinetSelfDefParamUnit& unit, const PlacementSizes& sizes);

// "2 findings while placing Base/Base at W=600 D=560 H=720", in UTF-8.
std::string FindingsSummary(const PlacedUnit& placed);
