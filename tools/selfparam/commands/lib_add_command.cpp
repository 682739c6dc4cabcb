// selfparam lib add: one unit, from its JSON file, into the store.
#include <memory>
#include <string>

#include "commands/command_options.h"
#include "commands/commands.h"
#include "frame/platform/text.h"
#include "review/library_folder.h"
#include "store/store_edits.h"
#include "text/tool_error.h"
#include "text/tool_files.h"
#include "text/tool_text.h"

namespace {

struct AddOptions {
    std::string file;
    StoreChoice store;
    bool replace = false;
};

int RunAdd(const AddOptions& options) {
    const CabinetSelfDefParamUnit unit = ReadUnitDocument(options.file, GetActiveCodePage());
    const std::string store = ChosenStore(options.store).Shown();
    const UnitChange change = PutStoredUnit(options.store, unit, options.replace);
    PrintOut(std::string(change == UnitChange::kAdded ? "added " : "replaced ") +
             ForPeople(unit.m_strFolder) + "/" + ForPeople(unit.m_strName) + " in " + store + "\n");
    return kExitSuccess;
}

}  // namespace

void AddLibAddCommand(CLI::App& group, int& status) {
    CLI::App* command = group.add_subcommand("add", "one unit from its JSON file into the store");
    auto options = std::make_shared<AddOptions>();
    command
        ->add_option("UNIT.json", options->file,
                     "the unit: a file of a folder lib export wrote, or what dump writes of a unit")
        ->required()
        ->type_name("");
    AddStoreOptions(*command, options->store);
    AddCodePageOption(*command);
    command->add_flag("--replace", options->replace,
                      "replace the unit of that name (without regard to case) if there is one");
    command->footer(
        "The unit goes in through the library's own add (with --replace, set): on a\n"
        "database or a server in a serializable transaction of its own, so that what\n"
        "another designer changes meanwhile is kept; a library file is written whole.\n"
        "The file's code page must be the store's (--code-page). Exit status: 0 when the\n"
        "unit was added or replaced, 1 when the file has mistakes (each named with its\n"
        "line), a unit of the name is there already (without --replace), there is no\n"
        "store or it refuses, 2 for a usage error.");
    command->callback([options, &status] { status = RunAdd(*options); });
}
