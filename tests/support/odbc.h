// Test support: the project's ODBC drivers (deps/odbc/odbcinst.ini, where the
// SQLite3 driver is named "Access (SQLite3 ODBC)"), and SQL run on a database file
// through the layer itself.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "library/odbc/db_connection.h"
#include "library/odbc/db_exception.h"

// Points the driver manager at the project's driver list; call before any ODBC call.
inline void UseProjectOdbcDrivers() { setenv("ODBCSYSINI", SELFPARAM_ODBCSYSINI, 1); }

// Runs statements on the database at path (a ".mdb" file), each "?" taking the next text.
inline void RunSql(const std::string& path, const std::string& sql, const std::vector<std::string>& texts = {}) {
    CDatabase db;
    ASSERT_TRUE(ConnectDatabase(path, db, "")) << path;
    db.ExecuteSQL(sql, texts);
}
