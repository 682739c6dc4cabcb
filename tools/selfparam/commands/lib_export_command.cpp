// selfparam lib export: the unit library as a folder of JSON files, one per unit.
#include <cstdio>
#include <memory>
#include <string>

#include "commands/command_options.h"
#include "commands/commands.h"
#include "frame/platform/text.h"
#include "review/library_folder.h"
#include "store/unit_store.h"
#include "text/tool_error.h"
#include "text/tool_files.h"
#include "text/tool_text.h"

namespace {

struct ExportOptions {
    StoreChoice store;
    std::string out;
};

int RunExport(const ExportOptions& options) {
    if (options.out == "-") throw UsageError("-o names a folder; a library folder is no stream");
    UnitStore store = LoadUnitStore(options.store);
    std::vector<std::string> warnings;
    const std::vector<FolderText> texts =
        LibraryFolderTexts(store.library, GetActiveCodePage(), warnings);
    for (const std::string& warning : warnings)
        std::fprintf(stderr, "selfparam lib export: warning: %s\n", warning.c_str());
    const FolderWritten written = WriteLibraryFolder(options.out, texts);
    PrintOut(Counted(store.library.m_arrParamUnit.size(), "unit") + " from " + store.path +
             " into " + options.out + ": " + Counted(written.written, "file") + " written, " +
             std::to_string(written.unchanged) + " unchanged, " + std::to_string(written.removed) +
             " removed\n");
    return kExitSuccess;
}

}  // namespace

void AddLibExportCommand(CLI::App& group, int& status) {
    CLI::App* command = group.add_subcommand(
        "export", "the unit library as a folder of JSON files, one per unit, for review and git");
    auto options = std::make_shared<ExportOptions>();
    AddStoreOptions(*command, options->store);
    AddCodePageOption(*command);
    command->add_option("-o,--output", options->out, "the folder to write (made when missing)")
        ->type_name("DIR")
        ->required();
    command->footer(
        "DIR gets library.json (the library's own fields, the code page and the order of\n"
        "the units) and FOLDER/NAME.json for each unit, UTF-8, in a fixed layout: an\n"
        "unchanged unit gives an unchanged file. Names a file system refuses are escaped\n"
        "as %XX; units whose names differ in letter case alone share one file. Into a\n"
        "folder it wrote before, export writes what changed and removes the unit files\n"
        "of units that are gone; a folder that holds other files and no library.json is\n"
        "refused. Exit status: 0 when DIR was written, 1 when the store does not load or\n"
        "DIR cannot be written, 2 for a usage error.");
    command->callback([options, &status] { status = RunExport(*options); });
}
