// The unit library kept on a database server. Runs only when SELFPARAM_TEST_SERVER
// holds a connection text of a server that may be written to, for example
//   Driver={PostgreSQL Unicode};Servername=/tmp/pg;Port=5432;Database=units
// (the login is the layer's setting, "sa" unless SELFPARAM_TEST_SERVER_LOGIN says
// otherwise); its table selfparamunit is made afresh.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "library/odbc/db_settings.h"
#include "support/unit_library.h"

namespace {

using Strings = std::vector<std::string>;
using Global = CGlobalCabinetSelfDefParamUnitLib;

class ServerStoreTest : public UnitLibraryTest {
protected:
    void SetUp() override {
        const char* target = std::getenv("SELFPARAM_TEST_SERVER");
        if (!target || !*target) GTEST_SKIP() << "no SELFPARAM_TEST_SERVER";
        UnitLibraryTest::SetUp();
        if (const char* login = std::getenv("SELFPARAM_TEST_SERVER_LOGIN")) SetDatabaseServerLogin(login);
        SetDatabaseServerTarget(target);
        DBConnection connection;
        ASSERT_EQ(connection.Open("selfparamunit"), 1);
        try {
            connection.Database()->ExecuteSQL("DROP TABLE selfparamunit");
        } catch (const CDBException&) {  // there was none
        }
        CreateUnitTable(*connection.Database());
    }
    void TearDown() override {
        UnitLibraryTest::TearDown();
        SetDatabaseServerTarget("");
        SetDatabaseServerLogin("sa");
    }
};

TEST_F(ServerStoreTest, TheLibraryAndItsUnitsLiveOnTheServer) {
    const std::string quoted = "O'Brien \"60\"; DROP TABLE selfparamunit; --";
    CabinetSelfDefParamUnitLib lib;
    lib.m_arrParamUnit = {UnitNamed("Base", std::string(3 << 20, 'z')), UnitNamed(quoted), UnitNamed("Wall")};
    ASSERT_EQ(lib.WriteData(), 1);
    CabinetSelfDefParamUnitLib back;
    ASSERT_EQ(back.ReadData(), 1);
    EXPECT_EQ(UnitNames(back.m_arrParamUnit), (Strings{"Base", quoted, "Wall"}));
    EXPECT_EQ(back.m_arrParamUnit[0].m_strInfo1.size(), 3u << 20);

    CabinetSelfDefParamUnit found;
    ASSERT_EQ(Global::SearchParamUnit(quoted, found), 1);
    EXPECT_EQ(found.m_strName, quoted);
    EXPECT_EQ(Global::AddParamUnit(UnitNamed("WALL")), 0);  // names match without regard to case
    EXPECT_EQ(Global::SetParamUnit("wall", UnitNamed("Tall")), 1);
    ASSERT_EQ(Global::BeginTrans(), 1);
    EXPECT_EQ(Global::DelParamUnit("Base"), 1);
    ASSERT_EQ(Global::RollbackTrans(), 1);
    ASSERT_EQ(back.ReadData(), 1);
    Strings names = UnitNames(back.m_arrParamUnit);
    std::sort(names.begin(), names.end());  // a server keeps rows in no particular order
    EXPECT_EQ(names, (Strings{"Base", quoted, "Tall"}));
    EXPECT_TRUE(messages.messages.empty());
}

}  // namespace
