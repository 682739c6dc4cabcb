#include "output/unit_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "output/svg_writer.h"

namespace {

enum class View { kPlan, kFront, kSide, kIso };

// Unit coordinates: x from 0 to the width along the front, y from 0 at the back
// (the wall) to minus the depth at the front, z from 0 up; the views look as a
// plan does (+y away from the viewer). Each view maps them to page coordinates,
// y growing downwards.
Point2 Project(const Point3d& p, View view) {
    const double cos30 = std::sqrt(3.0) / 2, sin30 = 0.5;
    switch (view) {
        case View::kPlan:
            return {p.x, -p.y};  // seen from above, the back on top
        case View::kFront:
            return {p.x, -p.z};  // seen from the front
        case View::kSide:
            return {p.y, -p.z};  // seen from the right, the front on the left
        case View::kIso:
            return {(p.x + p.y) * cos30, -p.z + (p.x - p.y) * sin30};  // from front right, above
    }
    return {};
}

struct Bounds {
    double minX = std::numeric_limits<double>::infinity(), minY = minX;
    double maxX = -minX, maxY = -minX;
    void Add(Point2 p) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    bool Empty() const { return minX > maxX; }
    double Width() const { return Empty() ? 0 : maxX - minX; }
    double Height() const { return Empty() ? 0 : maxY - minY; }
};

Vector3d Direction(const Point3d& from, const Point3d& to) {
    Vector3d d = to - from;
    d.normalize();
    return d;
}

// One view in its cell of the page: projected, scaled and moved into place.
class ViewCell {
public:
    ViewCell(View view, const Bounds& bounds, double scale, Point2 corner)
        : m_view(view), m_bounds(bounds), m_scale(scale), m_corner(corner) {}

