// A unit of the chosen store placed at the sizes given, as the unit commands ask
// for it: by name, with --kitdat or --db, --size and --extra.
#pragma once

#include <string>

#include "placement/placement.h"
#include "placement/placement_sizes.h"
#include "store/store_choice.h"

class CabinetSelfDefParamUnit;

struct UnitRequest {
    StoreChoice store;
    std::string name;  // UTF-8, as given
    SizeTexts sizes;
};

// Finds the unit and places it: the unit and its placement, or a UsageError (bad
// sizes, a data folder that is not there, too many values) or a Failure (a
// missing unit or store). The evaluator's messages while placing go to standard
// error in UTF-8.
PlacedUnit PlaceNamedUnit(const UnitRequest& request, CabinetSelfDefParamUnit& unit);
