// Fuzzes the unit files of a library folder: the walk that finds a field's line and
// the keys given twice never reads past the text and gives lines within it; a unit
// the text holds (its "fields") is written as export writes it, which reads back as
// the same unit and writes the same text again. The reader straight from the text
// takes a text only where reading its tree does, and reads the same unit: the whole
// input as a unit's fields, and every text written as export writes it.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "records/record_diff.h"
#include "support/message_recorder.h"
#include "text/json_fields.h"
#include "text/json_lines.h"
#include "text/json_record_reader.h"
#include "units/param_unit.h"

namespace {

// The paths of a document's values, as json_fields names fields, at most limit of them.
void Paths(const Json& value, const std::string& path, std::vector<std::string>& paths,
           size_t limit) {
    if (paths.size() >= limit) return;
    paths.push_back(path);
    if (value.is_object()) {
        for (const auto& item : value.items())
            Paths(item.value(), json_fields::FieldPath(path, item.key().c_str()), paths, limit);
    } else if (value.is_array()) {
        for (size_t i = 0; i < value.size(); ++i)
            Paths(value[i], json_fields::ElementPath(path, i), paths, limit);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    g_fuzzInput = {data, size};
    const std::string text(reinterpret_cast<const char*>(data), size);
    const size_t lines = 1 + static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
    for (const DuplicateKey& key : DuplicateJsonKeys(text))
        FuzzCheck(key.line >= 1 && key.line <= lines, "a key given twice on no line of the text");
    const Json document = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    MessageRecorder messages;  // kept, not printed
    const JsonForms forms{936};
    CabinetSelfDefParamUnit straight;
    const bool readStraight = FieldsFromWholeJsonText(text, forms, straight);
    FuzzCheck(!readStraight || !document.is_discarded(), "no JSON read straight as a unit");
    if (document.is_discarded()) return 0;
    if (readStraight) {
        CabinetSelfDefParamUnit throughTree;
        try {
            FieldsFromJson(document, throughTree, forms);
        } catch (const JsonFieldError& e) {
            FuzzFail(std::string("a text read straight as a unit is refused as a tree: ") +
                     e.what());
        }
        FuzzCheck(FieldsToJson(straight, forms) == FieldsToJson(throughTree, forms),
                  "a text read straight gives another unit than its tree");
    }
    std::vector<std::string> paths;
    Paths(document, "", paths, 256);
    for (const std::string& path : paths) {
        const size_t line = LineOfJsonPath(text, path);
        FuzzCheck(line >= 1 && line <= lines, "the line of " + path + " is not in the text");
    }
    if (!document.is_object() || !document.contains("fields")) return 0;
    CabinetSelfDefParamUnit unit;
    try {
        FieldsFromJson(document["fields"], unit, forms);
    } catch (const JsonFieldError&) {
        return 0;
    }
    const CabinetSelfDefParamUnit& fresh = json_lines::Fresh<CabinetSelfDefParamUnit>();
    std::string written;
    AppendFieldsAsJsonLines(unit, fresh, forms, 0, 0, written);
    CabinetSelfDefParamUnit back;
    try {
        FieldsFromJson(Json::parse(written), back, forms);
    } catch (const std::exception& e) {
        FuzzFail(std::string("a written unit does not read: ") + e.what() + "\n" + written);
    }
    FuzzCheck(SameRecords(unit, back), "a written unit reads as another\n" + written);
    CabinetSelfDefParamUnit backStraight;
    FuzzCheck(FieldsFromWholeJsonText(written, forms, backStraight) &&
                  FieldsToJson(backStraight, forms) == FieldsToJson(back, forms),
              "a written unit does not read straight as it reads through its tree\n" + written);
    std::string again;
    AppendFieldsAsJsonLines(back, fresh, forms, 0, 0, again);
    FuzzCheck(again == written, "a unit read back writes another text\n" + written);
    return 0;
}
