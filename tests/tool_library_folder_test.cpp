// The selfparam tool's lib export, import, diff, add and remove, run as a user runs
// them over data folders the tests make through the module: round trips byte for
// byte, the diff's marks and exit status, single-unit changes of every store.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <thread>

#include "frame/platform/text.h"
#include "support/tool_units.h"
#include "text/json_fields.h"

namespace {

const char kGbkWidth[] = "\xBF\xED\xB6\xC8";           // 宽度 in code page 936
const char kUtf8Width[] = "\xE5\xAE\xBD\xE5\xBA\xA6";  // the same in UTF-8
const char kPolishShelf[] = "P\xF3\xB3ka g\xF3rna";    // Półka górna in code page 1250
const char kUtf8PolishShelf[] = "P\xC3\xB3\xC5\x82ka g\xC3\xB3rna";

std::string DemoSources() {
    return std::string(SELFPARAM_SOURCES) + "/../examples/kitdat/SelfParamUnit.lib.json";
}

CabinetSelfDefParamUnit UnitIn(const std::string& folder, const std::string& name) {
    CabinetSelfDefParamUnit unit = ToolBaseUnit();
    unit.m_strFolder = folder;
    unit.m_strName = name;
    return unit;
}

// The files below a folder with their bytes.
std::vector<std::pair<std::string, std::string>> FolderContents(const std::string& folder) {
    std::vector<std::pair<std::string, std::string>> files;
    for (const std::string& file : FilesUnder(folder))
        files.push_back({file, Contents(folder + "/" + file)});
    return files;
}

class ToolLibraryFolder : public ToolUnitLibraryTest {
protected:
    // The tool on another data folder than the fixture's.
    static ToolRun In(const TempFolder& kitdat, std::vector<std::string> args) {
        args.push_back("--kitdat");
        args.push_back(kitdat.path);
        return RunTool(args);
    }
    // Exports the fixture's library into out and imports it into a fresh data folder,
    // whose library file's bytes it gives; both steps must succeed.
    std::string RoundTrip(const std::string& out, const std::vector<std::string>& exportArgs = {}) {
        std::vector<std::string> args = {"lib", "export", "-o", out};
        args.insert(args.end(), exportArgs.begin(), exportArgs.end());
        const ToolRun exported = Tool(args);
        EXPECT_EQ(exported.status, 0) << exported.err;
        TempFolder kitdat;
        const ToolRun imported = In(kitdat, {"lib", "import", out});
        EXPECT_EQ(imported.status, 0) << imported.err;
        return Contents(kitdat.File("SelfParamUnit.lib"));
    }
    TempFolder exports;
};

TEST_F(ToolLibraryFolder, TheDemoLibraryComesBackByteForByteAndExportsToTheSameFiles) {
    const ToolRun packed = RunTool({"pack", DemoSources(), "-o", LibPath()});
    ASSERT_EQ(packed.status, 0) << packed.err;
    EXPECT_EQ(packed.err, "");
    const std::string out = exports.File("demo");
    EXPECT_EQ(RoundTrip(out), Contents(LibPath()));
    EXPECT_EQ(FilesUnder(out),
              (std::vector<std::string>{"Base/Base.json", "Base/Corner.json", "Base/Drawers.json",
                                        "Wall/Wall.json", "library.json"}));
    // The imported library exports to the same files, untouched.
    TempFolder kitdat;
    ASSERT_EQ(In(kitdat, {"lib", "import", out}).status, 0);
    const auto before = FolderContents(out);
    const ToolRun again = In(kitdat, {"lib", "export", "-o", out});
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_NE(again.out.find("0 files written, 5 unchanged, 0 removed"), std::string::npos)
        << again.out;
    EXPECT_EQ(FolderContents(out), before);
    EXPECT_EQ(In(kitdat, {"lib", "check"}).status, 0);
}

TEST_F(ToolLibraryFolder, AGeneratedLibraryOf5000UnitsComesBackByteForByte) {
    std::vector<CabinetSelfDefParamUnit> units;
    for (int i = 0; i < 5000; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, i % 97 == 0 ? "unit %05d" : "Unit %05d",
                      i / 2);  // some differ in case
        CabinetSelfDefParamUnit unit = UnitNamed(name, std::to_string(i));
        unit.m_strFolder = "Folder " + std::to_string(i % 7);
        unit.m_arrBoard.push_back(
            SampleBoard(i, "Board", "W-2*T", "D", "T", i % 4, ParamPoint("T", "0", "0")));
        unit.m_arrParam[0].m_dValue = 300 + i * 0.1;
        units.push_back(unit);
    }
    MakeLibraryFile(units);
    const std::string out = exports.File("generated");
    EXPECT_EQ(RoundTrip(out), Contents(LibPath()));
    EXPECT_EQ(FilesUnder(out).size(), 2500u + 1);  // each name once, whatever its case
}

