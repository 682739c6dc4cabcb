#include "workshop/layout_checker.h"

#include <gtest/gtest.h>

#include <functional>

#include "workshop/cutting_figures.h"

namespace {

// A job and a plan made by hand, cut as a saw would: sheet 120 x 60, kerf 2.
// Cut 1 at x = 50 frees part A (50 x 60); cut 2 at x = 100 frees an offcut 18 x 60
// on the right; cut 3 at y = 29 splits the middle into the two B (48 x 29).
struct HandJob {
    std::vector<CutPart> parts{{"A", 50, 60, false, 1}, {"B", 48, 29, true, 2}};
    std::vector<StockSheet> stock{{7, 120, 60, true, 3, std::nullopt}};
    SawRules saw{2, 0, 10};
    CuttingPlan plan;

    HandJob() {
        SheetLayout layout;
        layout.stock = 7;
        layout.length = 120;
        layout.width = 60;
        layout.parts = {
            {0, 0, 0, 50, 60, false}, {1, 52, 0, 48, 29, false}, {1, 52, 31, 48, 29, false}};
        layout.cuts = {{50, 0, 50, 60}, {100, 0, 100, 60}, {52, 29, 100, 29}};
        layout.offcuts = {{102, 0, 18, 60}};
        plan.layouts = {layout};
        Refigure();
    }
    void Refigure() { plan.figures = FiguresOf(stock, plan.layouts); }
    SheetLayout& Layout() { return plan.layouts[0]; }
    std::vector<std::string> Check() const { return CheckCuttingPlan(parts, stock, saw, plan); }
};

TEST(LayoutChecker, AcceptsAPlanCutByHand) {
    const HandJob job;
    EXPECT_EQ(job.Check(), std::vector<std::string>{});
    EXPECT_EQ(job.plan.figures.cuts, 3);
    EXPECT_EQ(job.plan.figures.largestOffcut, 18 * 60);
}

// Each fault made in the hand plan, and the words the checker finds it with.
struct Fault {
    const char* name;
    std::function<void(HandJob&)> make;
    const char* found;
};

void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.name; }

class LayoutCheckerFinds : public testing::TestWithParam<Fault> {};

TEST_P(LayoutCheckerFinds, TheFault) {
    HandJob job;
    GetParam().make(job);
    const std::vector<std::string> found = job.Check();
    std::string all;
    for (const std::string& f : found) all += f + "\n";
    EXPECT_NE(all.find(GetParam().found), std::string::npos) << "found:\n" << all;
}

const Fault kFaults[] = {
    {"OverlappingParts", [](HandJob& j) { j.Layout().parts[2].y = 20; },
     "overlap or lie closer than the kerf"},
    {"KerfNotKept", [](HandJob& j) { j.Layout().parts[2].y = 30; },
     "overlap or lie closer than the kerf"},
    {"PartOverTheTrim", [](HandJob& j) { j.saw.trim = 1; },
     "part A (placed part 1) 50 x 60 at (0, 0) is not inside the trimmed sheet"},
    {"PartOffTheSheet", [](HandJob& j) { j.Layout().parts[1].x = 80; },
     "is not inside the trimmed sheet"},
    {"CutNotThrough", [](HandJob& j) { j.Layout().cuts[2].x2 = 90; },
     "cut 3 does not run through a piece"},
    {"CutBeforeItsPieceExists",
     [](HandJob& j) { std::swap(j.Layout().cuts[0], j.Layout().cuts[2]); },
     "cut 1 does not run through a piece"},
    {"CutSlanted", [](HandJob& j) { j.Layout().cuts[0].x2 = 51; },
     "cut 1 is not a line along x or y"},
    {"CutMissing",
     [](HandJob& j) {
         j.Layout().cuts.pop_back();
         j.Refigure();
     },
     "part B (placed part 2) 48 x 29 at (52, 0) is not a piece the cuts leave"},
    {"LostPart",
     [](HandJob& j) {
         j.Layout().parts.pop_back();
         j.Refigure();
     },
     "part B is placed 1 times, not 2"},
    {"PartTwice",
     [](HandJob& j) {
         j.Layout().parts.push_back(j.Layout().parts[0]);
         j.Refigure();
     },
     "part A is placed 2 times, not 1"},
    {"GrainTurned", [](HandJob& j) { j.Layout().parts[1].rotated = true; },
     "part B (placed part 2) is turned against the grain"},
    {"WrongSize", [](HandJob& j) { j.Layout().parts[0].width = 59; },
     "part A (placed part 1) is 50 x 59, not 50 x 60"},
    {"StockOverused",
     [](HandJob& j) {
         j.Layout().count = 4;
         j.Refigure();
     },
     "stock 7 is used 4 times, it has 3 sheets"},
    {"UnknownStock", [](HandJob& j) { j.Layout().stock = 8; }, "stock 8 is not in the job"},
    {"SheetOfAnotherSize", [](HandJob& j) { j.Layout().width = 70; },
     "the sheet is 120 x 70, its stock 120 x 60"},
    {"OffcutBelowMinimum", [](HandJob& j) { j.saw.minOffcut = 20; },
     "offcut 1 18 x 60 at (102, 0) is below the minimum offcut of 20"},
    {"OffcutNotAPiece",
     [](HandJob& j) {
         j.Layout().offcuts[0].length = 16;
         j.Refigure();
     },
     "offcut 1 16 x 60 at (102, 0) is not a piece the cuts leave"},
    {"OffcutOverAPart",
     [](HandJob& j) {
         j.Layout().offcuts.push_back({52, 0, 48, 29});
         j.Refigure();
     },
     "offcut 2 48 x 29 at (52, 0) is not a piece the cuts leave"},
    {"UnknownPart", [](HandJob& j) { j.Layout().parts[0].part = 5; },
     "a placed part that is not in the job"},
    {"StaleFigures", [](HandJob& j) { j.plan.figures.cuts = 2; },
     "the figures are not those of the layouts"},
};

INSTANTIATE_TEST_SUITE_P(Table, LayoutCheckerFinds, testing::ValuesIn(kFaults),
                         [](const testing::TestParamInfo<Fault>& info) { return info.param.name; });

}  // namespace
