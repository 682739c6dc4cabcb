#include "store/store_edits.h"

#include <sys/stat.h>

#include <exception>

#include "frame/data_folder.h"
#include "frame/platform/message_box.h"
#include "frame/platform/text.h"
#include "library/global_param_unit_lib.h"
#include "store/unit_store.h"
#include "text/tool_error.h"
#include "text/tool_text.h"

namespace {

using Library = CGlobalCabinetSelfDefParamUnitLib;

// The chosen store made the module's, and how messages name it.
struct ReachedStore {
    std::string shown;
    bool database = false;
    StorePath file;  // a library file
};

ReachedStore Reach(const StoreChoice& choice) {
    UseStore(choice);
    ReachedStore store;
    const StorePath path = ChosenStore(choice);
    store.shown = path.Shown();
    store.database = path.database;
    if (!store.database) {
        struct stat info;
        if (stat(path.path.c_str(), &info) != 0)
            throw Failure("no unit library in " + path.folder + " (neither " + kDatabaseName +
                          " nor " + kLibraryName + "; lib import makes one)");
        store.file = path;
    }
    return store;
}

// Runs a change of the shared library, the message the module shows meanwhile (a
// refused statement, say) kept for the failure.
template <class Change>
int Run(const ReachedStore& store, const std::string& unit, std::string& shown, Change change) {
    try {
        const ScopedMessageBoxHandler keep(ScopedMessageBoxHandler::KeepingFirst(shown));
        if (!store.database && !Library::GetGlobalPtr())
            throw Failure(store.shown + ": the unit library does not load");
        return change();
    } catch (const ToolError&) {
        throw;
    } catch (const std::exception& e) {
        throw Failure(store.shown + ": unit '" + unit + "': " + e.what());
    }
}

bool Stored(const std::string& name) {
    CabinetSelfDefParamUnit found;
    return Library::SearchParamUnit(name, found) == 1;
}

// A library file's store takes the change when the changed library is written.
void WriteChangedFile(const ReachedStore& store) {
    if (store.database) return;
    const CabinetSelfDefParamUnitLib changed = *Library::GetGlobalPtr();  // writing discards it
    WriteStore(store.file, changed);
}

[[noreturn]] void Refused(const ReachedStore& store, const std::string& unit,
                          const std::string& shown) {
    throw Failure(store.shown + ": unit '" + unit + "' cannot be written" +
                  (shown.empty() ? "" : ": " + shown));
}

}  // namespace

UnitChange PutStoredUnit(const StoreChoice& choice, const CabinetSelfDefParamUnit& unit,
                         bool replace) {
    const ReachedStore store = Reach(choice);
    const std::string name = ForPeople(unit.m_strName);
    std::string shown;
    const int change = Run(store, name, shown, [&] {
        if (replace && Library::SetParamUnit(unit.m_strName, unit)) return 2;
        if (Library::AddParamUnit(unit)) return 1;
        return !replace && Stored(unit.m_strName) ? -1 : 0;
    });
    if (change == -1)
        throw Failure("a unit '" + name + "' is in " + store.shown +
                      " already (--replace replaces it)");
    if (change == 0) Refused(store, name, shown);
    WriteChangedFile(store);
    return change == 2 ? UnitChange::kReplaced : UnitChange::kAdded;
}

void RemoveStoredUnit(const StoreChoice& choice, const std::string& name) {
    const ReachedStore store = Reach(choice);
    const std::string shownName = ForPeople(name);
    std::string shown;
    const int change = Run(store, shownName, shown, [&] {
        if (!Stored(name)) return -1;
        return Library::DelParamUnit(name);
    });
    if (change == -1) throw Failure("no unit '" + shownName + "' in " + store.shown);
    if (change == 0) Refused(store, shownName, shown);
    WriteChangedFile(store);
}

StorePath ChosenStore(const StoreChoice& choice) {
    if (!choice.db.empty()) {
        StorePath server;
        server.connection = choice.db;
        server.database = true;
        return server;
    }
    UseDataFolder(choice.kitdat);
    std::string folder;
    GetKitDataPath(folder);
    struct stat info;
    const std::string database = folder + "/" + kDatabaseName;
    return ResolveStore(stat(database.c_str(), &info) == 0 ? database
                                                           : folder + "/" + kLibraryName);
}

bool DatabaseBesideLibraryFile(const std::string& libraryFile) {
    const size_t slash = libraryFile.rfind('/');
    const std::string folder = slash == std::string::npos ? "."
                               : slash == 0               ? ""
                                                          : libraryFile.substr(0, slash);
    struct stat info;
    return stat((folder + "/" + kDatabaseName).c_str(), &info) == 0;
}
