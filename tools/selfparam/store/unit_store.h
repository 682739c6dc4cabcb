// The unit library as the module's ReadData takes it: the server when one is the
// store, else the data folder's database file when it is there, else the library
// file; and finding a unit in it.
#pragma once

#include <string>
#include <vector>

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

// A unit as people name it in a loaded store: "FOLDER/NAME" (as lib list prints
// it), or a bare NAME when the units of that name lie in one folder; both matched
// without regard to case, as the library matches names. Of several units that
// match, the one the library finds: the first in a database, the last in a library
// file. unit is null when none matches, or when the name is ambiguous; candidates
// then holds the FOLDER/NAME of each folder's (as stored, in the code page).
struct UnitLookup {
    const CabinetSelfDefParamUnit* unit = nullptr;
    std::vector<std::string> candidates;
};
// given is in the active code page.
UnitLookup LookUpUnit(const UnitStore& store, const std::string& given);
// Why a lookup found nothing, for people: "no unit 'X' in PATH", or "'X' names 2
// units in PATH: A/X, B/X (give FOLDER/NAME)"; shown is the name as given (UTF-8).
std::string NoUnitText(const UnitLookup& lookup, const UnitStore& store, const std::string& shown);
// "FOLDER/NAME" of a unit, in UTF-8.
std::string UnitShown(const CabinetSelfDefParamUnit& unit);

// For a database path: when its driver is missing, message says so instead (which
// driver, and the Debian package that installs it); else message stays.
void DatabaseDriverProblem(const std::string& path, std::string& message);

// The unit a person names (a UTF-8 text from the command line, as LookUpUnit takes
// it) in the chosen store, loaded: a UsageError for a name the code page cannot
// hold, a Failure naming the unit and the store when it is not there or the name
// is ambiguous.
CabinetSelfDefParamUnit FindUnit(const StoreChoice& choice, const std::string& name);
