// The folders of src/, and those of the tool in tools/selfparam/, are floors in one
// order each: a file includes only files of its own folder and of the folders below
// it, and the files of one folder include each other without a loop (a .h and the
// .cpp of its name count as one piece). A folder that is not in the order yet is a
// finding too, so a new folder takes its place here first. The tool lies above the
// whole of src/; its command-line parser (CLI11) is used by its commands alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Floors = std::vector<std::string>;

// The floors of src/, lowest first.
const Floors kFloors = {
    "frame/platform",  // text and code pages, archive over files, run-time classes, message box
    "frame/host",      // the host's stand-ins: unit formatting, documents and entities, geometry
    "frame",           // module entry, data folder, numbers and texts, archive and attribute fields
    "library/odbc",    // the database layer, which knows nothing of units
    "formula",         // evaluator, compiled form and cache, parameters, parametric points
    "materials",       // colours, materials, material sets, door style selections
    "quotation",       // quotation items, cabinet quotation lines, the quantity rule
    "boards",          // the board with edges, texture and outline; dimension zones
    "assemblies",      // unit, array and door assemblies
    "doors",           // segmented, frame and sliding doors, handles, drawer bodies and fronts
    "units",           // the parametric unit, its evaluation, door divisions, shelves
    "library",         // the unit library file, the process-wide library, the unit database
};

// A file of src/ with the files of src/ it includes, both as an include names them
// ("units/param_unit.h").
struct SourceFile {
    SourceFile(std::string p, std::vector<std::string> quoted, std::vector<std::string> system = {})
        : path(std::move(p)), includes(std::move(quoted)), systemIncludes(std::move(system)) {}
    std::string path;
    std::vector<std::string> includes;
    std::vector<std::string> systemIncludes;  // <...>
};

// The floors of the tool in tools/selfparam/, lowest first; "" is the tool's own
// folder, which holds main.cpp alone.
const Floors kToolFloors = {
    "text",       // texts for people, numbers as arguments, CSV fields, whole files, the error type
    "store",      // the store choice, connection texts, loading a store, finding a unit
    "placement",  // placing a unit at the sizes given, the placement cache, the formula check
    "workshop",   // jobs, their parts, cutting diagrams, DXF and labels: plain data in and out
    "output",     // the placed unit and the library as JSON, CSV and drawings
    "records",    // the JSON form of every record (dump, pack), the records' equality rules, their diff
    "review",     // the library as a folder of unit files (export, import) and the diff of two libraries
    "serve",      // the request parser, the served library, the HTTP server, the page
    "commands",   // one file per command, the options they share
    "",           // main.cpp
};

std::string FolderOf(const std::string& path) { return fs::path(path).parent_path().string(); }

// A piece of its folder: the file name without its extension ("param_board" for
// param_board.h, param_board.cpp); a test is a piece of its own.
std::string PieceOf(const std::string& path) { return fs::path(path).stem().string(); }

// A unit test beside its code is a client of the whole module: it may build its
// fixtures with anything of it (the database layer's tests make a unit database).
bool IsTest(const std::string& path) {
    const std::string name = fs::path(path).filename().string();
    return name.size() > 9 && name.compare(name.size() - 9, 9, "_test.cpp") == 0;
}

// Every .h and .cpp below root with its quoted includes that name a file below root.
std::vector<SourceFile> ReadSources(const fs::path& root) {
    static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    static const std::regex systemInclude(R"(^\s*#\s*include\s*<([^>]+)>)");
    std::vector<SourceFile> files;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(root)) {
        const std::string ext = e.path().extension().string();
        if (!e.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        SourceFile file{fs::relative(e.path(), root).generic_string(), {}};
        std::ifstream in(e.path());
        std::smatch m;
        for (std::string line; std::getline(in, line);)
            if (std::regex_search(line, m, include) && fs::is_regular_file(root / m[1].str()))
                file.includes.push_back(m[1].str());
            else if (std::regex_search(line, m, systemInclude))
                file.systemIncludes.push_back(m[1].str());
        files.push_back(file);
    }
    std::sort(files.begin(), files.end(),
              [](const SourceFile& a, const SourceFile& b) { return a.path < b.path; });
    return files;
}

