#include "text/json_lines.h"

#include <gtest/gtest.h>

#include "support/filled_records.h"

namespace {

// The layout is the contract of every exported file: golden text.
TEST(JsonLines, TheLayoutPutsShortRecordsOfScalarsOnOneLine) {
    const Json doc = Json::parse(R"({
        "class": "CabinetSelfDefParamUnit", "codePage": 936,
        "fields": {"m_strName": "宽度", "m_dValue": 600.0, "m_dOther": 0.1, "m_arrText": [],
                   "m_empty": {}, "m_ptOrigin": {"m_strX": "0", "m_strY": "-D", "m_strZ": "0"},
                   "m_arrList": [1, 2, 3], "m_arrTexts": ["a", "b"], "m_nested": [{"a": 1}, {"b": {"bytes": "81"}}],
                   "m_long": ["0123456789012345678901234567890123456789",
                              "0123456789012345678901234567890123456789", "01234567"]}})");
    EXPECT_EQ(JsonLinesText(doc),
              "{\n"
              "  \"class\": \"CabinetSelfDefParamUnit\",\n"
              "  \"codePage\": 936,\n"
              "  \"fields\": {\n"
              "    \"m_strName\": \"宽度\",\n"
              "    \"m_dValue\": 600.0,\n"
              "    \"m_dOther\": 0.1,\n"
              "    \"m_arrText\": [],\n"
              "    \"m_empty\": {},\n"
              "    \"m_ptOrigin\": {\"m_strX\": \"0\", \"m_strY\": \"-D\", \"m_strZ\": \"0\"},\n"
              "    \"m_arrList\": [1, 2, 3],\n"
              "    \"m_arrTexts\": [\n"
              "      \"a\",\n"
              "      \"b\"\n"
              "    ],\n"
              "    \"m_nested\": [\n"
              "      {\"a\": 1},\n"
              "      {\n"
              "        \"b\": {\"bytes\": \"81\"}\n"
              "      }\n"
              "    ],\n"
              "    \"m_long\": [\n"
              "      \"0123456789012345678901234567890123456789\",\n"
              "      \"0123456789012345678901234567890123456789\",\n"
              "      \"01234567\"\n"
              "    ]\n"
              "  }\n"
              "}\n");
    EXPECT_EQ(Json::parse(JsonLinesText(doc)), doc);
}

TEST(JsonLines, TheLineOfAPathInATextLaidOutByHand) {
    const std::string text =
        "{\"class\": \"x\",\n"
        "  \"fields\": {\n"
        "    \"m_str\\\"Odd\": 1,\n"
        "    \"m_arrBoard\": [\n"
        "      {\"m_nCode\": 1},\n"
        "      {\n"
        "        \"m_nCode\": \"two\",\n"
        "        \"m_strText\": \"a\\nb \\\" ] }\", \"m_strDim1\": \"W\"\n"
        "      }\n"
        "    ]\n"
        "  }\n"
        "}\n";
    const struct {
        const char* path;
        size_t line;
    } cases[] = {
        {"", 1},
        {"class", 1},
        {"fields", 2},
        {"fields.m_str\"Odd", 3},
        {"fields.m_arrBoard", 4},
        {"fields.m_arrBoard[0]", 5},
        {"fields.m_arrBoard[0].m_nCode", 5},
        {"fields.m_arrBoard[1]", 6},
        {"fields.m_arrBoard[1].m_nCode", 7},
        {"fields.m_arrBoard[1].m_strDim1", 8},         // behind a string holding ] and }
        {"fields.m_arrBoard[1].m_strDim1.deeper", 8},  // deeper than the text: the deepest found
        {"fields.m_arrBoard[7].m_nCode", 4},
        {"fields.m_nothing", 2},
    };
    for (const auto& c : cases) EXPECT_EQ(LineOfJsonPath(text, c.path), c.line) << c.path;
    EXPECT_EQ(LineOfOffset(text, 0), 1u);
    EXPECT_EQ(LineOfOffset(text, text.find("m_nCode\": \"two")), 7u);
}

TEST(JsonLines, KeysGivenTwiceAreFoundWithTheirPathAndLine) {
    const std::string text =
        "{\"fields\": {\n"
        "  \"m_nCode\": 1,\n"
        "  \"m_arr\": [{\"a\": 1, \"b\": 2,\n"
        "             \"a\": 3}],\n"
        "  \"m_nCode\": 2\n"
        "}}\n";
    const std::vector<DuplicateKey> found = DuplicateJsonKeys(text);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].path, "fields.m_arr[0].a");
    EXPECT_EQ(found[0].line, 4u);
    EXPECT_EQ(found[1].path, "fields.m_nCode");
    EXPECT_EQ(found[1].line, 5u);
    for (const char* none :
         {R"({"a": {"x": 1}, "b": {"x": 1}})", R"({"a": [{"k": 1}, {"k": 2}], "k": 3})",
          R"({"a": "x\": {\"b\": 1, \"b\": 2}", "b": ["a", "a"]})", "{\"a\": 1, \"A\": 2}"})
        EXPECT_TRUE(DuplicateJsonKeys(none).empty()) << none;
    EXPECT_EQ(DuplicateJsonKeys(R"([{"a": [1, {"z": 0}], "b": "}", "a": 2}])").size(), 1u);
}

