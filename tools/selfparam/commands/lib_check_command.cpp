// selfparam lib check: every formula of every unit looked at against the unit's own
// parameters, with warnings of what is almost surely a mistake.
#include <memory>
#include <string>

#include "commands/command_options.h"
#include "commands/commands.h"
#include "output/library_json.h"
#include "placement/library_check.h"
#include "store/unit_store.h"
#include "text/tool_error.h"
#include "text/tool_files.h"
#include "text/tool_text.h"

namespace {

struct CheckOptions {
    StoreChoice store;
    bool json = false;
    bool strict = false;
};

std::string Summary(size_t errors, size_t warnings) {
    return (errors == 0   ? std::string("every formula evaluates")
            : errors == 1 ? std::string("1 formula fails")
                          : std::to_string(errors) + " formulas fail") +
           ", " + (warnings == 0 ? std::string("no warnings") : Counted(warnings, "warning"));
}

int RunCheck(const CheckOptions& options) {
    const UnitStore store = LoadUnitStore(options.store);
    const LibraryCheck check = CheckLibrary(store.library);

    std::string text;
    if (options.json) {
        text = CheckJson(store, check).dump(2) + "\n";
    } else {
        // Names and formulas reach the terminal with their control characters shown.
        for (const Finding& f : check.errors) text += MessageForTerminal(FindingText(f)) + "\n";
        for (const Finding& f : check.warnings) text += "warning: " + MessageForTerminal(FindingText(f)) + "\n";
        text += store.path + ": " + Counted(store.library.m_arrParamUnit.size(), "unit") + ", " +
                Summary(check.errors.size(), check.warnings.size()) + "\n";
    }
    PrintOut(text);
    const bool fails = !check.errors.empty() || (options.strict && !check.warnings.empty());
    return fails ? kExitFailure : kExitSuccess;
}

}  // namespace

void AddLibCheckCommand(CLI::App& group, int& status) {
    CLI::App* check = group.add_subcommand(
        "check", "evaluate every formula of every unit against the unit's own parameters");
    auto options = std::make_shared<CheckOptions>();
    AddStoreOptions(*check, options->store);
    AddCodePageOption(*check);
    check->add_flag("--json", options->json, "print JSON instead of text");
    check->add_flag("--strict", options->strict, "fail (exit status 1) on warnings too");
    check->footer(
        "Checks the formulas placing a unit evaluates: the parameters' relative formulas,\n"
        "each board's sizes, origin, axis points, outline (no segment is drawn from its\n"
        "last element) and conditions, the unit's outlines and wall-unit edges, the\n"
        "door divisions with their doors' segments (against L, H and T, the sizes of the\n"
        "division's board) and the dimension annotations. Each formula that fails prints\n"
        "  FOLDER/NAME: board INDEX (TEXTS): FIELD \"FORMULA\": 'WORD' is no parameter\n"
        "(or the cause when no word is to blame: an empty formula, one of blanks, one of\n"
        "operators only). Warnings follow, each as \"warning: \" and its place, for what\n"
        "evaluates but is almost surely a mistake: unbalanced parentheses, an operator\n"
        "at the start or the end or two in a row, no operator before '(' (there is no\n"
        "implied multiplication), a condition operator the module does not know (it\n"
        "sets no requirement), a unit name used twice (names are compared without regard\n"
        "to case, as the library finds units), an empty unit or folder name, and a\n"
        "board size of 0 or below at the unit's defaults. The summary counts both.\n"
        "The store is the one lib list reads (--kitdat DIR or --db CONNECTION).\n"
        "Exit status: 0 when every formula evaluates (and, with --strict, nothing is\n"
        "warned of), 1 when one fails (or, with --strict, a warning is given) or the\n"
        "library does not load (or the server cannot be reached), 2 for a usage error.");
    check->callback([options, &status] { status = RunCheck(*options); });
}
