#include "store/store_path.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <new>

#include "frame/data_folder.h"
#include "frame/library_file.h"
#include "frame/platform/message_box.h"
#include "frame/platform/text.h"
#include "library/unit_database.h"
#include "store/connection_text.h"
#include "store/store_choice.h"
#include "store/unit_store.h"
#include "text/tool_error.h"

namespace {
const char kServerPrefix[] = "db:";

bool Exists(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

// The server is the database layer's store only while it is read or written.
class ServerInUse {
public:
    explicit ServerInUse(const std::string& connection) { UseServer(connection); }
    ~ServerInUse() { ForgetServer(); }
    ServerInUse(const ServerInUse&) = delete;
    ServerInUse& operator=(const ServerInUse&) = delete;
};

void RemoveFolder(const std::string& folder) {
    if (DIR* dir = opendir(folder.c_str())) {
        while (dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..") unlink((folder + "/" + name).c_str());
        }
        closedir(dir);
    }
    rmdir(folder.c_str());
}

// Every row of the database replaced in one transaction.
bool WriteDatabaseIn(const std::string& folder, const CabinetSelfDefParamUnitLib& source) {
    SetKitDataFolder(folder);
    CabinetSelfDefParamUnitLib lib;
    lib.m_arrParamUnit = source.m_arrParamUnit;
    return lib.WriteData() == 1;
}

// Every row on the server replaced in one transaction, its table made when missing.
bool WriteServer(const std::string& connection, const CabinetSelfDefParamUnitLib& source) {
    const ServerInUse server(connection);
    CabinetSelfDefParamUnitLib lib;
    lib.m_arrParamUnit = source.m_arrParamUnit;
    return lib.WriteData() == 1;
}

bool WriteStoreAs(const StorePath& to, const CabinetSelfDefParamUnitLib& lib,
                  std::string& message) {
    message = to.Shown() + ": the unit library cannot be written";
    try {
        if (to.Server()) {
            // The layer's message (a refused login, say) tells why.
            std::string shown;
            bool written = false;
            {
                const ScopedMessageBoxHandler keep(ScopedMessageBoxHandler::KeepingFirst(shown));
                written = WriteServer(to.connection, lib);
            }
            if (!shown.empty()) message += ": " + shown;
            return written;
        }
        if (!to.database) {
            CabinetSelfDefParamUnitLib copy = lib;
            return WriteLibraryFile(to.path, [&copy](CArchive& ar) { copy.Serialize(ar); }) == 1;
        }
        if (Exists(to.path)) return WriteDatabaseIn(to.folder, lib);
        // A new database is made and filled beside its place, then moved there whole.
        std::string work = to.folder + "/.selfparam-convert-XXXXXX";
        if (!mkdtemp(work.data())) return false;
        const std::string made = work + "/" + kDatabaseName;
        const bool written = MakeEmptyUnitDatabase(made) == 1 && WriteDatabaseIn(work, lib) &&
                             std::rename(made.c_str(), to.path.c_str()) == 0;
        RemoveFolder(work);
        return written;
    } catch (const std::bad_alloc&) {
        throw;  // main reports it as out of memory
    } catch (const std::exception& e) {
        message += std::string(": ") + e.what();
        return false;
    }
}
}  // namespace

StorePath ResolveStore(const std::string& given) {
    StorePath store;
    if (given.compare(0, sizeof kServerPrefix - 1, kServerPrefix) == 0) {
        store.connection = given.substr(sizeof kServerPrefix - 1);
        store.database = true;
        if (store.connection.empty()) throw UsageError("db: names no server; give db:CONNECTION");
        return store;
    }
    std::string path = given;
    if (given.find('/') == std::string::npos) {
        std::string folder;
        GetKitDataPath(folder);
        path = folder + "/" + given;
    }
    const size_t slash = path.rfind('/');
    const std::string name = path.substr(slash + 1);
    store.folder = slash == 0 ? "/" : path.substr(0, slash);
    store.path = path;
    if (EqualNoCase(name, kDatabaseName)) {
        store.database = true;
        return store;
    }
    if (EqualNoCase(name, kLibraryName)) return store;
    throw UsageError(given + ": a unit library is named " + kLibraryName + " or " + kDatabaseName +
                     ", or db:CONNECTION");
}

CabinetSelfDefParamUnitLib ReadStore(const StorePath& from) {
    CabinetSelfDefParamUnitLib lib;
    if (from.Server()) {
        const ServerInUse server(from.connection);
        ReadUnitLibrary(lib, from.Shown());
        return lib;
    }
    if (!Exists(from.path)) throw Failure("no file " + from.path);
    if (from.database) {
        SetKitDataFolder(from.folder);       // the module reads the database of its data folder
        lib = CabinetSelfDefParamUnitLib();  // its file names follow the data folder now
        ReadUnitLibrary(lib, from.path);
        return lib;
    }
    try {
        if (ReadLibraryFile(from.path, [&lib](CArchive& ar) { lib.Serialize(ar); })) return lib;
    } catch (const std::bad_alloc&) {
        throw;  // main reports it as out of memory
    } catch (const std::exception& e) {
        throw Failure(from.path + ": the unit library does not load: " + e.what());
    }
    throw Failure(from.path + ": the unit library cannot be read");
}

void WriteStore(const StorePath& to, const CabinetSelfDefParamUnitLib& lib) {
    std::string message;
    if (WriteStoreAs(to, lib, message)) return;
    if (to.database && !to.Server()) DatabaseDriverProblem(to.path, message);
    throw Failure(message);
}

std::string StorePath::Shown() const { return Server() ? ShownConnectionText(connection) : path; }
