// The outline of a part in its own plane, as a saw or a router sees it: straight
// pieces and circular arcs, each arc with the centre and direction its contour
// gives. Also the outline of a placed board in the board's own coordinates (x
// along its first size, y along its second), point by point as its edge bands
// number them, and the moves that lay it into its blank.
#pragma once

#include <string>
#include <vector>

#include "placement/placement.h"

struct PartPoint {
    double x = 0, y = 0;
};

// One piece of an outline: straight from start to end, or the arc about centre.
// An arc's radius is that of its start; its end lies in the direction of end.
struct OutlinePiece {
    PartPoint start, end;
    bool arc = false;
    PartPoint centre;
    bool counterclockwise = true;

    double Radius() const;
    // The angle an arc turns through, in (0, 2 pi]; 0 for a straight piece.
    double Sweep() const;
    double Length() const;
    // The DXF bulge of the piece: tan(sweep / 4), negative when clockwise; 0 straight.
    double Bulge() const;
    // The point halfway along the piece.
    PartPoint Middle() const;
};

struct OutlineBox {
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    double Width() const { return maxX - minX; }
    double Height() const { return maxY - minY; }
};

// The box that holds every piece, an arc's outermost points included.
OutlineBox BoxOf(const std::vector<OutlinePiece>& pieces);

// The outline of a placed board in its own plane: its contour when it has one
// of at least three points, else the rectangle of its first two sizes. Point k
// is where piece k starts; the last piece runs back to point 0 (straight, for a
// contour that does not end at its first point). A contour's last element that
// repeats its first point is point 0 again.
struct BoardOutline {
    std::vector<OutlinePiece> pieces;
    size_t elements = 0;  // the points an edge band may name: 0..elements-1
    bool contour = false;

    // The pieces from point first to point last (all the way round when they
    // agree); false when either is not a point of the outline.
    bool Stretch(int first, int last, std::vector<size_t>& pieces) const;
};
BoardOutline OutlineOfBoard(const PlacedBoard& board);
// The rectangle of the sizes, corners (0, 0), (length, 0), (length, width), (0, width).
BoardOutline RectangleOutline(double length, double width);

// How a board is laid into its blank: moved so that the box's lower-left corner
// is at 0,0 and, when turned, turned a quarter counterclockwise first, so that
// the board's second size runs along x.
struct BlankPlacement {
    OutlineBox box;  // of the board's outline in its own plane
    bool turned = false;
    PartPoint Apply(PartPoint p) const;
    OutlinePiece Apply(const OutlinePiece& piece) const;
};

// Whether the pieces, leaving out those of no length, are the four sides of their
// box and nothing more.
bool IsItsRectangle(const std::vector<OutlinePiece>& pieces);

// "x,y" and arcs as "x,y@cx,cy+" (or "-" for clockwise), numbers in thousandths:
// equal outlines give equal texts.
std::string OutlineKey(const std::vector<OutlinePiece>& pieces);
