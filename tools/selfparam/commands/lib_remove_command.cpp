// selfparam lib remove: the units of one name out of the store.
#include <memory>
#include <string>

#include "commands/command_options.h"
#include "commands/commands.h"
#include "store/store_edits.h"
#include "text/code_page.h"
#include "text/tool_error.h"
#include "text/tool_files.h"
#include "text/tool_text.h"

namespace {

struct RemoveOptions {
    std::string name;
    StoreChoice store;
};

int RunRemove(const RemoveOptions& options) {
    const std::string store = ChosenStore(options.store).Shown();
    RemoveStoredUnit(options.store, ToCodePage(options.name, "NAME '" + options.name + "'"));
    PrintOut("removed '" + options.name + "' from " + store + "\n");
    return kExitSuccess;
}

}  // namespace

void AddLibRemoveCommand(CLI::App& group, int& status) {
    CLI::App* command = group.add_subcommand("remove", "the units of one name out of the store");
    auto options = std::make_shared<RemoveOptions>();
    command->add_option("NAME", options->name, "the unit's name (without regard to case)")
        ->required()
        ->type_name("");
    AddStoreOptions(*command, options->store);
    AddCodePageOption(*command);
    command->footer(
        "Every unit of the name goes, through the library's own delete: on a database or\n"
        "a server in a serializable transaction of its own; a library file is written\n"
        "whole. Exit status: 0 when the unit was removed, 1 when there is no unit of the\n"
        "name, no store, or the store refuses, 2 for a usage error.");
    command->callback([options, &status] { status = RunRemove(*options); });
}
