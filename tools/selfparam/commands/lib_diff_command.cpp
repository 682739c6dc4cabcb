// selfparam lib diff: the differences of two libraries, stores or folders, each
// marked by what the records' own equality makes of it.
#include <memory>
#include <string>

#include "commands/command_options.h"
#include "commands/commands.h"
#include "review/library_diff.h"
#include "text/tool_error.h"
#include "text/tool_files.h"

namespace {

struct DiffOptions {
    std::string a, b;
    bool json = false, byRecords = false;
    int codePage = 0;
};

int RunDiff(const DiffOptions& options) {
    LibraryDiff diff;
    try {
        diff = DiffLibraries(options.a, options.b, options.codePage);
    } catch (const ToolError& e) {
        throw ToolError(kExitUsage, e.what());  // as diff: trouble is 2, a difference 1
    }
    PrintOut(options.json ? LibraryDiffJson(diff).dump(2) + "\n" : LibraryDiffText(diff));
    const bool differ = options.byRecords ? diff.AnySeen() : diff.Any();
    return differ ? kExitFailure : kExitSuccess;
}

}  // namespace

void AddLibDiffCommand(CLI::App& group, int& status) {
    CLI::App* command = group.add_subcommand(
        "diff", "the differences of two unit libraries, stores or folders lib export wrote");
    auto options = std::make_shared<DiffOptions>();
    const char* what =
        "a library: a folder lib export wrote, a data folder, the path of a SelfParamUnit.lib "
        "or selfparamunit.mdb, or db:CONNECTION";
    command->add_option("A", options->a, what)->required()->type_name("");
    command->add_option("B", options->b, "the other library, as A")->required()->type_name("");
    command->add_flag("--json", options->json, "print the differences as JSON");
    command->add_flag("--by-records", options->byRecords,
                      "exit 0 when the records' own equality sees none of the differences");
    AddCodePageOption(*command, &options->codePage);
    command->footer(
        "Units are matched by name without regard to case. Shown: the units removed,\n"
        "added, renamed (the same in every field but name and folder) and changed, and\n"
        "for a changed unit each field that differs with both values and its mark:\n"
        "  seen by R::operator==          the record's equality tells the two apart\n"
        "  equal under R::operator== (..) it compares the field and finds no difference\n"
        "                                  (letter case, a tolerance, a list as a set)\n"
        "  not compared by R::operator==  it does not look at the field (as the board's\n"
        "                                  origin when its system is not the three-point one)\n"
        "  seen (field by field)          a record without an equality of its own, as the\n"
        "                                  unit, is the same when every field is\n"
        "A folder's texts are read in its code page; a store's in --code-page.\n"
        "Exit status: 0 when nothing differs, 1 when something does (with --by-records:\n"
        "0 when the records' equality sees none of the differences), 2 when A or B does\n"
        "not load or for a usage error, as diff.");
    command->callback([options, &status] { status = RunDiff(*options); });
}
