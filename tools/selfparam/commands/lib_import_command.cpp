// selfparam lib import: a folder lib export wrote (and people edited) into a store.
#include <sys/stat.h>

#include <memory>
#include <string>

#include "commands/command_options.h"
#include "commands/commands.h"
#include "review/library_folder.h"
#include "store/store_edits.h"
#include "store/store_path.h"
#include "text/tool_error.h"
#include "text/tool_files.h"
#include "text/tool_text.h"

namespace {

struct ImportOptions {
    std::string folder;
    StoreChoice store;
    bool replace = false;
};

// How many units the store holds; 0 for one that is not there yet.
size_t UnitsHeld(const StorePath& store) {
    struct stat info;
    if (!store.Server() && stat(store.path.c_str(), &info) != 0) return 0;
    try {
        return ReadStore(store).m_arrParamUnit.size();
    } catch (const ToolError&) {
        if (store.Server()) return 0;  // a server without the table yet; writing makes it
        throw Failure(store.Shown() + " does not load; --replace replaces it");
    }
}

int RunImport(const ImportOptions& options) {
    const LibraryFolder read = [&options] {
        try {
            return ReadLibraryFolder(options.folder);
        } catch (const ToolError& e) {
            throw ToolError(e.Status(), std::string(e.what()) + "\n(nothing was written)");
        }
    }();
    const StorePath to = ChosenStore(options.store);
    if (!options.replace) {
        const size_t held = UnitsHeld(to);
        if (held)
            throw Failure(to.Shown() + " holds " + Counted(held, "unit") +
                          " already; --replace replaces them");
    }
    WriteStore(to, read.library);
    PrintOut(Counted(read.library.m_arrParamUnit.size(), "unit") + " from " + options.folder +
             " into " + to.Shown() + "\n");
    return kExitSuccess;
}

}  // namespace

void AddLibImportCommand(CLI::App& group, int& status) {
    CLI::App* command =
        group.add_subcommand("import", "a library folder lib export wrote into the store");
    auto options = std::make_shared<ImportOptions>();
    command->add_option("DIR", options->folder, "the library folder (it holds library.json)")
        ->required()
        ->type_name("");
    AddStoreOptions(*command, options->store);
    command->add_flag("--replace", options->replace,
                      "replace a store that holds units already (without it such a store is "
                      "refused)");
    command->footer(
        "The store is the data folder's selfparamunit.mdb when it is there, else its\n"
        "SelfParamUnit.lib (made when missing), or the server of --db. The whole folder\n"
        "is read and checked first; every mistake is named as FILE:LINE: FIELD: what is\n"
        "wrong, and then nothing is written. Texts are read in the folder's code page.\n"
        "A library file is written whole; a database's or server's rows are replaced in\n"
        "one transaction. For libraries of the current versions, import of export gives\n"
        "the same bytes. Exit status: 0 when the store was written, 1 when the folder has\n"
        "mistakes, the store holds units (without --replace) or cannot be written, 2 for\n"
        "a usage error.");
    command->callback([options, &status] { status = RunImport(*options); });
}
