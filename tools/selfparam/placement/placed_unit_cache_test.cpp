// The placements a server keeps: one placement for one unit at one set of sizes,
// however many ask for it and however many ask at once, the same as placing it
// afresh, and no more of them kept than the cache holds.
#include "placement/placed_unit_cache.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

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

TEST(PlacedUnitCache, ThreadsAskingAtOnceShareOnePlacement) {
    // Boards enough that a placement takes a while and the threads meet in it.
    CabinetSelfDefParamUnit unit = ToolBaseUnit();
    const std::vector<CabinetParamBoard> boards = unit.m_arrBoard;
    for (int copy = 0; copy < 8; ++copy)
        unit.m_arrBoard.insert(unit.m_arrBoard.end(), boards.begin(), boards.end());
    const double widths[] = {400, 700, 800, 1200};
    std::vector<Json> expected;
    for (double w : widths) expected.push_back(PlacedUnitJson(PlaceUnit(unit, Sizes({w}))));

    // All threads, released together, ask for the widths in one order; then each
    // asks for them in an order of its own, from a cache too small to keep them all.
    PlacedUnitCache shared(16), small(3);
    const int threads = 12, rounds = 20;
    std::atomic<int> waiting{threads};
    std::vector<std::vector<std::shared_ptr<const PlacedUnit>>> placed(threads);
    std::vector<int> wrong(threads, 0);
    std::vector<std::thread> running;
    for (int t = 0; t < threads; ++t)
        running.emplace_back([&, t] {
            --waiting;
            while (waiting > 0) std::this_thread::yield();
            for (double w : widths) placed[t].push_back(shared.Placed(unit, Sizes({w})));
            for (int r = 0; r < rounds; ++r) {
                const int k = (r + t) % 4;
                if (PlacedUnitJson(*small.Placed(unit, Sizes({widths[k]}))) != expected[k])
                    ++wrong[t];
            }
        });
    for (std::thread& t : running) t.join();
    for (int t = 0; t < threads; ++t) {
        EXPECT_EQ(placed[t], placed[0]) << "thread " << t << " placed the unit again";
        EXPECT_EQ(wrong[t], 0) << "thread " << t;
    }
    for (size_t k = 0; k < expected.size(); ++k)
        EXPECT_EQ(PlacedUnitJson(*placed[0][k]), expected[k]);
}

}  // namespace
