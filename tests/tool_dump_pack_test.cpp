// The selfparam tool's dump and pack commands, run as a user runs them: records'
// archive bytes to JSON and back.
#include <dirent.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "assemblies/unit_asse.h"
#include "boards/dim_zone.h"
#include "boards/param_board.h"
#include "doors/drawer_body.h"
#include "doors/frame_door.h"
#include "library/param_unit_lib.h"
#include "materials/material_info.h"
#include "records/record_forms.h"
#include "support/bytes.h"
#include "support/sample_unit.h"
#include "support/tool_run.h"

namespace {

const char kGbkWidth[] = "\xBF\xED\xB6\xC8";  // 宽度 in code page 936

// A folder of its own for each test, removed with what it holds.
class ToolDumpPack : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = testing::TempDir() + "selfparam-dump-XXXXXX";
        ASSERT_NE(mkdtemp(m_dir.data()), nullptr);
    }
    void TearDown() override {
        for (const std::string& name : Files()) unlink((m_dir + "/" + name).c_str());
        rmdir(m_dir.c_str());
    }
    std::string Path(const std::string& name) const { return m_dir + "/" + name; }
    std::string Write(const std::string& name, const std::string& content) const {
        std::ofstream(Path(name), std::ios::binary) << content;
        return Path(name);
    }
    std::string Write(const std::string& name, const Bytes& bytes) const {
        return Write(name, std::string(bytes.begin(), bytes.end()));
    }
    Bytes Read(const std::string& name) const {
        const std::string text = ReadAll(Path(name));
        return Bytes(text.begin(), text.end());
    }
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        if (DIR* dir = opendir(m_dir.c_str())) {
            while (dirent* entry = readdir(dir))
                if (entry->d_name[0] != '.') names.push_back(entry->d_name);
            closedir(dir);
        }
        return names;
    }
    // dump FILE --class, then pack of that JSON: both succeed, and the packed
    // bytes and their dump are the same again.
    std::string ExpectPackOfDumpGivesTheBytes(const Bytes& bytes, const std::string& className) {
        const std::string file = Write("record.bin", bytes);
        const ToolRun dump = RunTool({"dump", file, "--class", className});
        EXPECT_EQ(dump.status, 0) << dump.err;
        EXPECT_EQ(dump.err, "");
        Write("record.json", dump.out);
        const ToolRun pack = RunTool({"pack", Path("record.json"), "-o", Path("packed.bin")});
        EXPECT_EQ(pack.status, 0) << pack.err;
        EXPECT_EQ(pack.out + pack.err, "");
        EXPECT_EQ(Read("packed.bin"), bytes) << className;
        EXPECT_EQ(RunTool({"dump", Path("packed.bin"), "--class", className}).out, dump.out);
        return dump.out;
    }

    std::string m_dir;
};

// A dimension zone with a GBK name and a text that is no GBK at all (a lead byte
// followed by a blank).
Bytes SmallZone() { return ArchiveBuilder().Int(2).Text(kGbkWidth).Text(">=").Text("\x81 ").Done(); }

const char kSmallZoneJson[] =
    "{\n"
    "  \"class\": \"CDimZone\",\n"
    "  \"codePage\": 936,\n"
    "  \"fields\": {\n"
    "    \"m_csLeft\": \"\xE5\xAE\xBD\xE5\xBA\xA6\",\n"
    "    \"m_csOperator\": \">=\",\n"
    "    \"m_csRight\": {\n"
    "      \"bytes\": \"8120\"\n"
    "    }\n"
    "  }\n"
    "}\n";

TEST_F(ToolDumpPack, DumpWritesTheGoldenJsonAndPackGivesTheBytesBack) {
    const std::string file = Write("zone.bin", SmallZone());
    ToolRun run = RunTool({"dump", file, "--class", "CDimZone"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, kSmallZoneJson);
    EXPECT_EQ(run.err, "");

    run = RunTool({"dump", file, "--class", "CDimZone", "-o", Path("zone.json")});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out + run.err, "");
    EXPECT_EQ(ReadAll(Path("zone.json")), kSmallZoneJson);

    run = RunTool({"pack", Path("zone.json"), "-o", Path("packed.bin")});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out + run.err, "");
    EXPECT_EQ(Read("packed.bin"), SmallZone());
}

