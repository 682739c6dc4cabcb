#include "output/library_json.h"

#include "frame/platform/text.h"
#include "output/finding_json.h"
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

Json CheckJson(const UnitStore& store, const LibraryCheck& check) {
    return {{"store", store.path},
            {"units", store.library.m_arrParamUnit.size()},
            {"failures", FindingsJson(check.errors)},
            {"warnings", FindingsJson(check.warnings)}};
}
