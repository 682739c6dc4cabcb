// Texts for people: the module's code-page texts as UTF-8 and back, counts,
// numbers and points as the tool prints them, and CSV fields.
#pragma once

#include <cstddef>
#include <string>

#include "frame/host/geometry.h"

// A text of the active code page as UTF-8; bytes that are no character of it
// show as \xHH.
std::string ForPeople(const std::string& text);
// "1 unit", "2 units": a count and its noun.
std::string Counted(size_t count, const std::string& noun);
// A number as the tool prints it: at most six decimals, no exponent.
std::string NumberText(double value);
std::string PointText(const Point3d& p);  // "(x, y, z)"
// One CSV field: quoted when it holds a comma, a quote or a line break, its
// quotes doubled.
std::string CsvField(const std::string& text);
