// The drawing of a placed unit: a plan view of its outlines and wall-unit edges,
// and front, side and isometric views of its boards, laid out on one SVG page
// at one scale, with the overall sizes written on it.
#pragma once

#include <string>
#include <vector>

#include "frame/host/geometry.h"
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
};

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

// The SVG document. Every board appears as one group of class "board" in each of
// the front, side and isometric views; every door segment as a polygon of class
// "front" in the front and isometric views.
std::string DrawUnit(const UnitPicture& picture);

// The drawing of a placed unit: boards whose conditions hold, each as its outline
// lifted by its thickness where it has one, else as the box of its sizes; the
// door divisions' segments as the fronts.
UnitPicture PictureOf(const PlacedUnit& placed);
