// The selfparam tool's job commands (parts, dxf, labels, drawings) over the demo
// library, run as a user runs them, their files read by independent readers:
// ezdxf for the DXF drawings, poppler's pdftotext, pdfinfo and pdftoppm for the
// PDFs. The pictures they render are kept in build/job-pictures/ to be looked at.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <regex>
#include <tuple>

#include "support/demo_library.h"
#include "support/tool_run.h"
#include "text/json_fields.h"
#include "text/tool_text.h"

namespace {

// A part instance as sizes: the larger and the smaller of length and width, and the thickness.
using Instance = std::tuple<double, double, double>;

Instance InstanceOf(double a, double b, double t) { return {std::max(a, b), std::min(a, b), t}; }

// The folder the pictures are kept in, beside the tool's bin folder.
std::string PictureFolder() {
    std::string tool = SELFPARAM_TOOL;
    std::string build = tool.substr(0, tool.rfind("/bin/"));
    const std::string folder = build + "/job-pictures";
    mkdir(folder.c_str(), 0755);
    return folder;
}

// The demo's four units, each at two widths, one line twice.
const char kKitchen[] = R"({
  "job": "Demo kitchen",
  "units": [
    {"unit": "Base/Base", "set": {"W": 600}, "label": "sink"},
    {"unit": "Base", "size": "900", "count": 2},
    {"unit": "Wall", "set": {"W": 600}},
    {"unit": "Wall", "set": {"W": 800}},
    {"unit": "Corner"},
    {"unit": "Corner", "set": {"W": 1000, "D": 1000}},
    {"unit": "Drawers", "set": {"W": 450}},
    {"unit": "Drawers", "set": {"W": 600}, "label": "cutlery"}
  ],
  "materials": {"default": "Oak 18", "rules": [{"front": true, "material": "MDF lacquered"},
                                             {"text2": "back", "material": "HDF 18"}]},
  "edgeAllowance": 30
}
)";

class ToolJob : public testing::Test {
protected:
    void SetUp() override {
        MakeDemoDataFolder(folder);
        WriteJob(kKitchen);
    }
    void WriteJob(const std::string& text) { std::ofstream(folder.File("job.json")) << text; }
    ToolRun Tool(std::vector<std::string> args) {
        args.push_back("--kitdat");
        args.push_back(folder.File("kitdat"));
        return RunTool(args);
    }
    Json Parts() {
        const ToolRun run = Tool({"job", "parts", folder.File("job.json"), "--json"});
        EXPECT_EQ(run.status, 0) << run.err;
        return Json::parse(run.out);
    }

    TempFolder folder;
};

TEST_F(ToolJob, ThePartsAreTheUnitsCutListsAndFrontsTogether) {
    const Json job = Json::parse(kKitchen);
    std::vector<Instance> expected;
    for (const Json& line : job["units"]) {
        const std::string name = line["unit"].get<std::string>();
        std::string size = line.value("size", "");
        if (line.contains("set"))
            size =
                NumberText(line["set"]["W"].get<double>()) +
                (line["set"].contains("D") ? "," + NumberText(line["set"]["D"].get<double>()) : "");
        const int count = line.value("count", 1);
        ToolRun run =
            Tool({"unit", "cutlist", name.substr(name.find('/') + 1), "--size", size, "--json"});
        ASSERT_EQ(run.status, 0) << run.err;
        const Json cutlist = Json::parse(run.out);
        for (const Json& board : cutlist["boards"])
            for (int k = 0; k < count; ++k)
                expected.push_back(
                    InstanceOf(board["sizes"][0], board["sizes"][1], board["sizes"][2]));
        run = Tool({"unit", "show", name.substr(name.find('/') + 1), "--size", size, "--json"});
        ASSERT_EQ(run.status, 0) << run.err;
        const Json shown = Json::parse(run.out);
        for (const Json& division : shown["doorDivisions"]) {
            if (!division["board"]["conditionsHold"]) continue;
            for (const Json& segment : division["segments"])
                for (int k = 0; k < count; ++k)
                    expected.push_back(InstanceOf(segment["length"], segment["height"],
                                                  division["board"]["sizes"][2]));
        }
    }
    std::vector<Instance> listed;
    const Json parts = Parts();
    for (const Json& part : parts["parts"])
        for (int k = 0; k < part["count"].get<int>(); ++k)
            listed.push_back(InstanceOf(part["length"], part["width"], part["thickness"]));
    std::sort(expected.begin(), expected.end());
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(parts["instances"], expected.size());
    // Four fronts, in the front material; the backs in theirs; the corner's shaped bottom.
    int fronts = 0, shaped = 0;
    for (const Json& part : parts["parts"]) {
        if (part["name"] == "Drawer front") {
            fronts += part["count"].get<int>();
            EXPECT_EQ(part["material"], "MDF lacquered");
        }
        if (part["name"] == "Back") {
            EXPECT_EQ(part["material"], "HDF 18");
        }
        if (part["shaped"]) {
            ++shaped;
            EXPECT_TRUE(part.contains("outline"));
        }
    }
    EXPECT_EQ(fronts, 4);
    EXPECT_EQ(shaped, 2);  // the corner's bottom and top at each width are one part
    ASSERT_EQ(parts["edging"].size(), 2u);
    EXPECT_EQ(parts["edging"][0]["style"], "PVC 0.8 mm");
}

