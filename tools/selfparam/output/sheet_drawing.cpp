#include "output/sheet_drawing.h"

#include <algorithm>
#include <cmath>

#include "output/sheet_outputs.h"
#include "output/svg_writer.h"
#include "text/tool_text.h"
#include "workshop/pdf_document.h"

namespace {

constexpr double kPointsPerMm = 72 / 25.4;

// One layout as shapes and texts in sheet millimetres, y growing downwards (the
// sheet's lower-left corner at (0, width)), drawn alike into SVG and PDF.
struct Rect {
    double x, y, w, h;
};
enum class Role { kSheet, kPart, kOffcut, kHatch, kCut, kCutNumber, kPartText, kOffcutText };
struct Shape {
    Role role;
    Rect rect;         // kSheet, kPart, kOffcut
    Point2 from, to;   // kHatch, kCut
    std::string text;  // the texts
    double size = 0;   // a text's height in mm
};

Rect OnPage(const SheetLayout& layout, double x, double y, double w, double h) {
    return {x, layout.width - y - h, w, h};
}

// Diagonal lines 40 mm apart across a rectangle, each cut to it.
void Hatch(const Rect& r, std::vector<Shape>& shapes) {
    const double step = 40;
    for (double d = step; d < r.w + r.h; d += step) {
        // The line x + y = d inside the rectangle's own coordinates.
        const Point2 a{r.x + std::min(d, r.w), r.y + (d - std::min(d, r.w))};
        const Point2 b{r.x + (d - std::min(d, r.h)), r.y + std::min(d, r.h)};
        shapes.push_back({Role::kHatch, {}, a, b, "", 0});
    }
}

std::string Size(double length, double width) {
    return NumberText(length) + " x " + NumberText(width);
}

std::vector<Shape> LayoutShapes(const SheetGroup& group, const SheetLayout& layout) {
    std::vector<Shape> shapes;
    shapes.push_back({Role::kSheet, {0, 0, layout.length, layout.width}, {}, {}, "", 0});
    for (const Offcut& o : layout.offcuts) {
        const Rect r = OnPage(layout, o.x, o.y, o.length, o.width);
        shapes.push_back({Role::kOffcut, r, {}, {}, "", 0});
        Hatch(r, shapes);
    }
    for (const PlacedPart& p : layout.parts) {
        const Rect r = OnPage(layout, p.x, p.y, p.SpanX(), p.SpanY());
        shapes.push_back({Role::kPart, r, {}, {}, "", 0});
        const double size = std::clamp(std::min(r.w / 8, r.h / 3), 8.0, 40.0);
        const Point2 centre{r.x + r.w / 2, r.y + r.h / 2};
        shapes.push_back({Role::kPartText,
                          {},
                          {centre.x, centre.y - size * 0.1},
                          {},
                          group.parts.at(p.part).id,
                          size});
        shapes.push_back({Role::kPartText,
                          {},
                          {centre.x, centre.y + size * 1.1},
                          {},
                          Size(p.length, p.width),
                          size * 0.8});
    }
    for (const Offcut& o : layout.offcuts) {
        const Rect r = OnPage(layout, o.x, o.y, o.length, o.width);
        const double size = std::clamp(std::min(r.w / 8, r.h / 3), 8.0, 40.0);
        shapes.push_back({Role::kOffcutText,
                          {},
                          {r.x + r.w / 2, r.y + r.h / 2 + size / 3},
                          {},
                          Size(o.length, o.width),
                          size});
    }
    const double numberSize = std::clamp(std::max(layout.length, layout.width) / 45, 8.0, 60.0);
    for (size_t k = 0; k < layout.cuts.size(); ++k) {
        const SheetCut& c = layout.cuts[k];
        const Point2 from{c.x1, layout.width - c.y1}, to{c.x2, layout.width - c.y2};
        shapes.push_back({Role::kCut, {}, from, to, "", 0});
        shapes.push_back({Role::kCutNumber,
                          {},
                          {(from.x + to.x) / 2, (from.y + to.y) / 2},
                          {},
                          std::to_string(k + 1),
                          numberSize});
    }
    return shapes;
}

const char* SvgClass(Role role) {
    switch (role) {
        case Role::kSheet:
            return "outline";
        case Role::kPart:
            return "board";
        case Role::kOffcut:
            return "front";
        case Role::kHatch:
            return "size";
        default:
            return "edge";
    }
}

std::vector<Point2> Corners(const Rect& r, double scale, Point2 at) {
    return {{at.x + r.x * scale, at.y + r.y * scale},
            {at.x + (r.x + r.w) * scale, at.y + r.y * scale},
            {at.x + (r.x + r.w) * scale, at.y + (r.y + r.h) * scale},
            {at.x + r.x * scale, at.y + (r.y + r.h) * scale}};
}

// The page's colours for the PDF, as the SVG's style gives them.
void Colour(cairo_t* cr, Role role) {
    switch (role) {
        case Role::kPart:
            cairo_set_source_rgb(cr, 0.91, 0.85, 0.71);
            break;
        case Role::kOffcut:
            cairo_set_source_rgb(cr, 0.80, 0.86, 0.93);
            break;
        case Role::kCut:
        case Role::kCutNumber:
            cairo_set_source_rgb(cr, 0.69, 0.19, 0.11);
            break;
        case Role::kHatch:
            cairo_set_source_rgb(cr, 0.45, 0.52, 0.62);
            break;
        default:
            cairo_set_source_rgb(cr, 0.13, 0.13, 0.13);
    }
}

void CentredText(cairo_t* cr, double x, double y, const std::string& text, double size) {
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    cairo_move_to(cr, x - e.width / 2 - e.x_bearing, y);
    cairo_show_text(cr, text.c_str());
}

void DrawShapes(cairo_t* cr, const std::vector<Shape>& shapes, double scale, Point2 at) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    for (const Shape& s : shapes) {
        Colour(cr, s.role);
        switch (s.role) {
            case Role::kSheet:
            case Role::kPart:
            case Role::kOffcut:
                cairo_rectangle(cr, at.x + s.rect.x * scale, at.y + s.rect.y * scale,
                                s.rect.w * scale, s.rect.h * scale);
                if (s.role != Role::kSheet) cairo_fill_preserve(cr);
                cairo_set_source_rgb(cr, 0.25, 0.2, 0.1);
                cairo_set_line_width(cr, s.role == Role::kSheet ? 1.2 : 0.5);
                cairo_stroke(cr);
                break;
            case Role::kHatch:
            case Role::kCut:
                cairo_set_line_width(cr, s.role == Role::kCut ? 0.9 : 0.4);
                cairo_move_to(cr, at.x + s.from.x * scale, at.y + s.from.y * scale);
                cairo_line_to(cr, at.x + s.to.x * scale, at.y + s.to.y * scale);
                cairo_stroke(cr);
                break;
            case Role::kCutNumber: {
                // A number in a disc on its cut, readable over parts and hatching.
                const double size = std::max(5.0, s.size * scale), x = at.x + s.from.x * scale,
                             y = at.y + s.from.y * scale;
                cairo_arc(cr, x, y, size * 0.75, 0, 2 * M_PI);
                cairo_set_source_rgb(cr, 1, 1, 1);
                cairo_fill_preserve(cr);
                Colour(cr, s.role);
                cairo_set_line_width(cr, 0.6);
                cairo_stroke(cr);
                CentredText(cr, x, y + size * 0.35, s.text, size);
                break;
            }
            default:
                CentredText(cr, at.x + s.from.x * scale, at.y + s.from.y * scale, s.text,
                            std::max(4.0, s.size * scale));
        }
    }
}