TEST_F(ToolLibraryFolder, ChineseAndPolishNamesComeBackUnderTheirCodePages) {
    MakeLibraryFile({UnitIn(kGbkWidth, std::string("Wall ") + kGbkWidth), UnitIn("Base", "Base")});
    std::string out = exports.File("gbk");
    EXPECT_EQ(RoundTrip(out), Contents(LibPath()));
    EXPECT_NE(Contents(out + "/" + kUtf8Width + "/Wall " + kUtf8Width + ".json")
                  .find(std::string("\"m_strName\": \"Wall ") + kUtf8Width + "\""),
              std::string::npos);

    SetActiveCodePage(1250);
    MakeLibraryFile(
        {UnitIn("Szafki", kPolishShelf), UnitIn("Szafki", "\xA5"), UnitIn("Szafki", "\xB9")});
    SetActiveCodePage(936);
    out = exports.File("polish");
    EXPECT_EQ(RoundTrip(out, {"--code-page", "1250"}), Contents(LibPath()));
    EXPECT_EQ(
        FilesUnder(out),
        (std::vector<std::string>{std::string("Szafki/") + kUtf8PolishShelf + ".json",
                                  "Szafki/\xC4\x84.json", "Szafki/\xC4\x85.json", "library.json"}));
    EXPECT_NE(Contents(out + "/library.json").find("\"codePage\": 1250"), std::string::npos);
    // Without the code page, the Polish bytes are no GBK: they keep their bytes.
    const ToolRun gbk = Tool({"lib", "export", "-o", exports.File("as-gbk")});
    ASSERT_EQ(gbk.status, 0) << gbk.err;
    EXPECT_NE(
        Contents(exports.File("as-gbk/Szafki/%A5.json")).find("\"m_strName\": {\"bytes\": \"a5\"}"),
        std::string::npos);
}

TEST_F(ToolLibraryFolder, ImportIntoADatabaseGivesTheRowsOfTheLibrary) {
    const std::vector<CabinetSelfDefParamUnit> units = {
        UnitIn("Base", "Base"), UnitIn(kGbkWidth, kGbkWidth), UnitIn("Wall", "Wall")};
    MakeLibraryFile(units);
    const std::string out = exports.File("lib");
    ASSERT_EQ(Tool({"lib", "export", "-o", out}).status, 0);
    MakeDatabase();
    const ToolRun imported = Tool({"lib", "import", out});
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_NE(imported.out.find("3 units from " + out + " into " + MdbPath()), std::string::npos)
        << imported.out;
    std::vector<UnitRow> expected;
    for (const CabinetSelfDefParamUnit& unit : units)
        expected.push_back({unit.m_strName, unit.m_strFolder, UnitBytes(unit)});
    EXPECT_EQ(Rows(), expected);

    // A store that holds units is replaced only when asked.
    const ToolRun again = Tool({"lib", "import", out});
    EXPECT_EQ(again.status, 1);
    EXPECT_NE(again.err.find(MdbPath() + " holds 3 units already; --replace replaces them"),
              std::string::npos)
        << again.err;
    EXPECT_EQ(Tool({"lib", "import", out, "--replace"}).status, 0);
    EXPECT_EQ(Rows(), expected);
}

