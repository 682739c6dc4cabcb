#include "placement/named_unit.h"

#include <cstdio>

#include "frame/platform/message_box.h"
#include "placement/placement_overflow.h"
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
    // Sizes that overflow give no numbers to find faults in.
    const SizeTexts& texts = request.sizes;
    std::string givenText;
    if (!texts.size.empty()) givenText = "--size " + texts.size;
    if (!texts.extra.empty()) givenText += (givenText.empty() ? "" : " ") + ("--extra " + texts.extra);
    for (const std::string& set : texts.sets) givenText += (givenText.empty() ? "" : " ") + ("--set " + set);
    RefuseNonFinite(placed, shown, !given.size.empty() || !given.extras.empty() || !given.named.empty(), givenText);
    if (placed.findings.empty()) return placed;
    const std::string prefix = "selfparam " + request.command + ": ";
    for (const Finding& f : placed.findings)
        std::fprintf(stderr, "%s%s\n", prefix.c_str(), MessageForTerminal(FindingText(f)).c_str());
    const std::string counted = FindingsSummary(placed);
    if (!request.allowFailing)
        throw Failure(counted + "; nothing is given (--allow-failing gives it anyway)");
    std::fprintf(stderr, "%s%s, given anyway (--allow-failing)\n", prefix.c_str(), counted.c_str());
    return placed;
}
