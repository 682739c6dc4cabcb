// Library store figures: loading and saving one generated library of 5,000 units
// through each of the library's two stores, the library file and the database
// (SQLite over ODBC, with the project's driver list), each set against one fread
// of the library file's bytes, and the database against the file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

#include "frame/data_folder.h"
#include "generated_units.h"
#include "library/param_unit_lib.h"
#include "library/unit_database.h"
#include "ratio_table.h"
#include "scratch_files.h"

namespace {

constexpr int kUnits = 5000;
constexpr int kBoards = 20;

// Two data folders, one holding the library file and one the database of the same
// units (a data folder with a database reads and writes only that), both read once
// so that they sit in the page cache.
struct LibraryStores {
    std::string fileFolder, databaseFolder, library, database;
    std::vector<CabinetSelfDefParamUnit> units;
    size_t librarySize = 0, databaseSize = 0;
    std::string failure;  // why the database could not be made

    LibraryStores() {
        setenv("ODBCSYSINI", SELFPARAM_ODBCSYSINI, 1);  // the project's drivers, before any ODBC call
        units = GeneratedLibrary(kUnits, kBoards).m_arrParamUnit;
        fileFolder = MakeScratchFolder();
        databaseFolder = MakeScratchFolder();
        SetKitDataFolder(fileFolder);
        CabinetSelfDefParamUnitLib file;
        library = file.m_strLibFile;
        file.m_arrParamUnit = units;
        if (file.WriteData() != 1) std::fprintf(stderr, "warning: the library file was not written\n");
        SetKitDataFolder(databaseFolder);
        CabinetSelfDefParamUnitLib db;
        database = db.m_strMdbFile;
        db.m_arrParamUnit = units;
        if (MakeEmptyUnitDatabase(database) != 1) failure = "the database could not be made";
        else if (db.WriteData() != 1) failure = "the database was not written";
        librarySize = ReadWholeFile(library).size();
        databaseSize = ReadWholeFile(database).size();
    }
    ~LibraryStores() {
        std::remove(library.c_str());
        std::remove(database.c_str());
        rmdir(fileFolder.c_str());
        rmdir(databaseFolder.c_str());
    }
};

bool storesMade = false;

LibraryStores& Stores() {
    static LibraryStores stores;
    storesMade = true;
    return stores;
}

// The data folder of the store, or false (the benchmark skipped) when it is missing.
bool UseStore(benchmark::State& state, bool database) {
    LibraryStores& s = Stores();
    if (database && !s.failure.empty()) {
        state.SkipWithError(s.failure.c_str());
        return false;
    }
    SetKitDataFolder(database ? s.databaseFolder : s.fileFolder);
    return true;
}

void Load(benchmark::State& state, bool database) {
    if (!UseStore(state, database)) return;
    for (auto _ : state) {
        CabinetSelfDefParamUnitLib lib;
        if (lib.ReadData() != 1 || lib.m_arrParamUnit.size() != kUnits) state.SkipWithError("not loaded");
        benchmark::DoNotOptimize(lib.m_arrParamUnit.data());
    }
    state.SetBytesProcessed(state.iterations() * Stores().librarySize);
}

// WriteData: the file written to a temporary file, flushed and renamed; the
// database's rows deleted and every unit added again in one transaction.
void Save(benchmark::State& state, bool database) {
    if (!UseStore(state, database)) return;
    CabinetSelfDefParamUnitLib lib;
    lib.m_arrParamUnit = Stores().units;
    for (auto _ : state)
        if (lib.WriteData() != 1) state.SkipWithError("not written");
    state.SetBytesProcessed(state.iterations() * Stores().librarySize);
}

void ReadLibraryBytes(benchmark::State& state) {
    std::vector<char> bytes(Stores().librarySize);
    const std::string& path = Stores().library;
    for (auto _ : state) {
        if (!FreadWholeFile(path, bytes)) state.SkipWithError("not read");
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(state.iterations() * Stores().librarySize);
}

const int registered = [] {
    auto add = [](const char* name, auto fn) {
        benchmark::RegisterBenchmark(name, fn)->Unit(benchmark::kMillisecond)->UseRealTime();
    };
    add("library5000/load/fread", ReadLibraryBytes);
    add("library5000/load/file", [](benchmark::State& s) { Load(s, false); });
    add("library5000/load/database", [](benchmark::State& s) { Load(s, true); });
    add("library5000/save/file", [](benchmark::State& s) { Save(s, false); });
    add("library5000/save/database", [](benchmark::State& s) { Save(s, true); });
    const std::string fread = "library5000/load/fread/real_time";
    const std::string loadFile = "library5000/load/file/real_time", loadDb = "library5000/load/database/real_time";
    const std::string saveFile = "library5000/save/file/real_time", saveDb = "library5000/save/database/real_time";
    AddNote("library of 5,000 units: store sizes", []() -> std::string {
        if (!storesMade) return "not measured in this run";
        if (!Stores().failure.empty()) return std::to_string(Stores().librarySize / 1000) + " KB file; " + Stores().failure;
        return std::to_string(Stores().librarySize / 1000) + " KB file, " + std::to_string(Stores().databaseSize / 1000) +
               " KB database";
    });
    AddRatio("library of 5,000 units: file load vs fread of the file", loadFile, fread);
    AddRatio("library of 5,000 units: database load vs fread of the file", loadDb, fread);
    AddRatio("library of 5,000 units: file save vs fread of the file", saveFile, fread);
    AddRatio("library of 5,000 units: database save vs fread of the file", saveDb, fread);
    AddRatio("library of 5,000 units: database load vs file load", loadDb, loadFile);
    AddRatio("library of 5,000 units: database save vs file save", saveDb, saveFile);
    return 0;
}();

}  // namespace
