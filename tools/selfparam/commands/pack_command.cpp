// selfparam pack: the archive bytes of the record or library a dumped JSON
// document describes.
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

struct PackOptions {
    std::string file;
    std::string out;
    int codePage = 0;  // given with --code-page; 0: the document's
};

int RunPack(const PackOptions& options) {
    const std::vector<uint8_t> text = ReadInputFile(options.file);
    std::vector<uint8_t> bytes;
    try {
        const Json document = ParseJsonDocument(text);
        bytes = PackDocument(document, options.codePage);
    } catch (const nlohmann::json::exception& e) {
        throw Failure(options.file + ": not JSON: " + e.what());
    } catch (const std::bad_alloc&) {
        throw;  // main reports it as out of memory
    } catch (const std::exception& e) {
        throw Failure(options.file + ": " + e.what());
    }
    WriteOut(options.out, bytes);
    return kExitSuccess;
}

}  // namespace

void AddPackCommand(CLI::App& tool, int& status) {
    CLI::App* pack =
        tool.add_subcommand("pack", "the archive bytes of a JSON document that dump wrote");
    auto options = std::make_shared<PackOptions>();
    pack->add_option("FILE", options->file,
                     std::string("the JSON document; it names its class or library (a regular "
                                 "file of at most ") +
                         kInputFileLimitText + ")")
        ->required();
    pack->add_option("-o,--output", options->out,
                     "the archive file to write (\"-\": the standard output; a device or FIFO "
                     "is written into, a link's target replaced)")
        ->type_name("OUT")
        ->required();
    AddCodePageOption(*pack, &options->codePage);
    pack->footer(
        "The texts go into the code page the document names (\"codePage\"); --code-page\n"
        "overrides it, and a document that names none takes --code-page, else\n"
        "SELFPARAM_CODE_PAGE, else 936. A text with a character the code page cannot hold\n"
        "is refused, the field and the character named.\n"
        "OUT is replaced only when the whole document packed. Exit status: 0 when OUT was\n"
        "written, 1 when the document does not load (a message names the field), 2 for\n"
        "a usage error.");
    pack->callback([options, &status] { status = RunPack(*options); });
}
