#pragma once
// The timetable files of the data folder: TREN1.DAT and MESAJE1.DAT hold the
// current timetable, TREN1N.DAT and MESAJE1N.DAT the next one, and TREN0.DAT and
// MESAJE0.DAT exist only while the two change places. Reading the current
// timetable checks its validity and swaps current and next when the next one is
// the better choice today. Everything happens under the data-folder lock; no
// rename replaces an existing file; trains and messages change places together
// (their renames interleave, trains never more than one step ahead); and a swap
// stopped half-way is completed at the next start from the files it left.

#include "core/data/data_file.h"
#include "core/data/train_record.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace kalvinor {

// Whether the loaded timetable covers today.
enum class TimetableValidity { Valid, Expired, NotYetValid };

struct TimetableFiles {
    FileContent trains;     // TREN1.DAT (at most 2500 records), read under the lock
    FileContent messages;   // MESAJE1.DAT, read under the lock
    bool swapped = false;   // the next timetable became the current one at this start
    bool completed = false; // a swap interrupted earlier was completed
    std::vector<std::string> warnings;
};

// Takes the lock (waiting up to lockTimeout), completes an interrupted swap,
// swaps when the current timetable does not cover `today` and a complete next one
// does (or, the current one having expired, begins later), and reads both
// current files. Without the lock (a read-only folder, another program holding
// it) nothing is renamed and a warning says why.
TimetableFiles readCurrentTimetable(const std::filesystem::path& folder, TDate today,
                                    std::chrono::milliseconds lockTimeout);

// Where today lies relative to the validity of a loaded timetable (whole days).
TimetableValidity validityOn(TDate today, TDate validFrom, TDate validTo);

// Test seam: asked before each rename of the swap, with its place 1..6 in the
// sequence TREN1→TREN0, MESAJE1→MESAJE0, TREN1N→TREN1, MESAJE1N→MESAJE1,
// TREN0→TREN1N, MESAJE0→MESAJE1N. 0 lets it run; an errno value fails it as the
// system would; kStopSwapHere abandons the swap on the spot, as a killed process
// would. An empty function turns it off.
inline constexpr int kStopSwapHere = -1;
void setSwapStepHookForTesting(std::function<int(int step)> hook);

} // namespace kalvinor
