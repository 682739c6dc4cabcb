#include "workshop/label_sheet.h"

#include <qrencode.h>

#include <cmath>
#include <memory>
#include <stdexcept>

#include "text/number_argument.h"
#include "text/tool_error.h"
#include "text/tool_text.h"
#include "workshop/parts_tables.h"
#include "workshop/pdf_document.h"

namespace {

constexpr double kPageWidth = 210, kPageHeight = 297;  // A4
constexpr double kPad = 2.5;

// "AxB" as two numbers above 0.
bool ReadPair(const std::string& text, double& a, double& b) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    return ReadNumberArgument(text.substr(0, x), a).empty() &&
           ReadNumberArgument(text.substr(x + 1), b).empty() && a > 0 && b > 0;
}

// The QR code of a text as an image, one pixel a module, black on white.
using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
Surface QrImage(const std::string& text) {
    QRcode* code = QRcode_encodeString(text.c_str(), 0, QR_ECLEVEL_M, QR_MODE_8, 1);
    if (!code) throw Failure("a QR code cannot hold \"" + text + "\"");
    const int n = code->width;
    Surface image(cairo_image_surface_create(CAIRO_FORMAT_RGB24, n, n), &cairo_surface_destroy);
    cairo_surface_flush(image.get());
    unsigned char* pixels = cairo_image_surface_get_data(image.get());
    const int stride = cairo_image_surface_get_stride(image.get());
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            reinterpret_cast<uint32_t*>(pixels + y * stride)[x] =
                code->data[y * n + x] & 1 ? 0x000000 : 0xFFFFFF;
    cairo_surface_mark_dirty(image.get());
    QRcode_free(code);
    return image;
}

struct LabelText {
    std::string job, line, name, id, sizes, material, ofCount;
};

void DrawLabel(cairo_t* cr, const LabelLayout& layout, double x, double y, const Part& part,
               const LabelText& text, cairo_surface_t* qr) {
    const double w = layout.width, h = layout.height;
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip_preserve(cr);
    cairo_set_source_rgb(cr, 0.75, 0.75, 0.75);
    cairo_set_line_width(cr, 0.15);
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);

    // The QR code at the top right, as large as a third of the label's width allows.
    const double q = std::min({h - 2 * kPad, w / 3, 22.0});
    const double textWidth = w - 3 * kPad - q;
    const int modules = cairo_image_surface_get_width(qr);
    cairo_save(cr);
    cairo_translate(cr, x + w - kPad - q, y + kPad);
    cairo_scale(cr, q / modules, q / modules);
    cairo_set_source_surface(cr, qr, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);

    // Texts down the left; sizes in millimetres, scaled with the label's height.
    const double k = h / 37, left = x + kPad;
    double at = y + kPad + 2.4 * k;
    FittedText(cr, left, at, textWidth, 2.2 * k, false, text.job + "  " + text.line);
    at += 4.6 * k;
    FittedText(cr, left, at, textWidth * 0.62, 3.4 * k, true, text.name);
    FittedText(cr, left + textWidth, at, textWidth * 0.36, 3.8 * k, true, text.id,
               TextAlign::kRight);
    at += 4.0 * k;
    FittedText(cr, left, at, textWidth, 3.0 * k, false, text.sizes);
    at += 3.6 * k;
    FittedText(cr, left, at, textWidth, 2.6 * k, false, text.material);
    FittedText(cr, x + w - kPad - q / 2, y + kPad + q + 3 * k, q, 2.2 * k, false, text.ofCount,
               TextAlign::kCentre);
    at += 1.5 * k;
    DrawPartPicture(cr, part, left, at, textWidth, y + h - kPad - at);
    cairo_restore(cr);
}

}  // namespace

LabelLayout ReadLabelLayout(const std::string& layout, const std::string& size) {
    LabelLayout result;
    double columns = result.columns, rows = result.rows;
    if (!layout.empty() && (!ReadPair(layout, columns, rows) || columns != std::floor(columns) ||
                            rows != std::floor(rows) || columns > 100 || rows > 100))
        throw UsageError("--layout " + layout +
                         ": COLUMNSxROWS of whole numbers is needed, as 3x8");
    result.columns = static_cast<int>(columns), result.rows = static_cast<int>(rows);
    if (!size.empty() && !ReadPair(size, result.width, result.height))
        throw UsageError("--label-size " + size + ": WxH in millimetres is needed, as 70x37");
    if (result.columns * result.width > kPageWidth + 1e-9 ||
        result.rows * result.height > kPageHeight + 1e-9)
        throw UsageError(std::to_string(result.columns) + "x" + std::to_string(result.rows) +
                         " labels of " + NumberText(result.width) + " x " +
                         NumberText(result.height) +
                         " mm do not fit on an A4 sheet (210 x 297 mm)");
    return result;
}

std::string LabelCode(const std::string& job, const Part& part) {
    return "job: " + job + "\npart: " + part.id;
}

std::string LabelsPdf(const PartsList& list, const LabelLayout& layout) {
    if (list.Instances() > kMostLabels)
        throw Failure("the job has " + std::to_string(list.Instances()) +
                      " part instances: one PDF holds at most " + std::to_string(kMostLabels) +
                      " labels");
    PdfDocument pdf(kPageWidth, kPageHeight, list.job + ": labels");
    cairo_t* cr = pdf.Cairo();
    const int perPage = layout.columns * layout.rows;
    const double left = (kPageWidth - layout.columns * layout.width) / 2;
    const double top = (kPageHeight - layout.rows * layout.height) / 2;
    int64_t placed = 0;
    for (const Part& part : list.parts) {
        const Surface qr = QrImage(LabelCode(list.job, part));
        LabelText text;
        text.job = list.job;
        text.name = part.name;
        text.id = part.id;
        text.sizes = NumberText(part.length) + " x " + NumberText(part.width) + " x " +
                     NumberText(part.thickness);
        text.material = part.material;
        int64_t instance = 0;
        for (const PartUse& use : part.uses) {
            text.line = UseText(use);
            for (int64_t k = 0; k < use.count; ++k, ++placed) {
                if (placed > 0 && placed % perPage == 0) pdf.NextPage();
                const int64_t slot = placed % perPage;
                text.ofCount = std::to_string(++instance) + "/" + std::to_string(part.count);
                DrawLabel(cr, layout, left + (slot % layout.columns) * layout.width,
                          top + (slot / layout.columns) * layout.height, part, text, qr.get());
            }
        }
    }
    try {
        return pdf.Finish();
    } catch (const std::runtime_error& e) {
        throw Failure(std::string("the labels cannot be drawn: ") + e.what());
    }
}
