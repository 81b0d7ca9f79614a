#pragma once
// TREN1.DAT and MESAJE1.DAT: the validity check with the swap of current and next
// timetable, the train table with SegmentCuTrenuri, and the message table.

#include "core/data/byte_io.h"
#include "core/data/data_file.h"
#include "core/data/load_warnings.h"
#include "core/data/timetable.h"

#include <filesystem>
#include <optional>

namespace kalvinor {

struct ChangeResult {
    bool trains = false;   // TREN1.DAT now holds what was TREN1N.DAT
    bool messages = false; // the same for MESAJE1.DAT
};

// Reads the header of TREN1.DAT; when today lies outside its first period, swaps
// current and next files by the renames TREN1 → TREN0, TREN1N → TREN1,
// TREN0 → TREN1N (and the same for MESAJE). A rename never replaces an existing
// file. The train files are left alone when TREN1N.DAT is missing, and the message
// files when MESAJE1N.DAT is missing, so the current timetable keeps its name.
std::optional<FileFailure> checkValidity(const std::filesystem::path& dataPath, TDate today,
                                         ChangeResult& result);

// file is the whole TREN1.DAT (at least one record). Loads at most 2500 records;
// the rest, and a trailing part shorter than a record, are reported. Stations
// above 2500, segments above 399 and messages above 800 are cleared. Sets the
// validity from the header and SegmentCuTrenuri.
void loadTrains(Timetable& timetable, Bytes file, LoadWarnings& warnings);

// SegmentCuTrenuri[s] = 1 for every segment on the path of a record with a name;
// all 105 path entries count, not only those before the first 0.
void computeSegmentsWithTrains(Timetable& timetable);

// file is the 160800-byte MESAJE1.DAT.
void loadMessages(Timetable& timetable, Bytes file);

} // namespace kalvinor
