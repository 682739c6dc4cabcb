#include "output/library_json.h"

#include "frame/platform/text.h"
#include "output/unit_outputs.h"

Json UnitListJson(const UnitStore& store) {
    const JsonForms forms{GetActiveCodePage()};
    Json units = Json::array();
    for (const CabinetSelfDefParamUnit& unit : store.library.m_arrParamUnit)
        units.push_back({{"folder", forms.Text(unit.m_strFolder)},
                         {"name", forms.Text(unit.m_strName)},
                         {"boards", unit.m_arrBoard.size()},
                         {"parameters", ParametersJson(unit.m_arrParam)}});
    return {{"store", store.path},
            {"kind", StoreKindName(store.kind)},
            {"codePage", forms.codePage},
            {"units", units}};
}

Json FindingJson(const Finding& f) {
    const JsonForms forms{GetActiveCodePage()};
    Json json = {{"kind", FindingKindName(f.kind)},
                 {"unit", forms.Text(f.unit)},
                 {"folder", forms.Text(f.folder)},
                 {"board", f.board},
                 {"boardTexts", forms.Text(f.boardTexts)},
                 {"field", f.field},
                 {"formula", forms.Text(f.formula)},
                 {"word", forms.Text(f.word)}};
    if (f.kind == FindingKind::kSizeNotAboveZero) json["value"] = DoubleToJson(f.value);
    json["cause"] = FindingCause(f);
    json["text"] = FindingText(f);
    return json;
}

Json FindingsJson(const std::vector<Finding>& findings) {
    Json list = Json::array();
    for (const Finding& f : findings) list.push_back(FindingJson(f));
    return list;
}

Json CheckJson(const UnitStore& store, const LibraryCheck& check) {
    return {{"store", store.path},
            {"units", store.library.m_arrParamUnit.size()},
            {"failures", FindingsJson(check.errors)},
            {"warnings", FindingsJson(check.warnings)}};
}