TEST_F(ToolDumpPack, PackOfDumpGivesTheBytesOfRecordsInTheCurrentVersions) {
    CabinetParamBoard board;
    board.m_strText1 = kGbkWidth;
    board.m_strDim1 = "W-2*T";
    board.m_arrContour.resize(2);
    board.m_arrContour[1].m_SegProp.m_bLine = 0;
    board.m_arrContour[1].m_Point.Set("W", std::string("\x81\x30\x81", 3), "0");
    board.m_arrDimCheck.emplace_back("W", ">", "300");
    board.m_Texture.m_Ang = 0.1;
    board.m_arrEdge.resize(3);
    board.m_arrEdge[2].csStyle = "PVC";
    board.m_arrEdgeMaterial.resize(1);
    board.m_arrEdgeMaterial[0].Type = -7;
    ExpectPackOfDumpGivesTheBytes(StoreBytes(board), "CabinetParamBoard");

    KitUnitAsse asse;
    asse.m_nAsseKind = 1;
    asse.m_arrPairs = {{"k", kGbkWidth}};
    asse.m_Array.m_bArray = 1;
    asse.m_bHasDoorStyle = 1;
    asse.m_DoorStyle.DoorStyle = "a\\b\\c\\d\\e\\f\\red";
    asse.m_DoorStyle.Color[2] = -1;
    asse.m_DoorStyle.DoorInner.resize(2);
    asse.m_DoorStyle.DoorInner[1].InnerMaterial.Name = kGbkWidth;
    ExpectPackOfDumpGivesTheBytes(StoreBytes(asse), "KitUnitAsse");

    CFrameDoor frame;
    frame.m_fFactor1 = 0.1f, frame.m_fFactor2 = -3.4028235e38f, frame.m_dSize3 = -0.0;
    frame.m_nOption6 = 1;
    frame.m_dSize9 = 1e-300;
    const std::string json = ExpectPackOfDumpGivesTheBytes(StoreBytes(frame), "CFrameDoor");
    EXPECT_NE(json.find("\"m_fFactor1\": 0.1,"), std::string::npos) << json;

    tagMaterialInfo material;
    material.Name = kGbkWidth;
    material.BrandArray = {"A", kGbkWidth, std::string("\xFF", 1)};
    ExpectPackOfDumpGivesTheBytes(StoreBytes(material), "tagMaterialInfo");
}

TEST_F(ToolDumpPack, LibraryFilesAreKnownByTheirFileName) {
    CParamDrawerBodyLib library;
    library.m_csLibFile = "/data/CabParamDrawerBody.Lib";
    library.m_arrBody.resize(2);
    library.m_arrBody[1].m_csName = kGbkWidth;
    library.m_arrBody[1].m_arrBoard.resize(1);
    library.m_arrBody[1].m_arrBoard[0].m_strDim1 = "W-36";
    const Bytes bytes = StoreBytes(library);
    for (const char* name : {"CabParamDrawerBody.Lib", "cabparamdrawerbody.lib"}) {
        const std::string file = Write(name, bytes);
        const ToolRun run = RunTool({"dump", file});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out.rfind("{\n  \"library\": \"CabParamDrawerBody.Lib\",\n  \"codePage\": 936,\n", 0), 0u)
            << run.out;
        EXPECT_NE(run.out.find("\"m_csName\": \"\xE5\xAE\xBD\xE5\xBA\xA6\""), std::string::npos);
        Write("library.json", run.out);
        EXPECT_EQ(RunTool({"pack", Path("library.json"), "-o", Path("packed.Lib")}).status, 0);
        EXPECT_EQ(Read("packed.Lib"), bytes);
        unlink(file.c_str());
    }
    // A damaged library does not load; its class name chooses it as well.
    const std::string damaged = Write("CabParamDrawerBody.Lib", Bytes(bytes.begin(), bytes.end() - 3));
    ToolRun run = RunTool({"dump", damaged});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("is no CParamDrawerBodyLib record"), std::string::npos) << run.err;
    run = RunTool({"dump", Write("drawers.bin", bytes), "--class", "CParamDrawerBodyLib"});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("\"library\": \"CabParamDrawerBody.Lib\""), std::string::npos);
}

TEST_F(ToolDumpPack, AUnitLibraryWithAChineseUnitName) {
    CabinetSelfDefParamUnitLib library;
    library.m_arrText = {"note"};
    library.m_arrParamUnit = {SampleBaseUnit(), SampleBaseUnit()};
    library.m_arrParamUnit[1].m_strName = std::string(kGbkWidth) + " 600";
    const Bytes bytes = StoreBytes(library);
    const ToolRun run = RunTool({"dump", Write("SelfParamUnit.lib", bytes)});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("\"m_strName\": \"\xE5\xAE\xBD\xE5\xBA\xA6 600\""), std::string::npos);
    Write("library.json", run.out);
    EXPECT_EQ(RunTool({"pack", Path("library.json"), "-o", Path("packed.lib")}).status, 0);
    EXPECT_EQ(Read("packed.lib"), bytes);
}

