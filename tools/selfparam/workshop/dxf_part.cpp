#include "workshop/dxf_part.h"

#include <algorithm>
#include <cmath>

#include "text/tool_text.h"
#include "workshop/dxf_writer.h"

namespace {

// The vertices of pieces that follow each other, each with the bulge of the piece
// it starts; an open run ends with the last piece's end.
std::vector<DxfVertex> Vertices(const std::vector<OutlinePiece>& pieces, bool closed) {
    std::vector<DxfVertex> vertices;
    for (const OutlinePiece& piece : pieces) {
        if (piece.Length() <= 1e-9) continue;
        vertices.push_back({piece.start.x, piece.start.y, piece.Bulge()});
    }
    if (!closed && !pieces.empty())
        vertices.push_back({pieces.back().end.x, pieces.back().end.y, 0});
    return vertices;
}

}  // namespace

std::string PartDxf(const Part& part) {
    DxfWriter dxf;
    dxf.AddLayer("OUTLINE", 7);
    dxf.AddLayer("EDGE", 1);
    dxf.AddLayer("GRAIN", 3);
    dxf.AddLayer("LABEL", 5);
    dxf.AddApplication("SELFPARAM");
    dxf.LwPolyline("OUTLINE", Vertices(part.outline, true), true);
    for (const PartEdge& edge : part.edges)
        dxf.LwPolyline("EDGE", Vertices(edge.pieces, false), false, "SELFPARAM",
                       {"edge", edge.style});
    const double l = part.length, w = part.width;
    const double height = std::clamp(std::min(l, w) / 8, 2.0, 40.0);
    if (part.grain) {
        // An arrow along the length, below the id.
        const double y = w / 2 - 1.5 * height, head = std::min(height, l / 8);
        const PartPoint from{l * 0.25, y}, to{l * 0.75, y};
        dxf.Line("GRAIN", from, to);
        dxf.Line("GRAIN", to, {to.x - head, y + head / 2});
        dxf.Line("GRAIN", to, {to.x - head, y - head / 2});
    }
    dxf.Text("LABEL", {l / 2, w / 2}, height, part.id);
    dxf.Text("LABEL", {l / 2, w / 2 + 1.5 * height}, height / 2,
             part.name + "  " + NumberText(l) + " x " + NumberText(w) + " x " +
                 NumberText(part.thickness));
    return dxf.Finish(BoxOf(part.outline));
}

std::string SafeFileName(const std::string& name) {
    std::string safe;
    for (unsigned char c : name)
        safe += c < 0x20 || c == 0x7F || std::string("/\\:*?\"<>|").find(c) != std::string::npos
                    ? '_'
                    : static_cast<char>(c);
    if (safe.empty() || safe == "." || safe == "..") return "_";
    if (safe.front() == '.') safe.insert(0, "_");
    if (safe.back() == '.' || safe.back() == ' ') safe += '_';
    return safe;
}

std::string PartDxfPath(const Part& part) {
    return SafeFileName(part.material) + "/" + SafeFileName(NumberText(part.thickness)) + "/" +
           SafeFileName(part.id) + ".dxf";
}
