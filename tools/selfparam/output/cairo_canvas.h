// A drawing canvas onto a cairo context: the drawings' classes as the SVG's style
// sheet gives them (fills, strokes, dashes, text sizes), in the context's current
// user units.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "output/drawing_canvas.h"

class CairoCanvas : public DrawingCanvas {
public:
    explicit CairoCanvas(cairo_t* cr) : m_cairo(cr) {}

    void BeginGroup(const std::string& cssClass, const std::string& id = "") override;
    void EndGroup() override;
    void Polyline(const std::vector<Point2>& points, bool closed,
                  const std::string& cssClass) override;
    void Line(Point2 from, Point2 to, const std::string& cssClass) override;
    void Text(Point2 at, const std::string& text, const std::string& cssClass,
              const char* anchor = "start") override;

private:
    struct Style;
    // The style of a class, or of the nearest group that has one.
    const Style& StyleOf(const std::string& cssClass) const;
    void Stroke(const Style& style, bool fill);

    cairo_t* m_cairo;
    std::vector<std::string> m_groups;
};
