#include "review/library_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "frame/platform/archive.h"
#include "frame/platform/text.h"
#include "support/filled_records.h"
#include "support/sample_unit.h"
#include "support/temp_folder.h"
#include "text/tool_error.h"

namespace {

const char kGbkWidth[] = "\xBF\xED\xB6\xC8";         // 宽度 in code page 936
const char kPolishShelf[] = "P\xF3\xB3ka g\xF3rna";  // Półka górna in code page 1250

std::string LibraryBytes(CabinetSelfDefParamUnitLib lib) {
    CMemFile file;
    {
        CArchive ar(file, CArchive::store);
        lib.Serialize(ar);
        ar.Flush();
    }
    const std::vector<uint8_t> bytes = file.TakeBytes();
    return std::string(bytes.begin(), bytes.end());
}

CabinetSelfDefParamUnit Named(const std::string& folder, const std::string& name) {
    CabinetSelfDefParamUnit unit = SampleBaseUnit();
    unit.m_strFolder = folder;
    unit.m_strName = name;
    return unit;
}

CabinetSelfDefParamUnitLib LibraryOf(std::vector<CabinetSelfDefParamUnit> units) {
    CabinetSelfDefParamUnitLib lib;
    lib.m_arrParamUnit = std::move(units);
    return lib;
}

// Exports lib into folder in the code page, made the active one.
void Export(CabinetSelfDefParamUnitLib lib, const std::string& folder, int codePage = 936) {
    SetActiveCodePage(codePage);
    std::vector<std::string> warnings;
    WriteLibraryFolder(folder, LibraryFolderTexts(lib, codePage, warnings));
}

class LibraryFolderTest : public ::testing::Test {
protected:
    void TearDown() override { SetActiveCodePage(936); }
    TempFolder temp;
};

TEST_F(LibraryFolderTest, EachUnitHasTheFileItsNamesGiveAndCaseOnlyDifferencesShareOne) {
    SetActiveCodePage(936);
    const CabinetSelfDefParamUnitLib lib = LibraryOf({
        Named("Base", "Base"),
        Named("Wall", "CON"),
        Named("base", "Corner/left"),  // the folder as the first unit spells it
        Named("Base", "BASE"),         // the library takes it for Base
        Named("Base", "Base"),         // a second unit of the same name
        Named(kGbkWidth, kGbkWidth),
        Named("library.json", "x."),
        Named("", ""),
        Named("\x81", "ok"),
    });
    const FolderLayout layout = LayoutOf(lib, 936);
    std::vector<std::string> paths;
    for (const UnitFile& file : layout.files) paths.push_back(file.path);
    EXPECT_EQ(paths, (std::vector<std::string>{
                         "Base/Base.json", "Wall/%43ON.json", "Base/Corner%2Fleft.json",
                         "\xE5\xAE\xBD\xE5\xBA\xA6/\xE5\xAE\xBD\xE5\xBA\xA6.json",
                         "%6Cibrary.json/x%2E.json", "%/%.json", "%81/ok.json"}));
    EXPECT_EQ(layout.files[0].units, (std::vector<size_t>{0, 3, 4}));
    EXPECT_EQ(layout.fileOfUnit, (std::vector<size_t>{0, 1, 2, 0, 0, 3, 4, 5, 6}));
    EXPECT_TRUE(CaseBlindCollisions(layout).empty());

    SetActiveCodePage(1250);
    const FolderLayout polish =
        LayoutOf(LibraryOf({Named("Szafki", "\xA5"), Named("Szafki", "\xB9")}), 1250);
    ASSERT_EQ(polish.files.size(), 2u);  // Ą and ą are two names to the library
    const std::vector<std::string> warnings = CaseBlindCollisions(polish);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Szafki/\xC4\x84.json and Szafki/\xC4\x85.json"), std::string::npos)
        << warnings[0];
}

// The folder's files are the contract: golden text of library.json and of a
// file of two units whose names differ in case alone.
TEST_F(LibraryFolderTest, TheFilesAreGoldenText) {
    CabinetSelfDefParamUnit small, other;
    small.m_strFolder = "Wall", small.m_strName = "Shelf", small.m_arrParam.resize(1);
    small.m_arrParam[0].m_strName = "W", small.m_arrParam[0].m_dValue = 0.1;
    other = small;
    other.m_strName = "SHELF";
    CabinetSelfDefParamUnitLib lib = LibraryOf({small, other});
    lib.m_arrText = {"t"};
    std::vector<std::string> warnings;
    const std::vector<FolderText> texts = LibraryFolderTexts(lib, 936, warnings);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1].path, "library.json");
    EXPECT_EQ(texts[1].text,
              "{\n"
              "  \"library\": \"SelfParamUnit.lib\",\n"
              "  \"version\": 1,\n"
              "  \"codePage\": 936,\n"
              "  \"fields\": {\n"
              "    \"m_arrText\": [\n"
              "      \"t\"\n"
              "    ]\n"
              "  },\n"
              "  \"units\": [\n"
              "    \"Wall/Shelf.json\",\n"
              "    \"Wall/Shelf.json\"\n"
              "  ]\n"
              "}\n");
    EXPECT_EQ(texts[0].path, "Wall/Shelf.json");
    // The fields a new unit holds are left out.
    EXPECT_EQ(texts[0].text,
              "{\n"
              "  \"class\": \"CabinetSelfDefParamUnit\",\n"
              "  \"codePage\": 936,\n"
              "  \"units\": [\n"
              "    {\n"
              "      \"m_strFolder\": \"Wall\",\n"
              "      \"m_strName\": \"Shelf\",\n"
              "      \"m_arrParam\": [\n"
              "        {\"m_strName\": \"W\", \"m_dValue\": 0.1}\n"
              "      ]\n"
              "    },\n"
              "    {\n"
              "      \"m_strFolder\": \"Wall\",\n"
              "      \"m_strName\": \"SHELF\",\n"
              "      \"m_arrParam\": [\n"
              "        {\"m_strName\": \"W\", \"m_dValue\": 0.1}\n"
              "      ]\n"
              "    }\n"
              "  ]\n"
              "}\n");
    small.m_arrParam[0].m_dValue = 100;  // a new parameter's: nothing of the unit but its names
    small.m_strFolder = "Cabinet";
    lib = LibraryOf({small});
    EXPECT_EQ(LibraryFolderTexts(lib, 936, warnings)[0].text,
              "{\n"
              "  \"class\": \"CabinetSelfDefParamUnit\",\n"
              "  \"codePage\": 936,\n"
              "  \"fields\": {\n"
              "    \"m_strName\": \"Shelf\",\n"
              "    \"m_arrParam\": [\n"
              "      {\"m_strName\": \"W\"}\n"
              "    ]\n"
              "  }\n"
              "}\n");
}

