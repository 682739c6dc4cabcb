// Library folder figures: the generated library of 5,000 units (about 20 boards
// each, as library_store_bench makes it) exported into a folder of unit files and
// imported back into a library file, and diffs of two such libraries that differ in
// one field, set against the library file's own load and save of the same run
// (library5000/load/file, library5000/save/file). Goals: export and import each
// within 3 times a save; a diff within 2 times a load.
#include <benchmark/benchmark.h>
#include <ftw.h>
#include <sys/stat.h>

#include <cstdio>
#include <stdexcept>
#include <string>

#include "frame/data_folder.h"
#include "frame/platform/text.h"
#include "generated_units.h"
#include "library/param_unit_lib.h"
#include "ratio_table.h"
#include "review/library_diff.h"
#include "review/library_folder.h"
#include "scratch_files.h"
#include "text/tool_error.h"

namespace {

constexpr int kUnits = 5000;
constexpr int kBoards = 20;

void RemoveTree(const std::string& folder) {
    nftw(
        folder.c_str(),
        [](const char* entry, const struct stat*, int, FTW*) { return std::remove(entry); }, 16,
        FTW_DEPTH | FTW_PHYS);
}

// The library, its file, its folder, and a second library one field apart as a
// file and a folder of its own.
struct LibraryFolders {
    std::string scratch, fileFolder, otherFileFolder, folder, otherFolder, importFolder;
    CabinetSelfDefParamUnitLib library;
    size_t folderBytes = 0, files = 0;
    std::string failure;

    LibraryFolders() {
        SetActiveCodePage(936);
        scratch = MakeScratchFolder();
        fileFolder = scratch + "/kitdat", otherFileFolder = scratch + "/other-kitdat";
        folder = scratch + "/folder", otherFolder = scratch + "/other-folder";
        importFolder = scratch + "/imported";
        for (const std::string& made : {fileFolder, otherFileFolder, importFolder})
            mkdir(made.c_str(), 0777);
        library = GeneratedLibrary(kUnits, kBoards);
        CabinetSelfDefParamUnitLib other = library;
        other.m_arrParamUnit[kUnits / 2].m_arrBoard[3].m_strDim1 = "IW-40";
        try {
            Write(library, fileFolder, folder);
            Write(other, otherFileFolder, otherFolder);
        } catch (const std::exception& e) {
            failure = e.what();
        }
    }
    ~LibraryFolders() { RemoveTree(scratch); }

    void Write(CabinetSelfDefParamUnitLib lib, const std::string& kitdat, const std::string& out) {
        SetKitDataFolder(kitdat);
        CabinetSelfDefParamUnitLib file;  // its file names follow the data folder
        file.m_arrParamUnit = lib.m_arrParamUnit;
        file.m_arrText = lib.m_arrText;
        if (file.WriteData() != 1) throw std::runtime_error("the library file was not written");
        std::vector<std::string> warnings;
        const std::vector<FolderText> texts = LibraryFolderTexts(lib, 936, warnings);
        WriteLibraryFolder(out, texts);
        files = texts.size();
        folderBytes = 0;
        for (const FolderText& text : texts) folderBytes += text.text.size();
    }
};

bool foldersMade = false;

LibraryFolders& Folders() {
    static LibraryFolders folders;
    foldersMade = true;
    return folders;
}

bool Ready(benchmark::State& state) {
    if (Folders().failure.empty()) return true;
    state.SkipWithError(Folders().failure.c_str());
    return false;
}

// From the library in memory into a new folder, every file written.
void ExportIntoANewFolder(benchmark::State& state) {
    if (!Ready(state)) return;
    const std::string out = Folders().scratch + "/export";
    for (auto _ : state) {
        std::vector<std::string> warnings;
        WriteLibraryFolder(out, LibraryFolderTexts(Folders().library, 936, warnings));
        state.PauseTiming();
        RemoveTree(out);
        state.ResumeTiming();
    }
}

// Into the folder it wrote before: every file made again and found unchanged.
void ExportOverItself(benchmark::State& state) {
    if (!Ready(state)) return;
    for (auto _ : state) {
        std::vector<std::string> warnings;
        const FolderWritten written = WriteLibraryFolder(
            Folders().folder, LibraryFolderTexts(Folders().library, 936, warnings));
        if (written.written != 0) state.SkipWithError("files changed");
    }
}

// The folder read and checked, and its library written as the library file.
void Import(benchmark::State& state) {
    if (!Ready(state)) return;
    for (auto _ : state) {
        LibraryFolder read = ReadLibraryFolder(Folders().folder);
        SetKitDataFolder(Folders().importFolder);
        CabinetSelfDefParamUnitLib file;
        file.m_arrParamUnit = std::move(read.library.m_arrParamUnit);
        file.m_arrText = std::move(read.library.m_arrText);
        if (file.WriteData() != 1) state.SkipWithError("not written");
    }
}

void Diff(benchmark::State& state, bool folders) {
    if (!Ready(state)) return;
    const LibraryFolders& f = Folders();
    const std::string a = folders ? f.folder : f.fileFolder + "/SelfParamUnit.lib";
    const std::string b = folders ? f.otherFolder : f.otherFileFolder + "/SelfParamUnit.lib";
    for (auto _ : state) {
        try {
            const LibraryDiff diff = DiffLibraries(a, b, 936);
            if (diff.changed.size() != 1 || diff.changed[0].differences.size() != 1)
                state.SkipWithError("not one field apart");
        } catch (const ToolError& e) {
            state.SkipWithError(e.what());
        }
    }
}

const int registered = [] {
    auto add = [](const char* name, auto fn) {
        benchmark::RegisterBenchmark(name, fn)->Unit(benchmark::kMillisecond)->UseRealTime();
    };
    add("library5000/folder/export", ExportIntoANewFolder);
    add("library5000/folder/export-unchanged", ExportOverItself);
    add("library5000/folder/import", Import);
    add("library5000/folder/diff-two-folders", [](benchmark::State& s) { Diff(s, true); });
    add("library5000/folder/diff-two-files", [](benchmark::State& s) { Diff(s, false); });
    const std::string save = "library5000/save/file/real_time",
                      load = "library5000/load/file/real_time";
    AddNote("library of 5,000 units as a folder", []() -> std::string {
        if (!foldersMade) return "not measured in this run";
        if (!Folders().failure.empty()) return Folders().failure;
        return std::to_string(Folders().files) + " files, " +
               std::to_string(Folders().folderBytes / 1000) + " KB of JSON";
    });
    AddRatio("library of 5,000 units: export vs file save (goal 3)",
             "library5000/folder/export/real_time", save);
    AddRatio("library of 5,000 units: export into its own folder vs file save",
             "library5000/folder/export-unchanged/real_time", save);
    AddRatio("library of 5,000 units: import vs file save (goal 3)",
             "library5000/folder/import/real_time", save);
    AddRatio("library of 5,000 units: diff of two folders one field apart vs file load (goal 2)",
             "library5000/folder/diff-two-folders/real_time", load);
    AddRatio("library of 5,000 units: diff of two library files one field apart vs file load",
             "library5000/folder/diff-two-files/real_time", load);
    return 0;
}();

}  // namespace
