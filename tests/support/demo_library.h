// Test support: the demo's unit library (examples/kitdat), packed from its JSON
// source as `selfparam pack` packs it and loaded as a store of the tool.
#pragma once

#include <gtest/gtest.h>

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
