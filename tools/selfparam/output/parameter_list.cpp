#include "output/parameter_list.h"

#include "text/tool_text.h"
#include "units/param_unit.h"

std::string ParameterLines(const CabinetSelfDefParamUnit& unit) {
    std::string text;
    for (size_t i = 0; i < unit.m_arrParam.size(); ++i) {
        const ParamData& p = unit.m_arrParam[i];
        text += "  " + std::to_string(i + 1) + " " + ForPeople(p.m_strName) + " = " +
                NumberText(p.m_dValue);
        if (!p.m_strText1.empty()) text += "  " + ForPeople(p.m_strText1);
        if (p.IsInnerRelativeParam())
            text += " (relative: follows " + ForPeople(p.m_strRelFormula) + ")";
        text += "\n";
    }
    return text.empty() ? "  none\n" : text;
}
