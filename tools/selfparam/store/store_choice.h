// Where a command finds the unit library: the store of a data folder (--kitdat
// DIR, or the module's own rule without it) or a database server (--db
// CONNECTION), not both; and making that choice the module's.
#pragma once

#include <string>

struct StoreChoice {
    std::string kitdat, db;
    // How messages name the server: its connection text with the password masked.
    std::string ShownServer() const;
};

// Makes folder the module's data folder, or with an empty folder keeps the
// module's own rule; a UsageError when there is no such folder.
void UseDataFolder(const std::string& folder);
// Makes the choice the module's (UseDataFolder or UseServer).
void UseStore(const StoreChoice& choice);

// Makes the server of a connection text (or a data source name) of the driver
// "PostgreSQL Unicode" the store of the database layer. Its login and password are
// those the text holds (UID=, PWD=), taken out of it; else SELFPARAM_DB_LOGIN and
// SELFPARAM_DB_PASSWORD of the environment; else the layer's own settings.
void UseServer(const std::string& connection);
// Back to the data folder's stores.
void ForgetServer();
