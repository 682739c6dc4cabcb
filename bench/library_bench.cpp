// Library figures: loading and saving a generated library of 10,000 units (about
// 20 boards each) from a file in the page cache, against cereal's binary archive
// of the same records and against one fread of the file's bytes. Loads are timed
// twice: with glibc's defaults, which give a freed library's pages back to the
// kernel so that the next load writes to new pages, and with a warm heap that
// keeps them, as the fread figure keeps its buffer. The cost of new pages alone is
// a figure of its own.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <malloc.h>
#include <memory>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

#include "cereal_records.h"
#include "frame/data_folder.h"
#include "frame/library_file.h"
#include "frame/platform/archive.h"
#include "frame/platform/files.h"
#include "generated_units.h"
#include "ratio_table.h"
#include "scratch_files.h"

namespace {

constexpr int kUnits = 10000;
constexpr int kBoards = 20;

// The library of the current data folder, loaded once.
std::vector<CabinetSelfDefParamUnit> LoadOursOnce() {
    CabinetSelfDefParamUnitLib lib;
    if (lib.ReadData() != 1) return {};
    return std::move(lib.m_arrParamUnit);
}

// A data folder of its own with the library file and cereal's file of the same
// units, both read once so that they sit in the page cache.
struct LibraryFiles {
    std::string folder, library, cerealFile, scratch;
    std::vector<CabinetSelfDefParamUnit> units;
    size_t librarySize = 0, cerealSize = 0, loadedBytes = 0;