    Point2 Page(const Point3d& p) const {
        Point2 q = Project(p, m_view);
        return {m_corner.x + (q.x - m_bounds.minX) * m_scale,
                m_corner.y + (q.y - m_bounds.minY) * m_scale};
    }
    std::vector<Point2> Page(const std::vector<Point3d>& points) const {
        std::vector<Point2> out;
        out.reserve(points.size());
        for (const Point3d& p : points) out.push_back(Page(p));
        return out;
    }
    double Right() const { return m_corner.x + m_bounds.Width() * m_scale; }
    double Bottom() const { return m_corner.y + m_bounds.Height() * m_scale; }
    Point2 Corner() const { return m_corner; }

private:
    View m_view;
    Bounds m_bounds;
    double m_scale;
    Point2 m_corner;
};

// The page: four cells of 360 by 300 units with margins, under a header line.
constexpr double kCellW = 360, kCellH = 300, kMargin = 50, kHeader = 40;

// Twice the area a face covers on the page (the shoelace sum).
double DoubleArea(const std::vector<Point2>& polygon) {
    double sum = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Point2& a = polygon[i];
        const Point2& b = polygon[(i + 1) % polygon.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return std::fabs(sum);
}

// A board's faces on the page. Looked at straight on, the faces seen edge-on are
// lines along the others' sides and the back face lies under the front one: only
// the faces that cover some area, each once, are drawn. A board seen edge-on all
// round (a shaped board has only its two outlines) keeps each of its lines once.
// The isometric view shows every face.
std::vector<std::vector<Point2>> FacesSeen(const std::vector<Polygon3d>& board, const ViewCell& cell,
                                           View view) {
    std::vector<std::vector<Point2>> onPage;
    for (const Polygon3d& face : board) onPage.push_back(cell.Page(face));
    if (view == View::kIso) return onPage;
    const auto distinct = [&](bool withArea) {
        std::vector<std::vector<Point2>> seen;
        for (const std::vector<Point2>& face : onPage) {
            if (withArea && DoubleArea(face) < 1e-9) continue;
            const auto same = [&](const std::vector<Point2>& other) {
                return std::equal(other.begin(), other.end(), face.begin(), face.end(),
                                  [](const Point2& a, const Point2& b) {
                                      return a.x == b.x && a.y == b.y;
                                  });
            };
            if (std::none_of(seen.begin(), seen.end(), same)) seen.push_back(face);
        }
        return seen;
    };
    std::vector<std::vector<Point2>> seen = distinct(true);
    return seen.empty() ? distinct(false) : seen;
}

// A mark at the middle of a board's faces (the mean of their corners).
void Mark(DrawingCanvas& canvas, const ViewCell& cell, const std::vector<Polygon3d>& faces,
          const std::string& mark) {
    if (mark.empty()) return;
    double x = 0, y = 0, z = 0;
    size_t n = 0;
    for (const Polygon3d& face : faces)
        for (const Point3d& p : face) x += p.x, y += p.y, z += p.z, ++n;
    if (n == 0) return;
    const Point2 at = cell.Page(Point3d(x / n, y / n, z / n));
    canvas.Text({at.x, at.y + 3}, mark, "mark", "middle");
}

std::string Millimetres(const char* name, double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%s %.6g", name, value);
    return text;
}

}  // namespace

std::vector<Polygon3d> BoxFaces(const Point3d& origin, const Point3d& ptX, const Point3d& ptY,
                                const Point3d& ptZ, double sizeX, double sizeY, double sizeZ) {
    const Vector3d x = Direction(origin, ptX) * sizeX, y = Direction(origin, ptY) * sizeY,
                   z = Direction(origin, ptZ) * sizeZ;
    auto corner = [&](int i, int j, int k) { return origin + x * i + y * j + z * k; };
    return {
        {corner(0, 0, 0), corner(1, 0, 0), corner(1, 1, 0), corner(0, 1, 0)},
        {corner(0, 0, 1), corner(1, 0, 1), corner(1, 1, 1), corner(0, 1, 1)},
        {corner(0, 0, 0), corner(1, 0, 0), corner(1, 0, 1), corner(0, 0, 1)},
        {corner(0, 1, 0), corner(1, 1, 0), corner(1, 1, 1), corner(0, 1, 1)},
        {corner(0, 0, 0), corner(0, 1, 0), corner(0, 1, 1), corner(0, 0, 1)},
        {corner(1, 0, 0), corner(1, 1, 0), corner(1, 1, 1), corner(1, 0, 1)},
    };
}

std::vector<Polygon3d> OutlineFaces(const std::vector<Point3d>& outline, const Point3d& origin,
                                    const Point3d& ptX, const Point3d& ptY, const Point3d& ptZ,
                                    double thickness) {
    const Vector3d x = Direction(origin, ptX), y = Direction(origin, ptY),
                   z = Direction(origin, ptZ);
    Polygon3d bottom, top;
    for (const Point3d& p : outline) {
        bottom.push_back(origin + x * p.x + y * p.y + z * p.z);
        top.push_back(bottom.back() + z * thickness);
    }
    return {bottom, top};
}

DrawingPage UnitDrawingPage() { return {2 * kCellW + 3 * kMargin, kHeader + 2 * kCellH + 3 * kMargin}; }

std::string DrawUnit(const UnitPicture& picture) {
    const DrawingPage page = UnitDrawingPage();
    SvgWriter svg(page.width, page.height);
    DrawUnitOn(picture, svg);
    return svg.Finish();
}

void DrawUnitOn(const UnitPicture& picture, DrawingCanvas& canvas) {
    const View views[] = {View::kPlan, View::kFront, View::kSide, View::kIso};
    const char* titles[] = {"plan", "front", "side", "isometric"};
    Bounds bounds[4];
    for (int v = 0; v < 4; ++v) {
        auto add = [&](const std::vector<Point3d>& points) {
            for (const Point3d& p : points) bounds[v].Add(Project(p, views[v]));
        };
        if (views[v] == View::kPlan) {
            add(picture.outline1);
            add(picture.outline2);
            for (const auto& edge : picture.wallEdges) add(edge);
        } else {
            for (const auto& board : picture.boards)
                for (const Polygon3d& face : board) add(face);
        }
        if (bounds[v].Empty()) bounds[v].Add({0, 0});
    }

    // One scale for all four views, so that they can be compared: each view fits a
    // cell of 360 by 300 units.
    const double cellW = kCellW, cellH = kCellH, margin = kMargin, header = kHeader;
    double scale = std::numeric_limits<double>::infinity();
    for (const Bounds& b : bounds) {
        if (b.Width() > 0) scale = std::min(scale, cellW / b.Width());
        if (b.Height() > 0) scale = std::min(scale, cellH / b.Height());
    }
    if (!std::isfinite(scale)) scale = 1;

    canvas.Text({margin, 28},
             picture.title + "  (" + Millimetres("W", picture.width) + ", " +
                 Millimetres("D", picture.depth) + ", " + Millimetres("H", picture.height) + ")",
             "title");
    for (int v = 0; v < 4; ++v) {
        const Point2 corner{margin + (v % 2) * (cellW + margin),
                            header + margin + (v / 2) * (cellH + margin)};
        const ViewCell cell(views[v], bounds[v], scale, corner);
        canvas.BeginGroup("view", titles[v]);
        canvas.Text({corner.x, corner.y - 14}, titles[v], "title");
        if (views[v] == View::kPlan) {
            canvas.Polyline(cell.Page(picture.outline1), true, "outline");
            if (!picture.outline2.empty())
                canvas.Polyline(cell.Page(picture.outline2), true, "outline");
            for (const auto& edge : picture.wallEdges) canvas.Polyline(cell.Page(edge), false, "edge");
        } else {
            for (const auto& board : picture.boards) {
                canvas.BeginGroup("board");
                for (const std::vector<Point2>& face : FacesSeen(board, cell, views[v]))
                    canvas.Polyline(face, true, "face");
                canvas.EndGroup();
            }
            if (views[v] != View::kSide)
                for (const Polygon3d& front : picture.fronts)
                    canvas.Polyline(cell.Page(front), true, "front");
            if (views[v] == View::kIso) {
                for (size_t b = 0; b < picture.boards.size() && b < picture.boardMarks.size(); ++b)
                    Mark(canvas, cell, picture.boards[b], picture.boardMarks[b]);
                for (size_t f = 0; f < picture.fronts.size() && f < picture.frontMarks.size(); ++f)
                    Mark(canvas, cell, {picture.fronts[f]}, picture.frontMarks[f]);
            }
        }
        // The overall sizes: the width under the plan and the front, the depth
        // beside the plan and under the side view, the height beside front and side.
        const double below = cell.Bottom() + 14, beside = cell.Right() + 6;
        const double middleX = (corner.x + cell.Right()) / 2,
                     middleY = (corner.y + cell.Bottom()) / 2;
        switch (views[v]) {
            case View::kPlan:
                canvas.Text({middleX, below}, Millimetres("W", picture.width), "size-text", "middle");
                canvas.Text({beside, middleY}, Millimetres("D", picture.depth), "size-text");
                break;
            case View::kFront:
                canvas.Line({corner.x, below - 10}, {cell.Right(), below - 10}, "size");
                canvas.Text({middleX, below + 2}, Millimetres("W", picture.width), "size-text",
                         "middle");
                canvas.Text({beside, middleY}, Millimetres("H", picture.height), "size-text");
                break;
            case View::kSide:
                canvas.Text({middleX, below}, Millimetres("D", picture.depth), "size-text", "middle");
                canvas.Text({beside, middleY}, Millimetres("H", picture.height), "size-text");
                break;
            case View::kIso:
                break;
        }
        canvas.EndGroup();
    }
}

UnitPicture PictureOf(const PlacedUnit& placed) {
    UnitPicture picture;
    picture.title = placed.name;
    if (placed.params.size() >= 3) {
        picture.width = placed.params[0].m_dValue;
        picture.depth = placed.params[1].m_dValue;
        picture.height = placed.params[2].m_dValue;
    }
    picture.outline1 = placed.outline1;
    picture.outline2 = placed.contour2Same ? std::vector<Point3d>() : placed.outline2;
    for (const auto& edge : placed.wallEdges)
        if (!edge.empty()) picture.wallEdges.push_back(edge);
    for (const PlacedBoard& b : placed.boards) {
        if (!b.conditionsHold) continue;
        picture.boardMarks.push_back(std::to_string(b.index));
        picture.boards.push_back(
            b.outline.size() >= 3
                ? OutlineFaces(b.outline, b.origin, b.ptX, b.ptY, b.ptZ, b.sizes[2])
                : BoxFaces(b.origin, b.ptX, b.ptY, b.ptZ, b.sizes[0], b.sizes[1], b.sizes[2]));
    }
    // A segment lies in its division board's X-Y plane, its corner at (x, y) there.
    for (const PlacedDoor& door : placed.doors) {
        const PlacedBoard& b = door.board;
        if (!b.conditionsHold) continue;
        for (const PlacedSegment& s : door.segments) {
            const Polygon3d face =
                BoxFaces(b.origin, b.ptX, b.ptY, b.ptZ, s.length, s.height, 0)[0];
            Polygon3d moved;
            const Point3d corner = BoxFaces(b.origin, b.ptX, b.ptY, b.ptZ, s.x, s.y, 0)[0][2];
            for (const Point3d& p : face) moved.push_back(p + (corner - b.origin));
            picture.fronts.push_back(moved);
            picture.frontMarks.push_back("F" + std::to_string(picture.fronts.size()));
        }
    }
    return picture;
}
