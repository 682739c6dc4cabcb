#include "workshop/job_placement.h"

#include "frame/platform/text.h"
#include "text/tool_error.h"
#include "text/tool_text.h"

const CabinetSelfDefParamUnit* FindJobUnit(const UnitStore& store, const std::string& name) {
    const std::string wanted = FromCommandLine(name);
    if (const CabinetSelfDefParamUnit* unit = FindStoredUnit(store, wanted)) return unit;
    // FOLDER/NAME: the folder and the name both, the first of a database, the last of a file.
    const size_t slash = wanted.find('/');
    if (slash == std::string::npos) return nullptr;
    const std::string folder = wanted.substr(0, slash), unitName = wanted.substr(slash + 1);
    const CabinetSelfDefParamUnit* found = nullptr;
    for (const CabinetSelfDefParamUnit& unit : store.library.m_arrParamUnit) {
        if (!EqualNoCase(unit.m_strFolder, folder) || !EqualNoCase(unit.m_strName, unitName))
            continue;
        found = &unit;
        if (store.IsDatabase()) break;
    }
    return found;
}

PlacementSizes JobLineSizes(const Job& job, const JobUnitLine& line,
                            const CabinetSelfDefParamUnit& unit) {
    const std::string sizeAt = job.Where(line.path + ".size");
    const std::string extraAt = job.Where(line.path + ".extra");
    PlacementSizes sizes = ParseSizes(line.sizes, sizeAt, extraAt);
    CheckExtraCount(unit, sizes, ForPeople(unit.m_strName), extraAt);
    // Each parameter once, whether by position or by name.
    const ParamDataArray& params = unit.m_arrParam;
    std::vector<bool> given(params.size(), false);
    for (size_t i = 0; i < params.size(); ++i)
        given[i] = i < 3 ? i < sizes.size.size() : i - 3 < sizes.extras.size();
    for (const auto& [name, value] : line.set) {
        const std::string at = job.Where(line.path + ".set." + name);
        size_t i = 0;
        while (i < params.size() && !EqualNoCase(params[i].m_strName, FromCommandLine(name))) ++i;
        if (i == params.size())
            throw UsageError(at + ": unit '" + ForPeople(unit.m_strName) + "' has no parameter " +
                             name);
        if (!params[i].m_strRelFormula.empty())
            throw UsageError(at + ": " + name + " follows its formula " +
                             ForPeople(params[i].m_strRelFormula) + " and cannot be set");
        if (given[i]) throw UsageError(at + ": " + name + " is given twice");
        given[i] = true;
        // Values before it keep the unit's own, as a shorter --size keeps them.
        std::vector<double>& list = i < 3 ? sizes.size : sizes.extras;
        const size_t k = i < 3 ? i : i - 3, first = i < 3 ? 0 : 3;
        while (list.size() <= k) list.push_back(params[first + list.size()].m_dValue);
        list[k] = value;
    }
    return sizes;
}

std::vector<PlacedJobLine> PlaceJobUnits(const Job& job, const UnitStore& store) {
    std::vector<PlacedJobLine> placed;
    placed.reserve(job.units.size());
    for (size_t i = 0; i < job.units.size(); ++i) {
        const JobUnitLine& line = job.units[i];
        const CabinetSelfDefParamUnit* unit = FindJobUnit(store, line.unit);
        if (!unit)
            throw UsageError(job.Where(line.path + ".unit") + ": no unit '" + line.unit + "' in " +
                             store.path);
        PlacedJobLine p;
        p.line = i;
        p.unit = *unit;
        p.placed = PlaceUnit(p.unit, JobLineSizes(job, line, p.unit));
        placed.push_back(std::move(p));
    }
    return placed;
}