// import(export(L)) gives L's bytes, whatever the names, in both code pages.
TEST_F(LibraryFolderTest, ReadingTheFolderGivesTheLibraryBack) {
    CabinetSelfDefParamUnitLib filled;
    Fill(filled);
    filled.m_arrParamUnit[0].m_strName = "first";
    const struct {
        const char* what;
        CabinetSelfDefParamUnitLib lib;
        int codePage;
    } cases[] = {
        {"filled records", filled, 936},
        {"names of every kind",
         LibraryOf({Named("Base", "Base"), Named("Base", "BASE"), Named("b/c", "CON."),
                    Named("Base", "Base"), Named(kGbkWidth, std::string(kGbkWidth) + "\x81"),
                    Named("", ""), Named("library.json", ".hidden")}),
         936},
        {"Polish names",
         LibraryOf(
             {Named("Szafki", kPolishShelf), Named("Szafki", "\xA5"), Named("Szafki", "\xB9")}),
         1250},
        {"no units", LibraryOf({}), 936},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        Export(c.lib, folder.path, c.codePage);
        SetActiveCodePage(936);
        const LibraryFolder read = ReadLibraryFolder(folder.path);
        EXPECT_EQ(read.codePage, c.codePage) << c.what;
        EXPECT_EQ(GetActiveCodePage(), c.codePage) << c.what;
        EXPECT_EQ(LibraryBytes(read.library), LibraryBytes(c.lib)) << c.what;
        EXPECT_EQ(read.fileOfUnit.size(), c.lib.m_arrParamUnit.size()) << c.what;
    }
}

