// A PDF document of pages of one size drawn with cairo, kept in memory: its bytes
// come out when it is finished, so a caller writes the file whole or sends it.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <vector>

class PdfPages {
public:
    // The page size in points (1/72 inch); A4 landscape is 842 x 595.
    PdfPages(double width, double height);
    ~PdfPages();
    PdfPages(const PdfPages&) = delete;
    PdfPages& operator=(const PdfPages&) = delete;

    // The drawing context of the page being drawn.
    cairo_t* Page() const { return m_cairo; }
    // Ends the page; the next drawing goes on a new one.
    void NextPage();
    // Ends the page being drawn and the document, and gives its bytes; a
    // std::runtime_error when cairo failed.
    std::vector<uint8_t> Finish();

    static constexpr double kA4Long = 841.89, kA4Short = 595.28;

private:
    std::vector<uint8_t> m_bytes;
    cairo_surface_t* m_surface = nullptr;
    cairo_t* m_cairo = nullptr;
};
