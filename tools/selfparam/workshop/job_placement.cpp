#include "workshop/job_placement.h"

#include "placement/placement_sizes.h"
#include "text/code_page.h"
#include "text/tool_error.h"
#include "text/tool_text.h"

const CabinetSelfDefParamUnit* FindJobUnit(const UnitStore& store, const std::string& name) {
    return LookUpUnit(store, ToCodePage(name, "unit '" + name + "'")).unit;
}

PlacementSizes JobLineSizes(const Job& job, const JobUnitLine& line,
                            const CabinetSelfDefParamUnit& unit) {
    const SizeSource source = {job.Where(line.path + ".size"), job.Where(line.path + ".extra"), ""};
    GivenSizes given = ParseSizes(line.sizes, source);
    for (const auto& [name, value] : line.set)
        given.named.push_back({name, value, job.Where(line.path + ".set." + name)});
    return ResolveSizes(unit, given, UnitShown(unit), source);
}

std::vector<PlacedJobLine> PlaceJobUnits(const Job& job, const UnitStore& store) {
    std::vector<PlacedJobLine> placed;
    placed.reserve(job.units.size());
    for (size_t i = 0; i < job.units.size(); ++i) {
        const JobUnitLine& line = job.units[i];
        const std::string at = job.Where(line.path + ".unit");
        const UnitLookup lookup =
            LookUpUnit(store, ToCodePage(line.unit, at + ": unit '" + line.unit + "'"));
        const CabinetSelfDefParamUnit* unit = lookup.unit;
        if (!unit) throw UsageError(at + ": " + NoUnitText(lookup, store, line.unit));
        PlacedJobLine p;
        p.line = i;
        p.unit = *unit;
        p.placed = PlaceUnit(p.unit, JobLineSizes(job, line, p.unit));
        placed.push_back(std::move(p));
    }
    return placed;
}

std::vector<std::string> JobFindingTexts(const Job& job, const std::vector<PlacedJobLine>& lines) {
    std::vector<std::string> texts;
    for (const PlacedJobLine& l : lines)
        for (const Finding& f : l.placed.findings)
            texts.push_back(job.Where(job.units[l.line].path) + ": " + FindingText(f));
    return texts;
}

void RefuseJobFindings(const std::vector<std::string>& findings, const std::string& howAnyway) {
    if (findings.empty()) return;
    throw Failure(Counted(findings.size(), "finding") +
                  " while placing the job's lines; nothing is given (" + howAnyway +
                  " gives it anyway)");
}
