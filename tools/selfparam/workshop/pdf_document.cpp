#include "workshop/pdf_document.h"

#include <cairo-pdf.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

constexpr double kPointsPerMm = 72 / 25.4;

}  // namespace

PdfDocument::PdfDocument(double widthMm, double heightMm, const std::string& title) {
    m_surface = cairo_pdf_surface_create_for_stream(
        &PdfDocument::Append, this, widthMm * kPointsPerMm, heightMm * kPointsPerMm);
    cairo_pdf_surface_set_metadata(m_surface, CAIRO_PDF_METADATA_TITLE, title.c_str());
    cairo_pdf_surface_set_metadata(m_surface, CAIRO_PDF_METADATA_CREATOR, "selfparam");
    m_cairo = cairo_create(m_surface);
    cairo_scale(m_cairo, kPointsPerMm, kPointsPerMm);
}

PdfDocument::~PdfDocument() {
    if (m_cairo) cairo_destroy(m_cairo);
    if (m_surface) cairo_surface_destroy(m_surface);
}

cairo_status_t PdfDocument::Append(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<PdfDocument*>(closure)->m_bytes.append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

void PdfDocument::NextPage() { cairo_show_page(m_cairo); }

std::string PdfDocument::Finish() {
    cairo_show_page(m_cairo);
    const cairo_status_t drawn = cairo_status(m_cairo);
    cairo_destroy(m_cairo);
    m_cairo = nullptr;
    cairo_surface_finish(m_surface);
    const cairo_status_t written = cairo_surface_status(m_surface);
    cairo_surface_destroy(m_surface);
    m_surface = nullptr;
    if (drawn != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(drawn));
    if (written != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(written));
    return std::move(m_bytes);
}

void FittedText(cairo_t* cr, double x, double y, double width, double size, bool bold,
                const std::string& text, TextAlign align) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    if (extents.x_advance > width && extents.x_advance > 0) {
        cairo_set_font_size(cr, std::max(size / 2, size * width / extents.x_advance));
        cairo_text_extents(cr, text.c_str(), &extents);
    }
    const double shift = align == TextAlign::kLeft     ? 0
                         : align == TextAlign::kCentre ? extents.x_advance / 2
                                                       : extents.x_advance;
    cairo_move_to(cr, x - shift, y);
    cairo_show_text(cr, text.c_str());
}

void OutlinePath(cairo_t* cr, const std::vector<OutlinePiece>& pieces, bool closed) {
    bool first = true;
    for (const OutlinePiece& piece : pieces) {
        if (first) cairo_move_to(cr, piece.start.x, piece.start.y);
        first = false;
        if (!piece.arc) {
            cairo_line_to(cr, piece.end.x, piece.end.y);
            continue;
        }
        const double r = piece.Radius(), sweep = piece.Sweep();
        const double from =
            std::atan2(piece.start.y - piece.centre.y, piece.start.x - piece.centre.x);
        if (piece.counterclockwise)
            cairo_arc(cr, piece.centre.x, piece.centre.y, r, from, from + sweep);
        else
            cairo_arc_negative(cr, piece.centre.x, piece.centre.y, r, from, from - sweep);
    }
    if (closed && !first) cairo_close_path(cr);
}

void DrawPartPicture(cairo_t* cr, const Part& part, double x, double y, double width,
                     double height) {
    if (!(part.length > 0) || !(part.width > 0)) return;
    const double scale = std::min(width / part.length, height / part.width);
    const double left = x + (width - part.length * scale) / 2;
    const double bottom = y + height - (height - part.width * scale) / 2;
    // Part coordinates, y up; each path is stroked after the transformation is
    // undone, so that line widths are millimetres on the page.
    auto mapped = [&](auto addPath) {
        cairo_save(cr);
        cairo_translate(cr, left, bottom);
        cairo_scale(cr, scale, -scale);
        addPath();
        cairo_restore(cr);
    };
    cairo_save(cr);
    mapped([&] { OutlinePath(cr, part.outline, true); });
    cairo_set_source_rgb(cr, 0.93, 0.93, 0.93);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 0.2);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 0.9);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    for (const PartEdge& band : part.edges) {
        mapped([&] { OutlinePath(cr, band.pieces, false); });
        cairo_stroke(cr);
    }
    if (part.grain) {
        // An arrow along the length through the middle.
        const double midY = bottom - part.width * scale / 2,
                     from = left + part.length * scale * 0.2, to = left + part.length * scale * 0.8;
        const double head = std::min(1.5, (to - from) / 3);
        cairo_set_line_width(cr, 0.25);
        cairo_move_to(cr, from, midY);
        cairo_line_to(cr, to, midY);
        cairo_move_to(cr, to - head, midY - head / 2);
        cairo_line_to(cr, to, midY);
        cairo_line_to(cr, to - head, midY + head / 2);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}
