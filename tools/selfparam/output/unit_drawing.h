// The drawing of a placed unit: a plan view of its outlines and wall-unit edges,
// and front, side and isometric views of its boards, laid out on one SVG page
// at one scale, with the overall sizes written on it.
#pragma once

#include <string>
#include <vector>

#include "frame/host/geometry.h"
#include "output/drawing_canvas.h"
#include "placement/placement.h"

using Polygon3d = std::vector<Point3d>;

struct UnitPicture {
    std::string title;                        // UTF-8
    double width = 0, depth = 0, height = 0;  // the overall sizes written on the drawing
    std::vector<Point3d> outline1, outline2;  // plan outlines
    std::vector<std::vector<Point3d>> wallEdges;
    // Each board as its faces (closed polygons in unit coordinates).
    std::vector<std::vector<Polygon3d>> boards;
    // The fronts of the door divisions' segments (closed polygons), drawn over the
    // boards in the front and isometric views.
    std::vector<Polygon3d> fronts;
    // What each board and front is marked with in the isometric view, at its
    // middle (empty: no mark): its number in the cut list, its part in a job.
    std::vector<std::string> boardMarks, frontMarks;
};

// The page a drawing takes, in its user units.
struct DrawingPage {
    double width = 0, height = 0;
};
DrawingPage UnitDrawingPage();

// The six faces of the box with the given sizes along the three axes of a
// coordinate system (each axis is the direction from origin to its point).
std::vector<Polygon3d> BoxFaces(const Point3d& origin, const Point3d& ptX, const Point3d& ptY,
                                const Point3d& ptZ, double sizeX, double sizeY, double sizeZ);

// An outline lying in the XY plane of a coordinate system, lifted to its faces:
// the outline itself and its copy at thickness along Z (the points of the outline
// are in the coordinate system's own coordinates).
std::vector<Polygon3d> OutlineFaces(const std::vector<Point3d>& outline, const Point3d& origin,
                                    const Point3d& ptX, const Point3d& ptY, const Point3d& ptZ,
                                    double thickness);

// The drawing on a canvas of UnitDrawingPage's size. Every board appears as one
// group of class "board" in each of the front, side and isometric views; every
// door segment as a polygon of class "front" in the front and isometric views;
// every mark as a text of class "mark".
void DrawUnitOn(const UnitPicture& picture, DrawingCanvas& canvas);
// The SVG document of the drawing.
std::string DrawUnit(const UnitPicture& picture);

// The drawing of a placed unit: boards whose conditions hold, each as its outline
// lifted by its thickness where it has one, else as the box of its sizes, marked
// with its index (its number in the cut list); the door divisions' segments as
// the fronts, marked F1, F2, ... in the order of their divisions and segments.
UnitPicture PictureOf(const PlacedUnit& placed);
