#include "placement/placement_overflow.h"

#include <cmath>
#include <vector>

#include "text/tool_error.h"
#include "text/tool_text.h"

namespace {

bool Finite(const Point3d& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

bool Finite(const std::vector<Point3d>& points) {
    for (const Point3d& p : points)
        if (!Finite(p)) return false;
    return true;
}

std::string BoardPlace(const PlacedBoard& b, const std::string& kind) {
    std::string texts;
    for (const std::string& t : b.texts)
        if (!t.empty()) texts += (texts.empty() ? "" : "/") + ForPeople(t);
    return kind + " " + std::to_string(b.index) + (texts.empty() ? "" : " (" + texts + ")");
}

std::string BoardProblem(const PlacedBoard& b) {
    for (int k = 0; k < 3; ++k)
        if (!std::isfinite(b.sizes[k])) return "size " + std::to_string(k + 1);
    if (!Finite(b.origin)) return "origin";
    if (!Finite(b.ptX) || !Finite(b.ptY) || !Finite(b.ptZ)) return "axis point";
    if (!Finite(b.outline)) return "outline";
    return "";
}

}  // namespace

std::string NonFinitePlace(const PlacedUnit& placed) {
    for (const ParamData& p : placed.params)
        if (!std::isfinite(p.m_dValue)) return "parameter " + ForPeople(p.m_strName);
    for (const PlacedBoard& b : placed.boards) {
        const std::string problem = BoardProblem(b);
        if (!problem.empty()) return BoardPlace(b, "board") + ": " + problem;
    }
    for (const PlacedDoor& door : placed.doors) {
        const std::string problem = BoardProblem(door.board);
        if (!problem.empty()) return BoardPlace(door.board, "door division") + ": " + problem;
        for (size_t k = 0; k < door.segments.size(); ++k) {
            const PlacedSegment& s = door.segments[k];
            if (!std::isfinite(s.length) || !std::isfinite(s.height) || !std::isfinite(s.x) ||
                !std::isfinite(s.y))
                return BoardPlace(door.board, "door division") + ": segment " + std::to_string(k);
        }
    }
    if (!Finite(placed.outline1)) return "outline 1";
    if (!Finite(placed.outline2)) return "outline 2";
    for (int k = 0; k < 4; ++k)
        if (!Finite(placed.wallEdges[k])) return "wall-unit edge " + std::to_string(k + 1);
    return "";
}

void RefuseNonFinite(const PlacedUnit& placed, const std::string& unitShown, bool sizesGiven,
                     const std::string& sizesShown) {
    const std::string place = NonFinitePlace(placed);
    if (place.empty()) return;
    if (sizesGiven)
        throw UsageError(sizesShown + ": unit '" + unitShown +
                         "' placed at these sizes has a value beyond a double's range (" + place +
                         "); give smaller sizes");
    throw Failure("unit '" + unitShown +
                  "' placed at its own sizes has a value that is not finite (" + place + ")");
}
