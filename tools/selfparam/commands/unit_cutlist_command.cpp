// selfparam unit cutlist: the boards of a placed unit, one row each.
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

struct CutlistOptions {
    UnitRequest unit;
    bool json = false;
};

int RunCutlist(const CutlistOptions& options) {
    CabinetSelfDefParamUnit unit;
    const PlacedUnit placed = PlaceNamedUnit(options.unit, unit);
    PrintOut(options.json ? CutlistJson(unit, placed).dump(2) + "\n" : CutlistCsv(unit, placed));
    return kExitSuccess;
}

}  // namespace

void AddUnitCutlistCommand(CLI::App& group, int& status) {
    CLI::App* cutlist =
        group.add_subcommand("cutlist", "the boards of a placed unit, one row each (CSV)");
    auto options = std::make_shared<CutlistOptions>();
    AddUnitOptions(*cutlist, options->unit);
    cutlist->add_flag("--json", options->json, "print JSON instead of CSV");
    cutlist->footer(
        "The unit is placed as unit show places it. One row for each board whose\n"
        "conditions hold: its index, its four texts, its three sizes, its edge bands\n"
        "(\"START-END STYLE\", \"; \" between them) and its texture style (-1: none).\n"
        "CSV fields are quoted when they hold a comma, a quote or a line break. The\n"
        "JSON gives the parameters after the relative pass as well.\n"
        "Exit status: 0 when the list was printed, 1 when the unit or the library is\n"
        "not there or does not load, or the unit does not place cleanly (as unit show\n"
        "says), 2 for a usage error.");
    cutlist->callback([options, &status] { status = RunCutlist(*options); });
}
