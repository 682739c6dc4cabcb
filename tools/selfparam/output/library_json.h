// The unit library of a data folder as JSON, the same from the lib commands and
// from the server: its units with their parameters (`lib list --json`) and the
// check's findings with their places (`lib check --json`).
#pragma once

#include <string>
#include <vector>

#include "placement/library_check.h"
#include "store/unit_store.h"
#include "text/json_fields.h"

// The store's path and kind, the code page of its texts, and each unit's folder,
// name, number of boards and parameters in order (name, value, relative formula,
// description).
Json UnitListJson(const UnitStore& store);

// The store's path, its number of units, each error ("failures") and each warning
// with its place.
Json CheckJson(const UnitStore& store, const LibraryCheck& check);