TEST_F(ToolLibraryFolder, AFolderWithMistakesWritesNothing) {
    MakeLibraryFile({UnitIn("Base", "Base")});
    const std::string out = exports.File("lib");
    ASSERT_EQ(Tool({"lib", "export", "-o", out}).status, 0);
    std::string text = Contents(out + "/Base/Base.json");
    text.replace(text.find("\"m_nCode\": 1"), 12, "\"m_nCode\": 1.5");
    std::ofstream(out + "/Base/Base.json", std::ios::binary) << text;
    const std::string before = Contents(LibPath());
    const ToolRun run = Tool({"lib", "import", out, "--replace"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("selfparam lib import: " + out + ": 1 mistake\n  Base/Base.json:"),
              std::string::npos)
        << run.err;
    EXPECT_NE(
        run.err.find(": fields.m_arrBoard[0].m_nCode: expected an integer\n(nothing was written)"),
        std::string::npos)
        << run.err;
    EXPECT_EQ(Contents(LibPath()), before);
    EXPECT_EQ(Tool({"lib", "import", exports.File("nowhere")}).status, 1);
}

TEST_F(ToolLibraryFolder, DiffNamesEveryChangeWithWhatTheRecordsEqualityMakesOfIt) {
    CabinetSelfDefParamUnit base = UnitIn("Base", "Base"), wall = UnitIn("Wall", "Wall"),
                            tall = UnitIn("Tall", "Tall"), side = UnitIn("Base", "Side");
    tall.m_strInfo1 = "tall";
    MakeLibraryFile({base, wall, tall, side});
    const std::string out = exports.File("a");
    ASSERT_EQ(Tool({"lib", "export", "-o", out}).status, 0);
    ToolRun same = RunTool({"lib", "diff", LibPath(), out});
    EXPECT_EQ(same.status, 0) << same.err;
    EXPECT_EQ(same.out, "");

    // Case alone changes in a formula the board compares without case.
    CabinetSelfDefParamUnit lower = base;
    lower.m_arrBoard[2].m_strDim1 = "w-2*t";
    TempFolder other;
    SetKitDataFolder(other.path);
    MakeLibraryFile({lower, wall, tall, side});
    const std::string otherLib = other.File("SelfParamUnit.lib");
    ToolRun run = RunTool({"lib", "diff", out, otherLib});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "--- " + out + "\n+++ " + otherLib +
                           "\nchanged Base/Base\n"
                           "  m_arrBoard[2].m_strDim1: \"W-2*T\" -> \"w-2*t\"  equal under "
                           "CabinetParamBoard::operator== (letter case)\n"
                           "0 units added, 0 removed, 0 renamed, 1 changed (1 field); the records' "
                           "equality sees none of the differences\n");
    EXPECT_EQ(RunTool({"lib", "diff", out, otherLib, "--by-records"}).status, 0);

    // A unit removed, one added, one renamed, a field seen.
    CabinetSelfDefParamUnit renamed = tall, added = UnitIn("Wall", "Corner");
    added.m_strInfo1 = "new";
    renamed.m_strName = "Tall 2";
    CabinetSelfDefParamUnit seen = base;
    seen.m_arrBoard[0].m_nCode = 40;
    MakeLibraryFile({side, seen, renamed, added});
    run = RunTool({"lib", "diff", out, otherLib, "--by-records"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(
        run.out.find("\nremoved Wall/Wall\nadded Wall/Corner\nrenamed Tall/Tall -> Tall/Tall "
                     "2\nchanged Base/Base\n"
                     "  m_arrBoard[0].m_nCode: 1 -> 40  seen by CabinetParamBoard::operator==\n"),
        std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("\nthe units stand in another order\n"), std::string::npos) << run.out;
    run = RunTool({"lib", "diff", out, otherLib, "--json"});
    EXPECT_EQ(run.status, 1);
    const Json doc = Json::parse(run.out);
    EXPECT_EQ(doc["removed"], Json::parse(R"([{"folder": "Wall", "name": "Wall"}])"));
    EXPECT_EQ(doc["renamed"][0]["to"]["name"], "Tall 2");
    EXPECT_EQ(doc["changed"][0]["differences"][0],
              Json::parse(R"({"path": "m_arrBoard[0].m_nCode", "a": 1, "b": 40, "mark": "seen",
                              "by": "CabinetParamBoard::operator==", "why": ""})"));
    EXPECT_EQ(doc["seenByRecords"], true);

    // Trouble is 2, as diff's.
    run = RunTool({"lib", "diff", out, exports.File("nowhere")});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("selfparam lib diff: "), std::string::npos);
    EXPECT_EQ(RunTool({"lib", "diff", out}).status, 2);
    EXPECT_EQ(RunTool({"lib", "diff", out, out, "--code-page", "1250"}).status, 2);
}

TEST_F(ToolLibraryFolder, DiffOfTwoFoldersReadsOnlyTheFilesThatDiffer) {
    MakeLibraryFile({UnitIn("Base", "Base"), UnitIn("Wall", "Wall")});
    const std::string a = exports.File("a"), b = exports.File("b");
    ASSERT_EQ(Tool({"lib", "export", "-o", a}).status, 0);
    ASSERT_EQ(Tool({"lib", "export", "-o", b}).status, 0);
    // A file the same on both sides is not read: its mistake goes unseen.
    for (const std::string& side : {a, b}) std::ofstream(side + "/Wall/Wall.json") << "no JSON";
    std::string text = Contents(b + "/Base/Base.json");
    text.replace(text.find("\"m_nCode\": 1"), 12, "\"m_nCode\": 7");
    std::ofstream(b + "/Base/Base.json", std::ios::binary) << text;
    const ToolRun run = RunTool({"lib", "diff", a, b});
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.out.find("changed Base/Base\n  m_arrBoard[0].m_nCode: 1 -> 7  seen by"),
              std::string::npos)
        << run.out;
    std::ofstream(b + "/Wall/Wall.json") << "no JSON either";
    const ToolRun broken = RunTool({"lib", "diff", a, b});
    EXPECT_EQ(broken.status, 2);
    EXPECT_NE(broken.err.find("Wall/Wall.json:1: not JSON"), std::string::npos) << broken.err;
}

