// Loads the module as a host does: by file, through its entry.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frame/platform/serializable.h"

namespace {

// The 28 serializable record classes the module holds, each registered by name.
const std::vector<std::string> kRecordClasses = {
    "ArrayAsse", "CabinetDoor", "CabinetDoorLib", "CabinetParamBoard", "CabinetSelfDefDoorDiv",
    "CabinetSelfDefParamUnit", "CabinetSelfDefParamUnitLib", "CabinetShelfData", "CDimZone",
    "CFrameDoor", "CParamDrawerBody", "CParamDrawerBodyLib", "CParamTexture", "CSelfDefDrDrwBoard",
    "CSelfDefParamDrDrw", "CSelfDefParamDrDrwLib", "CSlideDoorGroup", "HandleData", "HandleFixData",
    "KitUnitAsse", "ParamData", "ParamPoint", "ParamPtWithSegProp", "ParamSelectData", "PtSegProp",
    "QuoAsseData", "QuotationData", "SegDoor",
};

TEST(ModuleLoad, HostFindsTheEntryAndTheRecordClasses) {
    void* module = dlopen(SELFPARAM_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    using Entry = int (*)();
    auto entry = reinterpret_cast<Entry>(dlsym(module, "KvxInitV9"));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry(), 1);
    std::vector<std::string> registered;
    for (const CRuntimeClass* c : CRuntimeClass::All()) registered.push_back(c->m_lpszClassName);
    std::sort(registered.begin(), registered.end());
    std::vector<std::string> expected = kRecordClasses;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(registered, expected);

    for (const CRuntimeClass* c : CRuntimeClass::All()) {
        EXPECT_EQ(c->m_wSchema, 1) << c->m_lpszClassName;
        std::unique_ptr<CObject> object = CreateObjectByName(c->m_lpszClassName);
        ASSERT_NE(object, nullptr) << c->m_lpszClassName;
        EXPECT_EQ(object->GetRuntimeClass(), c);
    }
    EXPECT_EQ(CreateObjectByName("NoSuchClass"), nullptr);
    dlclose(module);
}

}  // namespace
