#include "output/cairo_canvas.h"

#include <cstring>

struct CairoCanvas::Style {
    const char* name;
    double fill[4];  // RGBA; alpha 0: no fill
    double stroke[3];
    double width;  // 0: no stroke
    bool dashed;
    double fontSize;
    bool bold;
};

const CairoCanvas::Style& CairoCanvas::StyleOf(const std::string& cssClass) const {
    // As the SVG's style sheet has them; the last for any other class.
    static const Style kStyles[] = {
        {"board", {0.91, 0.85, 0.71, 0.5}, {0.42, 0.31, 0.11}, 0.8, false, 11, false},
        {"front", {0.62, 0.72, 0.84, 0.6}, {0.11, 0.25, 0.42}, 0.8, false, 11, false},
        {"outline", {0, 0, 0, 0}, {0.11, 0.25, 0.42}, 1.2, false, 11, false},
        {"edge", {0, 0, 0, 0}, {0.69, 0.19, 0.11}, 1, true, 11, false},
        {"size", {0, 0, 0, 0}, {0.27, 0.27, 0.27}, 0.5, false, 11, false},
        {"title", {0.13, 0.13, 0.13, 1}, {0, 0, 0}, 0, false, 13, true},
        {"mark", {0.48, 0.11, 0.05, 1}, {0, 0, 0}, 0, false, 9, false},
        {"", {0.13, 0.13, 0.13, 1}, {0.13, 0.13, 0.13}, 0.5, false, 11, false},
    };
    auto find = [&](const std::string& name) -> const Style* {
        for (const Style& s : kStyles)
            if (*s.name && name == s.name) return &s;
        return nullptr;
    };
    if (const Style* s = find(cssClass)) return *s;
    for (auto group = m_groups.rbegin(); group != m_groups.rend(); ++group)
        if (const Style* s = find(*group)) return *s;
    return kStyles[sizeof kStyles / sizeof kStyles[0] - 1];
}

void CairoCanvas::BeginGroup(const std::string& cssClass, const std::string&) {
    m_groups.push_back(cssClass);
}

void CairoCanvas::EndGroup() {
    if (!m_groups.empty()) m_groups.pop_back();
}

void CairoCanvas::Stroke(const Style& style, bool fill) {
    if (fill && style.fill[3] > 0) {
        cairo_set_source_rgba(m_cairo, style.fill[0], style.fill[1], style.fill[2], style.fill[3]);
        cairo_fill_preserve(m_cairo);
    }
    if (style.width > 0) {
        cairo_set_source_rgb(m_cairo, style.stroke[0], style.stroke[1], style.stroke[2]);
        cairo_set_line_width(m_cairo, style.width);
        const double dashes[2] = {4, 2};
        cairo_set_dash(m_cairo, dashes, style.dashed ? 2 : 0, 0);
        cairo_stroke_preserve(m_cairo);
    }
    cairo_new_path(m_cairo);
}

void CairoCanvas::Polyline(const std::vector<Point2>& points, bool closed,
                           const std::string& cssClass) {
    if (points.empty()) return;
    cairo_move_to(m_cairo, points[0].x, points[0].y);
    for (size_t i = 1; i < points.size(); ++i) cairo_line_to(m_cairo, points[i].x, points[i].y);
    if (closed) cairo_close_path(m_cairo);
    Stroke(StyleOf(cssClass), closed);
}

void CairoCanvas::Line(Point2 from, Point2 to, const std::string& cssClass) {
    cairo_move_to(m_cairo, from.x, from.y);
    cairo_line_to(m_cairo, to.x, to.y);
    Stroke(StyleOf(cssClass), false);
}

void CairoCanvas::Text(Point2 at, const std::string& text, const std::string& cssClass,
                       const char* anchor) {
    const Style& style = StyleOf(cssClass);
    cairo_select_font_face(m_cairo, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           style.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(m_cairo, style.fontSize);
    cairo_text_extents_t extents;
    cairo_text_extents(m_cairo, text.c_str(), &extents);
    const double shift = std::strcmp(anchor, "middle") == 0 ? extents.x_advance / 2
                         : std::strcmp(anchor, "end") == 0  ? extents.x_advance
                                                            : 0;
    const double* colour = style.fill[3] > 0 ? style.fill : style.stroke;
    cairo_set_source_rgb(m_cairo, colour[0], colour[1], colour[2]);
    cairo_move_to(m_cairo, at.x - shift, at.y);
    cairo_show_text(m_cairo, text.c_str());
    cairo_new_path(m_cairo);
}
