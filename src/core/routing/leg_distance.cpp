/*
 * Computes leg km as a chain of shortest-path stretches, each cached in a fixed table of 32768
 * open-addressed entries. km splits the leg at its vias and asks stretch for each part. On a miss,
 * stretch runs ShortestPath and counts stations along its predecessor chain. forGraph ties the
 * cache to a hash of the graph.
 */
#include "core/routing/leg_distance.h"

#include "core/routing/route_state.h"
#include "core/routing/shortest_path.h"

namespace kalvinor {

namespace {

constexpr std::size_t kCacheEntries = std::size_t{1} << 15;
// A key is looked for, and placed, only in the 8 slots starting at its home slot.
constexpr std::size_t kAttempts = 8;

} // namespace

void LegDistance::forget() {
    cache_.assign(kCacheEntries, Entry{});
    fingerprint_ = 0;
}

void LegDistance::forGraph(const Network& network) {
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ network.NrNoduri;
    const auto shuffle = [&h](std::uint64_t v) { h = (h ^ v) * 0x100000001B3ull + (h >> 29); };
    for (std::size_t n = 1; n <= network.NrNoduri && n < network.Noduri.size(); ++n)
        shuffle(static_cast<std::uint32_t>(network.Noduri[n].Vecini));
    for (const TMuchie& m : network.Edges)
        shuffle((std::uint64_t{m.Nod} << 48) ^ (std::uint64_t{m.Km} << 32) ^
                static_cast<std::uint32_t>(m.Urm));
    // 0 is kept as the no-graph marker, so a real hash never equals it.
    if (h == 0) h = 1;
    if (h != fingerprint_ || cache_.empty()) {
        forget();
        fingerprint_ = h;
    }
}

LegDistance::Stretch LegDistance::stretch(const Network& network, StationNumber from,
                                          StationNumber to) {
    if (cache_.empty()) forGraph(network);
    const std::uint32_t key = (std::uint32_t{from.value()} << 16) | to.value();
    // Multiplies in 32 bits and keeps the top 15 bits, giving a home slot in 0..32767.
    const std::size_t home = (key * 2654435761u) >> (32 - 15);
    for (std::size_t i = 0; i < kAttempts; ++i) {
        const Entry& e = cache_[(home + i) & (kCacheEntries - 1)];
        if (e.key == key) return e.value;
        // Entries are only added until forget, so an empty slot in the probe run means the key is
        // absent.
        if (e.key == 0) break;
    }

    Stretch t;
    t.km = paths_.Drumul_Cel_Mai_Scurt(network, from, to);
    // Counts stations from to back to from, with from excluded: a route from→a→to gives 2.
    // Unreachable results (-1) are cached as well.
    if (t.km >= 0)
        for (StationNumber node = to; node != from; node = paths_.pred(node))
            if (++t.stationCount > network.NrNoduri) {
                t.km = -1; // a predecessor chain that never reaches the start
                break;
            }

    std::size_t place = home & (kCacheEntries - 1);
    for (std::size_t i = 0; i < kAttempts; ++i) {
        const std::size_t k = (home + i) & (kCacheEntries - 1);
        if (cache_[k].key == 0) {
            place = k;
            break;
        }
    }
    // When all 8 slots are taken, the home slot is overwritten.
    cache_[place] = {key, t};
    return t;
}

std::int32_t LegDistance::km(const Network& network, StationNumber boarding,
                             StationNumber alighting, std::span<const std::uint16_t> vias) {
    if (boarding.none() || boarding.value() > network.NrNoduri || alighting.none() ||
        alighting.value() > network.NrNoduri)
        return 0;
    std::int32_t total = 0;
    std::size_t p = 1; // next index of the route tables
    StationNumber start = boarding;
    const auto fits = [&](const Stretch& t) {
        // The stretch's stations must fit in route indices p..p+stationCount-1, all within
        // kMaxRoute.
        return t.km >= 0 && p + static_cast<std::size_t>(t.stationCount) - 1 <= kMaxRoute;
    };
    for (std::size_t k = 0;
         k < vias.size() && k < kMaxRoute && vias[k] != 0 && vias[k] <= network.NrNoduri; ++k) {
        const StationNumber via(vias[k]);
        const Stretch t = stretch(network, start, via);
        if (!fits(t)) return 0;
        total += t.km;
        p += static_cast<std::size_t>(t.stationCount);
        start = via;
    }
    // With no vias, or vias adding 0 km, the route is taken directly from index 1. Example: 40 km
    // over 3 stations to a via, then 25 km on, leaves p at 4 and returns 65.
    if (total == 0) {
        p = 1;
        const Stretch t = stretch(network, boarding, alighting);
        return fits(t) ? t.km : 0;
    }
    const Stretch t = stretch(network, start, alighting);
    return fits(t) ? total + t.km : 0;
}

} // namespace kalvinor
