#include "text/json_lines.h"

#include <gtest/gtest.h>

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
    EXPECT_TRUE(DuplicateJsonKeys(R"({"a": {"x": 1}, "b": {"x": 1}})").empty());
}

TEST(JsonLines, MalformedTextsEndTheWalkWithoutReadingPastThem) {
    for (const char* text :
         {"", "{", "{\"a\"", "{\"a\": [1, ", "[\"unclosed", "{\"a\" 1}", "]]]"}) {
        EXPECT_GE(LineOfJsonPath(text, "a[3].b"), 1u) << text;
        DuplicateJsonKeys(text);
    }
}

}  // namespace
