#include "workshop/parts_list.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>

#include "text/tool_error.h"
#include "text/tool_text.h"
#include "workshop/job_materials.h"

namespace {

constexpr double kOnSide = 1e-4;

// A part's blank, outline and bands before it is merged.
struct Shape {
    double length = 0, width = 0;
    bool grain = false, shaped = false;
    std::vector<OutlinePiece> outline;
    std::vector<PartEdge> edges;
};

// The side of a rectangle of the sizes a straight piece lies on: 0 at y = 0,
// 1 at x = length, 2 at y = width, 3 at x = 0; -1 for none.
int SideOf(const OutlinePiece& piece, double length, double width) {
    auto near = [](double a, double b) { return std::fabs(a - b) <= kOnSide; };
    const bool alongX = near(piece.start.y, piece.end.y), alongY = near(piece.start.x, piece.end.x);
    if (alongX && near(piece.start.y, 0)) return 0;
    if (alongY && near(piece.start.x, length)) return 1;
    if (alongX && near(piece.start.y, width)) return 2;
    if (alongY && near(piece.start.x, 0)) return 3;
    return -1;
}

// The bands of a rectangle, side by side, laid as the part is turned or flipped
// so that identical parts band the same sides: the greatest of the four layouts.
std::array<std::string, 4> CanonicalSides(const std::array<std::string, 4>& s) {
    const std::array<std::string, 4> layouts[] = {
        s,
        {s[2], s[3], s[0], s[1]},  // turned half round
        {s[0], s[3], s[2], s[1]},  // flipped about the width
        {s[2], s[1], s[0], s[3]},  // flipped about the length
    };
    return *std::max_element(std::begin(layouts), std::end(layouts));
}

std::string BandText(const std::vector<tagBoardEdge>& bands, size_t k) {
    return std::to_string(bands[k].nStart) + "-" + std::to_string(bands[k].nEnd);
}

// The blank, outline and bands of a board outline in its own plane, laid with the
// grain (or the larger size) along x. where names the board for a failure.
Shape ShapeOf(const BoardOutline& local, const std::vector<tagBoardEdge>& bands, GrainRun grain,
              const std::string& where) {
    BlankPlacement blank;
    blank.box = BoxOf(local.pieces);
    blank.turned = grain == GrainRun::kNone ? blank.box.Height() > blank.box.Width()
                                            : grain == GrainRun::kSecondSize;
    Shape shape;
    shape.grain = grain != GrainRun::kNone;
    shape.length = blank.turned ? blank.box.Height() : blank.box.Width();
    shape.width = blank.turned ? blank.box.Width() : blank.box.Height();
    if (!(shape.length > 0 && shape.width > 0 && std::isfinite(shape.length + shape.width)))
        throw Failure(where + ": its outline's box is " + NumberText(shape.length) + " x " +
                      NumberText(shape.width) + ": a part needs a length and width above 0");
    for (const OutlinePiece& piece : local.pieces) shape.outline.push_back(blank.Apply(piece));
    shape.shaped = !IsItsRectangle(shape.outline);

    std::array<std::string, 4> sides;
    std::vector<size_t> stretch;
    for (size_t k = 0; k < bands.size(); ++k) {
        const std::string style = ForPeople(bands[k].csStyle);
        if (style.empty()) continue;
        if (!local.Stretch(bands[k].nStart, bands[k].nEnd, stretch))
            throw Failure(where + ": edge band " + BandText(bands, k) +
                          " names a point its outline does not have (it has 0 to " +
                          std::to_string(local.elements - 1) + ")");
        PartEdge edge{style, {}};
        for (size_t i : stretch) {
            const OutlinePiece& piece = shape.outline[i];
            if (piece.Length() <= kOnSide) continue;
            if (shape.shaped) {
                edge.pieces.push_back(piece);
            } else {
                const int side = SideOf(piece, shape.length, shape.width);
                if (side >= 0) sides[side] = style;  // a later band of a side wins
            }
        }
        if (!edge.pieces.empty()) shape.edges.push_back(edge);
    }
    if (!shape.shaped) {
        shape.outline = RectangleOutline(shape.length, shape.width).pieces;
        sides = CanonicalSides(sides);
        for (int side = 0; side < 4; ++side)
            if (!sides[side].empty()) shape.edges.push_back({sides[side], {shape.outline[side]}});
    }
    return shape;
}

std::string Thousandths(double v) { return std::to_string(std::llround(v * 1000)); }

// The text that equal parts share: what makes two parts one.
std::string MergeKey(const Part& part) {
    std::string key = part.material + '\n' + Thousandths(part.thickness) + ' ' +
                      Thousandths(part.length) + ' ' + Thousandths(part.width) +
                      (part.grain ? " grain" : "") + (part.shaped ? " shaped" : "") + '\n' +
                      OutlineKey(part.outline) + '\n';
    std::vector<std::string> edges;
    for (const PartEdge& e : part.edges) edges.push_back(e.style + '\t' + OutlineKey(e.pieces));
    std::sort(edges.begin(), edges.end());
    for (const std::string& e : edges) key += e + '\n';
    return key;
}

std::string UnitName(const CabinetSelfDefParamUnit& unit) {
    return unit.m_strFolder.empty() ? ForPeople(unit.m_strName)
                                    : ForPeople(unit.m_strFolder) + "/" + ForPeople(unit.m_strName);
}

std::string BoardName(const PlacedBoard& board) {
    for (const std::string& text : board.texts)
        if (!text.empty()) return ForPeople(text);
    return "board " + std::to_string(board.index);
}

void UtfTexts(const PlacedBoard& board, std::string (&texts)[4]) {
    for (int k = 0; k < 4; ++k) texts[k] = ForPeople(board.texts[k]);
}

std::string SizesText(double a, double b, double c) {
    return NumberText(a) + " x " + NumberText(b) + " x " + NumberText(c);
}

// Collects parts, merging each with an equal one met before.
class PartCollector {
public:
    void Add(Part part) {
        const std::string key = MergeKey(part);
        const auto found = m_byKey.find(key);
        if (found == m_byKey.end()) {
            m_byKey.emplace(key, m_parts.size());
            m_parts.push_back(std::move(part));
            return;
        }
        Part& same = m_parts[found->second];
        same.count += part.count;
        if (("/ " + same.name + " /").find("/ " + part.name + " /") == std::string::npos)
            same.name += " / " + part.name;
        same.uses.insert(same.uses.end(), part.uses.begin(), part.uses.end());
    }
    std::vector<Part> Take() { return std::move(m_parts); }

private:
    std::map<std::string, size_t> m_byKey;
    std::vector<Part> m_parts;  // in the order first met
};

Part PartOfShape(Shape shape, const std::string& material, double thickness, PartUse use) {
    Part part;
    part.name = use.name;
    part.material = material;
    part.thickness = thickness;
    part.length = shape.length, part.width = shape.width;
    part.count = use.count;
    part.grain = shape.grain, part.shaped = shape.shaped;
    part.outline = std::move(shape.outline);
    part.edges = std::move(shape.edges);
    part.uses = {std::move(use)};
    return part;
}

void CheckSizes(const std::string& where, double length, double width, double thickness) {
    if (length > 0 && width > 0 && thickness > 0 && std::isfinite(length + width + thickness))
        return;
    throw Failure(where + " is " + SizesText(length, width, thickness) +
                  ": a part needs a length, width and thickness above 0");
}

void AddLine(PartCollector& parts, const Job& job, const PlacedJobLine& placed) {
    const JobUnitLine& line = job.units[placed.line];
    PartUse use;
    use.line = placed.line;
    use.label = line.label;
    use.unit = UnitName(placed.unit);
    use.count = line.count;
    const std::string lineWhere = job.Where(line.path) + " (" + use.unit + ")";
    std::string texts[4];
    for (const PlacedBoard& b : placed.placed.boards) {
        if (!b.conditionsHold) continue;
        const CabinetParamBoard& board = placed.unit.m_arrBoard[b.index];
        const std::string where =
            lineWhere + ": board " + std::to_string(b.index) + " " + BoardName(b);
        CheckSizes(where, b.sizes[0], b.sizes[1], b.sizes[2]);
        PartUse boardUse = use;
        boardUse.kind = PartUse::Kind::kBoard;
        boardUse.board = b.index;
        boardUse.name = BoardName(b);
        UtfTexts(b, texts);
        parts.Add(PartOfShape(
            ShapeOf(OutlineOfBoard(b), board.m_arrEdge, GrainOf(board.m_Texture), where),
            MaterialOf(job.materials, texts, false), b.sizes[2], boardUse));
    }
    for (size_t d = 0; d < placed.placed.doors.size(); ++d) {
        const PlacedDoor& door = placed.placed.doors[d];
        if (!door.board.conditionsHold) continue;
        const CabinetParamBoard& board = placed.unit.m_arrDoorDiv[d].m_Board;
        UtfTexts(door.board, texts);
        for (size_t s = 0; s < door.segments.size(); ++s) {
            const PlacedSegment& segment = door.segments[s];
            PartUse frontUse = use;
            frontUse.kind = PartUse::Kind::kFront;
            frontUse.board = static_cast<int>(d);
            frontUse.segment = static_cast<int>(s);
            frontUse.name = IsDrawerFront(segment.kind) ? "Drawer front" : "Door";
            const std::string where = lineWhere + ": door division " + std::to_string(d) +
                                      " segment " + std::to_string(s);
            const double thickness = door.board.sizes[2];
            CheckSizes(where, segment.length, segment.height, thickness);
            parts.Add(PartOfShape(ShapeOf(RectangleOutline(segment.length, segment.height),
                                          board.m_arrEdge, GrainOf(board.m_Texture), where),
                                  MaterialOf(job.materials, texts, true), thickness, frontUse));
        }
    }
}

void AddHandPart(PartCollector& parts, const Job& job, size_t index) {
    const JobPart& hand = job.parts[index];
    PartUse use;
    use.kind = PartUse::Kind::kHandPart;
    use.line = index;
    use.name = hand.name;
    use.count = hand.count;
    const std::string texts[4] = {hand.name, "", "", ""};
    const std::string material =
        hand.material.empty() ? MaterialOf(job.materials, texts, false) : hand.material;
    parts.Add(PartOfShape(ShapeOf(RectangleOutline(hand.length, hand.width), {},
                                  hand.grain ? GrainRun::kFirstSize : GrainRun::kNone, ""),
                          material, hand.thickness, use));
}

bool ListOrder(const Part& a, const Part& b) {
    if (a.material != b.material) return a.material < b.material;
    if (a.thickness != b.thickness) return a.thickness < b.thickness;
    if (a.length != b.length) return a.length > b.length;
    return a.width > b.width;
}

}  // namespace

