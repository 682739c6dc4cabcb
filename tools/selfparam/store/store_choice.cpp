#include "store/store_choice.h"

#include <sys/stat.h>

#include <cstdlib>

#include "frame/data_folder.h"
#include "library/odbc/db_settings.h"
#include "store/connection_text.h"
#include "text/tool_error.h"

std::string StoreChoice::ShownServer() const { return ShownConnectionText(db); }

void UseDataFolder(const std::string& folder) {
    if (folder.empty()) {
        std::string path;
        if (!GetKitDataPath(path))
            throw UsageError(
                "the data folder cannot be found from the tool's path; give --kitdat DIR");
        return;
    }
    struct stat info;
    if (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        throw UsageError("no data folder " + folder);
    // The module's file names begin with the folder; a relative one would be looked
    // for inside the folder again.
    char* absolute = realpath(folder.c_str(), nullptr);
    SetKitDataFolder(absolute ? absolute : folder);
    std::free(absolute);
}

void UseStore(const StoreChoice& choice) {
    if (choice.db.empty()) return UseDataFolder(choice.kitdat);
    UseServer(choice.db);
}

void UseServer(const std::string& connection) {
    ServerConnection split = SplitConnectionText(connection);
    if (!split.hasLogin) {
        const char* login = std::getenv("SELFPARAM_DB_LOGIN");
        split.hasLogin = login && *login;
        if (split.hasLogin) split.login = login;
    }
    if (!split.hasPassword) {
        const char* password = std::getenv("SELFPARAM_DB_PASSWORD");
        split.hasPassword = password != nullptr;
        if (split.hasPassword) split.password = password;
    }
    if (split.hasLogin) SetDatabaseServerLogin(split.login);
    if (split.hasPassword) SetDatabasePassword(split.password);
    SetDatabaseServerTarget(split.target);
}

void ForgetServer() { SetDatabaseServerTarget(""); }
