#include "records/record_document.h"

#include "frame/platform/text.h"

namespace {

const char kClassKey[] = "class";
const char kLibraryKey[] = "library";
const char kCodePageKey[] = "codePage";
const char kFieldsKey[] = "fields";

}  // namespace

Json DumpDocument(const RecordForm& form, const std::vector<uint8_t>& bytes, int codePage) {
    const JsonForms forms{codePage};
    Json fields = form.dump(bytes, forms);
    Json document = Json::object();
    if (form.fileName.empty())
        document[kClassKey] = form.name;
    else
        document[kLibraryKey] = form.fileName;
    document[kCodePageKey] = codePage;
    document[kFieldsKey] = std::move(fields);
    return document;
}

std::vector<uint8_t> PackDocument(const Json& document, int codePage) {
    if (!document.is_object())
        throw JsonFieldError("the document",
                             "expected an object with \"class\" (or \"library\"), "
                             "\"codePage\" and \"fields\"");
    for (const auto& item : document.items()) {
        const std::string& key = item.key();
        if (key != kClassKey && key != kLibraryKey && key != kCodePageKey && key != kFieldsKey)
            throw JsonFieldError(key,
                                 "no such key of a record document (\"class\", \"library\", "
                                 "\"codePage\", \"fields\")");
    }
    const bool isLibrary = document.contains(kLibraryKey);
    if (isLibrary == document.contains(kClassKey))
        throw JsonFieldError("the document", "expected either \"class\" or \"library\"");
    const char* nameKey = isLibrary ? kLibraryKey : kClassKey;
    const Json& name = document[nameKey];
    if (!name.is_string()) throw JsonFieldError(nameKey, "expected a string");
    const RecordForm* form = isLibrary ? FindLibraryByFileName(name.get<std::string>())
                                       : FindRecordClass(name.get<std::string>());
    if (!form)
        throw JsonFieldError(nameKey, "no record form for '" + name.get<std::string>() + "'");

    JsonForms forms{GetActiveCodePage()};
    if (document.contains(kCodePageKey)) {
        const int own = IntFromJson(document[kCodePageKey], kCodePageKey);
        if (!IsKnownCodePage(own))
            throw JsonFieldError(kCodePageKey, "unknown code page " + std::to_string(own));
        forms.codePage = own;
    }
    if (codePage) forms.codePage = codePage;
    if (!document.contains(kFieldsKey)) throw JsonFieldError(kFieldsKey, "missing");
    try {
        return form->pack(document[kFieldsKey], forms);
    } catch (const nlohmann::json::exception& e) {
        throw JsonFieldError(kFieldsKey, e.what());
    }
}
