// A small SVG writer of the tool's own: polylines and texts in user units, with
// every text escaped for XML. Coordinates are SVG's (y grows downwards).
#pragma once

#include <string>
#include <vector>

#include "output/drawing_canvas.h"

class SvgWriter : public DrawingCanvas {
public:
    SvgWriter(double width, double height);

    void BeginGroup(const std::string& cssClass, const std::string& id = "") override;
    void EndGroup() override;
    void Polyline(const std::vector<Point2>& points, bool closed,
                  const std::string& cssClass) override;
    void Line(Point2 from, Point2 to, const std::string& cssClass) override;
    void Text(Point2 at, const std::string& text, const std::string& cssClass,
              const char* anchor = "start") override;

    // The whole document; groups left open are closed. Call once.
    std::string Finish();

private:
    std::string m_body;
    int m_openGroups = 0;
};

// Text with &, <, >, " and ' escaped, and bytes that cannot stand in XML 1.0
// (control characters other than tab, newline and return) dropped.
std::string XmlEscape(const std::string& text);
