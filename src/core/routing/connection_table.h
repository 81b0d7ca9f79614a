#pragma once
// The connections of one query (Legaturi), their counters, page table, prices,
// km and times.

#include "core/data/indices.h"
#include "core/data/network.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kalvinor {

inline constexpr std::size_t kNrLegaturi = 801;         // Legaturi[0..800]
inline constexpr std::size_t kConnectionPositions = 16; // positions 1..16, leg k at 2k-1 / 2k
inline constexpr std::size_t kLegViiMax = 1000;         // LegVii[1..1000]
inline constexpr std::size_t kTrainNameLength = 25;
// One page holds at least one connection, so the page table never needs more
// pages than there are connections.
inline constexpr std::size_t kMaxPages = kNrLegaturi;

struct TLegatura {
    // Index 0 unused. Position 2k-1 is where leg k is boarded, 2k where it is left.
    std::array<std::uint16_t, kConnectionPositions + 1>
        LegGari{}; // station numbers; 0 ends the list
    std::array<std::uint16_t, kConnectionPositions + 1>
        LegOre{}; // minutes after midnight: departure at odd, arrival at even positions
    std::array<std::uint16_t, kConnectionPositions + 1>
        LegKm{}; // km of leg k at position 2k; odd positions 0
    std::array<std::string, kConnectionPositions + 1>
        LegTrenuri{};                   // train name (≤ 25 chars) at both positions of its leg
    bool LegValida = false;             // complete and kept
    bool LegDirecta = false;            // one leg only
    bool LegPrimaEtapa = false;         // builder: a first leg from the origin exists
    std::uint16_t LegPozitieAtinsa = 0; // builder: furthest route index reached so far
    std::array<std::uint16_t, kLegViiMax + 1>
        LegVii{};              // intermediate stops from index 1, ended by 0
    std::string LegTrenDirect; // train name of a direct connection, else empty
};

// Clears the 16 positions (stations, times, km, names) of one connection.
void clearPositions(TLegatura& connection);
// Clears a whole connection; of LegVii only the first viaCount entries (index 0 included).
void clearConnection(TLegatura& connection, std::size_t viaCount = kLegViiMax + 1);

// Riding and waiting minutes of one connection.
struct ConnectionTimes {
    Minutes TimpMers;      // on trains
    Minutes TimpAsteptare; // waiting at changes
    Minutes total() const { return TimpMers + TimpAsteptare; }
};

struct ConnectionTable {
    std::vector<TLegatura> Legaturi = std::vector<TLegatura>(kNrLegaturi);
    std::int16_t NrLegaturi = 0; // connections kept, in Legaturi[0..NrLegaturi-1]

    // Page table of the connections list: LegPePagina[1..NrPagini].
    std::array<std::uint8_t, kMaxPages + 1> LegPePagina{};
    std::uint16_t NrPagini = 0;
    bool BaraStanga = false; // NrPagini > 1

    std::int32_t LegaturaOptima = 0;  // n + 1 of the best connection; 0 = none
    std::int32_t LegaturaCurenta = 0; // n + 1 of the connection on show

    // Per connection, computed once when the search finishes (priceConnections);
    // the windows and the command line only read them. Prices in lei (Calcul_Pret),
    // km = the sum of its LegKm, times as TimpiLegatura counts them.
    std::array<float, kNrLegaturi> PretCl2{};
    std::array<float, kNrLegaturi> PretCl1{};
    std::array<std::int32_t, kNrLegaturi> km{};
    std::array<ConnectionTimes, kNrLegaturi> times{};
};

} // namespace kalvinor
