// selfparam pack: the archive bytes of the record or library a dumped JSON
// document describes.
#include <cstdio>
#include <memory>
#include <string>

#include "commands/commands.h"
#include "frame/platform/text.h"
#include "records/record_document.h"
#include "store/store_edits.h"
#include "text/tool_error.h"
#include "text/tool_files.h"

namespace {

struct PackOptions {
    std::string file;
    std::string out;
};

int RunPack(const PackOptions& options) {
    std::vector<uint8_t> text;
    if (!ReadWholeFile(options.file, text)) throw Failure("cannot read " + options.file);
    std::vector<uint8_t> bytes;
    try {
        const Json document = Json::parse(text.begin(), text.end());
        bytes = PackDocument(document);
    } catch (const nlohmann::json::exception& e) {
        throw Failure(options.file + ": not JSON: " + e.what());
    } catch (const std::exception& e) {
        throw Failure(options.file + ": " + e.what());
    }
    std::string message;
    if (!WriteReplacingFile(options.out, bytes, message)) throw Failure(message);
    const RecordForm* library = FindLibraryByFileName(options.out);
    if (library && library->fileName == CabinetSelfDefParamUnitLib::kFileName &&
        DatabaseBesideLibraryFile(options.out))
        std::fprintf(stderr,
                     "selfparam pack: warning: the folder of %s holds selfparamunit.mdb, which the "
                     "module and every command read instead of it (lib convert SelfParamUnit.lib "
                     "selfparamunit.mdb --kitdat DIR copies it there)\n",
                     options.out.c_str());
    return kExitSuccess;
}

}  // namespace

void AddPackCommand(CLI::App& tool, int& status) {
    CLI::App* pack =
        tool.add_subcommand("pack", "the archive bytes of a JSON document that dump wrote");
    auto options = std::make_shared<PackOptions>();
    pack->add_option("FILE", options->file, "the JSON document; it names its class or library")
        ->required();
    pack->add_option("-o,--output", options->out, "the archive file to write")
        ->type_name("OUT")
        ->required();
    pack->footer(
        "OUT is replaced only when the whole document packed. Exit status: 0 when OUT was\n"
        "written, 1 when the document does not load (a message names the field), 2 for\n"
        "a usage error.");
    pack->callback([options, &status] { status = RunPack(*options); });
}