// Every library the tool knows, as a default library stores itself, under its
// file name.
TEST_F(ToolDumpPack, EveryLibraryDumpsWithoutAClass) {
    for (const char* name : {"SelfParamUnit.lib", "CabinetDoor.Lib", "CabParamDrawerBody.Lib", "CabParamDrDrw.Lib"})
        EXPECT_NE(FindLibraryByFileName(std::string("/data/") + name), nullptr) << name;
    for (const RecordForm& form : AllRecordForms()) {
        if (form.fileName.empty()) continue;
        const Bytes bytes = form.pack(Json::object(), JsonForms{936});
        const std::string file = Write(form.fileName, bytes);
        const ToolRun run = RunTool({"dump", file});
        EXPECT_EQ(run.status, 0) << form.fileName << run.err;
        EXPECT_NE(run.out.find("\"library\": \"" + form.fileName + "\""), std::string::npos) << run.out;
        Write("library.json", run.out);
        EXPECT_EQ(RunTool({"pack", Path("library.json"), "-o", Path("packed.Lib")}).status, 0);
        EXPECT_EQ(Read("packed.Lib"), bytes) << form.fileName;
        unlink(file.c_str());
    }
}

TEST_F(ToolDumpPack, TheCodePageOfTheTextsIsChosenAndWrittenInTheJson) {
    const std::string file = Write("zone.bin", SmallZone());
    const ToolRun run = RunTool({"dump", file, "--class", "CDimZone", "--code-page", "1250"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("\"codePage\": 1250"), std::string::npos) << run.out;
    // The same bytes read as code page 1250 characters.
    EXPECT_NE(run.out.find("\"m_csLeft\": \"\xC5\xBC\xC3\xAD\xC2\xB6\xC4\x8C\""), std::string::npos);
    Write("zone.json", run.out);
    EXPECT_EQ(RunTool({"pack", Path("zone.json"), "-o", Path("packed.bin")}).status, 0);
    EXPECT_EQ(Read("packed.bin"), SmallZone());
}

TEST_F(ToolDumpPack, PackRejectsDocumentsThatDoNotFitAndLeavesOutAsItWas) {
    struct Row {
        std::string json;
        const char* message;
    };
    const Row rows[] = {
        {"{", "not JSON"},
        {"{\"class\": \"CDimZone\", \"fields\": {\"m_csLeft\": \"\xFF\"}}", "not JSON"},  // no UTF-8
        {R"({"class": "CDimZone", "codePage": 936, "fields": {"m_csLeftt": "W"}})",
         "m_csLeftt: no such field"},
        {R"({"class": "CabinetParamBoard", "fields": {"m_arrEdge": [{}, {}, {}, {"csStyle": 5}]}})",
         "m_arrEdge[3].csStyle: expected a text"},
        {R"({"class": "CabinetParamBoard", "fields": {"m_arrContour": [{"m_Point": {"m_strX": "1", "m_strW": "2"}}]}})",
         "m_arrContour[0].m_Point.m_strW: no such field"},
        {R"({"class": "CDimZone", "fields": {"m_csLeft": {"bytes": "8"}}})", "m_csLeft: expected a text"},
        {R"({"class": "NoSuchRecord", "fields": {}})", "class: no record form for 'NoSuchRecord'"},
        {R"({"class": 5, "fields": {}})", "class: expected a string"},
        {R"({"fields": {}})", "either \"class\" or \"library\""},
        {R"({"class": "CDimZone", "library": "CabinetDoor.Lib", "fields": {}})", "either \"class\" or \"library\""},
        {R"({"class": "CDimZone"})", "fields: missing"},
        {R"({"class": "CDimZone", "fields": []})", "the record: expected an object of fields"},
        {R"({"class": "CDimZone", "codePage": 99999, "fields": {}})", "codePage: unknown code page 99999"},
        {R"({"class": "CDimZone", "codePage": "936", "fields": {}})", "codePage: expected an integer"},
        {R"({"class": "CDimZone", "fields": {}, "version": 2})", "version: no such key of a record document"},
        {R"([1])", "expected an object with \"class\""},
    };
    for (const Row& r : rows) {
        const std::string json = Write("bad.json", r.json);
        Write("out.bin", "old");
        const ToolRun run = RunTool({"pack", json, "-o", Path("out.bin")});
        EXPECT_EQ(run.status, 1) << r.json;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.rfind("selfparam pack: " + json + ": ", 0), 0u) << run.err;
        EXPECT_NE(run.err.find(r.message), std::string::npos) << run.err;
        EXPECT_EQ(ReadAll(Path("out.bin")), "old") << r.json;
        EXPECT_EQ(Files().size(), 2u) << "a temporary file was left behind";
    }
}