long FloorOf(const Floors& floors, const std::string& folder) {
    const auto at = std::find(floors.begin(), floors.end(), folder);
    return at == floors.end() ? -1 : at - floors.begin();
}

// One line per folder missing from the order and per include of a folder above.
std::vector<std::string> UpwardIncludes(const std::vector<SourceFile>& files, const Floors& floors = kFloors) {
    std::vector<std::string> findings;
    std::set<std::string> unknown;
    for (const SourceFile& f : files) {
        const std::string folder = FolderOf(f.path);
        const long floor = FloorOf(floors, folder);
        if (floor < 0) {
            if (unknown.insert(folder).second)
                findings.push_back("folder " + folder + "/ is not in the layer order");
            continue;
        }
        if (IsTest(f.path)) continue;
        for (const std::string& inc : f.includes)
            if (FloorOf(floors, FolderOf(inc)) > floor)
                findings.push_back(f.path + " includes " + inc + ": " + FolderOf(inc) +
                                   "/ lies above " + folder + "/");
    }
    return findings;
}

// One line per loop among the pieces of a folder, as "folder: a -> b -> a".
std::vector<std::string> IncludeLoops(const std::vector<SourceFile>& files) {
    // piece -> pieces of the same folder it includes, keyed "folder/piece"
    std::map<std::string, std::set<std::string>> uses;
    for (const SourceFile& f : files) {
        const std::string from = FolderOf(f.path) + "/" + PieceOf(f.path);
        uses[from];
        for (const std::string& inc : f.includes) {
            const std::string to = FolderOf(inc) + "/" + PieceOf(inc);
            if (FolderOf(inc) == FolderOf(f.path) && to != from) uses[from].insert(to);
        }
    }
    std::vector<std::string> findings;
    std::map<std::string, int> state;  // 1 on the path being walked, 2 done
    std::vector<std::string> path;
    std::function<void(const std::string&)> walk = [&](const std::string& piece) {
        state[piece] = 1;
        path.push_back(piece);
        for (const std::string& next : uses[piece]) {
            if (state[next] == 1) {
                std::string loop = FolderOf(next) + ":";
                for (auto at = std::find(path.begin(), path.end(), next); at != path.end(); ++at)
                    loop += " " + PieceOf(*at) + " ->";
                findings.push_back(loop + " " + PieceOf(next));
            } else if (state[next] == 0) {
                walk(next);
            }
        }
        path.pop_back();
        state[piece] = 2;
    };
    for (const auto& entry : uses)
        if (state[entry.first] == 0) walk(entry.first);
    return findings;
}

// One line per file of the tool outside its commands and main.cpp that includes CLI11.
std::vector<std::string> CommandLineParserUses(const std::vector<SourceFile>& files) {
    std::vector<std::string> findings;
    for (const SourceFile& f : files) {
        const std::string folder = FolderOf(f.path);
        if (folder == "commands" || folder.empty()) continue;
        for (const std::string& inc : f.systemIncludes)
            if (inc.compare(0, 4, "CLI/") == 0) findings.push_back(f.path + " includes <" + inc + ">");
    }
    return findings;
}

std::string Lines(const std::vector<std::string>& findings) {
    std::string text;
    for (const std::string& f : findings) text += "  " + f + "\n";
    return text;
}

TEST(Layering, SrcIncludesOnlyFoldersBelowAndNoLoopWithinAFolder) {
    const std::vector<SourceFile> files = ReadSources(SELFPARAM_SOURCES);
    ASSERT_GT(files.size(), 100u);
    const std::vector<std::string> upward = UpwardIncludes(files);
    EXPECT_TRUE(upward.empty()) << "includes against the layer order:\n" << Lines(upward);
    const std::vector<std::string> loops = IncludeLoops(files);
    EXPECT_TRUE(loops.empty()) << "include loops within a folder:\n" << Lines(loops);
}

