// The placements a server keeps: one placement for one unit at one set of sizes,
// however many ask for it, the same as placing it afresh, and no more of them kept
// than the cache holds.
#include "placement/placed_unit_cache.h"

#include <gtest/gtest.h>

#include "output/unit_outputs.h"
#include "support/tool_units.h"

namespace {

PlacementSizes Sizes(std::vector<double> size, std::vector<double> extras = {}) {
    PlacementSizes sizes;
    sizes.size = std::move(size);
    sizes.extras = std::move(extras);
    return sizes;
}

struct SharedCase {
    const char* what;
    PlacementSizes first, second;
    bool shared;
};

TEST(PlacedUnitCache, TheSameUnitAtTheSameSizesIsPlacedOnce) {
    const CabinetSelfDefParamUnit unit = ToolBaseUnit(), twin = ToolBaseUnit();
    const SharedCase cases[] = {
        {"the same sizes", Sizes({900, 500}, {16}), Sizes({900, 500}, {16}), true},
        {"no sizes", Sizes({}), Sizes({}), true},
        {"another width", Sizes({900}), Sizes({901}), false},
        {"a default given", Sizes({900}), Sizes({900, 560}), false},
        {"an extra given", Sizes({900}), Sizes({900}, {18}), false},
        {"an extra for a size", Sizes({900, 18}), Sizes({900}, {18}), false},
        {"-0 for 0", Sizes({0}), Sizes({-0.0}), false},  // the JSON shows -0.0 and 0.0
    };
    for (const SharedCase& c : cases) {
        PlacedUnitCache cache(16);
        const std::shared_ptr<const PlacedUnit> first = cache.Placed(unit, c.first);
        EXPECT_EQ(cache.Placed(unit, c.second) == first, c.shared) << c.what;
        // Each is what placing it afresh gives.
        EXPECT_EQ(PlacedUnitJson(*first), PlacedUnitJson(PlaceUnit(unit, c.first))) << c.what;
        EXPECT_EQ(PlacedUnitJson(*cache.Placed(unit, c.second)),
                  PlacedUnitJson(PlaceUnit(unit, c.second)))
            << c.what;
        // Another unit is another placement, though it be equal.
        EXPECT_NE(cache.Placed(twin, c.first), first) << c.what;
    }
}

TEST(PlacedUnitCache, TheLeastLatelyAskedForLeavesFirst) {
    const CabinetSelfDefParamUnit unit = ToolBaseUnit();
    PlacedUnitCache cache(2);
    const auto a = cache.Placed(unit, Sizes({700})), b = cache.Placed(unit, Sizes({800}));
    EXPECT_EQ(cache.Placed(unit, Sizes({700})), a);   // a is now the latest
    const auto c = cache.Placed(unit, Sizes({900}));  // b leaves
    EXPECT_EQ(cache.Placed(unit, Sizes({700})), a);
    EXPECT_EQ(cache.Placed(unit, Sizes({900})), c);
    const auto again = cache.Placed(unit, Sizes({800}));  // placed anew; a leaves
    EXPECT_NE(again, b);
    EXPECT_EQ(PlacedUnitJson(*again), PlacedUnitJson(*b));
    EXPECT_NE(cache.Placed(unit, Sizes({700})), a);
    EXPECT_EQ(PlacedUnitJson(*PlacedUnitCache(0).Placed(unit, Sizes({700}))),
              PlacedUnitJson(*a));  // keeps one
}

}  // namespace
