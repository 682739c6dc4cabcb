#include "workshop/sheet_emptying.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "workshop/sheet_filling.h"

namespace {

// Each part instance alone on a sheet: a plan with sheets to save.
std::vector<CutSheet> OnePartASheet(const CuttingProblem& problem, CuttingRandom& random,
                                    long long& work) {
    std::vector<CutSheet> sheets;
    for (size_t p = 0; p < problem.parts.size(); ++p)
        for (int n = 0; n < problem.parts[p].count; ++n) {
            CutSheet sheet{0, problem.NewSheet(0), {}, 0};
            std::vector<int> pool(problem.parts.size(), 0);
            pool[p] = 1;
            FillSheet(problem, sheet, {sheet.tree.Usable()}, pool, FillRule{}, random, work);
            sheets.push_back(std::move(sheet));
        }
    return sheets;
}

bool Overlap(const SheetPiece& a, const SheetPiece& b) {
    return a.x + a.length > b.x + kCutEpsilon && b.x + b.length > a.x + kCutEpsilon &&
           a.y + a.width > b.y + kCutEpsilon && b.y + b.width > a.y + kCutEpsilon;
}

// The faults of `sheet` against its own tree: the parts it lists are the parts its
// leaves hold, its area theirs, each leaf the size of its part and apart from the others.
std::string Faults(const CuttingProblem& problem, const CutSheet& sheet) {
    std::string faults;
    std::vector<int> held;
    double area = 0;
    const std::vector<int> leaves = sheet.tree.Leaves();
    const SheetPiece& usable = sheet.tree.Piece(sheet.tree.Usable());
    for (size_t i = 0; i < leaves.size(); ++i) {
        const SheetPiece& leaf = sheet.tree.Piece(leaves[i]);
        for (size_t j = 0; j < i; ++j)
            if (Overlap(leaf, sheet.tree.Piece(leaves[j]))) faults += "leaves overlap; ";
        if (leaf.item < 0) continue;
        const ItemOnSheet& item = problem.items[sheet.stock][leaf.item];
        held.push_back(leaf.item);
        area += item.area;
        const double spanX = leaf.rotated ? item.width : item.length;
        const double spanY = leaf.rotated ? item.length : item.width;
        if (std::abs(leaf.length - spanX) > kCutEpsilon ||
            std::abs(leaf.width - spanY) > kCutEpsilon)
            faults += "a leaf not the size of its part; ";
        if (leaf.rotated && !item.turns) faults += "a part turned against its grain; ";
        if (leaf.x < usable.x - kCutEpsilon || leaf.y < usable.y - kCutEpsilon ||
            leaf.x + leaf.length > usable.x + usable.length + kCutEpsilon ||
            leaf.y + leaf.width > usable.y + usable.width + kCutEpsilon)
            faults += "a part off the trimmed sheet; ";
    }
    std::vector<int> listed = sheet.parts;
    std::sort(listed.begin(), listed.end());
    std::sort(held.begin(), held.end());
    if (listed != held) faults += "the parts listed are not the parts held; ";
    if (std::abs(area - sheet.area) > 1e-6 * std::max(1.0, area)) faults += "a stale area; ";
    return faults;
}

TEST(SheetEmptying, SavesSheetsAndKeepsEveryPartOnceInItsTree) {
    CuttingRandom random(11);
    for (int round = 0; round < 20; ++round) {
        std::vector<CutPart> parts;
        const int kinds = 2 + random.Below(5);
        for (int k = 0; k < kinds; ++k)
            parts.push_back({"P" + std::to_string(k), 20.0 + random.Below(300),
                             20.0 + random.Below(200), random.Below(2) == 0, 1 + random.Below(4)});
        const CuttingProblem problem =
            MakeCuttingProblem(parts, {{0, 1000, 600, true, -1, {}}}, {3.2, 5, 0});
        long long work = 0;
        std::vector<CutSheet> sheets = OnePartASheet(problem, random, work);
        const size_t before = sheets.size();
        const SearchLimits limits{work + 200'000,
                                  std::chrono::steady_clock::now() + std::chrono::minutes(1)};
        EXPECT_TRUE(EmptyWeakestSheets(problem, sheets, 1, limits, random, work)) << round;
        EXPECT_LT(sheets.size(), before) << round;

        std::vector<int> placed(parts.size(), 0);
        for (const CutSheet& sheet : sheets) {
            ASSERT_EQ(Faults(problem, sheet), "") << "round " << round;
            for (int p : sheet.parts) ++placed[p];
        }
        for (size_t p = 0; p < parts.size(); ++p)
            EXPECT_EQ(placed[p], parts[p].count) << "round " << round << ", part " << p;
    }
}

}  // namespace
