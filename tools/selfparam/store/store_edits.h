// Changes of one unit in the store a command chose, made through the process-wide
// library's own add, set and delete: on a database or a server each runs in a
// serializable transaction of its own, so that a change another designer makes
// meanwhile to another unit is kept; a library file is changed in memory and
// written whole. And the store a choice names, to be written whole.
#pragma once

#include <string>

#include "store/store_choice.h"
#include "store/store_path.h"
#include "units/param_unit.h"

enum class UnitChange { kAdded, kReplaced };

// Adds the unit to the chosen store; with replace, a unit of its name (without
// regard to case) gives way to it instead. A Failure names the unit and the store
// when a unit of the name is there already (without replace), when there is no
// store, or when the store refuses the change.
UnitChange PutStoredUnit(const StoreChoice& choice, const CabinetSelfDefParamUnit& unit,
                         bool replace);

// Removes every unit of that name (in the active code page, without regard to
// case) from the chosen store; a Failure when there is none, or the store refuses.
void RemoveStoredUnit(const StoreChoice& choice, const std::string& name);

// The store a choice names, as the module reads it: the server; else the data
// folder's database when it is there; else its library file, there or not.
StorePath ChosenStore(const StoreChoice& choice);

// Whether the folder of a library file holds the unit database, which the module
// (and every command) reads in its place.
bool DatabaseBesideLibraryFile(const std::string& libraryFile);
