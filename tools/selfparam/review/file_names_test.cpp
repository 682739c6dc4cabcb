#include "review/file_names.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(FileNames, EveryNameAFileSystemOrWindowsRefusesIsEscapedAndComesBack) {
    const struct {
        int codePage;
        std::string text;
        const char* name;
    } cases[] = {
        {936, "Base", "Base"},
        {936, "Base unit 600", "Base unit 600"},
        {936, "", "%"},
        {936, "%", "%25"},
        {936, "a/b\\c:d*e?f\"g<h>i|j", "a%2Fb%5Cc%3Ad%2Ae%3Ff%22g%3Ch%3Ei%7Cj"},
        {936, std::string("tab\there\nnul\0x", 14), "tab%09here%0Anul%00x"},
        {936, "\x7F", "%7F"},
        {936, "end.", "end%2E"},
        {936, "end. .", "end%2E%20%2E"},
        {936, "end ", "end%20"},
        {936, ".", "%2E"},
        {936, "..", "%2E%2E"},
        {936, ".git", "%2Egit"},
        {936, "a.b", "a.b"},
        {936, " lead", " lead"},
        {936, "CON", "%43ON"},
        {936, "con", "%63on"},
        {936, "Con.txt", "%43on.txt"},
        {936, "NUL ", "NUL%20"},  // "NUL%20" is no reserved name
        {936, "COM1", "%43OM1"},
        {936, "lpt9.x", "%6Cpt9.x"},
        {936, "COM0", "COM0"},
        {936, "CONSOLE", "CONSOLE"},
        {936, "conin$", "%63onin$"},
        {936, "\xBF\xED\xB6\xC8", "\xE5\xAE\xBD\xE5\xBA\xA6"},  // 宽度 as UTF-8
        {936, "\xB0\x5C", "\xE7\x99\xA8"},                      // a trail byte 0x5C is no backslash
        {936, "\xBF\xED\x81", "%BF%ED%81"},                     // no GBK: its bytes
        {936, "ok\xFF", "ok%FF"},
        {1250, "P\xF3\xB3ka g\xF3rna", "P\xC3\xB3\xC5\x82ka g\xC3\xB3rna"},  // Półka górna
        {1250, "\x81", "%81"},
    };
    std::set<std::string> names;
    for (const auto& c : cases) {
        const std::string name = FileNameOf(c.text, c.codePage);
        EXPECT_EQ(name, c.name) << c.text;
        std::string back;
        ASSERT_TRUE(TextOfFileName(name, c.codePage, back)) << name;
        EXPECT_EQ(back, c.text) << name;
        EXPECT_TRUE(names.insert(name).second) << "two texts give " << name;
    }
}

TEST(FileNames, WhatNoTextGivesIsNoName) {
    std::string text;
    for (const char* name : {"", "%4", "%G0", "50%", "%zz"})
        EXPECT_FALSE(TextOfFileName(name, 936, text)) << name;
    EXPECT_FALSE(TextOfFileName("\xFF\xFE", 936, text));  // no UTF-8
    EXPECT_TRUE(TextOfFileName("%2e", 936, text));        // lower-case hex reads too
    EXPECT_EQ(text, ".");
}

TEST(FileNames, FoldedNamesTellWhatACaseBlindFileSystemTakesForOneFile) {
    EXPECT_EQ(FoldedFileName("Base Unit"), "base unit");
    EXPECT_EQ(FoldedFileName("\xC4\x84"), "\xC4\x85");  // Ą as ą
    EXPECT_EQ(FoldedFileName("\xE5\xAE\xBD"), "\xE5\xAE\xBD");
    EXPECT_EQ(FoldedFileName("bad\xFF"), "bad\xFF");
}

}  // namespace