TEST_F(ToolJob, TheCsvListsEveryPartWithItsUses) {
    const ToolRun run = Tool({"job", "parts", folder.File("job.json")});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.substr(0, run.out.find('\n')),
              "part,name,material,thickness,length,width,count,grain,shaped,edges,uses");
    EXPECT_NE(
        run.out.find(
            ",Oak 18,18,720,560,12,yes,no,PVC 2 mm 560,line 1 (sink) Base/Base board 0 x 1; "),
        std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("line 8 (cutlery) Base/Drawers door division 0 segment 1 x 1"),
              std::string::npos);
    // -o writes the same into a file.
    ASSERT_EQ(
        Tool({"job", "parts", folder.File("job.json"), "-o", folder.File("parts.csv")}).status, 0);
    EXPECT_EQ(Contents(folder.File("parts.csv")), run.out);
}

TEST_F(ToolJob, EveryDxfPassesAnIndependentReader) {
    ToolRun run = Tool({"job", "dxf", folder.File("job.json"), "-o", folder.File("dxf")});
    ASSERT_EQ(run.status, 0) << run.err;
    const Json parts = Parts();
    std::ofstream(folder.File("parts.json")) << parts.dump();
    const std::vector<std::string> files = FilesUnder(folder.File("dxf"));
    EXPECT_EQ(files.size(), parts["parts"].size() + 1);  // and parts.csv
    EXPECT_NE(std::find(files.begin(), files.end(), "Oak 18/18/P012.dxf"), files.end());
    const std::string png = PictureFolder() + "/shaped-part.png";
    run = RunProgram("/usr/bin/python3",
                     {std::string(SELFPARAM_SOURCES) + "/../tests/job_dxf_check.py",
                      folder.File("dxf"), folder.File("parts.json"), png});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(run.out, "ok " + std::to_string(parts["parts"].size()) + "\n");
    EXPECT_GT(Contents(png).size(), 1000u);
}

