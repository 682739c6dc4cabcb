#include "placement/placed_unit_cache.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

bool SameBits(const std::vector<double>& a, const std::vector<double>& b) {
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0);
}

}  // namespace

PlacedUnitCache::PlacedUnitCache(size_t capacity) : m_capacity(std::max<size_t>(capacity, 1)) {}

std::list<PlacedUnitCache::Entry>::iterator PlacedUnitCache::Find(
    const CabinetSelfDefParamUnit& unit, const PlacementSizes& sizes) {
    return std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) {
        return e.unit == &unit && SameBits(e.sizes.size, sizes.size) &&
               SameBits(e.sizes.extras, sizes.extras);
    });
}

std::shared_ptr<const PlacedUnit> PlacedUnitCache::Placed(const CabinetSelfDefParamUnit& unit,
                                                          const PlacementSizes& sizes) {
    std::promise<std::shared_ptr<const PlacedUnit>> placing;
    Placement placed;
    bool mine = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = Find(unit, sizes);
        if (found != m_entries.end()) {
            m_entries.splice(m_entries.begin(), m_entries, found);
            placed = found->placed;
        } else {
            placed = placing.get_future().share();
            m_entries.push_front(Entry{&unit, sizes, placed});
            if (m_entries.size() > m_capacity) m_entries.pop_back();
            mine = true;
        }
    }
    // Placed outside the lock, so that other units and sizes are placed meanwhile;
    // the requests for these sizes wait for this placement.
    if (mine) {
        try {
            placing.set_value(std::make_shared<const PlacedUnit>(PlaceUnit(unit, sizes)));
        } catch (...) {
            // Those waiting get the failure; the next request tries afresh.
            placing.set_exception(std::current_exception());
            std::lock_guard<std::mutex> lock(m_mutex);
            const auto failed = Find(unit, sizes);
            if (failed != m_entries.end()) m_entries.erase(failed);
        }
    }
    return placed.get();
}
