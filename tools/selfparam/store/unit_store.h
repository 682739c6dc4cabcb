// The unit library as the module's ReadData takes it: the server when one is the
// store, else the data folder's database file when it is there, else the library
// file; and finding a unit in it.
#pragma once

#include <string>

#include "library/param_unit_lib.h"
#include "store/store_choice.h"

enum class StoreKind { kLibraryFile, kDatabase, kServer };
// "library file", "database" or "server".
std::string StoreKindName(StoreKind kind);

struct UnitStore {
    CabinetSelfDefParamUnitLib library;
    std::string path;  // the file it came from, or the server's connection text as shown
    StoreKind kind = StoreKind::kLibraryFile;
    // A database (a file's or a server's) finds the first unit of a name, a library
    // file the last.
    bool IsDatabase() const { return kind != StoreKind::kLibraryFile; }
};

// Makes the choice the module's (UseStore) and loads its store: a UsageError for a
// data folder that is not there, a Failure naming the file or server when there is
// no store or it does not load.
UnitStore LoadUnitStore(const StoreChoice& choice);
// ReadData of the library from path (a file, or the server as shown): a Failure
// naming it when it does not load, or when the module shows a message while
// reading (a database query that fails).
void ReadUnitLibrary(CabinetSelfDefParamUnitLib& library, const std::string& path);

// The unit of that name (in the active code page) in a loaded store, matched as
// the process-wide library matches it: without regard to case, the first of that
// name in a database, the last in a library file; null when there is none.
const CabinetSelfDefParamUnit* FindStoredUnit(const UnitStore& store, const std::string& name);

// For a database path: when its driver is missing, message says so instead (which
// driver, and the Debian package that installs it); else message stays.
void DatabaseDriverProblem(const std::string& path, std::string& message);

// The unit of that name (a UTF-8 text from the command line) as the process-wide
// library finds it, after loading the chosen store; a Failure naming the unit and
// the store when it is not there.
CabinetSelfDefParamUnit FindUnit(const StoreChoice& choice, const std::string& name);