TEST(Layering, ToolIncludesOnlyFloorsBelowAndNoLoopWithinAFloor) {
    const std::vector<SourceFile> files = ReadSources(SELFPARAM_TOOL_SOURCES);
    ASSERT_GT(files.size(), 20u);
    const std::vector<std::string> upward = UpwardIncludes(files, kToolFloors);
    EXPECT_TRUE(upward.empty()) << "includes against the tool's layer order:\n" << Lines(upward);
    const std::vector<std::string> loops = IncludeLoops(files);
    EXPECT_TRUE(loops.empty()) << "include loops within a folder of the tool:\n" << Lines(loops);
    const std::vector<std::string> parser = CommandLineParserUses(files);
    EXPECT_TRUE(parser.empty()) << "the command-line parser outside the commands:\n" << Lines(parser);
    for (const SourceFile& f : files)
        EXPECT_TRUE(!FolderOf(f.path).empty() || f.path == "main.cpp")
            << f.path << " lies in the tool's own folder, which holds main.cpp alone";
}

// The checks on small hand-made trees, so that a check that finds nothing is known
// to look.
TEST(Layering, ChecksFindWhatTheyLookFor) {
    struct Case {
        const char* what;
        std::vector<SourceFile> files;
        std::vector<std::string> upward;
        std::vector<std::string> loops;
    };
    const std::vector<Case> cases = {
        {"an include of a folder below and of the own folder",
         {{"units/a.h", {"boards/b.h", "units/c.h", "frame/platform/text.h"}}},
         {},
         {}},
        {"an include of a folder above",
         {{"boards/b.h", {"units/a.h"}}},
         {"boards/b.h includes units/a.h: units/ lies above boards/"},
         {}},
        {"a sub-folder is a floor of its own",
         {{"frame/platform/t.cpp", {"frame/host/k.h"}}},
         {"frame/platform/t.cpp includes frame/host/k.h: frame/host/ lies above frame/platform/"},
         {}},
        {"a folder not in the order",
         {{"parts/p.h", {}}, {"parts/q.h", {"frame/numbers.h"}}},
         {"folder parts/ is not in the layer order"},
         {}},
        {"a test beside its code may use a folder above",
         {{"library/odbc/db_test.cpp", {"library/unit_database.h"}}},
         {},
         {}},
        {"a .cpp including its own header is no loop",
         {{"formula/a.cpp", {"formula/a.h"}}, {"formula/a.h", {}}},
         {},
         {}},
        {"a loop through the sources of three pieces",
         {{"formula/a.cpp", {"formula/a.h", "formula/b.h"}},
          {"formula/b.cpp", {"formula/b.h", "formula/c.h"}},
          {"formula/c.cpp", {"formula/c.h", "formula/a.h"}},
          {"formula/a.h", {}},
          {"formula/b.h", {}},
          {"formula/c.h", {}}},
         {},
         {"formula: a -> b -> c -> a"}},
        {"pieces of two folders with the same names make no loop",
         {{"library/a.cpp", {"library/odbc/a.h"}}, {"library/odbc/a.cpp", {"library/odbc/a.h"}}},
         {},
         {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UpwardIncludes(c.files), c.upward) << c.what;
        EXPECT_EQ(IncludeLoops(c.files), c.loops) << c.what;
    }
}

TEST(Layering, ToolChecksFindWhatTheyLookFor) {
    const std::vector<SourceFile> upward = {{"store/s.cpp", {"placement/p.h", "text/t.h"}, {}},
                                            {"main.cpp", {"commands/commands.h"}, {"CLI/CLI.hpp"}}};
    EXPECT_EQ(UpwardIncludes(upward, kToolFloors),
              std::vector<std::string>{"store/s.cpp includes placement/p.h: placement/ lies above store/"});
    const std::vector<SourceFile> parser = {{"serve/a.h", {}, {"CLI/App.hpp", "string"}},
                                            {"commands/b.cpp", {}, {"CLI/CLI.hpp"}},
                                            {"main.cpp", {}, {"CLI/CLI.hpp"}}};
    EXPECT_EQ(CommandLineParserUses(parser), std::vector<std::string>{"serve/a.h includes <CLI/App.hpp>"});
}

}  // namespace
