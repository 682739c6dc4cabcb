#include "placement/named_unit.h"

#include <cstdio>

#include "frame/platform/message_box.h"
#include "store/unit_store.h"
#include "text/tool_error.h"
#include "text/tool_text.h"
#include "units/param_unit.h"

PlacedUnit PlaceNamedUnit(const UnitRequest& request, CabinetSelfDefParamUnit& unit) {
    const GivenSizes given = ParseSizes(request.sizes);
    unit = FindUnit(request.store, request.name);
    const std::string shown = UnitShown(unit);
    const PlacementSizes sizes = ResolveSizes(unit, given, shown);
    PlacedUnit placed;
    {
        const ScopedMessageBoxHandler silent(ScopedMessageBoxHandler::Silent());
        placed = PlaceUnit(unit, sizes);
    }
    if (placed.findings.empty()) return placed;
    const std::string prefix = "selfparam " + request.command + ": ";
    for (const Finding& f : placed.findings)
        std::fprintf(stderr, "%s%s\n", prefix.c_str(), FindingText(f).c_str());
    const std::string counted = FindingsSummary(placed);
    if (!request.allowFailing)
        throw Failure(counted + "; nothing is given (--allow-failing gives it anyway)");
    std::fprintf(stderr, "%s%s, given anyway (--allow-failing)\n", prefix.c_str(), counted.c_str());
    return placed;
}
