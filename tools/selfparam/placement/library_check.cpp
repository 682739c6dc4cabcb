#include "placement/library_check.h"

#include "frame/platform/message_box.h"
#include "frame/platform/text.h"
#include "library/param_unit_lib.h"
#include "placement/formula_check.h"
#include "placement/placement.h"

namespace {

void CheckNames(const std::vector<CabinetSelfDefParamUnit>& units, size_t i,
                std::vector<Finding>& warnings) {
    const CabinetSelfDefParamUnit& unit = units[i];
    if (unit.m_strName.empty())
        warnings.push_back(UnitFinding(FindingKind::kEmptyName, unit, "m_strName", ""));
    else
        for (size_t j = 0; j < i; ++j)
            if (EqualNoCase(units[j].m_strName, unit.m_strName)) {
                Finding f = UnitFinding(FindingKind::kNameTwice, unit, "m_strName", unit.m_strName);
                f.word = units[j].m_strFolder + "/" + units[j].m_strName;
                warnings.push_back(f);
                break;
            }
    if (unit.m_strFolder.empty())
        warnings.push_back(UnitFinding(FindingKind::kEmptyFolder, unit, "m_strFolder", ""));
}

}  // namespace

LibraryCheck CheckLibrary(const CabinetSelfDefParamUnitLib& library) {
    const ScopedMessageBoxHandler silent(ScopedMessageBoxHandler::Silent());
    LibraryCheck check;
    const std::vector<CabinetSelfDefParamUnit>& units = library.m_arrParamUnit;
    for (size_t i = 0; i < units.size(); ++i) {
        CheckNames(units, i, check.warnings);
        UnitFindings found = CheckUnitFormulas(units[i], true);
        check.errors.insert(check.errors.end(), found.errors.begin(), found.errors.end());
        check.warnings.insert(check.warnings.end(), found.warnings.begin(), found.warnings.end());
        // A size that fails at the defaults may be sound at the sizes a user gives.
        for (const Finding& f : PlaceUnit(units[i], PlacementSizes()).findings)
            if (f.kind == FindingKind::kSizeNotAboveZero) check.warnings.push_back(f);
    }
    return check;
}