TEST_F(ToolDumpPack, FilesThatDoNotLoad) {
    const Bytes zone = SmallZone();
    Bytes trailing = zone;
    trailing.push_back(0);
    const Bytes cut(zone.begin(), zone.end() - 1);
    const struct {
        std::vector<std::string> args;
        const char* message;
    } rows[] = {
        {{"dump", Path("missing.bin"), "--class", "CDimZone"}, "cannot read"},
        {{"dump", m_dir, "--class", "CDimZone"}, "cannot read"},
        {{"dump", Write("cut.bin", cut), "--class", "CDimZone"}, "is no CDimZone record"},
        {{"dump", Write("empty.bin", ""), "--class", "CDimZone"}, "is no CDimZone record"},
        {{"dump", Write("long.bin", trailing), "--class", "CDimZone"}, "1 bytes follow the record"},
        {{"pack", Path("missing.json"), "-o", Path("out.bin")}, "cannot read"},
        {{"pack", Write("zone.json", kSmallZoneJson), "-o", Path("no/such/folder/out.bin")}, "out.bin"},
        {{"dump", Write("zone.bin", SmallZone()), "--class", "CDimZone", "-o", Path("no/out.json")},
         "out.json"},
    };
    for (const auto& r : rows) {
        const ToolRun run = RunTool(r.args);
        EXPECT_EQ(run.status, 1) << r.args[1];
        EXPECT_EQ(run.out, "") << r.args[1];
        EXPECT_NE(run.err.find(r.message), std::string::npos) << run.err;
    }
    EXPECT_EQ(Files().size(), 5u);  // the inputs alone: nothing half-written
}

TEST_F(ToolDumpPack, UsageErrors) {
    const std::string zone = Write("zone.bin", SmallZone());
    const std::string json = Write("zone.json", kSmallZoneJson);
    const struct {
        std::vector<std::string> args;
        std::string message;
    } rows[] = {
        {{"dump"}, "FILE is required"},
        // no class, and no library's file name: the file names that need none are listed
        {{"dump", zone}, "--class NAME is needed for " + zone + " (library files are known by name: "
                         "CabinetDoor.Lib, CabParamDrawerBody.Lib, CabParamDrDrw.Lib, SelfParamUnit.lib)"},
        {{"dump", zone, "--class", "NoSuchRecord"}, "no record class 'NoSuchRecord' (known: ParamSelectData, "},
        {{"dump", zone, "--class"}, "--class: 1 required NAME missing"},
        {{"dump", zone, "--class", "CDimZone", "--code-page", "12345"},
         "--code-page 12345: not a code page the tool takes"},
        {{"dump", zone, "--class", "CDimZone", "--code-page", "x"}, "--code-page x: not a code page the tool takes"},
        {{"dump", zone, "--class", "CDimZone", "extra"}, "not expected: extra"},
        {{"pack", json}, "--output is required"},  // no OUT
        {{"pack", "-o", Path("out.bin")}, "FILE is required"},
        {{"pack", json, "-o", Path("out.bin"), "--class", "CDimZone"}, "not expected: CDimZone --class"},
    };
    for (const auto& r : rows) {
        const ToolRun run = RunTool(r.args);
        std::string shown;
        for (const std::string& a : r.args) shown += a + " ";
        EXPECT_EQ(run.status, 2) << shown;
        EXPECT_EQ(run.out, "") << shown;
        EXPECT_NE(run.err.find(r.message), std::string::npos) << shown << "\n" << run.err;
    }
    EXPECT_EQ(Files().size(), 2u);
}

TEST_F(ToolDumpPack, HelpDescribesTheCommands) {
    for (const char* command : {"dump", "pack"}) {
        const ToolRun run = RunTool({command, "--help"});
        EXPECT_EQ(run.status, 0);
        for (const char* word : {"FILE", "Exit status", "-o"})
            EXPECT_NE(run.out.find(word), std::string::npos) << command << " " << word;
    }
    const ToolRun run = RunTool({"--help"});
    for (const char* word : {"eval", "dump", "pack"}) EXPECT_NE(run.out.find(word), std::string::npos);
}

}  // namespace
