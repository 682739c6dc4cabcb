// The differences of two unit libraries, each a store (a library file, a database
// file, a data folder, a server) or a folder lib export wrote: the units added,
// removed, renamed (the same in every field but the name and the folder) and
// changed, each changed field with both values and its mark by the records' own
// equality (record_diff.h); the library's own fields; and whether the units stand
// in another order. Units are matched by name without regard to case (the n-th of
// a name with the n-th). Two folders are compared file by file first: a unit file
// with the same bytes on both sides is read no further.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "records/record_diff.h"

struct UnitName {
    std::string folder, name;  // in the active code page
};

struct ChangedUnit {
    UnitName unit;
    std::vector<FieldDifference> differences;
};

struct LibraryDiff {
    std::string a, b;  // the two libraries as messages name them
    int codePage = 936;
    std::vector<UnitName> added, removed;
    std::vector<std::pair<UnitName, UnitName>> renamed;
    std::vector<ChangedUnit> changed;
    std::vector<FieldDifference> library;  // of the library's own fields
    bool orderChanged = false;

    bool Any() const;
    // Whether the records' equality sees a difference: a unit more or less, another
    // name, a changed field it sees, another order.
    bool AnySeen() const;
};

// Reads both libraries (a folder by its library.json, else a store: "db:CONNECTION",
// a data folder, or the path of a library file or database file) and compares them.
// Texts are read in codePage, 0 meaning the folders' own (both the same) or else
// the active code page; it becomes the active one. A UsageError for what is neither,
// a Failure for what does not load.
LibraryDiff DiffLibraries(const std::string& a, const std::string& b, int codePage);

// The diff for people, one line a unit and one a field:
//   changed Base/Base
//     m_arrBoard[2].m_strDim1: "W-2*T" -> "W-2*T-1"  seen by CabinetParamBoard::operator==
// ending with a line of counts.
std::string LibraryDiffText(const LibraryDiff& diff);
// The same as JSON.
Json LibraryDiffJson(const LibraryDiff& diff);
