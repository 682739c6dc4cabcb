// A library folder written and read by a few threads at once: the same files as one
// thread writes, the same library read back, and a folder's mistakes in the order of
// its files whichever thread met them.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "frame/platform/text.h"
#include "review/library_folder.h"
#include "support/sample_unit.h"
#include "support/temp_folder.h"
#include "support/tool_units.h"
#include "text/tool_error.h"

namespace {

CabinetSelfDefParamUnitLib GeneratedLibrary(int units) {
    CabinetSelfDefParamUnitLib library;
    for (int i = 0; i < units; ++i) {
        CabinetSelfDefParamUnit unit = ToolBaseUnit();
        unit.m_strFolder = "Folder " + std::to_string(i % 5);
        unit.m_strName = "Unit " + std::to_string(i);
        unit.m_arrParam[0].m_dValue = 300 + i * 0.1;
        library.m_arrParamUnit.push_back(unit);
    }
    return library;
}

std::vector<FolderText> TextsOf(CabinetSelfDefParamUnitLib library) {
    std::vector<std::string> warnings;
    return LibraryFolderTexts(library, 936, warnings);
}

void Replace(const std::string& file, const std::string& from, const std::string& to) {
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << file;
    text.replace(at, from.size(), to);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

TEST(LibraryFolderThreads, WriteAndReadGiveWhatOneThreadGives) {
    SetActiveCodePage(936);
    const CabinetSelfDefParamUnitLib library = GeneratedLibrary(300);
    const std::vector<FolderText> texts = TextsOf(library);
    ASSERT_EQ(texts.size(), 301u);

    TempFolder folder;
    const FolderWritten written = WriteLibraryFolder(folder.path, texts);
    EXPECT_EQ(written.written, 301u);
    const LibraryFolder read = ReadLibraryFolder(folder.path);
    ASSERT_EQ(read.library.m_arrParamUnit.size(), 300u);
    for (size_t i = 0; i < read.fileOfUnit.size(); ++i)
        EXPECT_EQ(read.fileOfUnit[i], texts[i].path);
    const std::vector<FolderText> again = TextsOf(read.library);
    ASSERT_EQ(again.size(), texts.size());
    for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(again[i].text, texts[i].text) << i;
    EXPECT_EQ(WriteLibraryFolder(folder.path, again).unchanged, 301u);

    // Files far apart that are no JSON are named in the order of their paths.
    std::vector<std::string> planted;
    for (size_t i : {250u, 7u, 121u, 299u, 0u}) {
        planted.push_back(texts[i].path);
        Replace(folder.File(texts[i].path), "\"Unit", "\"\tUnit");  // no JSON: a raw tab
    }
    std::sort(planted.begin(), planted.end());
    try {
        ReadLibraryFolder(folder.path);
        ADD_FAILURE() << "a folder with mistakes was read";
    } catch (const ToolError& e) {
        const std::string message = e.what();
        size_t after = 0;
        for (const std::string& path : planted) {
            const size_t at = message.find(path + ":");
            EXPECT_TRUE(at != std::string::npos && at >= after) << path << " in\n" << message;
            after = at == std::string::npos ? after : at;
        }
    }
}

}  // namespace
