#include "workshop/cutting_bound.h"

#include <gtest/gtest.h>

namespace {

struct BoundCase {
    const char* name;
    std::vector<CutPart> parts;
    StockSheet sheet;
    SawRules saw;
    int area, halves, apart, best;
};

void PrintTo(const BoundCase& c, std::ostream* out) { *out << c.name; }

class SheetLowerBoundOf : public testing::TestWithParam<BoundCase> {};

TEST_P(SheetLowerBoundOf, TheParts) {
    const BoundCase& c = GetParam();
    const SheetBound bound = SheetLowerBound(c.parts, c.sheet, c.saw);
    EXPECT_EQ(bound.area, c.area);
    EXPECT_EQ(bound.halves, c.halves);
    EXPECT_EQ(bound.apart, c.apart);
    EXPECT_EQ(bound.Best(), c.best);
    EXPECT_GE(bound.dualFeasible, bound.area);
}

const StockSheet kSquare{0, 100, 100, false, -1, {}};

const BoundCase kCases[] = {
    {"FourQuartersFillOneSheet", {{"q", 50, 50, false, 4}}, kSquare, {}, 1, 0, 1, 1},
    {"PartsOverHalfBothWaysEachNeedASheet", {{"big", 60, 60, false, 3}}, kSquare, {}, 2, 3, 3, 3},
    {"TheKerfKeepsTwoHalvesApart", {{"half", 50, 50, false, 2}}, kSquare, {4, 0, 0}, 1, 2, 2, 2},
    {"TheTrimShrinksTheSheet", {{"q", 50, 50, false, 4}}, kSquare, {0, 5, 0}, 2, 4, 4, 4},
    // Along the grain 55 x 35 is over half of 100 x 60 both ways; turned, two lie
    // side by side.
    {"GrainKeepsPartsApart",
     {{"door", 55, 35, true, 2}},
     {0, 100, 60, true, -1, {}},
     {},
     1,
     2,
     2,
     2},
    {"WithoutGrainPartsTurnAndShare",
     {{"door", 55, 35, false, 2}},
     {0, 100, 60, false, -1, {}},
     {},
     1,
     0,
     1,
     1},
    // A way round that does not fit the sheet does not count.
    {"ATurnThatDoesNotFitCountsNot",
     {{"door", 60, 30, false, 2}},
     {0, 100, 50, false, -1, {}},
     {},
     1,
     2,
     2,
     2},
    // Long parts: two 70 x 40 share a sheet (stacked), but three do not, and the
    // third cannot go with a 70 x 70 either.
    {"LongPartsAndABigOne",
     {{"long", 70, 40, false, 2}, {"big", 70, 70, false, 1}},
     kSquare,
     {},
     2,
     1,
     2,
     2},
};

INSTANTIATE_TEST_SUITE_P(Table, SheetLowerBoundOf, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<BoundCase>& info) {
                             return info.param.name;
                         });

}  // namespace