void Heading(cairo_t* cr, const std::string& text, double size, double x, double y) {
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text.c_str());
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
}

std::string Percent(double share) { return NumberText(std::round(share * 1000) / 10) + " %"; }

// The summary table: one row a group and one for all.
void SummaryPage(cairo_t* cr, const std::string& jobName, const std::vector<SheetGroup>& groups) {
    const double margin = 40;
    Heading(cr, jobName + ": cutting diagrams", 16, margin, margin + 10);
    const char* heads[] = {"material", "thickness", "sheets",       "cost",   "parts",
                           "yield",    "cuts",      "cut length m", "offcuts"};
    const double columns[] = {0, 190, 260, 320, 390, 450, 520, 580, 670};
    auto row = [&](double y, const std::vector<std::string>& cells, bool bold) {
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                               bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, 10);
        for (size_t k = 0; k < cells.size(); ++k) {
            cairo_move_to(cr, margin + columns[k], y);
            cairo_show_text(cr, cells[k].c_str());
        }
    };
    auto cells = [](const std::string& material, const std::string& thickness,
                    const CuttingFigures& f) {
        return std::vector<std::string>{material,
                                        thickness,
                                        std::to_string(f.sheets),
                                        NumberText(f.cost),
                                        std::to_string(f.parts),
                                        Percent(f.yield),
                                        std::to_string(f.cuts),
                                        NumberText(std::round(f.cutLength * 100) / 100),
                                        std::to_string(f.offcuts)};
    };
    double y = margin + 45;
    row(y, std::vector<std::string>(std::begin(heads), std::end(heads)), true);
    for (const SheetGroup& g : groups)
        row(y += 16, cells(g.material, NumberText(g.thickness) + " mm", g.plan.figures), false);
    row(y += 20, cells("all", "", TotalFigures(groups)), true);
}

}  // namespace

