// Fuzzes the JSON reader of pack: a document is parsed and packed. A document
// that packs must dump (in its code page), and that dump must pack to bytes that
// dump to the same text again: pack of dump gives the bytes back. (The first
// bytes may differ from the second: a document can describe what loading
// normalizes, such as a set m_bAltText with an empty m_strAltText1.)
#include <cstdint>
#include <string>
#include <vector>

#include "frame/platform/archive.h"
#include "frame/platform/text.h"
#include "fuzz_check.h"
#include "support/message_recorder.h"
#include "records/record_document.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    g_fuzzInput = {data, size};
    const Json document = Json::parse(data, data + size, nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded()) return 0;
    MessageRecorder messages;  // kept, not printed
    std::vector<uint8_t> bytes;
    try {
        bytes = PackDocument(document);
    } catch (const JsonFieldError&) {
        return 0;
    }
    // It packed, so it names a form and, if any, a known code page.
    const RecordForm* form = document.contains("library")
                                 ? FindLibraryByFileName(document["library"].get<std::string>())
                                 : FindRecordClass(document["class"].get<std::string>());
    FuzzCheck(form != nullptr, "a document packed without a form");
    const int codePage = document.contains("codePage") ? document["codePage"].get<int>() : GetActiveCodePage();
    Json dumped;
    try {
        dumped = DumpDocument(*form, bytes, codePage);
    } catch (const std::exception& e) {
        FuzzFail(form->name + ": the packed bytes do not dump: " + e.what());
    }
    const std::string text = dumped.dump();
    std::vector<uint8_t> again;
    try {
        again = PackDocument(Json::parse(text));
    } catch (const std::exception& e) {
        FuzzFail(form->name + ": the dump does not pack: " + e.what() + "\n" + text);
    }
    FuzzCheck(DumpDocument(*form, again, codePage).dump() == text, form->name + ": the dump changes\n" + text);
    return 0;
}
