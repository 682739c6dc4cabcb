#include "workshop/guillotine_optimizer.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "workshop/cutting_bound.h"
#include "workshop/cutting_random.h"
#include "workshop/layout_checker.h"

namespace {

// A small budget: these jobs are small, and the tests run instrumented too.
CuttingOptions Quick(uint64_t seed = 1, long long work = 300'000) {
    CuttingOptions options;
    options.seed = seed;
    options.work = work;
    options.timeLimitSeconds = 30;
    return options;
}

std::string Faults(const std::vector<std::string>& found) {
    std::string all;
    for (const std::string& f : found) all += f + "\n";
    return all;
}

struct RandomJob {
    std::vector<CutPart> parts;
    std::vector<StockSheet> stock;
    SawRules saw;
};

// Sizes, kerf, trim, grain, limited stock (offcuts of earlier jobs) and prices
// drawn at random; the last stock size is unlimited and takes every part.
RandomJob MakeRandomJob(CuttingRandom& random) {
    RandomJob job;
    const double kerfs[] = {0, 3.2, 4.2}, trims[] = {0, 5, 10};
    job.saw = {kerfs[random.Below(3)], trims[random.Below(3)],
               static_cast<double>(random.Below(3) * 100)};
    const bool priced = random.Below(2) == 0;
    const int sizes = 1 + random.Below(3);
    for (int s = 0; s < sizes; ++s) {
        StockSheet sheet;
        sheet.index = 10 + s;
        const bool last = s == sizes - 1;
        sheet.length = last ? 2800 : 600 + random.Below(2200);
        sheet.width = last ? 2070 : 400 + random.Below(1670);
        sheet.grain = random.Below(2) == 0;
        sheet.count = last ? -1 : random.Below(3);
        if (priced) sheet.price = 10 + random.Below(90);
        job.stock.push_back(sheet);
    }
    const int kinds = 1 + random.Below(8);
    for (int p = 0; p < kinds; ++p) {
        CutPart part;
        part.id = "P" + std::to_string(p);
        part.length = 50 + random.Below(1950) + random.Below(10) / 10.0;
        part.width = 50 + random.Below(1000);
        part.grain = random.Below(3) == 0;
        part.count = 1 + random.Below(6);
        job.parts.push_back(part);
    }
    return job;
}

TEST(GuillotineOptimizer, EveryPlanOfRandomJobsKeepsEveryRule) {
    CuttingRandom random(2024);
    for (int round = 0; round < 200; ++round) {
        const RandomJob job = MakeRandomJob(random);
        const CuttingPlan plan =
            OptimizeCutting(job.parts, job.stock, job.saw, Quick(round, 100'000));
        const std::vector<std::string> found =
            CheckCuttingPlan(job.parts, job.stock, job.saw, plan);
        ASSERT_TRUE(found.empty()) << "job " << round << ":\n" << Faults(found);
        int parts = 0;
        for (const CutPart& p : job.parts) parts += p.count;
        EXPECT_EQ(plan.figures.parts, parts);
        // No plan on one unlimited sheet size goes below its lower bound.
        if (job.stock.size() == 1) {
            EXPECT_GE(plan.figures.sheets,
                      SheetLowerBound(job.parts, job.stock[0], job.saw).Best());
        }
        if (job.saw.trim > 0) {  // each sheet's trim comes off first
            for (const SheetLayout& layout : plan.layouts) ASSERT_GE(layout.cuts.size(), 4u);
        }
    }
}

TEST(GuillotineOptimizer, TheSameSeedGivesTheSamePlan) {
    CuttingRandom random(7);
    const RandomJob job = MakeRandomJob(random);
    const CuttingPlan a = OptimizeCutting(job.parts, job.stock, job.saw, Quick(5));
    const CuttingPlan b = OptimizeCutting(job.parts, job.stock, job.saw, Quick(5));
    ASSERT_EQ(a.layouts.size(), b.layouts.size());
    for (size_t l = 0; l < a.layouts.size(); ++l) {
        const SheetLayout &x = a.layouts[l], &y = b.layouts[l];
        EXPECT_EQ(x.stock, y.stock);
        EXPECT_EQ(x.count, y.count);
        ASSERT_EQ(x.parts.size(), y.parts.size());
        for (size_t p = 0; p < x.parts.size(); ++p) {
            EXPECT_EQ(x.parts[p].part, y.parts[p].part);
            EXPECT_EQ(x.parts[p].x, y.parts[p].x);
            EXPECT_EQ(x.parts[p].y, y.parts[p].y);
            EXPECT_EQ(x.parts[p].rotated, y.parts[p].rotated);
        }
        ASSERT_EQ(x.cuts.size(), y.cuts.size());
        for (size_t c = 0; c < x.cuts.size(); ++c) {
            EXPECT_EQ(x.cuts[c].x1, y.cuts[c].x1);
            EXPECT_EQ(x.cuts[c].y1, y.cuts[c].y1);
            EXPECT_EQ(x.cuts[c].x2, y.cuts[c].x2);
            EXPECT_EQ(x.cuts[c].y2, y.cuts[c].y2);
        }
    }
}

TEST(GuillotineOptimizer, ACheaperMixOfSheetsBeatsFewerSheets) {
    // One large sheet takes both parts for 100; two small ones cost 60.
    const std::vector<CutPart> parts{{"door", 90, 90, false, 2}};
    const std::vector<StockSheet> stock{{0, 200, 100, false, -1, 100.0},
                                        {1, 100, 100, false, -1, 30.0}};
    const CuttingPlan plan = OptimizeCutting(parts, stock, {}, Quick());
    EXPECT_TRUE(CheckCuttingPlan(parts, stock, {}, plan).empty());
    EXPECT_EQ(plan.figures.cost, 60);
    EXPECT_EQ(plan.figures.sheets, 2);
    ASSERT_EQ(plan.layouts.size(), 1u);  // the two small sheets are cut alike
    EXPECT_EQ(plan.layouts[0].stock, 1);
    EXPECT_EQ(plan.layouts[0].count, 2);
}

TEST(GuillotineOptimizer, AKeptOffcutWithoutPriceIsUsedFirst) {
    const std::vector<CutPart> parts{{"shelf", 500, 300, false, 2}};
    const std::vector<StockSheet> stock{{0, 2800, 2070, false, -1, 40.0},
                                        {3, 700, 650, false, 1, std::nullopt}};
    const CuttingPlan plan = OptimizeCutting(parts, stock, {4, 0, 0}, Quick());
    EXPECT_TRUE(CheckCuttingPlan(parts, stock, {4, 0, 0}, plan).empty());
    EXPECT_EQ(plan.figures.cost, 0);
    ASSERT_EQ(plan.layouts.size(), 1u);
    EXPECT_EQ(plan.layouts[0].stock, 3);
}

TEST(GuillotineOptimizer, AtTheSameCostTheLargerOffcutWins) {
    // Two 30 x 40 parts on one sheet: stacked into a column 30 wide (or side by
    // side turned) they leave 70 x 100, the most any layout keeps whole.
    const std::vector<CutPart> parts{{"side", 30, 40, false, 2}};
    const std::vector<StockSheet> stock{{0, 100, 100, false, -1, std::nullopt}};
    const SawRules saw{0, 0, 10};
    const CuttingPlan plan = OptimizeCutting(parts, stock, saw, Quick());
    EXPECT_TRUE(CheckCuttingPlan(parts, stock, saw, plan).empty());
    EXPECT_EQ(plan.figures.sheets, 1);
    EXPECT_EQ(plan.figures.largestOffcut, 7000);
}

TEST(GuillotineOptimizer, AtTheSameCostAndOffcutTheFewestCutsWin) {
    // Four quarters of a sheet: one cut across it, one through each half.
    const std::vector<CutPart> parts{{"quarter", 50, 50, false, 4}};
    const std::vector<StockSheet> stock{{0, 100, 100, false, -1, std::nullopt}};
    const CuttingPlan plan = OptimizeCutting(parts, stock, {}, Quick());
    EXPECT_TRUE(CheckCuttingPlan(parts, stock, {}, plan).empty());
    EXPECT_EQ(plan.figures.cuts, 3);
    EXPECT_EQ(plan.figures.offcuts, 0);
}

TEST(GuillotineOptimizer, IdenticalSheetsAreOneLayoutWithACount) {
    const std::vector<CutPart> parts{{"panel", 1000, 2000, false, 6}};
    const std::vector<StockSheet> stock{{2, 1000, 2000, false, -1, std::nullopt}};
    const CuttingPlan plan = OptimizeCutting(parts, stock, {}, Quick());
    ASSERT_EQ(plan.layouts.size(), 1u);
    EXPECT_EQ(plan.layouts[0].count, 6);
    EXPECT_EQ(plan.layouts[0].cuts.size(), 0u);
    EXPECT_EQ(plan.figures.yield, 1);
}

TEST(GuillotineOptimizer, GrainKeepsAPartsLengthAlongTheSheet) {
    // Turned, the parts would lie two to a sheet; with the grain, one.
    const std::vector<CutPart> parts{{"door", 900, 400, true, 2}};
    const std::vector<StockSheet> stock{{0, 1000, 900, true, -1, std::nullopt}};
    const CuttingPlan plan = OptimizeCutting(parts, stock, {}, Quick());
    EXPECT_TRUE(CheckCuttingPlan(parts, stock, {}, plan).empty());
    EXPECT_EQ(plan.figures.sheets, 1);  // stacked across the width: 2 x 400 <= 900
    for (const SheetLayout& l : plan.layouts)
        for (const PlacedPart& p : l.parts) EXPECT_FALSE(p.rotated);
}

// Bad jobs get an error that names the cause.
struct BadJob {
    const char* name;
    std::vector<CutPart> parts;
    std::vector<StockSheet> stock;
    SawRules saw;
    const char* message;
};

void PrintTo(const BadJob& job, std::ostream* out) { *out << job.name; }

class GuillotineOptimizerRefuses : public testing::TestWithParam<BadJob> {};

TEST_P(GuillotineOptimizerRefuses, TheJob) {
    const BadJob& job = GetParam();
    try {
        OptimizeCutting(job.parts, job.stock, job.saw, Quick());
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), job.message);
    }
}

const BadJob kBadJobs[] = {
    {"PartLargerThanEverySheet",
     {{"top", 3000, 600, false, 1}},
     {{0, 2800, 2070, false, -1, {}}},
     {4, 10, 0},
     "part top (3000 x 600) fits no stock sheet (trim 10 mm on each edge)"},
    {"PartOnlyTurnedAgainstTheGrain",
     {{"side", 900, 400, true, 1}},
     {{0, 600, 1000, true, -1, {}}},
     {},
     "part side (900 x 400, grain along the length) fits no stock sheet (trim 0 mm on each edge)"},
    {"PartLargerOnlyByTheTrim",
     {{"back", 2790, 600, false, 1}},
     {{0, 2800, 2070, false, -1, {}}},
     {4, 10, 0},
     "part back (2790 x 600) fits no stock sheet (trim 10 mm on each edge)"},
    {"NoStock",
     {{"top", 300, 600, false, 1}},
     {},
     {},
     "part top (300 x 600) fits no stock sheet (trim 0 mm on each edge)"},
    {"PartWithoutSize",
     {{"shelf", 0, 600, false, 1}},
     {{0, 2800, 2070, false, -1, {}}},
     {},
     "part shelf has no size (0 x 600)"},
    {"NegativeCount",
     {{"shelf", 500, 600, false, -2}},
     {{0, 2800, 2070, false, -1, {}}},
     {},
     "part shelf has a negative count"},
    {"SheetWithoutSize",
     {{"shelf", 500, 600, false, 1}},
     {{4, 2800, -1, false, -1, {}}},
     {},
     "stock sheet 4 has no size (2800 x -1)"},
    {"NegativeKerf",
     {{"shelf", 500, 600, false, 1}},
     {{0, 2800, 2070, false, -1, {}}},
     {-1, 0, 0},
     "the saw's kerf, trim and minimum offcut must be 0 or more"},
    {"StockRunsOut",
     {{"shelf", 500, 600, false, 5}},
     {{0, 600, 700, false, 2, {}}},
     {},
     "the stock runs out before every part is placed"},
};

INSTANTIATE_TEST_SUITE_P(Table, GuillotineOptimizerRefuses, testing::ValuesIn(kBadJobs),
                         [](const testing::TestParamInfo<BadJob>& info) {
                             return info.param.name;
                         });

TEST(GuillotineOptimizer, AJobWithoutPartsNeedsNoSheet) {
    const CuttingPlan plan = OptimizeCutting({{"none", 100, 100, false, 0}},
                                             {{0, 2800, 2070, false, -1, {}}}, {}, Quick());
    EXPECT_TRUE(plan.layouts.empty());
    EXPECT_EQ(plan.figures.sheets, 0);
}

}  // namespace
