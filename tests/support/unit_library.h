// Test support: a data folder of its own for the unit library, with the
// project's ODBC drivers, units made by name, and the rows of the unit table.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "frame/data_folder.h"
#include "library/global_param_unit_lib.h"
#include "library/odbc/db_recordset.h"
#include "library/odbc/db_settings.h"
#include "library/param_unit_lib.h"
#include "library/unit_database.h"
#include "support/bytes.h"
#include "support/message_recorder.h"
#include "support/odbc.h"
#include "support/temp_folder.h"

inline CabinetSelfDefParamUnit UnitNamed(const std::string& name, const std::string& info = "") {
    CabinetSelfDefParamUnit unit;
    unit.m_strName = name;
    unit.m_strInfo1 = info;
    return unit;
}

// The bytes a unit's Serialize writes: what a row's object holds.
inline Bytes UnitBytes(const CabinetSelfDefParamUnit& unit) {
    CabinetSelfDefParamUnit copy = unit;  // storing needs a non-const unit
    return StoreBytes(copy);
}

inline std::vector<std::string> UnitNames(const std::vector<CabinetSelfDefParamUnit>& units) {
    std::vector<std::string> names;
    for (const CabinetSelfDefParamUnit& u : units) names.push_back(u.m_strName);
    return names;
}

// One row of the unit table as stored.
struct UnitRow {
    std::string name, folder;
    Bytes object;
    bool objectNull = false;
};

inline bool operator==(const UnitRow& a, const UnitRow& b) {
    return a.name == b.name && a.folder == b.folder && a.object == b.object && a.objectNull == b.objectNull;
}
inline std::ostream& operator<<(std::ostream& out, const UnitRow& row) {
    return out << "{'" << row.name << "', '" << row.folder << "', " << row.object.size() << " bytes"
               << (row.objectNull ? " null" : "") << "}";
}

// A fresh data folder holding nothing; the shared library and connection start anew.
class UnitLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        UseProjectOdbcDrivers();
        SetKitDataFolder(folder.path);
        ResetShared();
    }
    void TearDown() override {
        ResetShared();
        SetKitDataFolder("");
        SetDatabaseServerTarget("");  // also when a test that set it failed early
    }
    static void ResetShared() {
        CGlobalCabinetSelfDefParamUnitLib::DeleteGlobalPtr();
        g_ParamUnitDb.Close();
        g_bParamUnitDbOpen = 0;
    }

    std::string MdbPath() const { return folder.File("selfparamunit.mdb"); }
    std::string LibPath() const { return folder.File("SelfParamUnit.lib"); }
    void MakeDatabase() { ASSERT_EQ(MakeEmptyUnitDatabase(MdbPath()), 1); }
    // A unit table whose engine refuses rows of that name (a check on the name column).
    void MakeDatabaseRefusing(const std::string& name) {
        MakeDatabase();
        RunSql(MdbPath(), "DROP TABLE selfparamunit");
        RunSql(MdbPath(),
               "CREATE TABLE selfparamunit (ParamUnitName VARCHAR(255) CHECK (ParamUnitName <> '" + name + "'), "
               "ParamUnitFolder VARCHAR(255), ParamUnitObj LONGVARBINARY)");
    }
    void MakeLibraryFile(std::vector<CabinetSelfDefParamUnit> units) {
        CabinetSelfDefParamUnitLib lib;
        lib.m_arrParamUnit = std::move(units);
        ASSERT_EQ(lib.WriteData(), 1);
    }
    // Rows written straight into the table, bypassing the library.
    void InsertRow(const std::string& name, const Bytes& object) {
        CDatabase db;
        ASSERT_TRUE(ConnectDatabase(MdbPath(), db, ""));
        DBRecordset rs(&db);
        ASSERT_EQ(rs.Open("SELECT * FROM selfparamunit WHERE 1=0"), 1);
        rs.AddNew();
        rs.Column("ParamUnitName").SetText(name);
        rs.Column("ParamUnitFolder").SetText("Cabinet");
        rs.Column("ParamUnitObj").SetBlob(object);
        rs.SetFieldDirty(true);
        rs.SetFieldNull(false);
        ASSERT_EQ(rs.Update(), 1);
    }
    void InsertUnit(const CabinetSelfDefParamUnit& unit) { InsertRow(unit.m_strName, UnitBytes(unit)); }
    std::vector<UnitRow> Rows() {
        std::vector<UnitRow> rows;
        CDatabase db;
        EXPECT_TRUE(ConnectDatabase(MdbPath(), db, ""));
        DBRecordset rs(&db);
        EXPECT_EQ(rs.Open("SELECT ParamUnitName, ParamUnitFolder, ParamUnitObj FROM selfparamunit",
                          DBRecordset::readOnly, DBRecordset::forwardOnly),
                  1);
        for (; rs.IsOpen() && !rs.IsEOF(); rs.MoveNext()) {
            UnitRow row;
            const DBColumnValue& name = rs.Column(0);
            row.name = name.m_dwType == DBKind::blob ? std::string(name.m_blob.begin(), name.m_blob.end()) : name.m_strVal;
            row.folder = rs.Column(1).m_strVal;
            row.object = rs.Column(2).m_blob;
            row.objectNull = rs.Column(2).m_bNull != 0;
            rows.push_back(row);
        }
        return rows;
    }
    std::vector<std::string> RowNames() {
        std::vector<std::string> names;
        for (const UnitRow& row : Rows()) names.push_back(row.name);
        return names;
    }

    TempFolder folder;
    MessageRecorder messages;
};
