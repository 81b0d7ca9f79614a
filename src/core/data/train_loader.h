#pragma once
// TREN1.DAT and MESAJE1.DAT: the train table with SegmentCuTrenuri, and the
// message table (the files are read and swapped by timetable_swap.h).

#include "core/data/byte_io.h"
#include "core/data/load_warnings.h"
#include "core/data/timetable.h"

namespace kalvinor {

// file is the whole TREN1.DAT (at least one record). Loads at most 2500 records;
// the rest, and a trailing part shorter than a record, are reported. Stations
// above stationCount (the stations loaded), segments above 399, messages above 800 and
// times after 23:59 are cleared, and a train that loses a stop of its route so is
// taken out of service; periods whose dates are no days are cleared. Each repair
// is reported. Sets the validity from the header and SegmentCuTrenuri.
void loadTrains(Timetable& timetable, Bytes file, LoadWarnings& warnings,
                std::uint16_t stationCount = kMaxNrGara);

// SegmentCuTrenuri[s] = 1 for every segment on the path of a record with a name;
// all 105 path entries count, not only those before the first 0.
void computeSegmentsWithTrains(Timetable& timetable);

// file is the 160800-byte MESAJE1.DAT. A length above 200 is limited to 200 and reported.
void loadMessages(Timetable& timetable, Bytes file, LoadWarnings& warnings);

} // namespace kalvinor
