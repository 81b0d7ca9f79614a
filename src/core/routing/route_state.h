#pragma once
// The query and its route: origin, destination, vias and the route output that
// Calcul_Dist_Pret writes. Owned by the application, passed by reference.

#include <array>
#include <cstddef>
#include <cstdint>

namespace kalvinor {

// Last usable index of the route and via tables (index 0 has its own meaning).
inline constexpr std::size_t kMaxRoute = 1000;

struct RouteState {
    // The current query; station numbers, 0 = none.
    std::uint16_t GaraPlecare = 0;
    std::uint16_t GaraSosire = 0;
    // Map zones 1..100 of origin and destination (set by the map clicks and the
    // relation dialog); they pick the entry of the via table the search tries.
    std::int32_t ZonaPlecare = 0;
    std::int32_t ZonaSosire = 0;

    // Vias of the next route, from index 1; the list ends at the first 0 or at
    // the first value above NrNoduri.
    std::array<std::uint16_t, kMaxRoute + 1> Vii{};
    // Vias given by the user, from index 1 in the order given.
    std::array<std::uint16_t, kMaxRoute + 1> ViiManuale{};
    std::int16_t NrViiManuale = 0;
    bool TraseuManual = false; // the search uses ViiManuale instead of the via table
    bool Intoarcere = false;   // return journey: ViiManuale taken in reverse order

    // Route output. DrumGari[0] is the origin and DrumKm[0] = 0, set by the
    // caller; from index 1 the stations after the origin in travel order, ended
    // by the first 0. DrumKm: km from the origin. DrumSegmente[1..]: segment
    // numbers in travel order, one per run of equal consecutive segments.
    std::array<std::int32_t, kMaxRoute + 1> DrumGari{};
    std::array<std::int32_t, kMaxRoute + 1> DrumKm{};
    std::array<std::uint16_t, kMaxRoute + 1> DrumSegmente{};
    std::int32_t DistantaTotala = 0; // km; 0 = no route
    std::uint16_t NrSegmenteDrum = 0;
};

} // namespace kalvinor
