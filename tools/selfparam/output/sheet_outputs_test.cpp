#include "output/sheet_outputs.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>

#include "output/sheet_drawing.h"
#include "support/temp_folder.h"
#include "support/tool_run.h"

namespace {

// One 1000 x 500 sheet: P1 (600 x 500) on the left, then right of a 4 mm kerf P2
// (300 x 200, turned) below a kept offcut, the rest waste.
SheetGroup OneSheet() {
    SheetGroup group;
    group.material = "Eiche geölt";
    group.thickness = 18;
    group.parts = {{"P1", 600, 500, false, 1}, {"P2", 300, 200, false, 1}};
    group.stock = {{0, 1000, 500, false, -1, std::nullopt}};
    SheetLayout layout;
    layout.stock = 0;
    layout.length = 1000;
    layout.width = 500;
    layout.count = 2;
    layout.parts = {{0, 0, 0, 600, 500, false}, {1, 604, 0, 300, 200, true}};
    layout.cuts = {{600, 0, 600, 500}, {604, 300, 1000, 300}, {804, 0, 804, 300}};
    layout.offcuts = {{604, 304, 396, 196}};
    group.plan.layouts = {layout};
    group.plan.figures = {2, 2, 4, 0.84, 6, 2.384, 2, 396 * 196};
    return group;
}

TEST(SheetOutputs, JsonNamesEveryPartCutAndOffcutWithTheSummary) {
    const Json expected = Json::parse(R"({
      "groups": [{"material": "Eiche geölt", "thickness": 18, "sheets": [{
        "stock": 0, "length": 1000, "width": 500, "count": 2,
        "parts": [{"part": "P1", "x": 0, "y": 0, "length": 600, "width": 500, "rotated": false},
                  {"part": "P2", "x": 604, "y": 0, "length": 300, "width": 200, "rotated": true}],
        "cuts": [{"x1": 600, "y1": 0, "x2": 600, "y2": 500}, {"x1": 604, "y1": 300, "x2": 1000, "y2": 300},
                 {"x1": 804, "y1": 0, "x2": 804, "y2": 300}],
        "offcuts": [{"x": 604, "y": 304, "length": 396, "width": 196}]}]}],
      "summary": {
        "groups": [{"material": "Eiche geölt", "thickness": 18, "sheets": 2, "cost": 2, "parts": 4,
                    "yield": 0.84, "cuts": 6, "cutLength": 2.384, "offcuts": 2}],
        "all": {"sheets": 2, "cost": 2, "parts": 4, "yield": 0.84, "cuts": 6, "cutLength": 2.384, "offcuts": 2}}
    })");
    EXPECT_EQ(SheetsJson({OneSheet()}).dump(1), expected.dump(1));
}

TEST(SheetOutputs, TotalsAddTheGroupsAndWeighTheYieldBySheetArea) {
    SheetGroup small = OneSheet(), large = OneSheet();
    large.plan.layouts[0].length = 3000;  // three times the area at half the yield
    large.plan.figures.yield = 0.42;
    const CuttingFigures all = TotalFigures({small, large});
    EXPECT_EQ(all.sheets, 4);
    EXPECT_EQ(all.cuts, 12);
    EXPECT_DOUBLE_EQ(all.cutLength, 2 * 2.384);
    EXPECT_DOUBLE_EQ(all.yield, (0.84 * 1 + 0.42 * 3) / 4);
}

TEST(SheetOutputs, CutsCsvListsTheCutsInSawOrder) {
    SheetGroup second = OneSheet();
    second.plan.layouts[0].cuts.resize(1);
    EXPECT_EQ(CutsCsv({OneSheet(), second}),
              "sheet,cut,direction,position,length\n"
              "1,1,vertical,600,500\n"
              "1,2,horizontal,300,396\n"
              "1,3,vertical,804,300\n"
              "2,1,vertical,600,500\n");
}

// Read back by poppler, an independent reader: a summary page and one page a layout.
TEST(SheetDrawing, PdfHasTheSummaryThenEachLayoutWithItsPartsAndSizes) {
    TempFolder folder;
    const std::string pdf = SheetsPdf("Kitchen Nowak", {OneSheet(), OneSheet()});
    std::ofstream(folder.File("sheets.pdf"), std::ios::binary)
        .write(reinterpret_cast<const char*>(pdf.data()), static_cast<std::streamsize>(pdf.size()));
    const std::string info = RunProgram("/usr/bin/pdfinfo", {folder.File("sheets.pdf")}).out;
    EXPECT_TRUE(std::regex_search(info, std::regex("Pages: +3\n"))) << info;
    const std::string summary = RunProgram("/usr/bin/pdftotext", {"-f", "1", "-l", "1", "-layout",
                                                                  folder.File("sheets.pdf"), "-"})
                                    .out;
    EXPECT_NE(summary.find("Kitchen Nowak: cutting diagrams"), std::string::npos) << summary;
    EXPECT_NE(summary.find("Eiche geölt"), std::string::npos) << summary;
    EXPECT_NE(summary.find("84 %"), std::string::npos) << summary;
    const std::string sheet =
        RunProgram("/usr/bin/pdftotext", {"-f", "3", "-l", "3", folder.File("sheets.pdf"), "-"})
            .out;
    for (const char* text : {"Sheet 2: Eiche geölt 18 mm, 1000 x 500, 2 sheets", "P1", "P2",
                             "600 x 500", "300 x 200", "396 x 196"})
        EXPECT_NE(sheet.find(text), std::string::npos) << text << " in\n" << sheet;
}

TEST(SheetDrawing, SvgDrawsEveryPartCutAndOffcut) {
    const SheetGroup group = OneSheet();
    const std::string svg = LayoutSvg(group, group.plan.layouts[0], "Sheet 1");
    auto count = [&](const std::string& what) {
        size_t n = 0;
        for (size_t at = svg.find(what); at != std::string::npos; at = svg.find(what, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("class=\"board\""), 2u);
    EXPECT_EQ(count("class=\"front\""), 1u);
    EXPECT_EQ(count("<line class=\"edge\""), 3u);
    for (const char* text : {">P1<", ">P2<", ">396 x 196<", ">1<", ">2<", ">3<"})
        EXPECT_NE(svg.find(text), std::string::npos) << text;
}

}  // namespace