    LibraryFiles() {
        folder = MakeScratchFolder();
        SetKitDataFolder(folder);
        CabinetSelfDefParamUnitLib lib;  // its file names follow the data folder
        lib.m_arrParamUnit = GeneratedLibrary(kUnits, kBoards).m_arrParamUnit;
        library = lib.m_strLibFile;
        cerealFile = folder + "/units.cereal";
        scratch = folder + "/scratch.lib";
        if (lib.WriteData() != 1) std::fprintf(stderr, "warning: the library file was not written\n");
        {
            std::ofstream out(cerealFile, std::ios::binary);
            cereal::BinaryOutputArchive ar(out);
            ar(lib.m_arrParamUnit);
        }
        units = std::move(lib.m_arrParamUnit);
        librarySize = ReadWholeFile(library).size();
        cerealSize = ReadWholeFile(cerealFile).size();
        loadedBytes = LoadedBytes();
    }
    // What one load takes from the allocator: the records as they lie in memory.
    size_t LoadedBytes() const {
        const struct mallinfo2 before = mallinfo2();
        const std::vector<CabinetSelfDefParamUnit> loaded = LoadOursOnce();
        const struct mallinfo2 after = mallinfo2();
        return (after.uordblks - before.uordblks) + (after.hblkhd - before.hblkhd);
    }
    ~LibraryFiles() {
        std::remove(library.c_str());
        std::remove(cerealFile.c_str());
        std::remove(scratch.c_str());
        rmdir(folder.c_str());
    }
};

bool filesMade = false;

LibraryFiles& Files() {
    static LibraryFiles files;
    filesMade = true;
    return files;
}

// The allocator keeps what is freed (nothing is given back to the kernel) while it
// lives, so that a load reuses pages the process already has, as the fread figure
// reuses its buffer; glibc's defaults come back afterwards.
class WarmHeap {
public:
    WarmHeap() {
        mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
        mallopt(M_MMAP_THRESHOLD, 32 << 20);  // glibc's largest
    }
    ~WarmHeap() {
        mallopt(M_TRIM_THRESHOLD, 128 << 10);
        mallopt(M_MMAP_THRESHOLD, 128 << 10);
        malloc_trim(0);
    }
};

std::vector<CabinetSelfDefParamUnit> LoadCerealOnce() {
    std::vector<CabinetSelfDefParamUnit> units;
    std::ifstream in(Files().cerealFile, std::ios::binary);
    cereal::BinaryInputArchive ar(in);
    ar(units);
    return units;
}

// Loads in every iteration; freeing the loaded units is not timed. With a warm
// heap, one untimed load first gives the process the pages the loads reuse.
template <std::vector<CabinetSelfDefParamUnit> (*Load)(), bool warm>
void LoadUnits(benchmark::State& state) {
    SetKitDataFolder(Files().folder);  // other figures use folders of their own
    std::unique_ptr<WarmHeap> heap;
    if (warm) {
        heap = std::make_unique<WarmHeap>();
        Load();
    }
    for (auto _ : state) {
        std::vector<CabinetSelfDefParamUnit> units = Load();
        if (units.size() != kUnits) state.SkipWithError("not loaded");
        benchmark::DoNotOptimize(units.data());
        state.PauseTiming();
        units = {};
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * Files().librarySize);
}

void ReadBytes(benchmark::State& state) {
    std::vector<char> bytes(Files().librarySize);
    for (auto _ : state) {
        if (!FreadWholeFile(Files().library, bytes)) state.SkipWithError("not read");
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(state.iterations() * Files().librarySize);
}

// What the kernel charges for memory new to the process: as many fresh pages as a
// loaded library holds, each written once. A load into a heap that has given its
// pages back (glibc's default after a large free) pays this on top of its own work.
void TouchNewPages(benchmark::State& state) {
    const size_t bytes = Files().loadedBytes;
    const long page = sysconf(_SC_PAGESIZE);
    for (auto _ : state) {
        void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) {
            state.SkipWithError("no memory");
            break;
        }
        for (size_t k = 0; k < bytes; k += page) static_cast<volatile char*>(memory)[k] = 1;
        state.PauseTiming();
        munmap(memory, bytes);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}

// The library's own save: a temporary file, flushed to the disk and renamed over
// the old one.
void SaveOurs(benchmark::State& state) {
    SetKitDataFolder(Files().folder);
    CabinetSelfDefParamUnitLib lib;
    lib.m_arrParamUnit = Files().units;
    for (auto _ : state)
        if (lib.WriteData() != 1) state.SkipWithError("not written");
    state.SetBytesProcessed(state.iterations() * Files().librarySize);
}

// The same archive into a plain file, not flushed to the disk: the work cereal's does.
void SaveOursUnflushed(benchmark::State& state) {
    CabinetSelfDefParamUnitLib lib;
    lib.m_arrParamUnit = Files().units;
    for (auto _ : state) {
        CFile file(Files().scratch, CFile::modeCreate);
        {
            CArchive ar(file, CArchive::store, kLibraryFileBuffer);
            lib.Serialize(ar);
        }
        file.Close();
    }
    state.SetBytesProcessed(state.iterations() * Files().librarySize);
}

void SaveCereal(benchmark::State& state) {
    for (auto _ : state) {
        std::ofstream out(Files().scratch, std::ios::binary | std::ios::trunc);
        cereal::BinaryOutputArchive ar(out);
        ar(Files().units);
    }
    state.SetBytesProcessed(state.iterations() * Files().cerealSize);
}

const int registered = [] {
    for (auto [name, fn] : {std::pair{"library/load/ours", LoadUnits<LoadOursOnce, false>},
                            {"library/load/cereal", LoadUnits<LoadCerealOnce, false>},
                            {"library/load/ours-warm-heap", LoadUnits<LoadOursOnce, true>},
                            {"library/load/cereal-warm-heap", LoadUnits<LoadCerealOnce, true>},
                            {"library/load/fread", ReadBytes}, {"library/load/new-pages", TouchNewPages}, {"library/save/ours", SaveOurs},
                            {"library/save/ours-unflushed", SaveOursUnflushed},
                            {"library/save/cereal", SaveCereal}})
        benchmark::RegisterBenchmark(name, fn)->Unit(benchmark::kMillisecond)->UseRealTime();
    AddNote("library of 10,000 units: file sizes", []() -> std::string {
        if (!filesMade) return "not measured in this run";
        return std::to_string(Files().librarySize / 1000) + " KB ours, " +
               std::to_string(Files().cerealSize / 1000) + " KB cereal";
    });
    AddRatio("library of 10,000 units: load vs cereal", "library/load/ours/real_time",
             "library/load/cereal/real_time");
    AddRatio("library of 10,000 units: load vs one fread of the file", "library/load/ours/real_time",
             "library/load/fread/real_time");
    AddNote("library of 10,000 units: in memory", []() -> std::string {
        if (!filesMade) return "not measured in this run";
        char text[96];
        std::snprintf(text, sizeof text, "%zu KB loaded, %.1f times the file", Files().loadedBytes / 1000,
                      static_cast<double>(Files().loadedBytes) / Files().librarySize);
        return text;
    });
    AddRatio("library of 10,000 units: new pages as loaded vs one fread", "library/load/new-pages/real_time",
             "library/load/fread/real_time");
    AddRatio("library of 10,000 units, warm heap: load vs cereal", "library/load/ours-warm-heap/real_time",
             "library/load/cereal-warm-heap/real_time");
    AddRatio("library of 10,000 units, warm heap: load vs one fread", "library/load/ours-warm-heap/real_time",
             "library/load/fread/real_time");
    AddRatio("library of 10,000 units: save (unflushed) vs cereal", "library/save/ours-unflushed/real_time",
             "library/save/cereal/real_time");
    AddRatio("library of 10,000 units: save (flushed, renamed) vs cereal", "library/save/ours/real_time",
             "library/save/cereal/real_time");
    return 0;
}();

}  // namespace