TEST_F(ToolJob, EveryPartInstanceHasItsLabel) {
    ToolRun run = Tool({"job", "labels", folder.File("job.json"), "-o", folder.File("labels.pdf")});
    ASSERT_EQ(run.status, 0) << run.err;
    run = RunProgram("/usr/bin/pdftotext", {folder.File("labels.pdf"), "-"});
    ASSERT_EQ(run.status, 0) << run.err;
    const Json parts = Parts();
    for (const Json& part : parts["parts"]) {
        const std::string id = part["part"];
        const std::regex word("\\b" + id + "\\b");
        const auto n = std::distance(std::sregex_iterator(run.out.begin(), run.out.end(), word),
                                     std::sregex_iterator());
        EXPECT_EQ(n, part["count"].get<int>()) << id;
    }
    const int labels = parts["instances"];
    run = RunProgram("/usr/bin/pdfinfo", {folder.File("labels.pdf")});
    EXPECT_NE(run.out.find("Pages:           " + std::to_string((labels + 23) / 24) + "\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("A4"), std::string::npos);
    const std::string png = PictureFolder() + "/labels";
    run = RunProgram("/usr/bin/pdftoppm", {"-r", "80", "-png", "-f", "1", "-l", "1", "-singlefile",
                                           folder.File("labels.pdf"), png});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_GT(Contents(png + ".png").size(), 10000u);

    // Another layout: 2 x 4 labels of 100 x 60 mm, to standard output.
    run = Tool({"job", "labels", folder.File("job.json"), "-o", "-", "--layout", "2x4",
                "--label-size", "100x60"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.substr(0, 5), "%PDF-");
    std::ofstream(folder.File("big.pdf"), std::ios::binary) << run.out;
    run = RunProgram("/usr/bin/pdfinfo", {folder.File("big.pdf")});
    EXPECT_NE(run.out.find("Pages:           " + std::to_string((labels + 7) / 8) + "\n"),
              std::string::npos);
}

TEST_F(ToolJob, LabelLayoutsThatDoNotFitAreUsageErrors) {
    const struct {
        const char* option;
        const char* value;
        const char* message;
    } cases[] = {
        {"--layout", "3", "--layout 3: COLUMNSxROWS of whole numbers is needed, as 3x8"},
        {"--layout", "2.5x8", "--layout 2.5x8: COLUMNSxROWS of whole numbers is needed, as 3x8"},
        {"--layout", "4x8", "4x8 labels of 70 x 37 mm do not fit on an A4 sheet (210 x 297 mm)"},
        {"--label-size", "70x0", "--label-size 70x0: WxH in millimetres is needed, as 70x37"},
        {"--label-size", "x37", "--label-size x37: WxH in millimetres is needed, as 70x37"},
    };
    for (const auto& c : cases) {
        const ToolRun run = Tool({"job", "labels", folder.File("job.json"), "-o",
                                  folder.File("l.pdf"), c.option, c.value});
        EXPECT_EQ(run.status, 2) << c.value;
        EXPECT_EQ(run.err, std::string("selfparam job labels: ") + c.message + "\n");
    }
    EXPECT_TRUE(folder.Names().size() == 2u);  // kitdat and job.json: nothing written

    WriteJob(R"({"job": "k", "units": [{"unit": "Base", "count": 100000}]})");
    const ToolRun run = Tool({"job", "labels", folder.File("job.json"), "-o", folder.File("l.pdf")});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "selfparam job labels: the job has 700000 part instances: one PDF holds at most "
                       "50000 labels\n");
    EXPECT_TRUE(folder.Names().size() == 2u);
}

TEST_F(ToolJob, TheDrawingsHaveAPageForEachLineWithItsParts) {
    ToolRun run =
        Tool({"job", "drawings", folder.File("job.json"), "-o", folder.File("drawings.pdf")});
    ASSERT_EQ(run.status, 0) << run.err;
    run = RunProgram("/usr/bin/pdfinfo", {folder.File("drawings.pdf")});
    EXPECT_NE(run.out.find("Pages:           8\n"), std::string::npos) << run.out;
    // The drawer line's page names its fronts' parts, marked in the view and in the table.
    const Json parts = Parts();
    run =
        RunProgram("/usr/bin/pdftotext", {"-f", "8", "-l", "8", folder.File("drawings.pdf"), "-"});
    ASSERT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("line 8 (cutlery)"), std::string::npos) << run.out;
    for (const Json& part : parts["parts"])
        for (const Json& use : part["uses"])
            if (use.value("line", 0) == 8) {
                const std::string id = part["part"];
                EXPECT_NE(run.out.find(id), std::string::npos) << id;
                if (use.contains("front")) {
                    EXPECT_NE(run.out.find("F1 "), std::string::npos);
                }
            }
    const std::string png = PictureFolder() + "/drawings-drawers";
    run = RunProgram("/usr/bin/pdftoppm", {"-r", "80", "-png", "-f", "8", "-l", "8", "-singlefile",
                                           folder.File("drawings.pdf"), png});
    EXPECT_EQ(run.status, 0) << run.err;
}

TEST_F(ToolJob, AMistakeInTheJobNamesItsLineAndKeyAndWritesNothing) {
    const struct {
        const char* job;
        int status;
        const char* message;
    } cases[] = {
        {"{\"job\": \"k\",\n \"units\": [{\"unit\": \"Base\",\n  \"cuont\": 2}]}", 2,
         ":3: units[0].cuont: unknown key (the keys here: unit, set, size, extra, count, label)"},
        {"{\"job\": \"k\", \"units\": [\n {\"unit\": \"Tall\"}]}", 2,
         ":2: units[0].unit: no unit 'Tall' in "},
        {"{\"job\": \"k\", \"units\": [{\"unit\": \"Base\", \"count\": -1}]}", 2,
         ":1: units[0].count: a count of 1 or more is needed, not -1"},
        {"{\"job\": \"k\", \"units\": [{\"unit\": \"Base\", \"set\": {\"Q\": 1}}]}", 2,
         ":1: units[0].set.Q: unit 'Base/Base' has no parameter 'Q'"},
        // A line whose unit does not place cleanly fails as a unit command does.
        {"{\"job\": \"k\", \"units\": [{\"unit\": \"Base\", \"set\": {\"W\": 20}}]}", 1,
         ":1: units[0]: Base/Base: board 2 (Bottom/bottom): m_strDim1 \"W-2*T\": gives -16, and a "
         "board's size must be above 0"},
    };
    for (const auto& c : cases) {
        WriteJob(c.job);
        std::ofstream(folder.File("out.pdf")) << "old";
        for (const std::vector<std::string>& command : std::vector<std::vector<std::string>>{
                 {"job", "labels", folder.File("job.json"), "-o", folder.File("out.pdf")},
                 {"job", "drawings", folder.File("job.json"), "-o", folder.File("out.pdf")},
                 {"job", "dxf", folder.File("job.json"), "-o", folder.File("dxf")},
                 {"job", "parts", folder.File("job.json"), "-o", folder.File("out.pdf")}}) {
            const ToolRun run = Tool(command);
            EXPECT_EQ(run.status, c.status) << command[1] << " " << c.job;
            EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
            EXPECT_EQ(run.err.find("selfparam job " + command[1] + ": " + folder.File("job.json")),
                      0u)
                << run.err;
            EXPECT_EQ(run.out, "");
        }
        EXPECT_EQ(Contents(folder.File("out.pdf")), "old");
        EXPECT_TRUE(FilesUnder(folder.File("dxf")).empty());
    }
    // Given anyway, the boards of no size are no parts.
    WriteJob("{\"job\": \"k\", \"units\": [{\"unit\": \"Base\", \"set\": {\"W\": 20}}]}");
    ToolRun run = Tool({"job", "parts", folder.File("job.json"), "--allow-failing"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(": a part needs a length, width and thickness above 0"), std::string::npos) << run.err;
    run = Tool({"job", "parts", folder.File("no-such-job.json")});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "selfparam job parts: cannot read " + folder.File("no-such-job.json") + "\n");
    WriteJob(kKitchen);
    run = RunTool(
        {"job", "parts", folder.File("job.json"), "--kitdat", folder.path});  // no library there
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(Tool({"job", "dxf", folder.File("job.json")}).status, 2);  // -o is needed
}

TEST_F(ToolJob, TheExampleJobOfTheDemoLibraryReads) {
    const std::string example = std::string(SELFPARAM_SOURCES) + "/../examples/kitchen.job.json";
    const ToolRun run = Tool({"job", "parts", example, "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    const Json parts = Json::parse(run.out);
    EXPECT_EQ(parts["job"], "Demo kitchen");
    EXPECT_EQ(parts["parts"].back()["name"], "Worktop");  // its material sorts last
}

TEST(ToolJobHelp, EveryJobCommandTellsItsArgumentsAndExitStatus) {
    for (const char* command : {"parts", "dxf", "labels", "drawings"}) {
        const ToolRun run = RunTool({"job", command, "--help"});
        EXPECT_EQ(run.status, 0) << command;
        for (const char* option : {"JOB", "--kitdat DIR", "--db CONNECTION", "Exit status: 0"})
            EXPECT_NE(run.out.find(option), std::string::npos) << command << " " << option;
    }
    EXPECT_EQ(RunTool({"job"}).status, 2);
}

}  // namespace
