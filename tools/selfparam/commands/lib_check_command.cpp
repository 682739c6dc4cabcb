// selfparam lib check: every formula of every unit evaluated against the unit's own parameters.
#include <memory>
#include <string>

#include "commands/command_options.h"
#include "commands/commands.h"
#include "output/library_json.h"
#include "placement/formula_check.h"
#include "store/unit_store.h"
#include "text/tool_error.h"
#include "text/tool_files.h"
#include "text/tool_text.h"

namespace {

struct CheckOptions {
    StoreChoice store;
    bool json = false;
};

std::string FailureText(const FormulaFailure& f) {
    std::string text = ForTerminal(f.unit) + ": ";
    if (f.board >= 0)
        text += "board " + std::to_string(f.board) + " (" + ForTerminal(f.boardTexts) + "): ";
    text += f.field + " \"" + ForTerminal(f.formula) + "\": ";
    text += f.word.empty() ? "does not evaluate" : "'" + ForTerminal(f.word) + "' is no parameter";
    return text + "\n";
}

int RunCheck(const CheckOptions& options) {
    const UnitStore store = LoadUnitStore(options.store);

    const std::vector<FormulaFailure> failures = CheckLibraryFormulas(store.library);

    std::string text;
    if (options.json) {
        text = CheckJson(store, failures).dump(2) + "\n";
    } else {
        for (const FormulaFailure& f : failures) text += FailureText(f);
        text += store.path + ": " + Counted(store.library.m_arrParamUnit.size(), "unit") + ", " +
                (failures.empty()       ? std::string("every formula evaluates")
                 : failures.size() == 1 ? std::string("1 formula fails")
                                        : std::to_string(failures.size()) + " formulas fail") +
                "\n";
    }
    PrintOut(text);
    return failures.empty() ? kExitSuccess : kExitFailure;
}

}  // namespace

void AddLibCheckCommand(CLI::App& group, int& status) {
    CLI::App* check = group.add_subcommand(
        "check", "evaluate every formula of every unit against the unit's own parameters");
    auto options = std::make_shared<CheckOptions>();
    AddStoreOptions(*check, options->store);
    check->add_flag("--json", options->json, "print JSON instead of text");
    check->footer(
        "Checks the formulas placing a unit evaluates: the parameters' relative formulas,\n"
        "each board's sizes, origin, axis points, outline (no segment is drawn from its\n"
        "last element) and conditions, the unit's outlines and wall-unit edges, the\n"
        "door divisions with their doors' segments (against L, H and T, the sizes of the\n"
        "division's board) and the dimension annotations. Each failure prints as\n"
        "  UNIT: board INDEX (TEXTS): FIELD \"FORMULA\": 'WORD' is no parameter\n"
        "(\"does not evaluate\" in place of the word when no word is to blame).\n"
        "The store is the one lib list reads (--kitdat DIR or --db CONNECTION).\n"
        "Exit status: 0 when every formula evaluates, 1 when one fails or the library\n"
        "does not load (or the server cannot be reached), 2 for a usage error.");
    check->callback([options, &status] { status = RunCheck(*options); });
}
