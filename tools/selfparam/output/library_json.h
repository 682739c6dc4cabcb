// The unit library of a data folder as JSON, the same from the lib commands and
// from the server: its units with their parameters (`lib list --json`) and the
// formula check's findings with their places (`lib check --json`).
#pragma once

#include <string>
#include <vector>

#include "placement/formula_check.h"
#include "store/unit_store.h"
#include "text/json_fields.h"

// The store's path and kind, and each unit's folder, name, number of boards and
// parameters (value and relative formula).
Json UnitListJson(const UnitStore& store);

// The store's path, its number of units and each failure with its place.
Json CheckJson(const UnitStore& store, const std::vector<FormulaFailure>& failures);
