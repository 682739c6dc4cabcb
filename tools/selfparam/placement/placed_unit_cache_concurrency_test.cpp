// The placements a server keeps, asked for by several threads at once: one
// placement shared by all, each the same as placing the unit afresh.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "output/unit_outputs.h"
#include "placement/placed_unit_cache.h"
#include "support/tool_units.h"

namespace {

PlacementSizes Width(double width) {
    PlacementSizes sizes;
    sizes.size = {width};
    return sizes;
}

TEST(PlacedUnitCache, ThreadsAskingAtOnceShareOnePlacement) {
    // Boards enough that a placement takes a while and the threads meet in it.
    CabinetSelfDefParamUnit unit = ToolBaseUnit();
    const std::vector<CabinetParamBoard> boards = unit.m_arrBoard;
    for (int copy = 0; copy < 8; ++copy)
        unit.m_arrBoard.insert(unit.m_arrBoard.end(), boards.begin(), boards.end());
    const double widths[] = {400, 700, 800, 1200};
    std::vector<Json> expected;
    for (double w : widths) expected.push_back(PlacedUnitJson(PlaceUnit(unit, Width(w))));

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
            for (double w : widths) placed[t].push_back(shared.Placed(unit, Width(w)));
            for (int r = 0; r < rounds; ++r) {
                const int k = (r + t) % 4;
                if (PlacedUnitJson(*small.Placed(unit, Width(widths[k]))) != expected[k])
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