// A folder edited by hand: each mistake named with its file, line and field, and
// all of them at once.
TEST_F(LibraryFolderTest, EveryMistakeOfAHandEditedFolderIsNamedWithItsLine) {
    const CabinetSelfDefParamUnitLib lib =
        LibraryOf({Named("Base", "Base"), Named("Wall", "Wall")});
    struct Edit {
        const char* file;
        const char* find;
        const char* put;
    };
    const struct {
        const char* what;
        std::vector<Edit> edits;
        std::vector<std::string> mistakes;
    } cases[] = {
        {"no JSON",
         {{"Base/Base.json", "\"m_nCode\": 1,", "\"m_nCode\": 1,,"}},
         {"Base/Base.json:15: not JSON: syntax error while parsing object key"}},
        {"a wrong type and an unknown field in one file",
         {{"Base/Base.json", "\"m_nCode\": 1,", "\"m_nCode\": \"one\","},
          {"Base/Base.json", "\"m_strText1\": \"Left side\"", "\"m_strTxt1\": \"Left side\""}},
         {"Base/Base.json:15: fields.m_arrBoard[0].m_nCode: expected an integer",
          "Base/Base.json:16: fields.m_arrBoard[0].m_strTxt1: no such field"}},
        {"a key given twice",
         {{"Wall/Wall.json", "\"m_strFolder\": \"Wall\",",
           "\"m_strFolder\": \"Wall\", \"m_strFolder\": \"Wall\","}},
         {"Wall/Wall.json:5: fields.m_strFolder: given twice"}},
        {"a text no code page holds",
         {{"Wall/Wall.json", "\"m_strText1\": \"Left side\"", "\"m_strText1\": \"\xC5\x81\""}},
         {"Wall/Wall.json:16: fields.m_arrBoard[0].m_strText1: '\xC5\x81' (U+0141) has no form in "
          "code page 936"}},
        {"another class and code page",
         {{"Wall/Wall.json", "\"CabinetSelfDefParamUnit\"", "\"CabinetParamBoard\""},
          {"Wall/Wall.json", "\"codePage\": 936", "\"codePage\": 1250"}},
         {"Wall/Wall.json:2: class: expected \"CabinetSelfDefParamUnit\"",
          "Wall/Wall.json:3: codePage: the texts are in code page 1250, the library's in 936"}},
        {"a unit in another unit's file",
         {{"Wall/Wall.json", "\"m_strName\": \"Wall\"", "\"m_strName\": \"Wall 2\""}},
         {"Wall/Wall.json:6: fields.m_strName: the unit 'Wall 2' of folder 'Wall' belongs in "
          "Wall/Wall 2.json"}},
        {"a unit in the file of a name that differs in case",
         {{"library.json", "\"Wall/Wall.json\"", "\"Wall/wall.json\""}},
         {"library.json:10: units[1]: no file Wall/wall.json in the folder",
          "Wall/Wall.json:1: not listed in library.json"}},
        {"a file listed twice that holds one unit",
         {{"library.json", "\"Wall/Wall.json\"", "\"Base/Base.json\""}},
         {"library.json:9: units[0]: lists Base/Base.json 2 times, and it holds 1 unit",
          "Wall/Wall.json:1: not listed in library.json"}},
        {"a path out of the folder",
         {{"library.json", "\"Wall/Wall.json\"", "\"../Wall.json\""}},
         {"library.json:10: units[1]: expected the path of a unit file, \"FOLDER/NAME.json\"",
          "Wall/Wall.json:1: not listed in library.json"}},
        {"the library's fields",
         {{"library.json", "\"version\": 1", "\"version\": 2"},
          {"library.json", "\"m_arrText\": []", "\"m_arrText\": [], \"m_arrParamUnit\": []"}},
         {"library.json:3: version: expected 1",
          "library.json:6: fields.m_arrParamUnit: the units are files of their own"}},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        Export(lib, folder.path);
        for (const Edit& edit : c.edits) {
            const std::string path = folder.File(edit.file);
            std::string text = Contents(path);
            const size_t at = text.find(edit.find);
            ASSERT_NE(at, std::string::npos) << c.what << ": " << edit.find;
            text.replace(at, std::strlen(edit.find), edit.put);
            std::ofstream(path, std::ios::binary) << text;
        }
        try {
            ReadLibraryFolder(folder.path);
            ADD_FAILURE() << c.what << ": read";
        } catch (const ToolError& e) {
            const std::string message = e.what();
            EXPECT_EQ(e.Status(), 1);
            EXPECT_EQ(
                message.find(folder.path + ": " + std::to_string(c.mistakes.size()) + " mistake"),
                0u)
                << c.what << "\n"
                << message;
            for (const std::string& mistake : c.mistakes)
                EXPECT_NE(message.find("\n  " + mistake), std::string::npos) << c.what << "\n"
                                                                             << message;
        }
    }
}

