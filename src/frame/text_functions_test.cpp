#include "frame/text_functions.h"

#include <gtest/gtest.h>

namespace {

using List = std::vector<std::string>;

TEST(TextFunctions, TrimAndVoid) {
    std::string t = " \t\r\n\v\fa b\f\v\n\r\t ";
    kit_StrTrimSpace(t);
    EXPECT_EQ(t, "a b");
    std::string blanks = " \t ";
    kit_StrTrimSpace(blanks);
    EXPECT_EQ(blanks, "");
    EXPECT_EQ(kit_IsVoidStr(" \t\t "), 1);
    EXPECT_EQ(kit_IsVoidStr(""), 1);
    EXPECT_EQ(kit_IsVoidStr(nullptr), 1);
    EXPECT_EQ(kit_IsVoidStr("0"), 0);
}

TEST(TextFunctions, StringSepreateCutsAtRunsOfDelimiters) {
    struct Case { const char* text; List expected; };
    const Case cases[] = {
        {"a+b*(c)", {"a", "b", "c"}},
        {"++a--b++", {"a", "b"}},
        {"a+ +b", {"a", "", "b"}},  // a token of blanks becomes an empty entry
        {" x , y ", {"x", "y"}},
        {"", {}},
        {"+-*", {}},
    };
    for (const Case& c : cases) {
        List out = {"stale"};
        kit_StringSepreate(c.text, "+-*()/%,", out);
        EXPECT_EQ(out, c.expected) << c.text;
    }
}

TEST(TextFunctions, StringDivideKeepsEmptyPiecesButTheLast) {
    struct Case { const char* text; List expected; };
    const Case cases[] = {
        {"a,,b", {"a", "", "b"}}, {"a,b,", {"a", "b"}}, {",a", {"", "a"}}, {",", {""}},
        {"", {}}, {" a , b ", {"a", "b"}}, {"a, ", {"a"}}, {",,", {"", ""}},
    };
    for (const Case& c : cases) {
        List out = {"stale"};
        kit_StringDivide(c.text, ',', out);
        EXPECT_EQ(out, c.expected) << c.text;
    }
}

TEST(TextFunctions, StringDivideOfAMegabyteOfDelimiters) {
    List out;
    kit_StringDivide(std::string(1 << 20, ',').c_str(), ',', out);
    EXPECT_EQ(out.size(), size_t{1} << 20);
}

TEST(TextFunctions, StringDivideNeverCutsADoubleByteCharacter) {
    // 0x81 0x5C is one GBK character whose trail byte is the backslash.
    List out;
    kit_StringDivide("a\\\x81\\x\\b", '\\', out);
    EXPECT_EQ(out, (List{"a", "\x81\\x", "b"}));
}

}  // namespace
