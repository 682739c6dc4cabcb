// A PDF document drawn with cairo into memory, page by page, in millimetres from
// the page's top-left corner; and the few drawing steps the workshop's sheets
// share (texts fitted to a width, a part's outline).
#pragma once

#include <cairo.h>

#include <string>

#include "workshop/parts_list.h"

class PdfDocument {
public:
    // Every page widthMm x heightMm; title goes into the document's information.
    PdfDocument(double widthMm, double heightMm, const std::string& title);
    ~PdfDocument();
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    // Draws in millimetres, y downwards; the state is the caller's to save and restore.
    cairo_t* Cairo() const { return m_cairo; }
    void NextPage();
    // The document's bytes; a std::runtime_error naming cairo's problem when drawing
    // failed. Call once, after the last page.
    std::string Finish();

private:
    static cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length);
    std::string m_bytes;
    cairo_surface_t* m_surface = nullptr;
    cairo_t* m_cairo = nullptr;
};

enum class TextAlign { kLeft, kCentre, kRight };

// A UTF-8 text with its baseline at y, in DejaVu Sans of size mm (bold or not),
// made smaller (down to half) where it is wider than width; x is its left end,
// centre or right end by align.
void FittedText(cairo_t* cr, double x, double y, double width, double size, bool bold,
                const std::string& text, TextAlign align = TextAlign::kLeft);

// Adds the pieces to the current path, in part coordinates mapped by the current
// transformation (y up where the caller has flipped it).
void OutlinePath(cairo_t* cr, const std::vector<OutlinePiece>& pieces, bool closed);

// Draws a part's outline fitted into the box (x, y, width, height on the page, y
// down), its edge bands as thick lines, and its grain as an arrow along x.
void DrawPartPicture(cairo_t* cr, const Part& part, double x, double y, double width,
                     double height);
