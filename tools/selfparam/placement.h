// A unit placed at given sizes, as the host places it: the sizes go in by
// position, the relative parameters are recomputed, and every board's sizes,
// coordinate system, conditions and outline are evaluated, with the unit's
// outlines and wall-unit edges.
#pragma once

#include <string>
#include <vector>

#include "formula/param_data.h"
#include "frame/host/geometry.h"
#include "unit_drawing.h"

class CabinetSelfDefParamUnit;

struct PlacedBoard {
    int index = 0;
    std::string texts[4];
    double sizes[3] = {0, 0, 0};
    Point3d origin, ptX, ptY, ptZ;
    bool conditionsHold = true;
    std::vector<Point3d> outline;  // empty when the board has no contour
};

struct PlacedUnit {
    std::string name, folder;
    ParamDataArray params;  // the unit's parameters after the relative pass
    std::vector<PlacedBoard> boards;
    int contour2Same = 1;
    std::vector<Point3d> outline1, outline2;
    std::vector<Point3d> wallEdges[4];
};

// Sizes and further values given on the command line; a size left out keeps the
// unit's default.
struct PlacementSizes {
    std::vector<double> size;    // W, D, H (up to three)
    std::vector<double> extras;  // the parameters from position 3 on
};

// Places a copy of the unit (the caller's unit is left as it is).
PlacedUnit PlaceUnit(const CabinetSelfDefParamUnit& unit, const PlacementSizes& sizes);

// The drawing of a placed unit: boards whose conditions hold, each as its outline
// lifted by its thickness where it has one, else as the box of its sizes.
UnitPicture PictureOf(const PlacedUnit& placed);
