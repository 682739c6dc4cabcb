// selfparam dump: one record's archive bytes, or a library file, as JSON.
#include <cstdio>
#include <memory>
#include <new>
#include <string>

#include "commands/command_options.h"
#include "commands/commands.h"
#include "frame/platform/text.h"
#include "records/record_document.h"
#include "text/tool_error.h"
#include "text/tool_files.h"

namespace {

struct DumpOptions {
    std::string file;
    std::string className;
    std::string out;
};

// The class names, or the file names of the libraries.
std::string KnownNames(bool libraries) {
    std::string names;
    for (const RecordForm& form : AllRecordForms())
        if (!libraries || !form.fileName.empty())
            names += (names.empty() ? "" : ", ") + (libraries ? form.fileName : form.name);
    return names.empty() ? "none" : names;
}

int RunDump(const DumpOptions& options) {
    const RecordForm* form = nullptr;
    if (!options.className.empty()) {
        form = FindRecordClass(options.className);
        if (!form)
            throw UsageError("no record class '" + options.className +
                             "' (known: " + KnownNames(false) + ")");
    } else {
        form = FindLibraryByFileName(options.file);
        if (!form)
            throw UsageError("--class NAME is needed for " + options.file +
                             " (library files are known by name: " + KnownNames(true) + ")");
    }
    // 16-bit texts of the archive load into the active code page.
    const int codePage = GetActiveCodePage();

    const std::vector<uint8_t> bytes = ReadInputFile(options.file);
    Json document;
    try {
        document = DumpDocument(*form, bytes, codePage);
    } catch (const std::bad_alloc&) {
        throw;  // main reports it as out of memory
    } catch (const std::exception& e) {
        throw Failure(options.file + " is no " + form->name + " record: " + e.what());
    }
    const std::string text = document.dump(2) + "\n";
    WriteOut(options.out.empty() ? "-" : options.out, text);
    return kExitSuccess;
}

}  // namespace

void AddDumpCommand(CLI::App& tool, int& status) {
    CLI::App* dump =
        tool.add_subcommand("dump", "one record's archive bytes (or a library file) as JSON");
    auto options = std::make_shared<DumpOptions>();
    dump->add_option("FILE", options->file,
                     std::string("the archive bytes of one record, or a library file (a regular "
                                 "file of at most ") +
                         kInputFileLimitText + ")")
        ->required();
    dump->add_option("--class", options->className,
                     "the record class FILE holds; without it FILE must be a library file, "
                     "known by its name (" +
                         KnownNames(true) + ")")
        ->type_name("NAME");
    AddCodePageOption(*dump);
    dump->add_option("-o,--output", options->out,
                     "write the JSON to OUT instead of the standard output (\"-\": the standard "
                     "output; a device or FIFO is written into, a link's target replaced, a file "
                     "replaced once the JSON is whole)")
        ->type_name("OUT");
    dump->footer(
        "Record classes: " + KnownNames(false) +
        ".\n"
        "Texts show as UTF-8 when they convert back to the same bytes, otherwise as\n"
        "{\"bytes\": \"<hex>\"}. Exit status: 0 when FILE was dumped, 1 when it does not load\n"
        "as the record, 2 for a usage error.");
    dump->callback([options, &status] { status = RunDump(*options); });
}