TEST_F(LibraryFolderTest, AFileOrFolderThatIsALinkIsNoUnitFile) {
    Export(LibraryOf({Named("Base", "Base")}), temp.path);
    TempFolder elsewhere;
    ASSERT_EQ(symlink(elsewhere.path.c_str(), temp.File("Linked").c_str()), 0);
    ASSERT_EQ(symlink("/etc/hostname", temp.File("Base/Other.json").c_str()), 0);
    try {
        ReadLibraryFolder(temp.path);
        ADD_FAILURE() << "read";
    } catch (const ToolError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("\n  Linked:1: a symbolic link to a folder"), std::string::npos)
            << message;
        EXPECT_NE(message.find("\n  Base/Other.json:1: no plain file"), std::string::npos)
            << message;
    }
    EXPECT_THROW(WriteLibraryFolder(temp.path, {{"Linked/X.json", "{}"}}), ToolError);
    EXPECT_TRUE(FilesUnder(elsewhere.path).empty());
}

TEST_F(LibraryFolderTest, ExportingAgainWritesWhatChangedAndRemovesWhatIsGone) {
    CabinetSelfDefParamUnitLib lib =
        LibraryOf({Named("Base", "Base"), Named("Wall", "Wall"), Named("Tall", "Tall")});
    std::vector<std::string> warnings;
    FolderWritten written = WriteLibraryFolder(temp.path, LibraryFolderTexts(lib, 936, warnings));
    EXPECT_EQ(written.written, 4u);
    std::ofstream(temp.File("README.md")) << "kept";
    std::ofstream(temp.File("Wall/notes.txt")) << "kept";
    lib.m_arrParamUnit[0].m_strInfo1 = "changed";
    lib.m_arrParamUnit.erase(lib.m_arrParamUnit.begin() + 1, lib.m_arrParamUnit.end());
    written = WriteLibraryFolder(temp.path, LibraryFolderTexts(lib, 936, warnings));
    EXPECT_EQ(written.written, 2u);  // Base/Base.json and library.json
    EXPECT_EQ(written.unchanged, 0u);
    EXPECT_EQ(written.removed, 2u);
    EXPECT_EQ(FilesUnder(temp.path), (std::vector<std::string>{"Base/Base.json", "README.md",
                                                               "Wall/notes.txt", "library.json"}));
    written = WriteLibraryFolder(temp.path, LibraryFolderTexts(lib, 936, warnings));
    EXPECT_EQ(written.written, 0u);
    EXPECT_EQ(written.unchanged, 2u);

    // A folder of other files is no export's.
    TempFolder other;
    std::ofstream(other.File("thesis.tex")) << "mine";
    EXPECT_THROW(WriteLibraryFolder(other.path, LibraryFolderTexts(lib, 936, warnings)), ToolError);
    EXPECT_EQ(FilesUnder(other.path), std::vector<std::string>{"thesis.tex"});
}

TEST_F(LibraryFolderTest, AUnitDocumentReadsAsDumpWritesIt) {
    Export(LibraryOf({Named("Base", "Base"), Named("Base", "base")}), temp.path);
    EXPECT_THROW(ReadUnitDocument(temp.File("Base/Base.json"), 936), ToolError);  // two units
    Export(LibraryOf({Named("Base", "Base")}), temp.path);
    const CabinetSelfDefParamUnit unit = ReadUnitDocument(temp.File("Base/Base.json"), 936);
    EXPECT_EQ(unit.m_strName, "Base");
    EXPECT_EQ(unit.m_arrBoard.size(), 5u);
    EXPECT_THROW(ReadUnitDocument(temp.File("Base/Base.json"), 1250),
                 ToolError);  // another code page
}

}  // namespace
