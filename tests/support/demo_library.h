// Test support: the demo's unit library (examples/kitdat), packed from its JSON
// source as `selfparam pack` packs it and loaded as a store of the tool.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "records/record_document.h"
#include "store/unit_store.h"
#include "support/bytes.h"
#include "support/temp_folder.h"

inline std::string DemoLibrarySource() {
    return std::string(SELFPARAM_SOURCES) + "/../examples/kitdat/SelfParamUnit.lib.json";
}

// The library's bytes, as its file holds them.
inline Bytes DemoLibraryBytes() { return PackDocument(Json::parse(Contents(DemoLibrarySource()))); }

inline UnitStore DemoStore() {
    UnitStore store;
    LoadBytes(store.library, DemoLibraryBytes());
    store.path = "the demo library";
    return store;
}

// A data folder FOLDER/kitdat holding the demo library as its library file.
inline void MakeDemoDataFolder(const TempFolder& folder) {
    mkdir(folder.File("kitdat").c_str(), 0755);
    const Bytes library = DemoLibraryBytes();
    std::ofstream(folder.File("kitdat/SelfParamUnit.lib"), std::ios::binary)
        .write(reinterpret_cast<const char*>(library.data()), static_cast<std::streamsize>(library.size()));
}
