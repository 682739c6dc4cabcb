// A unit of the chosen store placed at the sizes given, as the unit commands ask
// for it: by name (FOLDER/NAME or NAME), with --kitdat or --db, --size, --extra and
// --set, and --allow-failing.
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
    bool allowFailing = false;
    std::string command;  // as messages name it: "unit show"
};

// Finds the unit and places it: the unit and its placement, or a UsageError (bad
// sizes, a data folder that is not there, a value the unit does not take) or a
// Failure (a missing unit or store). The placement's findings go to standard
// error, one a line in UTF-8 ("selfparam COMMAND: FINDING"), and then, unless
// allowFailing, a Failure that counts them; the module's own messages while
// placing are left out (the findings name those formulas).
PlacedUnit PlaceNamedUnit(const UnitRequest& request, CabinetSelfDefParamUnit& unit);
