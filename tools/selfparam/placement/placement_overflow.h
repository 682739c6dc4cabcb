// Whether a placement holds a value that is not finite: sizes so large (or a
// formula so far out) that a coordinate overflows a double. Such a placement is
// refused rather than drawn or listed, so that the text and the JSON of a unit
// never show different numbers for it.
#pragma once

#include <string>

#include "placement/placement.h"

// The first place of the placement whose value is not finite ("board 3 (Bottom):
// origin"), or "" when every value is finite.
std::string NonFinitePlace(const PlacedUnit& placed);

// A UsageError when sizes were given (sizesShown names them, as "--size
// 1e155,1e155,1e155"), a Failure when the unit's own sizes overflow, naming the
// unit and the place; nothing when every value is finite.
void RefuseNonFinite(const PlacedUnit& placed, const std::string& unitShown, bool sizesGiven,
                     const std::string& sizesShown);
