#include "workshop/parts_outline.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTwoPi = 2 * M_PI;
constexpr double kOnLine = 1e-4;  // formulas round to six decimals; a drawing to far less

double AngleOf(PartPoint centre, PartPoint p) { return std::atan2(p.y - centre.y, p.x - centre.x); }

// An angle in [0, 2 pi).
double Turn(double angle) {
    angle = std::fmod(angle, kTwoPi);
    return angle < 0 ? angle + kTwoPi : angle;
}

// The angle from the start's direction, in the piece's own direction.
double FromStart(const OutlinePiece& piece, double angle) {
    const double start = AngleOf(piece.centre, piece.start);
    return Turn(piece.counterclockwise ? angle - start : start - angle);
}

PartPoint OnArc(const OutlinePiece& piece, double fromStart) {
    const double a =
        AngleOf(piece.centre, piece.start) + (piece.counterclockwise ? fromStart : -fromStart);
    const double r = piece.Radius();
    return {piece.centre.x + r * std::cos(a), piece.centre.y + r * std::sin(a)};
}

PartPoint Plane(const Point3d& p) { return {p.x, p.y}; }

bool Near(double a, double b) { return std::fabs(a - b) <= kOnLine; }

OutlinePiece Straight(PartPoint from, PartPoint to) {
    OutlinePiece piece;
    piece.start = from, piece.end = to;
    return piece;
}

}  // namespace

double OutlinePiece::Radius() const {
    return arc ? std::hypot(start.x - centre.x, start.y - centre.y) : 0;
}

double OutlinePiece::Sweep() const {
    if (!arc) return 0;
    const double a = Turn(AngleOf(centre, end) - AngleOf(centre, start));
    return counterclockwise ? a : kTwoPi - a;
}

double OutlinePiece::Length() const {
    return arc ? Radius() * Sweep() : std::hypot(end.x - start.x, end.y - start.y);
}

double OutlinePiece::Bulge() const {
    if (!arc) return 0;
    const double b = std::tan(Sweep() / 4);
    return counterclockwise ? b : -b;
}

PartPoint OutlinePiece::Middle() const {
    if (!arc) return {(start.x + end.x) / 2, (start.y + end.y) / 2};
    return OnArc(*this, Sweep() / 2);
}

OutlineBox BoxOf(const std::vector<OutlinePiece>& pieces) {
    OutlineBox box;
    bool first = true;
    auto add = [&](PartPoint p) {
        if (first) {
            box = {p.x, p.y, p.x, p.y};
            first = false;
        }
        box.minX = std::min(box.minX, p.x), box.maxX = std::max(box.maxX, p.x);
        box.minY = std::min(box.minY, p.y), box.maxY = std::max(box.maxY, p.y);
    };
    for (const OutlinePiece& piece : pieces) {
        add(piece.start);
        add(piece.end);
        if (!piece.arc) continue;
        // The points where the arc is furthest left, right, down or up, where it passes them.
        const double sweep = piece.Sweep();
        for (int quarter = 0; quarter < 4; ++quarter) {
            const double from = FromStart(piece, quarter * M_PI / 2);
            if (from <= sweep) add(OnArc(piece, from));
        }
        add(OnArc(piece, sweep));
    }
    return box;
}

bool BoardOutline::Stretch(int first, int last, std::vector<size_t>& out) const {
    out.clear();
    if (first < 0 || last < 0 || size_t(first) >= elements || size_t(last) >= elements ||
        pieces.empty())
        return false;
    const size_t n = pieces.size(), from = size_t(first) % n, to = size_t(last) % n;
    size_t k = from;
    do {
        out.push_back(k);
        k = (k + 1) % n;
    } while (k != to);
    return true;
}

BoardOutline RectangleOutline(double length, double width) {
    const PartPoint corners[4] = {{0, 0}, {length, 0}, {length, width}, {0, width}};
    BoardOutline outline;
    for (int k = 0; k < 4; ++k)
        outline.pieces.push_back(Straight(corners[k], corners[(k + 1) % 4]));
    outline.elements = 4;
    return outline;
}

BoardOutline OutlineOfBoard(const PlacedBoard& board) {
    const std::vector<EvaluatedContourPoint>& contour = board.contour;
    const size_t n = contour.size();
    const bool repeatsFirst = n >= 2 && contour[n - 1].point.Equal(contour[0].point, 0.001);
    const size_t points = repeatsFirst ? n - 1 : n;
    if (points < 3) return RectangleOutline(board.sizes[0], board.sizes[1]);
    BoardOutline outline;
    outline.contour = true;
    outline.elements = n;
    for (size_t i = 0; i < points; ++i) {
        const EvaluatedContourPoint& e = contour[i];
        OutlinePiece piece = Straight(Plane(e.point), Plane(contour[(i + 1) % points].point));
        // As the board's outline draws it: an arc only where it has points.
        const double r = e.centre.distanceTo(e.point);
        if (i + 1 < n && e.arc && e.hasCentre && !e.point.Equal(contour[i + 1].point, 1e-6) &&
            r >= 1e-6 && std::isfinite(r)) {
            piece.arc = true;
            piece.centre = Plane(e.centre);
            piece.counterclockwise = e.dir != 0;
        }
        outline.pieces.push_back(piece);
    }
    return outline;
}

PartPoint BlankPlacement::Apply(PartPoint p) const {
    if (turned) return {box.maxY - p.y, p.x - box.minX};
    return {p.x - box.minX, p.y - box.minY};
}

OutlinePiece BlankPlacement::Apply(const OutlinePiece& piece) const {
    OutlinePiece moved = piece;
    moved.start = Apply(piece.start), moved.end = Apply(piece.end);
    moved.centre = Apply(piece.centre);
    return moved;
}

bool IsItsRectangle(const std::vector<OutlinePiece>& pieces) {
    const OutlineBox box = BoxOf(pieces);
    if (!(box.Width() > kOnLine) || !(box.Height() > kOnLine)) return false;
    double length = 0;
    for (const OutlinePiece& piece : pieces) {
        if (piece.Length() <= kOnLine) continue;
        if (piece.arc) return false;
        const bool alongX = Near(piece.start.y, piece.end.y) &&
                            (Near(piece.start.y, box.minY) || Near(piece.start.y, box.maxY));
        const bool alongY = Near(piece.start.x, piece.end.x) &&
                            (Near(piece.start.x, box.minX) || Near(piece.start.x, box.maxX));
        if (!alongX && !alongY) return false;
        length += piece.Length();
    }
    return std::fabs(length - 2 * (box.Width() + box.Height())) <= 4 * kOnLine;
}

std::string OutlineKey(const std::vector<OutlinePiece>& pieces) {
    auto number = [](double v) { return std::to_string(std::llround(v * 1000)); };
    auto point = [&](PartPoint p) { return number(p.x) + "," + number(p.y); };
    std::string key;
    for (const OutlinePiece& piece : pieces) {
        if (piece.Length() <= kOnLine) continue;
        key += point(piece.start);
        if (piece.arc) key += "@" + point(piece.centre) + (piece.counterclockwise ? "+" : "-");
        key += " ";
    }
    return key;
}
