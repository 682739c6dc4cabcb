// selfparam unit draw: the SVG drawing of a placed unit.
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

struct DrawOptions {
    UnitRequest unit;
    std::string out;
};

int RunDraw(const DrawOptions& options) {
    CabinetSelfDefParamUnit unit;
    const PlacedUnit placed = PlaceNamedUnit(options.unit, unit);
    WriteOut(options.out, PlacedUnitSvg(placed));
    return kExitSuccess;
}

}  // namespace

void AddUnitDrawCommand(CLI::App& group, int& status) {
    CLI::App* draw = group.add_subcommand("draw", "the SVG drawing of a placed unit");
    auto options = std::make_shared<DrawOptions>();
    AddUnitOptions(*draw, options->unit);
    draw->add_option("-o,--output", options->out,
                     "the SVG file to write (\"-\": the standard output; a device or FIFO is "
                     "written into, a link's target replaced)")
        ->required()
        ->type_name("FILE.svg");
    draw->footer(
        "The unit is placed as unit show places it and drawn at one scale: a plan view\n"
        "of its outlines and wall-unit edges, and front, side and isometric views of\n"
        "every board whose conditions hold (its outline lifted by its thickness where it\n"
        "has one, else the box of its three sizes in its coordinate system), with the\n"
        "overall sizes written on it. OUT is replaced only when the drawing is whole.\n"
        "Exit status: 0 when OUT was written, 1 when the unit or the library is not\n"
        "there, the unit does not place cleanly (as unit show says; OUT is then left as\n"
        "it was) or OUT cannot be written, 2 for a usage error.");
    draw->callback([options, &status] { status = RunDraw(*options); });
}
