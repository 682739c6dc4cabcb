// One round trip for every archived record: fill every stored field with a value
// other than its default, store, load into a fresh record, and compare. Stored
// bytes are compared too, so a field that a reader skips shows even for records
// without an equality operator.
#include <gtest/gtest.h>

#include <set>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "records/record_document.h"
#include "support/bytes.h"
#include "support/filled_records.h"

namespace {

template <class T, class = void>
struct HasEquality : std::false_type {};
template <class T>
struct HasEquality<T, std::void_t<decltype(std::declval<const T&>() == std::declval<const T&>())>>
    : std::true_type {};

template <class Record>
class RecordRoundTrip : public ::testing::Test {};

using ArchivedRecords = ArchivedRecordsIn<::testing::Types>;
TYPED_TEST_SUITE(RecordRoundTrip, ArchivedRecords);

TYPED_TEST(RecordRoundTrip, StoreThenLoadGivesEveryStoredField) {
    TypeParam filled;
    Fill(filled);
    const Bytes stored = StoreBytes(filled);
    ASSERT_NE(stored, StoreBytes(*std::make_unique<TypeParam>())) << "the fill changes nothing stored";
    TypeParam back;
    EXPECT_EQ(LoadBytes(back, stored), 0u);
    EXPECT_EQ(StoreBytes(back), stored);
    if constexpr (HasEquality<TypeParam>::value) {
        EXPECT_TRUE(back == filled);
    }
}

// The tool's JSON form carries every stored field: the filled record's document,
// written out and read back, packs to the same bytes and dumps to the same text.
TYPED_TEST(RecordRoundTrip, ToolJsonCarriesEveryStoredField) {
    const RecordForm* form = FindRecordForm(typeid(TypeParam));
    ASSERT_NE(form, nullptr) << "the tool's record forms lack this record";
    TypeParam filled;
    Fill(filled);
    const Bytes stored = StoreBytes(filled);
    const std::string text = DumpDocument(*form, stored, 936).dump(2);
    const Bytes packed = PackDocument(Json::parse(text));
    EXPECT_EQ(packed, stored) << text;
    EXPECT_EQ(DumpDocument(*form, packed, 936).dump(2), text);
}

// The records filled here and the records the tool has a JSON form for are one
// list: a record added to one of them and not to the other shows here.
template <class... Records>
struct TypesOf {
    static std::set<std::type_index> Get() { return {typeid(Records)...}; }
};

TEST(RecordLists, EveryFilledRecordHasAToolFormAndEveryFormAFilledRecord) {
    const std::set<std::type_index> filled = ArchivedRecordsIn<TypesOf>::Get();
    std::set<std::type_index> formed;
    for (const RecordForm& form : AllRecordForms()) {
        formed.insert(*form.type);
        EXPECT_EQ(filled.count(*form.type), 1u) << form.name << " has a tool form but no Fill";
    }
    for (const std::type_index& type : filled)
        EXPECT_EQ(formed.count(type), 1u) << type.name() << " has a Fill but no tool form";
}

}  // namespace
