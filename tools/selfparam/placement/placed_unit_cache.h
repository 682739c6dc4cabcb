// The units a server placed lately, so that the answers asking for one unit at the
// same sizes share one placement: a redraw of the page asks for the drawing and
// the cut list at once. The first request places the unit; one that comes while
// it is being placed waits for that placement rather than making its own. Safe for
// any number of threads.
#pragma once

#include <cstddef>
#include <future>
#include <list>
#include <memory>
#include <mutex>

#include "placement/placement.h"

class CabinetSelfDefParamUnit;

class PlacedUnitCache {
public:
    // Keeps at most capacity placements (at least one); the one asked for least
    // lately leaves first.
    explicit PlacedUnitCache(size_t capacity);
    PlacedUnitCache(const PlacedUnitCache&) = delete;
    PlacedUnitCache& operator=(const PlacedUnitCache&) = delete;

    // PlaceUnit(unit, sizes), or the same placement made before. A unit is known
    // by its address, so the units must not change while the cache holds them (a
    // served library never changes). Sizes match by their bits: -0 and 0 are two
    // sizes, as they can be two answers.
    std::shared_ptr<const PlacedUnit> Placed(const CabinetSelfDefParamUnit& unit,
                                             const PlacementSizes& sizes);

private:
    using Placement = std::shared_future<std::shared_ptr<const PlacedUnit>>;
    struct Entry {
        const CabinetSelfDefParamUnit* unit;
        PlacementSizes sizes;
        Placement placed;  // ready once the unit is placed
    };

    // The entry of unit and sizes, or the end; called under the lock.
    std::list<Entry>::iterator Find(const CabinetSelfDefParamUnit& unit,
                                    const PlacementSizes& sizes);

    const size_t m_capacity;
    std::mutex m_mutex;
    std::list<Entry> m_entries;  // the latest asked for first
};
