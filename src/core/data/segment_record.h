#pragma once
// Network segments (FISGARIS.DAT, GARA.DAT), links (GARAA.DAT), vias (VII.DAT,
// VIIS.DAT), the map-cell index (SEG.DAT, NRGSEG.DAT) and NRSEG.DAT / NUMG1.
// Every decoder needs at least the record (or file) size and returns an empty
// value when given less; every encoder writes nothing into a span too small.
// Callers check file sizes first and report a short file.

#include "core/data/byte_io.h"

#include <array>
#include <cstdint>
#include <vector>

namespace kalvinor {

inline constexpr std::size_t kMaxSegments = 399; // segment numbers 1..399
inline constexpr std::size_t kStationsPerSegment = 30;

struct TSegment {
    static constexpr std::size_t kSize = 195;
    std::uint16_t Nr = 0;                        // 1..399; 0 = empty record
    std::int16_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0; // design coordinates; the dot sits at X2,Y2
    std::uint8_t Grosime = 0, Culoare = 0, Sens = 0, Bulina = 0;
    std::array<std::int32_t, kStationsPerSegment>
        CoduriGariSegment{}; // codes (or numbers); 0 = none
    std::array<std::uint16_t, kStationsPerSegment> KmGariSegment{};
    std::uint8_t NrGariPeSegment = 0;
    bool operator==(const TSegment&) const = default;
};

struct TSegmentEditat {
    static constexpr std::size_t kSize = 854;
    std::uint16_t Nr = 0; // 0 = deleted segment
    std::int16_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    std::uint8_t Grosime = 0, Culoare = 0, Sens = 0, Bulina = 0;
    std::array<ShortString<25>, kStationsPerSegment> NumeGariSegment{};
    std::array<std::uint16_t, kStationsPerSegment> KmGariSegment{};
    bool operator==(const TSegmentEditat&) const = default;
};

struct TTronson {
    static constexpr std::size_t kSize = 12;
    std::uint16_t GaraA = 0, GaraB = 0; // station numbers of the ends
    std::uint16_t NodA = 0, NodB = 0;   // graph nodes of the ends (= station numbers)
    std::uint16_t Km = 0;
    std::uint16_t Segment = 0;
    bool operator==(const TTronson&) const = default;
};

// One via alternative: up to 4 stations in order, 0 = unused, the used ones first.
struct TVia {
    std::array<std::uint16_t, 4> Gari{};
    bool operator==(const TVia&) const = default;
};
struct TViaS {
    std::array<std::int32_t, 4> Codes{};
    bool operator==(const TViaS&) const = default;
};

inline constexpr std::size_t kZone = 100;
inline constexpr std::size_t kAlternativeVia = 5;
inline constexpr std::size_t kViiRecordSize = kZone * kAlternativeVia * 8;   // 4000
inline constexpr std::size_t kViiSRecordSize = kZone * kAlternativeVia * 16; // 8000

// TabelaVii[z][d][a], z and d = 1..100, a = 1..5, stored flat.
struct ViaTable {
    std::vector<TVia> vias = std::vector<TVia>(kZone * kZone * kAlternativeVia);
    TVia& at(int zone, int destination, int alternative) {
        return vias[((zone - 1) * kZone + (destination - 1)) * kAlternativeVia + (alternative - 1)];
    }
    const TVia& at(int zone, int destination, int alternative) const {
        return vias[((zone - 1) * kZone + (destination - 1)) * kAlternativeVia + (alternative - 1)];
    }
    bool operator==(const ViaTable&) const = default;
};
struct ViaTableS {
    std::vector<TViaS> vias = std::vector<TViaS>(kZone * kZone * kAlternativeVia);
    bool operator==(const ViaTableS&) const = default;
};

inline constexpr std::size_t kCells = 100;
inline constexpr std::size_t kSegmentsPerCell = 30;
inline constexpr std::size_t kSegFileSize = kCells * kSegmentsPerCell * 2; // 6000
inline constexpr std::size_t kNrgSegFileSize = kCells;                     // 100
inline constexpr std::size_t kNrSegFileSize = 400;
inline constexpr std::size_t kNumg1RecordSize = 60;

struct CellIndex {
    // [cell 1..100][k 1..30]; index 0 of each dimension unused.
    std::array<std::array<std::int16_t, kSegmentsPerCell + 1>, kCells + 1> SegmenteCelula{};
    std::array<std::uint8_t, kCells + 1> NrSegmenteCelula{};
    bool operator==(const CellIndex&) const = default;
};

TSegment decodeTSegment(Bytes record);
void encodeTSegment(const TSegment& s, MutableBytes record);
TSegmentEditat decodeTSegmentEditat(Bytes record);
void encodeTSegmentEditat(const TSegmentEditat& s, MutableBytes record);
TTronson decodeTTronson(Bytes record);
void encodeTTronson(const TTronson& t, MutableBytes record);
// VII.DAT is 100 records of 4000 bytes (the whole file, 400000 bytes); VIIS.DAT 100 × 8000.
ViaTable decodeVii(Bytes file);
void encodeVii(const ViaTable& vias, MutableBytes file);
ViaTableS decodeViiS(Bytes file);
void encodeViiS(const ViaTableS& vias, MutableBytes file);
// SEG.DAT and NRGSEG.DAT together.
CellIndex decodeCellIndex(Bytes seg, Bytes nrgseg);
void encodeCellIndex(const CellIndex& index, MutableBytes seg, MutableBytes nrgseg);

// NRSEG.DAT: number of stations of each segment; index 0 = segment 1.
using NrSegT = std::array<std::uint8_t, kNrSegFileSize>;
NrSegT decodeNrSeg(Bytes file);
void encodeNrSeg(const NrSegT& stationCount, MutableBytes file);

// One NUMG1 record: the station numbers of one segment, 0 = none.
using Numg1Record = std::array<std::uint16_t, kStationsPerSegment>;
Numg1Record decodeNumg1Record(Bytes record);
void encodeNumg1Record(const Numg1Record& stations, MutableBytes record);

} // namespace kalvinor
