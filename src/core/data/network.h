#pragma once
// The network tables: stations, drawn segments, the link graph, the map-cell
// index and the via table. Tables indexed by station or segment number keep
// slot 0 unused so that the numbers from the files index them directly.

#include "core/data/segment_record.h"
#include "core/data/station_record.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kalvinor {

// A drawable segment in base coordinates (design × scale, rounded half to even).
struct DrawingSegment {
    std::int16_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    std::uint8_t Grosime = 0, Culoare = 0, Sens = 0, Bulina = 0;
    bool operator==(const DrawingSegment&) const = default;
};

inline constexpr std::int32_t kNoEdge = -1;

// A graph node; node numbers are station numbers. The working fields of a
// shortest-path search live with the search (NodeLabel, shortest_path.h).
struct TNod {
    std::uint16_t CodGara = 0;     // station number written out in the route
    std::int32_t Vecini = kNoEdge; // index into Edges of the first edge
};

struct TMuchie {
    std::uint16_t Nod = 0;
    std::uint16_t Km = 0;
    std::int32_t Urm = kNoEdge; // next edge of the same node (index into Edges)
    std::uint16_t Segment = 0;
};

struct Network {
    // Station tables, indexed by station number 1..2500.
    std::vector<TGara> GariSirues = std::vector<TGara>(kMaxStations + 1);
    std::vector<std::string> NumeGari = std::vector<std::string>(kMaxStations + 1); // ≤ 25 chars
    std::vector<std::u16string> NumeGariW = std::vector<std::u16string>(kMaxStations + 1);
    std::uint16_t NrGari = 0;

    // Segment tables, indexed by segment number 1..399 (capacity 400).
    std::array<DrawingSegment, kMaxSegments + 2> Segmente{};
    std::array<std::array<std::uint16_t, kStationsPerSegment + 1>, kMaxSegments + 2>
        GariSegment{}; // [s][1..30]
    std::array<std::uint8_t, kMaxSegments + 2> NrGariSegment{};
    std::int16_t NrSegmente = 0;
    std::int16_t PrimSegmentLiber = 1;

    CellIndex cells; // SegmenteCelula, NrSegmenteCelula

    // The link graph of GARAA.DAT, nodes 1..NrNoduri; Noduri[0] unused.
    std::vector<TNod> Noduri = std::vector<TNod>(kMaxStations + 1);
    std::vector<TMuchie> Edges; // allocated once at load
    std::uint16_t NrNoduri = 0;

    ViaTable TabelaVii;

    // Station numbers of NumeGariPrincipale; index 1..50, 0 = not found.
    std::array<std::int32_t, 51> GariPrincipale{};
};

} // namespace kalvinor