double PartEdge::Length() const {
    double length = 0;
    for (const OutlinePiece& piece : pieces) length += piece.Length();
    return length;
}

int64_t PartsList::Instances() const {
    int64_t n = 0;
    for (const Part& part : parts) n += part.count;
    return n;
}

GrainRun GrainOf(const CParamTexture& texture) {
    if (texture.m_nStyle <= 0) return GrainRun::kNone;
    const double angle = texture.m_bDirDefault ? 90 : texture.m_Ang;
    if (!std::isfinite(angle)) return GrainRun::kSecondSize;
    // Folded into [0, 180): a grain has no head.
    double folded = std::fmod(angle, 180.0);
    if (folded < 0) folded += 180;
    return folded < 45 || folded > 135 ? GrainRun::kFirstSize : GrainRun::kSecondSize;
}

PartsList JobParts(const Job& job, const std::vector<PlacedJobLine>& lines) {
    PartCollector collector;
    for (const PlacedJobLine& line : lines) AddLine(collector, job, line);
    for (size_t i = 0; i < job.parts.size(); ++i) AddHandPart(collector, job, i);
    PartsList list;
    list.job = job.name;
    list.parts = collector.Take();
    std::stable_sort(list.parts.begin(), list.parts.end(), ListOrder);
    const size_t digits = std::max<size_t>(3, std::to_string(list.parts.size()).size());
    std::map<std::string, EdgingTotal> edging;
    for (size_t i = 0; i < list.parts.size(); ++i) {
        Part& part = list.parts[i];
        const std::string number = std::to_string(i + 1);
        part.id = "P" + std::string(digits - number.size(), '0') + number;
        for (const PartEdge& edge : part.edges) {
            EdgingTotal& total = edging[edge.style];
            total.style = edge.style;
            total.stretches += part.count;
            total.metres += part.count * (edge.Length() + job.edgeAllowance) / 1000;
        }
    }
    for (auto& [style, total] : edging) list.edging.push_back(total);
    return list;
}
