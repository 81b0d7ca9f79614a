#pragma once
// The km of one leg of a connection: the route from the boarding to the leaving
// station through every stop in between, as Calcul_Dist_Pret gives it, without
// writing the route out. The shortest distance between two stations is kept in
// a fixed-size cache, so legs that share stretches search the graph once.

#include "core/data/network.h"
#include "core/routing/shortest_path.h"

#include <cstdint>
#include <span>
#include <vector>

namespace kalvinor {

class LegDistance {
  public:
    // DistantaTotala of Calcul_Dist_Pret from boarding to alighting with vias as the
    // vias (the list ends at the first 0 or the first value above NrNoduri):
    // 0 when either end is outside the graph, or the route fails.
    std::int32_t km(const Network& network, StationNumber boarding, StationNumber alighting,
                    std::span<const std::uint16_t> vias);

    // Checks that the cache belongs to this graph, and forgets it otherwise;
    // called once per search (the check reads the whole graph).
    void forGraph(const Network& network);

    // Forgets every cached distance.
    void forget();

  private:
    struct Stretch {
        std::int32_t km = -1;          // -1 = unreachable
        std::int32_t stationCount = 0; // stations the route writes, the start not counted
    };
    Stretch stretch(const Network& network, StationNumber from, StationNumber to);

    struct Entry {
        std::uint32_t key = 0; // from << 16 | to; 0 = empty
        Stretch value;
    };
    ShortestPath paths_;
    std::vector<Entry> cache_;
    // Fingerprint of the graph the cache belongs to; 0 = none.
    std::uint64_t fingerprint_ = 0;
};

} // namespace kalvinor
