#pragma once
// The connections of one query (Legaturi), their counters and page table, and
// the text record list RegistruLegaturi the builder writes and the search reads.

#include "core/data/network.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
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

struct ConnectionTable {
    std::vector<TLegatura> Legaturi = std::vector<TLegatura>(kNrLegaturi);
    std::int16_t NrLegaturi = 0; // connections kept, in Legaturi[0..NrLegaturi-1]

    // Page table of the connections list: LegPePagina[1..NrPagini].
    std::array<std::uint8_t, kMaxPages + 1> LegPePagina{};
    std::uint16_t NrPagini = 0;
    bool BaraStanga = false; // NrPagini > 1

    std::int32_t LegaturaOptima = 0;  // n + 1 of the best connection; 0 = none
    std::int32_t LegaturaCurenta = 0; // n + 1 of the connection on show

    // Prices of each connection in lei, written by Calcul_Pret.
    std::array<float, kNrLegaturi> PretCl2{};
    std::array<float, kNrLegaturi> PretCl1{};

    // Text lines of every builder run of the running search.
    std::vector<std::string> RegistruLegaturi;
};

// The five stations where leaving a train also closes a record.
bool isBucurestiClosingStation(std::string_view stationName);

// True when the connection reaches `destination` at one of its leaving positions
// 2, 4, ..., 14, or leaves a train there at one of the five stations above.
bool hasClosingLine(const TLegatura& connection, std::uint16_t destination, const Network& network);

// Appends one connection to the record list: the "%" line (LegVii[1..3]), one
// "#station-train-time-km" line per filled position and, when `closed`, the
// closing line "*" + alternative.
void writeRecord(std::vector<std::string>& records, const TLegatura& connection, bool closed,
                 int alternative);

struct RecordListReading {
    std::int32_t number = 0; // closing lines read (may exceed 801)
    std::vector<std::string>
        warnings; // "Eroare legaturi calculate >800 ! N", one per line beyond 800
};

// Reads the record list back into table.Legaturi: each "%" starts the record in
// the slot at index = closing lines so far (its positions cleared), each "#"
// fills the next position and marks LegValida, each "*" counts a record. Slots
// beyond index 800 are not written. NrLegaturi = min(count, 801). Does not clear
// the table first.
RecordListReading readRecordList(const std::vector<std::string>& records, ConnectionTable& table);

} // namespace kalvinor
