// A unit library as a folder of JSON files that a team reviews and edits:
//   DIR/library.json        the library's own fields, the code page of every text and the
//                           order of the units, each as the file that holds it
//   DIR/FOLDER/NAME.json    one unit, a record document as dump writes it
// FOLDER and NAME are the unit's folder and name as file names (file_names.h). The
// library finds units by name without regard to case, so the units whose names
// differ in case alone (or not at all) share one file, which then holds "units", a
// list, in place of "fields"; the folders whose names differ in case alone share
// the one spelled as the first unit spells it. Files are UTF-8 in the layout of
// json_lines.h, so an unchanged unit gives an unchanged file.
#pragma once

#include <string>
#include <vector>

#include "library/param_unit_lib.h"

constexpr const char kLibraryFolderIndex[] = "library.json";
constexpr int kLibraryFolderVersion = 1;

struct UnitFile {
    std::string path;           // "Base/Base.json", from the folder
    std::vector<size_t> units;  // the units it holds, by their place in the library
};

struct FolderLayout {
    std::vector<UnitFile> files;     // in the order of their first unit
    std::vector<size_t> fileOfUnit;  // for each unit of the library, its file
};

// The files of a library's units, texts in codePage (the active code page, whose
// letter case the names are matched without). A Failure names a unit whose name or
// folder makes a file name longer than a file system takes.
FolderLayout LayoutOf(const CabinetSelfDefParamUnitLib& library, int codePage);
// The files of a layout that a file system blind to letter case beyond ASCII (as
// Windows' and macOS's) takes for one, a warning each: the library tells "Ą" from "ą".
std::vector<std::string> CaseBlindCollisions(const FolderLayout& layout);

// One file of a folder, its path from the folder and its whole text.
struct FolderText {
    std::string path, text;
};

// The texts of every file of the library's folder, library.json last.
std::vector<FolderText> LibraryFolderTexts(CabinetSelfDefParamUnitLib& library, int codePage,
                                           std::vector<std::string>& warnings);

struct FolderWritten {
    size_t written = 0, unchanged = 0, removed = 0;
};
// Writes the texts into folder (made when missing): each file whole, one that holds
// the same text already left alone; then removes the unit files the folder's former
// library.json listed that are gone now, and their emptied folders; every other file
// stays. A Failure, before anything is written, for a folder that holds files but no
// library.json, or whose unit folders are symbolic links.
FolderWritten WriteLibraryFolder(const std::string& folder, const std::vector<FolderText>& texts);

// A library read from its folder, with where each unit came from.
struct LibraryFolder {
    CabinetSelfDefParamUnitLib library;
    int codePage = 936;
    std::vector<std::string> fileOfUnit;  // for each unit, its file's path from the folder
};
// Reads and checks the whole folder first: a Failure lists every mistake as
// "FILE:LINE: FIELD PATH: problem" (a file that is no JSON, a key given twice, a
// field that does not fit, a file library.json lists that is missing or one it
// does not list, a unit in another file than its name gives). Texts are read into
// the folder's code page, which becomes the active one.
LibraryFolder ReadLibraryFolder(const std::string& folder);

// library.json alone: the library's own fields, its code page (made the active one)
// and, for each unit in order, its file.
struct FolderIndex {
    CabinetSelfDefParamUnitLib library;  // without units
    int codePage = 936;
    std::vector<std::string> fileOfUnit;
};
FolderIndex ReadFolderIndex(const std::string& folder);
// The units of one file of the folder, in order; a Failure lists its mistakes.
std::vector<CabinetSelfDefParamUnit> ReadUnitFile(const std::string& folder,
                                                  const std::string& path, int codePage);

// Whether folder holds a library.json.
bool IsLibraryFolder(const std::string& folder);

// One unit's document (a file of a library folder that holds one unit, or what dump
// writes of a unit). Its code page, when it names one, must be codePage. A Failure
// lists its mistakes.
CabinetSelfDefParamUnit ReadUnitDocument(const std::string& file, int codePage);
