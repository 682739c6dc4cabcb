// What a drawing is drawn onto: polylines, lines and texts in user units (y
// downwards), grouped and classed, so that one drawing goes to SVG or to a PDF page.
#pragma once

#include <string>
#include <vector>

struct Point2 {
    double x = 0, y = 0;
};

class DrawingCanvas {
public:
    virtual ~DrawingCanvas() = default;
    // A group of shapes sharing a class (and, with an id, named).
    virtual void BeginGroup(const std::string& cssClass, const std::string& id = "") = 0;
    virtual void EndGroup() = 0;
    virtual void Polyline(const std::vector<Point2>& points, bool closed,
                          const std::string& cssClass) = 0;
    virtual void Line(Point2 from, Point2 to, const std::string& cssClass) = 0;
    // A UTF-8 text; anchor is "start", "middle" or "end".
    virtual void Text(Point2 at, const std::string& text, const std::string& cssClass,
                      const char* anchor = "start") = 0;
};