TEST_F(ToolLibraryFolder, AddReplaceAndRemoveOneUnitOfALibraryFile) {
    MakeLibraryFile({UnitIn("Base", "Base"), UnitIn("Wall", "Wall")});
    const std::string out = exports.File("lib");
    ASSERT_EQ(Tool({"lib", "export", "-o", out}).status, 0);
    // A unit of its own, from a file written as export writes it.
    CabinetSelfDefParamUnit corner = UnitIn("Base", std::string("Corner ") + kGbkWidth);
    TempFolder source;
    SetKitDataFolder(source.path);
    MakeLibraryFile({corner});
    SetKitDataFolder(folder.path);
    const std::string corners = exports.File("corner");
    ASSERT_EQ(In(source, {"lib", "export", "-o", corners}).status, 0);
    const std::string unitFile = corners + "/Base/Corner " + kUtf8Width + ".json";

    ToolRun run = Tool({"lib", "add", unitFile});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, std::string("added Base/Corner ") + kUtf8Width + " in " + LibPath() + "\n");
    run = Tool({"lib", "add", unitFile});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("is in " + LibPath() + " already (--replace replaces it)"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(Tool({"lib", "add", unitFile, "--replace"}).out,
              std::string("replaced Base/Corner ") + kUtf8Width + " in " + LibPath() + "\n");
    ASSERT_EQ(Tool({"lib", "add", out + "/Wall/Wall.json", "--replace"}).status, 0);
    CabinetSelfDefParamUnitLib lib;
    ASSERT_EQ(lib.ReadData(), 1);
    EXPECT_EQ(UnitNames(lib.m_arrParamUnit),
              (std::vector<std::string>{"Base", "Wall", std::string("Corner ") + kGbkWidth}));

    run = Tool({"lib", "remove", "WALL"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "removed 'WALL' from " + LibPath() + "\n");
    run = Tool({"lib", "remove", "Wall"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("no unit 'Wall' in " + LibPath()), std::string::npos) << run.err;
    ASSERT_EQ(lib.ReadData(), 1);
    EXPECT_EQ(UnitNames(lib.m_arrParamUnit),
              (std::vector<std::string>{"Base", std::string("Corner ") + kGbkWidth}));

    // A file of two units, or with mistakes, adds nothing.
    std::ofstream(exports.File("bad.json"))
        << "{\"class\": \"CabinetSelfDefParamUnit\", \"fields\": {\"m_nUnitKind\": \"x\"}}";
    run = Tool({"lib", "add", exports.File("bad.json")});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("bad.json:1: fields.m_nUnitKind: expected an integer"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(RunTool({"lib", "remove", "Base", "--kitdat", exports.File("nowhere")}).status, 2);
    TempFolder empty;
    run = In(empty, {"lib", "add", unitFile});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("no unit library in " + empty.path), std::string::npos) << run.err;
}

// The tool on a test's unit database: the data folder's file, or the test's own
// database on the test server.
template <class Fixture>
class ToolOnDatabase : public Fixture {
protected:
    // The tool on the test's store, given as its options.
    ToolRun Tool(std::vector<std::string> args) {
        if (this->store == UnitStoreKind::file)
            args.insert(args.end(), {"--kitdat", this->folder.path});
        else
            args.insert(args.end(), {"--db", this->server->ConnectionText()});
        return WithLogin(args);
    }
    // The tool with the server's login and password in its environment.
    ToolRun WithLogin(const std::vector<std::string>& args) {
        if (this->store == UnitStoreKind::file) return RunTool(args);
        return RunTool(args, "",
                       {{"SELFPARAM_DB_LOGIN", kTestServerLogin},
                        {"SELFPARAM_DB_PASSWORD", this->server->Password().c_str()}});
    }
    std::string Shown() const {
        return this->store == UnitStoreKind::file ? this->MdbPath()
                                                  : this->server->ConnectionText();
    }
    TempFolder exports;
};
using ToolLibraryDatabase = ToolOnDatabase<UnitDatabaseTest>;

TEST_P(ToolLibraryDatabase, ImportAddAndRemoveGiveTheRowsOfTheLibrary) {
    MakeDatabase();
    std::vector<CabinetSelfDefParamUnit> units = {UnitIn("Base", "Base"),
                                                  UnitIn(kGbkWidth, kGbkWidth)};
    TempFolder source;
    const std::string target = GetDatabaseServerTarget();
    SetDatabaseServerTarget("");
    SetKitDataFolder(source.path);
    CabinetSelfDefParamUnitLib lib;
    lib.m_arrParamUnit = units;
    lib.m_arrParamUnit.push_back(UnitIn("Wall", "Wall"));
    ASSERT_EQ(lib.WriteData(), 1);
    SetKitDataFolder(folder.path);
    SetDatabaseServerTarget(target);
    const std::string out = exports.File("lib");
    ASSERT_EQ(RunTool({"lib", "export", "-o", out, "--kitdat", source.path}).status, 0);
    std::remove((out + "/Wall/Wall.json").c_str());
    std::string index = Contents(out + "/library.json");
    const std::string wallEntry = ",\n    \"Wall/Wall.json\"";
    index.replace(index.find(wallEntry), wallEntry.size(), "");
    std::ofstream(out + "/library.json", std::ios::binary) << index;

    ToolRun run = Tool({"lib", "import", out});
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<UnitRow> expected;
    for (const CabinetSelfDefParamUnit& unit : units)
        expected.push_back({unit.m_strName, unit.m_strFolder, UnitBytes(unit)});
    EXPECT_EQ(Rows(), expected);
    run = WithLogin({"lib", "diff", out,
                     store == UnitStoreKind::file ? MdbPath() : "db:" + server->ConnectionText()});
    EXPECT_EQ(run.status, 0) << run.err << run.out;
    // Exported from the rows, the same files again.
    run = Tool({"lib", "export", "-o", exports.File("back")});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(FolderContents(exports.File("back")), FolderContents(out));

    std::ofstream(exports.File("wall.json"), std::ios::binary)
        << "{\"class\": \"CabinetSelfDefParamUnit\", \"fields\": "
           "{\"m_strFolder\": \"Wall\", \"m_strName\": \"Wall\"}}";
    run = Tool({"lib", "add", exports.File("wall.json")});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "added Wall/Wall in " + Shown() + "\n");
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"Base", kGbkWidth, "Wall"}));
    EXPECT_EQ(Tool({"lib", "add", exports.File("wall.json")}).status, 1);
    run = Tool({"lib", "add", out + "/Base/Base.json", "--replace"});
    EXPECT_EQ(run.out, "replaced Base/Base in " + Shown() + "\n") << run.err;
    run = Tool({"lib", "remove", kUtf8Width});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"Wall", "Base"}));
    EXPECT_EQ(Tool({"lib", "remove", kUtf8Width}).status, 1);
}
INSTANTIATE_TEST_SUITE_P(Stores, ToolLibraryDatabase, UnitStoreKinds(), UnitStoreName);

