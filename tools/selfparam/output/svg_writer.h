// A small SVG writer of the tool's own: polylines and texts in user units, with
// every text escaped for XML. Coordinates are SVG's (y grows downwards).
#pragma once

#include <string>
#include <vector>

struct Point2 {
    double x = 0, y = 0;
};

class SvgWriter {
public:
    SvgWriter(double width, double height);

    // A group of shapes sharing a class (and, with an id, named).
    void BeginGroup(const std::string& cssClass, const std::string& id = "");
    void EndGroup();
    void Polyline(const std::vector<Point2>& points, bool closed, const std::string& cssClass);
    void Line(Point2 from, Point2 to, const std::string& cssClass);
    // A UTF-8 text; anchor is "start", "middle" or "end".
    void Text(Point2 at, const std::string& text, const std::string& cssClass,
              const char* anchor = "start");

    // The whole document; groups left open are closed. Call once.
    std::string Finish();

private:
    std::string m_body;
    int m_openGroups = 0;
};

// Text with &, <, >, " and ' escaped, and bytes that cannot stand in XML 1.0
// (control characters other than tab, newline and return) dropped.
std::string XmlEscape(const std::string& text);
