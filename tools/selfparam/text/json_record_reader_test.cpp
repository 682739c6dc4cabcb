#include "text/json_record_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "assemblies/unit_asse.h"
#include "boards/param_board.h"
#include "doors/frame_door.h"
#include "materials/color_info.h"

namespace {

// What a text reads as: the record's JSON form after reading, or nothing.
template <class Record>
bool ReadThroughTree(const std::string& text, const JsonForms& forms, Json& read) {
    const Json tree = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (tree.is_discarded()) return false;
    Record record;
    try {
        FieldsFromJson(tree, record, forms);
    } catch (const JsonFieldError&) {
        return false;
    }
    read = FieldsToJson(record, forms);
    return true;
}

template <class Record>
bool ReadStraight(const std::string& text, const JsonForms& forms, Json& read) {
    Record record;
    if (!FieldsFromWholeJsonText(text, forms, record)) return false;
    read = FieldsToJson(record, forms);
    return true;
}

struct Row {
    const char* text;
    bool straight;  // read without the tree; else given up, for the tree to read or refuse
};

// The reader straight from the text takes a text only where reading the tree takes
// it too, and then gives the same record.
template <class Record, size_t N>
void ExpectTheTreesReading(const Row (&rows)[N], int codePage = 936) {
    const JsonForms forms{codePage};
    for (const Row& row : rows) {
        Json straight, tree;
        const bool readStraight = ReadStraight<Record>(row.text, forms, straight);
        EXPECT_EQ(readStraight, row.straight) << row.text;
        if (!readStraight) continue;
        ASSERT_TRUE(ReadThroughTree<Record>(row.text, forms, tree)) << row.text;
        EXPECT_EQ(straight.dump(), tree.dump()) << row.text;
    }
}

TEST(JsonRecordText, ReadsWhatTheTreeReadsAndGivesUpOnTheRest) {
    const Row boardRows[] = {
        {R"({})", true},
        {" {\r\n\t\"m_nCode\" : 7 ,\n \"m_strText1\":\"Side\" }\n", true},
        {R"({"m_strText1":"Side","m_nCode":3})", true},  // fields in another order
        {R"({"m_nCode":-0})", true},
        {R"({"m_nCode":-2147483648})", true},
        {R"({"m_arrDimCheck":[{"m_csLeft":"W"},{}]})", true},
        {R"({"m_arrEdge":[{"nStart":1,"Section":[{"x":1,"y":2.5}]}]})", true},
        {R"({"m_Texture":{"m_Ang":-0.0}})", true},
        {R"({"m_Texture":{"m_Ang":0.1}})", true},
        {R"({"m_Texture":{"m_Ang":1E-3}})", true},
        {R"({"m_Texture":{"m_Ang":123456789012345678901234567890}})", true},
        {R"({"m_Texture":{"m_Ang":-9223372036854775809}})", true},
        {R"({"m_Texture":{"m_Ang":18446744073709551615}})", true},
        {R"({"m_Texture":{"m_Ang":"inf"}})", true},
        {R"({"m_strText1":"\u5bbd\u5ea6 \"a\"\\\/\b\f\n\r\t\u0000"})", true},
        {"{\"m_strText1\":\"\xE5\xAE\xBD\xE5\xBA\xA6\"}", true},
        {R"({"m_strText1":{"bytes":"bfed"}})", true},
        // given up: the tree names the mistake, or reads what the quick way does not take
        {R"({"m_nCode":1.5})", false},
        {R"({"m_nCode":1e2})", false},
        {R"({"m_nCode":2147483648})", false},
        {R"({"m_nCode":01})", false},
        {R"({"m_nCode":-})", false},
        {R"({"m_Texture":{"m_Ang":.5}})", false},
        {R"({"m_Texture":{"m_Ang":1.}})", false},
        {R"({"m_Texture":{"m_Ang":1e400}})", false},
        {R"({"m_Texture":{"m_Ang":"many"}})", false},
        {R"({"m_nCode":1,"m_nCode":2})", false},
        {R"({"m_n\u0043ode":1})", false},
        {R"({"m_ptSpare1":{}})", false},
        {R"({"m_nCode":1,})", false},
        {R"({"m_nCode":1} x)", false},
        {R"({"m_nCode":1)", false},
        {R"([])", false},
        {R"({"m_arrDimCheck":{}})", false},
        {R"({"m_strText1":"\ud83d\ude00"})", false},  // no form in code page 936
        {R"({"m_strText1":"\ud800"})", false},
        {R"({"m_strText1":"\udc00\ud800"})", false},
        {"{\"m_strText1\":\"\xC3\x28\"}", false},
        {"{\"m_strText1\":\"\xED\xA0\x80\"}", false},  // a surrogate written in UTF-8
        {"{\"m_strText1\":\"a\tb\"}", false},
        {R"({"m_strText1":"\x"})", false},
        {R"({"m_strText1":{"bytes":"bfe"}})", false},
        {R"({"m_strText1":{"bytes":"bfed","more":1}})", false},
        {R"({"m_strText1":5})", false},
    };
    ExpectTheTreesReading<CabinetParamBoard>(boardRows);

    const Row unitAsseRows[] = {
        {R"({"m_arrPairs":[["k","v"],["",""]]})", true},
        {R"({"m_arrPairs":[["a"]]})", false},
        {R"({"m_arrPairs":[["a","b","c"]]})", false},
        {R"({"m_DoorStyle":{"Color":[0,0,1065353216]}})", true},
        {R"({"m_DoorStyle":{"Color":[0,0]}})", false},
        {R"({"m_DoorStyle":{"Color":[0,0,0,0]}})", false},
    };
    ExpectTheTreesReading<KitUnitAsse>(unitAsseRows);

    const Row floatRows[] = {
        {R"({"m_fFactor1":0.8,"m_fFactor2":-0})", true},
        {R"({"m_fFactor1":3.4028234e38})", true},
        {R"({"m_fFactor1":3.5e38})", false},  // beyond a float
        {R"({"m_fFactor1":"-inf"})", true},
    };
    ExpectTheTreesReading<CFrameDoor>(floatRows);

    const Row polishRows[] = {
        {"{\"Name\":\"P\xC3\xB3\xC5\x82ka\"}", true},
        {R"({"Name":"\u5bbd"})", false},  // no form in code page 1250
    };
    ExpectTheTreesReading<tagRGBColorInfo>(polishRows, 1250);
}

}  // namespace
