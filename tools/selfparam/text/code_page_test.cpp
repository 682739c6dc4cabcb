// The code pages the tool takes, the one a command runs with, and texts of people
// put into a code page with the character it cannot hold named.
#include "text/code_page.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "frame/platform/text.h"
#include "text/tool_error.h"

namespace {

TEST(CodePage, TheToolTakesSingleAndDoubleByteCodePagesOnly) {
    for (int cp : {437, 850, 852, 866, 874, 1250, 1251, 1252, 1257, 1258, 932, 936, 949, 950})
        EXPECT_TRUE(IsToolCodePage(cp)) << cp;
    // Longer characters (UTF-8, GB18030) and Johab's other lead bytes would be cut
    // wrongly; 12345 is none at all.
    for (int cp : {65001, 54936, 1361, 1200, 12345, 0, -1}) EXPECT_FALSE(IsToolCodePage(cp)) << cp;
}

struct Choice {
    const char* given;
    const char* variable;  // null: unset
    int codePage;          // 0: a usage error
    const char* message;   // a part of it
};

TEST(CodePage, GivenThenTheVariableThen936) {
    const Choice cases[] = {
        {"", nullptr, 936, ""},
        {"", "", 936, ""},
        {"", "1250", 1250, ""},
        {"1252", "1250", 1252, ""},
        {"1252", "x", 1252, ""},  // the variable is not read when the option is given
        {"65001", nullptr, 0, "--code-page 65001: not a code page the tool takes (single-byte 437"},
        {"12a", nullptr, 0, "--code-page 12a: not a code page"},
        {" 936", nullptr, 0, "--code-page  936: not a code page"},
        {"", "utf8", 0, "SELFPARAM_CODE_PAGE=utf8: not a code page the tool takes"},
        {"", "1361", 0, "SELFPARAM_CODE_PAGE=1361: not a code page"},
    };
    const char* before = getenv("SELFPARAM_CODE_PAGE");
    const std::string kept = before ? before : "";
    for (const Choice& c : cases) {
        if (c.variable)
            setenv("SELFPARAM_CODE_PAGE", c.variable, 1);
        else
            unsetenv("SELFPARAM_CODE_PAGE");
        if (c.codePage) {
            EXPECT_EQ(ChooseCodePage(c.given), c.codePage)
                << c.given << " " << (c.variable ? c.variable : "-");
            continue;
        }
        try {
            ChooseCodePage(c.given);
            ADD_FAILURE() << c.given;
        } catch (const ToolError& e) {
            EXPECT_EQ(e.Status(), kExitUsage);
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    if (before)
        setenv("SELFPARAM_CODE_PAGE", kept.c_str(), 1);
    else
        unsetenv("SELFPARAM_CODE_PAGE");
}

TEST(CodePage, ACharacterTheCodePageCannotHoldIsNamed) {
    EXPECT_EQ(CharacterNotIn("P\xC3\xB3\xC5\x82ka", 936),
              "'\xC5\x82' (U+0142)");  // Półka: GBK has ó, not ł
    EXPECT_EQ(CharacterNotIn("P\xC3\xB3\xC5\x82ka", 1250), "");
    EXPECT_EQ(CharacterNotIn("ge\xC3\xB6lt", 1250), "");  // ö is in both
    EXPECT_EQ(CharacterNotIn("\xE5\xAE\xBD", 1252), "'\xE5\xAE\xBD' (U+5BBD)");
    EXPECT_EQ(CharacterNotIn("\xF0\x9F\x98\x80", 936), "'\xF0\x9F\x98\x80' (U+1F600)");
    EXPECT_EQ(CharacterNotIn("\xFF\xFE", 936), "");  // no UTF-8

    const int active = GetActiveCodePage();
    SetActiveCodePage(1250);
    EXPECT_EQ(ToCodePage("P\xC3\xB3\xC5\x82ka", "NAME"), "P\xF3\xB3ka");
    EXPECT_EQ(ToCodePage("\xFF\xFE", "NAME"), "\xFF\xFE");
    try {
        ToCodePage("Wall \xE5\xAE\xBD", "NAME 'Wall \xE5\xAE\xBD'");
        ADD_FAILURE();
    } catch (const ToolError& e) {
        EXPECT_EQ(e.Status(), kExitUsage);
        EXPECT_NE(std::string(e.what()).find(
                      "NAME 'Wall \xE5\xAE\xBD': '\xE5\xAE\xBD' (U+5BBD) has no form in code "
                      "page 1250"),
                  std::string::npos)
            << e.what();
    }
    SetActiveCodePage(active);
}

}  // namespace
