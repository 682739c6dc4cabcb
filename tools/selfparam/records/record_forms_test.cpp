#include "records/record_forms.h"

#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

#include "frame/platform/serializable.h"

namespace {

// A record class the module registers and the tool does not know would be one
// that dump and pack cannot show.
TEST(RecordForms, EveryRegisteredRecordClassHasAForm) {
    for (const CRuntimeClass* c : CRuntimeClass::All()) {
        const RecordForm* form = FindRecordClass(c->m_lpszClassName);
        ASSERT_NE(form, nullptr) << c->m_lpszClassName;
        const std::unique_ptr<CObject> object(c->CreateObject());
        const CObject& record = *object;
        EXPECT_EQ(*form->type, typeid(record)) << c->m_lpszClassName;
    }
}

TEST(RecordForms, LibrariesByTheLastPartOfThePathWithoutRegardToCase) {
    const RecordForm* doors = FindLibraryByFileName("/data/kit/CABINETDOOR.LIB");
    ASSERT_NE(doors, nullptr);
    EXPECT_EQ(doors->name, "CabinetDoorLib");
    EXPECT_EQ(FindLibraryByFileName("CabinetDoor.Lib"), doors);
    EXPECT_EQ(FindLibraryByFileName("/data/CabinetDoor.Lib/other"), nullptr);
    EXPECT_EQ(FindLibraryByFileName("/data/CabinetDoor.Lib.bak"), nullptr);
    EXPECT_EQ(FindRecordClass("cdimzone"), nullptr);  // class names are exact
}

}  // namespace
