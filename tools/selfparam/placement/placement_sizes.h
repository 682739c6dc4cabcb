// The sizes a placement is asked for, as people give them: W,D,H and the values
// of the further parameters in order, as texts checked against the unit.
#pragma once

#include <string>

#include "placement/placement.h"

class CabinetSelfDefParamUnit;

// The texts of --size W,D,H and --extra v1,v2,... (or of a query's size= and extra=).
struct SizeTexts {
    std::string size, extra;
};

// The sizes the texts give; a UsageError for a text that is not a list of decimal
// numbers (a number beyond the range of a double included), or more than three
// sizes. The message names the texts as sizeName and extraName.
PlacementSizes ParseSizes(const SizeTexts& texts, const std::string& sizeName = "--size",
                          const std::string& extraName = "--extra");
// A UsageError naming the unit (given as name) when sizes holds more further
// values than the unit has parameters after W, D, H.
void CheckExtraCount(const CabinetSelfDefParamUnit& unit, const PlacementSizes& sizes,
                     const std::string& name, const std::string& extraName = "--extra");