TEST(JsonLines, MalformedTextsEndTheWalkWithoutReadingPastThem) {
    for (const char* text :
         {"", "{", "{\"a\"", "{\"a\": [1, ", "[\"unclosed", "{\"a\" 1}", "]]]"}) {
        EXPECT_GE(LineOfJsonPath(text, "a[3].b"), 1u) << text;
        DuplicateJsonKeys(text);
    }
}

// The fields of a record that differ from the defaults', as a JSON tree: what the
// writer of records writes, built the long way.
template <class T>
Json Compact(const T& value, const T& defaults, const JsonForms& forms);
template <class T>
Json CompactList(const std::vector<T>& list, const JsonForms& forms) {
    Json array = Json::array();
    for (const T& element : list) array.push_back(Compact(element, json_lines::Fresh<T>(), forms));
    return array;
}
template <class T>
Json CompactList(const T& scalar, const JsonForms& forms) {
    return json_fields::Write(const_cast<T&>(scalar), forms);
}
template <class T>
Json Compact(const T& value, const T& defaults, const JsonForms& forms) {
    if constexpr (json_fields::HasFields<T>::value) {
        Json object = Json::object();
        json_fields::ForEachFieldPair(value, defaults,
                                      [&](const char* name, const auto& field, const auto& kept) {
                                          if (!json_fields::Same(field, kept))
                                              object[name] = Compact(field, kept, forms);
                                      });
        return object;
    } else if constexpr (std::is_array<T>::value) {
        Json array = Json::array();
        for (size_t i = 0; i < std::extent<T>::value; ++i)
            array.push_back(Compact(value[i], defaults[i], forms));
        return array;
    } else {
        return CompactList(value, forms);
    }
}

template <class T>
class JsonLinesOfRecords : public ::testing::Test {};
using Records = ArchivedRecordsIn<::testing::Types>;
TYPED_TEST_SUITE(JsonLinesOfRecords, Records);

// Written straight from the fields, a record has the text of its JSON tree.
TYPED_TEST(JsonLinesOfRecords, AreTheLinesOfTheirJsonTree) {
    TypeParam filled;
    Fill(filled);
    for (const TypeParam* record :
         {static_cast<const TypeParam*>(&filled), &json_lines::Fresh<TypeParam>()}) {
        for (int codePage : {936, 1250}) {
            const JsonForms forms{codePage};
            std::string text;
            AppendFieldsAsJsonLines(*record, json_lines::Fresh<TypeParam>(), forms, 0, 0, text);
            EXPECT_EQ(text + "\n",
                      JsonLinesText(Compact(*record, json_lines::Fresh<TypeParam>(), forms)));
        }
    }
}

TEST(JsonLines, RecordsOfLongTextsTextsOfTheirBytesAndEveryEscapeAreTheLinesOfTheirTree) {
    CabinetParamBoard board;
    board.m_strText1 = std::string(120, 'x');                  // too long for one line
    board.m_strText2 = "tab\t\"quote\" back\\ \x01 \x7F end";  // every escape
    board.m_strText3 = "\xBF\xED\x81";                         // no GBK: its bytes
    board.m_strText4 = std::string(60, '\xFF');                // bytes too long for one line
    board.m_ptOrigin.m_strX = "\xFF";                          // a point that holds bytes
    board.m_Texture.m_Ang = 1e300;
    board.m_arrDimCheck.resize(3);
    board.m_arrDimCheck[1].m_csLeft = std::string(95, 'W');  // a condition just too long for a line
    CabinetSelfDefParamUnit unit;
    unit.m_arrBoard = {board, CabinetParamBoard()};
    unit.m_DoorStyle.Color[0] = 123456789, unit.m_DoorStyle.Color[1] = -987654321;
    unit.m_arrTextPair = {{"a", std::string(99, 'p')}};
    unit.m_dValue1 = std::nan("");
    const JsonForms forms{936};
    std::string text;  // as the value of "k" in an object: two columns of indent, seven taken
    AppendFieldsAsJsonLines(unit, json_lines::Fresh<CabinetSelfDefParamUnit>(), forms, 2, 7, text);
    EXPECT_EQ("{\n  \"k\": " + text + "\n}\n",
              JsonLinesText(Json::object(
                  {{"k", Compact(unit, json_lines::Fresh<CabinetSelfDefParamUnit>(), forms)}})));
}

}  // namespace
