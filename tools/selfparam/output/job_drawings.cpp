#include "output/job_drawings.h"

#include <map>
#include <stdexcept>
#include <tuple>

#include "output/cairo_canvas.h"
#include "output/unit_drawing.h"
#include "text/tool_error.h"
#include "text/tool_text.h"
#include "workshop/parts_tables.h"
#include "workshop/pdf_document.h"

namespace {

constexpr double kPageWidth = 297, kPageHeight = 210, kMargin = 10;  // A4 across
constexpr double kTableWidth = 100;

// A board or front of a line: (line, front, board or division, segment).
using PartPlace = std::tuple<size_t, bool, int, int>;

std::map<PartPlace, const Part*> PartsByPlace(const PartsList& parts) {
    std::map<PartPlace, const Part*> places;
    for (const Part& part : parts.parts)
        for (const PartUse& use : part.uses)
            if (use.kind != PartUse::Kind::kHandPart)
                places[{use.line, use.kind == PartUse::Kind::kFront, use.board, use.segment}] =
                    &part;
    return places;
}

struct TableRow {
    std::string number;
    const Part* part;
};

void DrawTable(cairo_t* cr, const std::vector<TableRow>& rows, int64_t count, double x, double y,
               double height) {
    // No., part, name, sizes, material, count: widths in millimetres.
    const double widths[6] = {9, 12, 27, 25, 20, 7};
    const char* heads[6] = {"No.", "Part", "Name", "L x W x T", "Material", "Qty"};
    const double rowHeight = std::min(4.2, height / (rows.size() + 1));
    const double size = std::min(2.6, rowHeight * 0.65);
    auto row = [&](double top, const std::string(&cells)[6], bool bold) {
        double left = x;
        for (int c = 0; c < 6; ++c) {
            FittedText(cr, left + 0.8, top + rowHeight * 0.72, widths[c] - 1.6, size, bold,
                       cells[c]);
            left += widths[c];
        }
        cairo_move_to(cr, x, top + rowHeight);
        cairo_line_to(cr, x + kTableWidth, top + rowHeight);
        cairo_stroke(cr);
    };
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 0.1);
    const std::string head[6] = {heads[0], heads[1], heads[2], heads[3], heads[4], heads[5]};
    row(y, head, true);
    double top = y + rowHeight;
    for (const TableRow& r : rows) {
        const Part& p = *r.part;
        const std::string cells[6] = {
            r.number,
            p.id,
            p.uses.empty() ? p.name : p.name,
            NumberText(p.length) + " x " + NumberText(p.width) + " x " + NumberText(p.thickness),
            p.material,
            std::to_string(count)};
        row(top, cells, false);
        top += rowHeight;
    }
}

void DrawLine(PdfDocument& pdf, const Job& job, const PlacedJobLine& line,
              const std::map<PartPlace, const Part*>& places) {
    cairo_t* cr = pdf.Cairo();
    const JobUnitLine& unitLine = job.units[line.line];
    const PlacedUnit& placed = line.placed;

    // The marks: the board's number and its part; the front's and its part.
    UnitPicture picture = PictureOf(placed);
    picture.title = ForPeople(picture.title);
    std::vector<TableRow> rows;
    size_t boardAt = 0;
    for (const PlacedBoard& b : placed.boards) {
        if (!b.conditionsHold) continue;
        const auto found = places.find({line.line, false, b.index, -1});
        if (found == places.end()) continue;
        picture.boardMarks[boardAt++] += " " + found->second->id;
        rows.push_back({std::to_string(b.index), found->second});
    }
    size_t frontAt = 0;
    for (size_t d = 0; d < placed.doors.size(); ++d) {
        if (!placed.doors[d].board.conditionsHold) continue;
        for (size_t s = 0; s < placed.doors[d].segments.size(); ++s) {
            const auto found = places.find({line.line, true, int(d), int(s)});
            if (found == places.end() || frontAt >= picture.frontMarks.size()) continue;
            rows.push_back({picture.frontMarks[frontAt], found->second});
            picture.frontMarks[frontAt++] += " " + found->second->id;
        }
    }

    cairo_set_source_rgb(cr, 0, 0, 0);
    std::string params;
    for (const ParamData& p : placed.params)
        params +=
            (params.empty() ? "" : " ") + ForPeople(p.m_strName) + "=" + NumberText(p.m_dValue);
    FittedText(cr, kMargin, kMargin + 3, kPageWidth - 2 * kMargin, 4.2, true,
               job.name + ": line " + std::to_string(line.line + 1) +
                   (unitLine.label.empty() ? "" : " (" + unitLine.label + ")") + ", " +
                   std::to_string(unitLine.count) + " x " + ForPeople(placed.folder) + "/" +
                   ForPeople(placed.name));
    FittedText(cr, kMargin, kMargin + 8, kPageWidth - 2 * kMargin, 3, false, params);

    // The views at the left, scaled into their box; the table at the right.
    const double top = kMargin + 12, boxW = kPageWidth - 3 * kMargin - kTableWidth,
                 boxH = kPageHeight - kMargin - top;
    const DrawingPage page = UnitDrawingPage();
    const double scale = std::min(boxW / page.width, boxH / page.height);
    cairo_save(cr);
    cairo_translate(cr, kMargin, top);
    cairo_scale(cr, scale, scale);
    CairoCanvas canvas(cr);
    DrawUnitOn(picture, canvas);
    cairo_restore(cr);
    DrawTable(cr, rows, unitLine.count, kPageWidth - kMargin - kTableWidth, top, boxH);
}

}  // namespace

std::string JobDrawingsPdf(const Job& job, const std::vector<PlacedJobLine>& lines,
                           const PartsList& parts) {
    PdfDocument pdf(kPageWidth, kPageHeight, job.name + ": drawings");
    const auto places = PartsByPlace(parts);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i) pdf.NextPage();
        DrawLine(pdf, job, lines[i], places);
    }
    try {
        return pdf.Finish();
    } catch (const std::runtime_error& e) {
        throw Failure(std::string("the drawings cannot be drawn: ") + e.what());
    }
}
