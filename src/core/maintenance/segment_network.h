#pragma once
// The segment files of the editors: GARA.DAT (segments with station names, the
// master copy) and FISGARIS.DAT (the same segments with station codes, the file
// the program loads), the reload of the segment tables from FISGARIS.DAT, and
// the map-cell index files of the new segments.

#include "core/data/byte_io.h"
#include "core/data/network.h"
#include "core/data/screen.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kalvinor {

// GARA.DAT in file order; a trailing partial record is left out.
std::vector<TSegmentEditat> decodeEditedSegments(Bytes file);
std::vector<std::uint8_t> encodeEditedSegments(const std::vector<TSegmentEditat>& records);
std::vector<TSegment> decodeSegments(Bytes file);
std::vector<std::uint8_t> encodeSegments(const std::vector<TSegment>& records);

// The record (0-based) of GARA.DAT that holds segment n: the n-th record whose
// number is not 0, as FISGARIS.DAT numbers them. Nothing when there is none.
std::optional<std::size_t> editedRecordOfSegment(const std::vector<TSegmentEditat>& records, int n);

// The first station number in 1..2499 whose NumeGari entry is `name`; 0 = none.
std::uint16_t stationNumberByName(const Network& network, std::string_view name);

struct GeneratedSegments {
    std::vector<TSegment> records;         // numbered 1, 2, 3, … in file order
    std::vector<std::string> unknownNames; // one entry per name not in the station table
};

// FISGARIS.DAT from GARA.DAT: records numbered 0 are skipped, the others
// numbered by their running count, with the same end points and style and each
// named station's code (its number when it has no code) with its km, packed from
// slot 1; the station count is the number of stations written. A name that is
// no station is left out and listed in unknownNames.
GeneratedSegments segmentsFromEdited(const std::vector<TSegmentEditat>& edited,
                                     const Network& stations);

// The segment tables (Segmente, GariSegment, NrGariSegment, NrSegmente) emptied
// and loaded again from FISGARIS.DAT as start-up loads them. PrimSegmentLiber keeps
// the value start-up gave it.
void reloadSegmentTables(Network& network, const Screen& screen, Bytes segmentFile);

struct CellIndexFiles {
    std::vector<std::uint8_t> seg;    // SEG.DAT
    std::vector<std::uint8_t> nrgseg; // NRGSEG.DAT
    std::optional<std::string> error; // a cell would hold more than 30 segments
};
// The map-cell index of the segment tables for this screen, as the files hold it.
CellIndexFiles cellIndexFiles(const Network& network, const Screen& screen);

// A base coordinate back in design units. A coordinate the file's design value
// still gives when scaled is unchanged and keeps that value, so saving what was
// not moved never drifts, whatever the scale.
std::int16_t designCoordinate(std::int16_t base, float scale, std::int16_t fileDesign);

} // namespace kalvinor
