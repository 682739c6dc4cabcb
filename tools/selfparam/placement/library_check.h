// The check of a whole unit library, as `selfparam lib check` and the page's check
// panel give it: the errors (formulas that fail) and the warnings (what evaluates
// but is almost surely a mistake), each with its place.
#pragma once

#include <vector>

#include "placement/finding.h"

class CabinetSelfDefParamUnitLib;

struct LibraryCheck {
    std::vector<Finding> errors, warnings;
};

// Every unit in the library's order: its formulas (CheckUnitFormulas, with
// warnings); as warnings too, each size of a board whose conditions hold that is 0
// or below when the unit is placed at its own defaults, a unit name that a unit
// before it has already (compared as the library compares names: without regard
// to case, in the active code page), and an empty name or folder. Placing shows
// the module's messages, which are silenced here: call it from one thread only.
LibraryCheck CheckLibrary(const CabinetSelfDefParamUnitLib& library);
