// The plain data of cutting sheets on a panel saw: what goes in (the distinct parts,
// the stock sheets, the saw's rules) and what comes out (each sheet's layout with its
// cuts in saw order and kept offcuts, and the plan's figures). Lengths in millimetres;
// a sheet's length runs along x, its width along y, (0, 0) its lower-left corner.
#pragma once

#include <optional>
#include <string>
#include <vector>

// A distinct part to cut `count` times. With `grain`, its length runs along a
// grained sheet's length; on a plain sheet, or without grain, it may turn.
struct CutPart {
    std::string id;
    double length = 0, width = 0;
    bool grain = false;
    int count = 1;
};

// A stock sheet size. `index` is its place in the job's stock list (material and
// thickness are the caller's business); `count` < 0 is unlimited, so an offcut kept
// from an earlier job is stock with a count. Without any price in the list, each
// sheet costs 1; in a list with prices, a sheet without one costs nothing (an offcut
// already paid for).
struct StockSheet {
    int index = 0;
    double length = 0, width = 0;
    bool grain = false;
    int count = -1;
    std::optional<double> price;
};

// The saw: every cut removes `kerf`; `trim` is cut off every sheet edge first; a
// leftover piece is kept as an offcut when it is at least `minOffcut` both ways.
struct SawRules {
    double kerf = 0, trim = 0, minOffcut = 0;
};

// A part on a sheet: `part` indexes the parts given, length and width are the
// part's own; x, y its lower-left corner. `rotated`: the part's length runs along
// the sheet's width (y), so it spans `width` along x.
struct PlacedPart {
    int part = 0;
    double x = 0, y = 0, length = 0, width = 0;
    bool rotated = false;
    double SpanX() const { return rotated ? width : length; }
    double SpanY() const { return rotated ? length : width; }
};

// A cut from (x1, y1) to (x2, y2), parallel to an axis, through one piece from edge
// to edge. The kerf lies on the side of the larger coordinate: a vertical cut at x
// leaves the piece left of x and the one right of x + kerf.
struct SheetCut {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct Offcut {
    double x = 0, y = 0, length = 0, width = 0;
};

// One layout, cut from `count` identical sheets of stock `stock` (its index).
struct SheetLayout {
    int stock = 0;
    double length = 0, width = 0;
    int count = 1;
    std::vector<PlacedPart> parts;
    std::vector<SheetCut> cuts;  // in the order the saw makes them, trim cuts first
    std::vector<Offcut> offcuts;
};

// The plan's figures, over all its sheets (a layout counts `count` times).
struct CuttingFigures {
    int sheets = 0;
    double cost = 0;
    int parts = 0;
    double yield = 0;  // part area over sheet area
    int cuts = 0;
    double cutLength = 0;  // metres
    int offcuts = 0;
    double largestOffcut = 0;  // area of the largest kept offcut, mm^2
};

struct CuttingPlan {
    std::vector<SheetLayout> layouts;
    CuttingFigures figures;
};