std::string LayoutTitle(int number, const SheetGroup& group, const SheetLayout& layout) {
    return "Sheet " + std::to_string(number) + ": " + group.material + " " +
           NumberText(group.thickness) + " mm, " + Size(layout.length, layout.width) + ", " +
           Counted(layout.count, "sheet");
}

std::string LayoutSvg(const SheetGroup& group, const SheetLayout& layout,
                      const std::string& title) {
    // A page of at most 1200 units across, the title above the sheet.
    const double scale = 1200 / std::max({layout.length, layout.width, 1.0}), margin = 20,
                 head = 30;
    const Point2 at{margin, margin + head};
    SvgWriter svg(layout.length * scale + 2 * margin, layout.width * scale + 2 * margin + head);
    svg.Text({margin, margin + 12}, title, "title");
    for (const Shape& s : LayoutShapes(group, layout)) {
        switch (s.role) {
            case Role::kSheet:
            case Role::kPart:
            case Role::kOffcut:
                svg.Polyline(Corners(s.rect, scale, at), true, SvgClass(s.role));
                break;
            case Role::kHatch:
            case Role::kCut:
                svg.Line({at.x + s.from.x * scale, at.y + s.from.y * scale},
                         {at.x + s.to.x * scale, at.y + s.to.y * scale}, SvgClass(s.role));
                break;
            default:
                svg.Text({at.x + s.from.x * scale, at.y + s.from.y * scale}, s.text, "", "middle");
        }
    }
    return svg.Finish();
}

std::string SheetsPdf(const std::string& jobName, const std::vector<SheetGroup>& groups) {
    // A4 landscape; the pages are drawn in points (1/72 inch) from the top-left corner.
    const double pageLength = 297 * kPointsPerMm, pageWidth = 210 * kPointsPerMm;
    PdfDocument pdf(297, 210, jobName + ": cutting diagrams");
    cairo_t* cr = pdf.Cairo();
    cairo_scale(cr, 1 / kPointsPerMm, 1 / kPointsPerMm);
    SummaryPage(cr, jobName, groups);
    const double margin = 30, head = 30;
    int number = 0;
    for (const SheetGroup& group : groups)
        for (const SheetLayout& layout : group.plan.layouts) {
            pdf.NextPage();
            Heading(cr, jobName + " - " + LayoutTitle(++number, group, layout), 12, margin, margin);
            const double scale = std::min((pageLength - 2 * margin) / std::max(layout.length, 1.0),
                                          (pageWidth - 2 * margin - head) / std::max(layout.width, 1.0));
            DrawShapes(cr, LayoutShapes(group, layout), scale, {margin, margin + head});
        }
    return pdf.Finish();
}
