#include "output/library_json.h"

#include "frame/platform/text.h"

Json UnitListJson(const UnitStore& store) {
    const JsonForms forms{GetActiveCodePage()};
    Json units = Json::array();
    for (const CabinetSelfDefParamUnit& unit : store.library.m_arrParamUnit) {
        Json params = Json::array();
        for (const ParamData& p : unit.m_arrParam)
            params.push_back({{"name", forms.Text(p.m_strName)},
                              {"value", DoubleToJson(p.m_dValue)},
                              {"relativeFormula", forms.Text(p.m_strRelFormula)}});
        units.push_back({{"folder", forms.Text(unit.m_strFolder)},
                         {"name", forms.Text(unit.m_strName)},
                         {"boards", unit.m_arrBoard.size()},
                         {"parameters", params}});
    }
    return {{"store", store.path}, {"kind", StoreKindName(store.kind)}, {"units", units}};
}

Json CheckJson(const UnitStore& store, const std::vector<FormulaFailure>& failures) {
    const JsonForms forms{GetActiveCodePage()};
    Json list = Json::array();
    for (const FormulaFailure& f : failures)
        list.push_back({{"unit", forms.Text(f.unit)},
                        {"board", f.board},
                        {"boardTexts", forms.Text(f.boardTexts)},
                        {"field", f.field},
                        {"formula", forms.Text(f.formula)},
                        {"word", forms.Text(f.word)}});
    return {
        {"store", store.path}, {"units", store.library.m_arrParamUnit.size()}, {"failures", list}};
}
