#include "placement/named_unit.h"

#include <cstdio>

#include "frame/platform/message_box.h"
#include "placement/placement_overflow.h"
#include "store/unit_store.h"
#include "text/tool_text.h"
#include "units/param_unit.h"

PlacedUnit PlaceNamedUnit(const UnitRequest& request, CabinetSelfDefParamUnit& unit) {
    const PlacementSizes sizes = ParseSizes(request.sizes);
    unit = FindUnit(request.store, request.name);
    CheckExtraCount(unit, sizes, request.name);
    // The evaluator's messages name the unit's formulas in the code page; standard
    // error shows them in UTF-8 as standard output shows the unit.
    const ScopedMessageBoxHandler toStandardError(
        [](const std::string& text) {
            std::fprintf(stderr, "%s\n", MessageForTerminal(ForPeople(text)).c_str());
        });
    PlacedUnit placed = PlaceUnit(unit, sizes);
    const SizeTexts& texts = request.sizes;
    std::string shown;
    if (!texts.size.empty()) shown = "--size " + texts.size;
    if (!texts.extra.empty()) shown += (shown.empty() ? "" : " ") + ("--extra " + texts.extra);
    RefuseNonFinite(placed, request.name, !sizes.size.empty() || !sizes.extras.empty(), shown);
    return placed;
}
