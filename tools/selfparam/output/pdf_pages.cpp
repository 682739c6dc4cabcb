#include "output/pdf_pages.h"

#include <cairo-pdf.h>

#include <stdexcept>
#include <string>

namespace {
cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
    auto* bytes = static_cast<std::vector<uint8_t>*>(closure);
    bytes->insert(bytes->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}
}  // namespace

PdfPages::PdfPages(double width, double height)
    : m_surface(cairo_pdf_surface_create_for_stream(Append, &m_bytes, width, height)),
      m_cairo(cairo_create(m_surface)) {}

PdfPages::~PdfPages() {
    cairo_destroy(m_cairo);
    cairo_surface_destroy(m_surface);
}

void PdfPages::NextPage() { cairo_show_page(m_cairo); }

std::vector<uint8_t> PdfPages::Finish() {
    cairo_show_page(m_cairo);
    cairo_surface_finish(m_surface);
    const cairo_status_t status = cairo_surface_status(m_surface);
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(std::string("the PDF cannot be made: ") +
                                 cairo_status_to_string(status));
    return std::move(m_bytes);
}