// On a server, designers who add units meanwhile, each in a process of their own,
// keep all of them. (A database file is a store for one designer: SQLite's lock
// makes a writer that waits for another fail.)
class ServerLibraryEdits : public ToolOnDatabase<UnitLibraryTest> {
protected:
    void SetUp() override {
        store = UnitStoreKind::server;
        ToolOnDatabase<UnitLibraryTest>::SetUp();
    }
};

TEST_F(ServerLibraryEdits, UnitsAddedMeanwhileByOthersAreAllKept) {
    MakeDatabase();
    InsertUnit(UnitIn("Base", "Base"));
    constexpr int kDesigners = 6;
    for (int i = 0; i < kDesigners; ++i)
        std::ofstream(exports.File(std::to_string(i) + ".json"))
            << "{\"class\": \"CabinetSelfDefParamUnit\", \"fields\": {\"m_strName\": \"Unit " << i
            << "\"}}";
    std::vector<std::thread> designers;
    std::vector<ToolRun> runs(kDesigners);
    for (int i = 0; i < kDesigners; ++i)
        designers.emplace_back([&, i] {
            runs[i] = Tool({"lib", "add", exports.File(std::to_string(i) + ".json")});
        });
    for (std::thread& designer : designers) designer.join();
    for (const ToolRun& run : runs) EXPECT_EQ(run.status, 0) << run.err << run.out;
    std::vector<std::string> names = RowNames();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Base", "Unit 0", "Unit 1", "Unit 2", "Unit 3",
                                               "Unit 4", "Unit 5"}));
}

TEST_F(ToolLibraryFolder, PackWarnsWhenTheDatabaseBesideItIsWhatTheCommandsRead) {
    MakeDatabase();
    const ToolRun run = RunTool({"pack", DemoSources(), "-o", LibPath()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("selfparam pack: warning: the folder of " + LibPath() +
                           " holds selfparamunit.mdb"),
              std::string::npos)
        << run.err;
    TempFolder plain;
    EXPECT_EQ(RunTool({"pack", DemoSources(), "-o", plain.File("SelfParamUnit.lib")}).err, "");
}

TEST(ToolLibraryFolderHelp, EveryCommandTellsItsArgumentsAndExitStatus) {
    for (const char* command : {"export", "import", "diff", "add", "remove"}) {
        const ToolRun run = RunTool({"lib", command, "--help"});
        EXPECT_EQ(run.status, 0) << command;
        EXPECT_NE(run.out.find("Exit status: 0"), std::string::npos) << command << "\n" << run.out;
        if (command != std::string("diff")) {
            EXPECT_NE(run.out.find("--db CONNECTION"), std::string::npos) << command;
        }
    }
}

}  // namespace
