// selfparam job sheets over the demo library, run as a user runs it: every layout
// of sheets.json, read back, keeps the panel saw's rules (the project's checker),
// every part instance of job parts is on a sheet exactly once, and the PDF, cut
// list and pictures hold one entry for each layout.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <map>

#include "support/demo_library.h"
#include "support/tool_run.h"
#include "text/json_fields.h"
#include "workshop/cutting_figures.h"
#include "workshop/layout_checker.h"

namespace {

const char kJob[] = R"({
  "job": "Two units",
  "units": [{"unit": "Base", "set": {"W": 800}, "count": 2}, {"unit": "Drawers"}],
  "parts": [{"name": "Plinth", "length": 2000, "width": 100, "thickness": 16, "material": "Plinth"}],
  "materials": {"default": "Oak", "rules": [{"front": true, "material": "MDF"}]},
  "stock": [
    {"material": "Oak", "thickness": 18, "length": 2800, "width": 2070, "grain": true, "price": 90},
    {"material": "Oak", "thickness": 18, "length": 1200, "width": 800, "grain": true, "count": 1},
    {"material": "MDF", "thickness": 18, "length": 2800, "width": 2070},
    {"material": "Plinth", "thickness": 16, "length": 2500, "width": 150}
  ],
  "saw": {"kerf": 4.2, "trim": 10, "minOffcut": 150}
})";

class ToolJobSheets : public testing::Test {
protected:
    void SetUp() override {
        MakeDemoDataFolder(folder);
        std::ofstream(folder.File("job.json")) << kJob;
    }
    ToolRun Tool(std::vector<std::string> args) {
        for (const char* a : {"--kitdat", "KITDAT"}) args.push_back(a);
        args.back() = folder.File("kitdat");
        return RunTool(args);
    }
    TempFolder folder;
};

SheetLayout LayoutOf(const Json& sheet, const std::map<std::string, int>& index) {
    SheetLayout layout;
    layout.stock = sheet["stock"];
    layout.length = sheet["length"];
    layout.width = sheet["width"];
    layout.count = sheet["count"];
    for (const Json& p : sheet["parts"])
        layout.parts.push_back(
            {index.at(p["part"]), p["x"], p["y"], p["length"], p["width"], p["rotated"]});
    for (const Json& c : sheet["cuts"]) layout.cuts.push_back({c["x1"], c["y1"], c["x2"], c["y2"]});
    for (const Json& o : sheet["offcuts"])
        layout.offcuts.push_back({o["x"], o["y"], o["length"], o["width"]});
    return layout;
}

TEST_F(ToolJobSheets, EveryLayoutKeepsTheSawsRulesAndHoldsEveryPartOnce) {
    const ToolRun parts = Tool({"job", "parts", folder.File("job.json"), "--json"});
    ASSERT_EQ(parts.status, 0) << parts.err;
    const ToolRun run = Tool({"job", "sheets", folder.File("job.json"), "-o", folder.File("out"),
                              "--json", "--time-limit", "600"});
    ASSERT_EQ(run.status, 0) << run.err;
    const Json sheets = Json::parse(run.out), job = Json::parse(kJob),
               listed = Json::parse(parts.out);
    EXPECT_EQ(sheets, Json::parse(ReadAll(folder.File("out/sheets.json"))));

    size_t layouts = 0, cuts = 0;
    int sheetCount = 0;
    for (const Json& group : sheets["groups"]) {
        // The group's parts, from job parts, and its stock, from the job.
        std::vector<CutPart> cutParts;
        std::map<std::string, int> index;
        for (const Json& p : listed["parts"])
            if (p["material"] == group["material"] && p["thickness"] == group["thickness"]) {
                index[p["part"]] = static_cast<int>(cutParts.size());
                cutParts.push_back({p["part"], p["length"], p["width"], p["grain"], p["count"]});
            }
        ASSERT_FALSE(cutParts.empty()) << group["material"];
        std::vector<StockSheet> stock;
        for (size_t k = 0; k < job["stock"].size(); ++k) {
            const Json& s = job["stock"][k];
            if (s["material"] != group["material"] || s["thickness"] != group["thickness"])
                continue;
            StockSheet sheet{static_cast<int>(k),     s["length"],          s["width"],
                             s.value("grain", false), s.value("count", -1), std::nullopt};
            if (s.contains("price")) sheet.price = s["price"].get<double>();
            stock.push_back(sheet);
        }
        CuttingPlan plan;
        for (const Json& sheet : group["sheets"]) plan.layouts.push_back(LayoutOf(sheet, index));
        for (const SheetLayout& l : plan.layouts) {
            sheetCount += l.count;
            cuts += l.cuts.size();
        }
        layouts += plan.layouts.size();
        plan.figures = FiguresOf(stock, plan.layouts);
        const std::vector<std::string> faults =
            CheckCuttingPlan(cutParts, stock, {4.2, 10, 150}, plan);
        EXPECT_TRUE(faults.empty()) << group["material"] << ": " << faults.front();
    }
    EXPECT_EQ(sheets["summary"]["all"]["sheets"], sheetCount);
    // The cut list holds each layout's cuts once; the PDF a summary and a page a layout.
    const std::string csv = ReadAll(folder.File("out/cuts.csv"));
    EXPECT_EQ(static_cast<size_t>(std::count(csv.begin(), csv.end(), '\n')), cuts + 1);
    EXPECT_NE(RunProgram("/usr/bin/pdfinfo", {folder.File("out/sheets.pdf")})
                  .out.find("Pages:           " + std::to_string(layouts + 1) + "\n"),
              std::string::npos);
    for (size_t k = 1; k <= layouts; ++k)
        EXPECT_FALSE(ReadAll(folder.File("out/sheet-" + std::to_string(k) + ".svg")).empty()) << k;

    // The same job and seed give the same diagrams.
    const ToolRun again = Tool({"job", "sheets", folder.File("job.json"), "-o",
                                folder.File("again"), "--json", "--time-limit", "600"});
    EXPECT_EQ(again.out, run.out);
}

TEST_F(ToolJobSheets, AMissingStockIsAUsageErrorNamingTheMaterialAndNothingIsWritten) {
    std::string text = kJob;
    const std::string mdf = "\"material\": \"MDF\", \"thickness\": 18";
    text.replace(text.find(mdf), mdf.size(), "\"material\": \"MDF\", \"thickness\": 19");
    std::ofstream(folder.File("job.json")) << text;
    const ToolRun run = Tool({"job", "sheets", folder.File("job.json"), "-o", folder.File("out")});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("no stock for material 'MDF' 18 mm"), std::string::npos) << run.err;
    struct stat info;
    EXPECT_NE(stat(folder.File("out").c_str(), &info), 0);
}

}  // namespace
