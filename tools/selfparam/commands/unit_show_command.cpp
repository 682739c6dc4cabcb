// selfparam unit show: a unit placed at given sizes, its boards, outlines and edges.
#include <memory>
#include <string>

#include "commands/command_options.h"
#include "commands/commands.h"
#include "output/unit_outputs.h"
#include "text/tool_error.h"
#include "text/tool_files.h"
#include "text/tool_text.h"
#include "units/param_unit.h"

namespace {

struct ShowOptions {
    UnitRequest unit;
    bool json = false;
};

std::string PointsText(const std::vector<Point3d>& points) {
    std::string text;
    for (const Point3d& p : points) text += " " + PointText(p);
    return points.empty() ? " none" : text;
}

std::string BoardTexts(const PlacedBoard& b) {
    std::string text;
    for (const std::string& t : b.texts)
        if (!t.empty()) text += (text.empty() ? "" : "/") + ForTerminal(t);
    return text;
}

std::string ShowText(const PlacedUnit& placed) {
    std::string text = ForTerminal(placed.folder) + "/" + ForTerminal(placed.name) + "\nparameters:";
    for (const ParamData& p : placed.params) {
        text += " " + ForTerminal(p.m_strName) + "=" + NumberText(p.m_dValue);
        if (!p.m_strRelFormula.empty()) text += " (=" + ForTerminal(p.m_strRelFormula) + ")";
    }
    text += "\n";
    for (const PlacedBoard& b : placed.boards) {
        text += "board " + std::to_string(b.index) + " " + BoardTexts(b) + ": " +
                NumberText(b.sizes[0]) + " x " + NumberText(b.sizes[1]) + " x " +
                NumberText(b.sizes[2]) +
                (b.conditionsHold ? "" : "  (conditions do not hold: left out)") + "\n";
        text += "  origin " + PointText(b.origin) + ", x " + PointText(b.ptX) + ", y " +
                PointText(b.ptY) + ", z " + PointText(b.ptZ) + "\n";
        if (!b.outline.empty()) text += "  outline" + PointsText(b.outline) + "\n";
    }
    for (size_t d = 0; d < placed.doors.size(); ++d) {
        const PlacedDoor& door = placed.doors[d];
        const PlacedBoard& b = door.board;
        text += "door division " + std::to_string(d) + " " + BoardTexts(b) + ": " +
                NumberText(b.sizes[0]) + " x " + NumberText(b.sizes[1]) + " x " +
                NumberText(b.sizes[2]) + " at " + PointText(b.origin) + ", door '" +
                ForTerminal(door.doorName) + "'\n";
        for (size_t k = 0; k < door.segments.size(); ++k) {
            const PlacedSegment& seg = door.segments[k];
            text += "  segment " + std::to_string(k) +
                    (IsDrawerFront(seg.kind) ? " drawer front: " : " door: ") +
                    NumberText(seg.length) + " x " + NumberText(seg.height) + " at (" +
                    NumberText(seg.x) + ", " + NumberText(seg.y) + ")\n";
        }
    }
    text += "outline 1:" + PointsText(placed.outline1) + "\n";
    text += placed.contour2Same ? std::string("outline 2: the same\n")
                                : "outline 2:" + PointsText(placed.outline2) + "\n";
    for (int k = 0; k < 4; ++k)
        text += "wall-unit edge " + std::to_string(k + 1) + ":" + PointsText(placed.wallEdges[k]) +
                "\n";
    return text;
}

int RunShow(const ShowOptions& options) {
    CabinetSelfDefParamUnit unit;
    const PlacedUnit placed = PlaceNamedUnit(options.unit, unit);
    PrintOut(options.json ? PlacedUnitJson(placed).dump(2) + "\n" : ShowText(placed));
    return kExitSuccess;
}

}  // namespace

void AddUnitShowCommand(CLI::App& group, int& status) {
    CLI::App* show =
        group.add_subcommand("show", "a unit placed at given sizes: parameters, boards, outlines");
    auto options = std::make_shared<ShowOptions>();
    AddUnitOptions(*show, options->unit);
    show->add_flag("--json", options->json, "print JSON instead of text");
    show->footer(
        "The unit is looked up as FOLDER/NAME, or by NAME alone when one folder holds\n"
        "units of that name, in the unit library (the data folder's, or the server's\n"
        "with --db, as lib list reads it) and placed as the host places it: the sizes go\n"
        "in by position (W, D, H, then the further parameters in order; --set gives any\n"
        "by its name), one pass of the relative formulas follows. A relative parameter\n"
        "takes no value, and W, D and H must be above 0. Each formula that fails while\n"
        "placing (a word that is no parameter, an empty formula) and each size of a\n"
        "board whose conditions hold that comes out 0 or below is a finding, printed on\n"
        "standard error with its unit, board, field and formula; then nothing is\n"
        "printed and the exit status is 1, unless --allow-failing. Prints the\n"
        "parameters after that pass; each board with its three sizes, its coordinate\n"
        "system (origin and a point on each axis), whether its conditions hold, and its\n"
        "outline when it has one; each door division's board and its door's segments\n"
        "(length, height and corner, over L, H and T, the division board's three sizes);\n"
        "the unit's two outlines and its four wall-unit edges.\n"
        "Exit status: 0 when the unit was shown, 1 when the unit or the library is not\n"
        "there or does not load (or the server cannot be reached) or the unit does not\n"
        "place cleanly, 2 for a usage error.");
    show->callback([options, &status] { status = RunShow(*options); });
}
