#include "store/unit_store.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <new>

#include "frame/data_folder.h"
#include "frame/platform/message_box.h"
#include "frame/platform/text.h"
#include "library/odbc/db_connection.h"
#include "library/odbc/db_settings.h"
#include "text/code_page.h"
#include "text/tool_error.h"
#include "text/tool_files.h"
#include "text/tool_text.h"

std::string StoreKindName(StoreKind kind) {
    switch (kind) {
        case StoreKind::kServer:
            return "server";
        case StoreKind::kDatabase:
            return "database";
        default:
            return "library file";
    }
}

namespace {

// The boards whose position base is -1, which the module refuses on loading with
// a message that names neither unit nor board: "; unit 'Base' (folder Base),
// board 2 (Bottom): m_nPosBase is -1".
std::string BoardsWithoutPosition(const CabinetSelfDefParamUnitLib& library) {
    std::string places;
    for (const CabinetSelfDefParamUnit& unit : library.m_arrParamUnit) {
        const std::string shown =
            "unit '" + ForTerminal(unit.m_strName) + "' (folder " + ForTerminal(unit.m_strFolder) + ")";
        auto note = [&](const CabinetParamBoard& board, const std::string& what) {
            if (board.m_nPosBase == -1)
                places += "; " + shown + ", " + what + " (" + ForTerminal(board.m_strText1) +
                          "): m_nPosBase is -1";
        };
        for (size_t k = 0; k < unit.m_arrBoard.size(); ++k)
            note(unit.m_arrBoard[k], "board " + std::to_string(k));
        for (size_t k = 0; k < unit.m_arrDoorDiv.size(); ++k)
            note(unit.m_arrDoorDiv[k].m_Board, "door division " + std::to_string(k));
    }
    return places;
}

}  // namespace

UnitStore LoadUnitStore(const StoreChoice& choice) {
    UseStore(choice);
    UnitStore store;  // its file names follow the data folder now
    if (!choice.db.empty()) {
        store.kind = StoreKind::kServer;
        store.path = choice.ShownServer();
        ReadUnitLibrary(store.library, store.path);
        return store;
    }
    std::string path;
    if (LocateUnitDatabase(store.library.m_strMdbFile, path)) {
        store.kind = StoreKind::kDatabase;
    } else if (!FindKitDataFile(store.library.m_strLibFile.c_str(), path)) {
        std::string folder;
        GetKitDataPath(folder);
        // A folder that cannot be searched hides the files it holds.
        if (access(folder.c_str(), R_OK | X_OK) != 0)
            throw Failure("the data folder " + folder + " cannot be searched: " +
                          std::strerror(errno));
        throw Failure("no unit library in " + folder +
                      " (neither selfparamunit.mdb nor SelfParamUnit.lib)");
    }
    store.path = path;
    // What keeps the file from being read is named before the module tries (a FIFO
    // would keep it waiting).
    std::string problem = InputFileProblem(path);
    struct stat info;
    if (problem.empty() && store.kind == StoreKind::kLibraryFile && stat(path.c_str(), &info) == 0 &&
        info.st_size == 0)
        problem = "it is empty";
    if (!problem.empty())
        throw Failure(path + ": the unit " +
                      (store.kind == StoreKind::kDatabase ? "database" : "library") +
                      " cannot be read: " + problem);
    ReadUnitLibrary(store.library, path);
    return store;
}

void ReadUnitLibrary(CabinetSelfDefParamUnitLib& library, const std::string& path) {
    // A database whose query fails reads as an empty library after its message:
    // for the tool that is a failure, never an empty library to list or convert.
    std::string shown;
    int read = 0;
    try {
        const ScopedMessageBoxHandler keep(ScopedMessageBoxHandler::KeepingFirst(shown));
        read = library.ReadData();
    } catch (const std::bad_alloc&) {
        throw;  // main reports it as out of memory
    } catch (const std::exception& e) {
        throw Failure(path + ": the unit library does not load: " + e.what());
    }
    if (read && shown.empty()) return;
    std::string message = path + ": the unit library cannot be read" +
                          (shown.empty() ? "" : ": " + shown) + BoardsWithoutPosition(library);
    DatabaseDriverProblem(path, message);
    throw Failure(message);
}

UnitLookup LookUpUnit(const UnitStore& store, const std::string& given) {
    std::vector<const CabinetSelfDefParamUnit*> byFolder, byName;
    for (const CabinetSelfDefParamUnit& unit : store.library.m_arrParamUnit) {
        if (EqualNoCase(unit.m_strFolder + "/" + unit.m_strName, given)) byFolder.push_back(&unit);
        if (EqualNoCase(unit.m_strName, given)) byName.push_back(&unit);
    }
    const std::vector<const CabinetSelfDefParamUnit*>& matches =
        byFolder.empty() ? byName : byFolder;
    UnitLookup lookup;
    for (const CabinetSelfDefParamUnit* unit : matches) {
        bool seen = false;
        for (const std::string& c : lookup.candidates)
            seen = seen || EqualNoCase(c, unit->m_strFolder + "/" + unit->m_strName);
        if (!seen) lookup.candidates.push_back(unit->m_strFolder + "/" + unit->m_strName);
    }
    if (lookup.candidates.size() == 1) {
        lookup.unit = store.IsDatabase() ? matches.front() : matches.back();
        lookup.candidates.clear();
    }
    return lookup;
}

std::string NoUnitText(const UnitLookup& lookup, const UnitStore& store, const std::string& shown) {
    if (lookup.candidates.empty()) return "no unit '" + shown + "' in " + store.path;
    std::string list;
    for (const std::string& c : lookup.candidates)
        list += (list.empty() ? "" : ", ") + ForPeople(c);
    return "'" + shown + "' names " + Counted(lookup.candidates.size(), "unit") + " in " +
           store.path + ": " + list + " (give FOLDER/NAME)";
}

std::string UnitShown(const CabinetSelfDefParamUnit& unit) {
    return ForPeople(unit.m_strFolder) + "/" + ForPeople(unit.m_strName);
}

void DatabaseDriverProblem(const std::string& path, std::string& message) {
    if (path.size() < 4 || path.compare(path.size() - 4, 4, ".mdb") != 0) return;
    const std::string problem = FileDriverProblem();
    if (!problem.empty()) message = path + ": the database cannot be opened: " + problem;
}

CabinetSelfDefParamUnit FindUnit(const StoreChoice& choice, const std::string& name) {
    const UnitStore store = LoadUnitStore(choice);  // names the missing or damaged store
    const UnitLookup lookup = LookUpUnit(store, ToCodePage(name, "NAME '" + name + "'"));
    if (!lookup.unit) throw Failure(NoUnitText(lookup, store, name));
    return *lookup.unit;
}
