// A store named on the command line, as lib convert names its two: a library
// file or a database file of the data folder (or a path to one), or a server
// ("db:CONNECTION"); read whole and written whole.
#pragma once

#include <string>

#include "library/param_unit_lib.h"
#include "store/unit_store.h"

constexpr const char kLibraryName[] = "SelfParamUnit.lib";
constexpr const char kDatabaseName[] = "selfparamunit.mdb";

struct StorePath {
    std::string path, folder;
    bool database = false;
    std::string connection;  // of a server
    bool Server() const { return !connection.empty(); }
    // How messages name it: the file, or the connection text with its password masked.
    std::string Shown() const;
    StoreKind Kind() const {
        return Server()   ? StoreKind::kServer
               : database ? StoreKind::kDatabase
                          : StoreKind::kLibraryFile;
    }
};

// A bare file name lies in the data folder; its name tells the store. A UsageError
// for a name that is no store's.
StorePath ResolveStore(const std::string& given);
// The library the store holds; a Failure naming it when it is not there or does
// not load.
CabinetSelfDefParamUnitLib ReadStore(const StorePath& from);
// Replaces what the store holds by the library: a library file whole, every row
// of a database or server in one transaction (a missing database made beside its
// place and moved there whole, a missing table made); on failure the store stays
// as it was and a Failure says why.
void WriteStore(const StorePath& to, const CabinetSelfDefParamUnitLib& lib);
