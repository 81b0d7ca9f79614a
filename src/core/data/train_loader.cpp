/*
 * Turns the bytes of TREN1.DAT and MESAJE1.DAT into the Timetable. loadTrains decodes each whole
 * record and repairs it with checkTrain, which also clears impossible dates through checkPeriods.
 * It stores record r at Trenuri[r + 1], takes the validity from the header record Trenuri[1], and
 * finally rebuilds SegmentCuTrenuri. loadMessages decodes the messages and stores message k at
 * Mesaje[k + 1]. Every repair is reported to the shared LoadWarnings.
 */
#include "core/data/train_loader.h"

#include "core/data/calendar.h"

#include <cmath>
#include <sstream>
#include <utility>

#include <string>

namespace kalvinor {

namespace {

constexpr const char* kFile = "TREN1.DAT";
// 9999-12-31: the last day a date of the files can name.
constexpr double kLastDate = 2958465.0;

// Formats a date value for the warning text using default ostream formatting.
std::string dayText(double d) {
    std::ostringstream s;
    s << d;
    return s.str();
}

// Clears the periods whose dates are no days (not finite, negative, past 9999).
void checkPeriods(TTren& t, std::size_t r, LoadWarnings& warnings) {
    for (std::size_t k = 0; k < kPeriods; ++k) {
        RunningPeriod& p = t.Perioade[k];
        for (const auto& [field, value] :
             {std::pair{"DeLa", p.DeLa}, std::pair{"PanaLa", p.PanaLa}}) {
            // Fractions up to the end of the last day pass: 2958465.5 is kept, while 2958466.0,
            // NaN and -1 clear the period.
            if (std::isfinite(value) && value >= 0 && value < kLastDate + 1) continue;
            warnings.add(std::string(kFile) + " record " + std::to_string(r) + ": Perioade[" +
                         std::to_string(k + 1) + "]." + field + " = " + dayText(value) +
                         " is no date, period cleared");
            // Both dates of the period are cleared, and the break avoids a second warning for the
            // same period.
            p = RunningPeriod{};
            break;
        }
    }
}

// Clears station, segment, message and time values outside their tables. A
// stop of the route without a station or with a time outside the day takes the
// train out of service: its timetable cannot be trusted.
void checkTrain(TTren& t, std::size_t r, std::uint16_t stationCount, LoadWarnings& warnings) {
    // The route is the stops before the first station 0. Entries after it are still checked but
    // cannot take the train out of service.
    std::size_t stops = 0; // stops before the first 0
    while (stops < kStopsPerTrain && t.Gari[stops] != 0)
        ++stops;
    bool suspend = false;
    for (std::size_t k = 0; k < kStopsPerTrain; ++k) {
        const bool onRoute = k < stops;
        // Replaced by what warnings.checked returns for a value above stationCount, and reported.
        if (t.Gari[k] > stationCount) {
            t.Gari[k] = warnings.checked(kFile, r, fieldAt("Gari", k + 1), t.Gari[k], stationCount);
            suspend = suspend || onRoute;
        }
        // One pass covers both arrivals and departures; the field name is picked by which array
        // the pointer refers to.
        for (auto* times : {&t.Sosiri, &t.Plecari}) {
            std::uint16_t& v = (*times)[k];
            if (v <= kLastMinute) continue;
            v = warnings.checked(kFile, r,
                                 fieldAt(times == &t.Sosiri ? "Sosiri" : "Plecari", k + 1), v,
                                 kLastMinute);
            suspend = suspend || onRoute;
        }
        // Segments here, and relation and message numbers below, are repaired without taking the
        // train out of service.
        if (t.SegmenteTraseu[k] > kMaxNrSegment)
            t.SegmenteTraseu[k] = warnings.checked(kFile, r, fieldAt("SegmenteTraseu", k + 1),
                                                   t.SegmenteTraseu[k], kMaxNrSegment);
    }
    for (std::size_t k = 0; k < kRelationStations; ++k)
        if (t.Relatie[k] > stationCount)
            t.Relatie[k] =
                warnings.checked(kFile, r, fieldAt("Relatie", k + 1), t.Relatie[k], stationCount);
    for (std::size_t k = 0; k < kMessagesPerTrain; ++k)
        if (t.MesajeTren[k] > kMaxMessageNumber)
            t.MesajeTren[k] = warnings.checked(kFile, r, fieldAt("MesajeTren", k + 1),
                                               t.MesajeTren[k], kMaxMessageNumber);
    checkPeriods(t, r, warnings);
    if (t.Nume.raw[0] > decltype(t.Nume)::capacity) {
        warnings.add(std::string(kFile) + " record " + std::to_string(r) + ": Nume length " +
                     std::to_string(t.Nume.raw[0]) + " above 13, limited to 13");
        t.Nume.raw[0] = decltype(t.Nume)::capacity;
    }
    // A train already at Stare 0 gets no second warning.
    if (suspend && t.Stare != 0) {
        t.Stare = 0;
        warnings.add(std::string(kFile) + " record " + std::to_string(r) + ": train " +
                     t.Nume.str() + " taken out of service (Stare = 0): a stop of its route " +
                     "was cleared");
    }
}

} // namespace

void loadTrains(Timetable& timetable, Bytes file, LoadWarnings& warnings,
                std::uint16_t stationCount) {
    // Integer division, so a trailing partial record is not decoded; it is reported below.
    const std::size_t recordCount = file.size() / TTren::kSize;
    const std::size_t loadedCount = std::min(recordCount, kMaxTrains);
    // Clears the trains of an earlier load so that a shorter file leaves no stale records.
    std::fill(timetable.Trenuri.begin(), timetable.Trenuri.end(), TTren{});
    for (std::size_t r = 0; r < loadedCount; ++r) {
        TTren t = decodeTTren(file.subspan(r * TTren::kSize, TTren::kSize));
        checkTrain(t, r, stationCount, warnings);
        timetable.Trenuri[r + 1] = t;
    }
    // At most 2500, so the int16 cast holds.
    timetable.NrTrenuri = static_cast<std::int16_t>(loadedCount);
    // Example: a file of 2501 whole records plus 10 bytes loads records 0..2499 as
    // Trenuri[1..2500], then reports 1 ignored record and 10 trailing bytes.
    if (recordCount > kMaxTrains)
        warnings.add(std::string(kFile) + ": " + std::to_string(recordCount) +
                     " records, only the first 2500 loaded, " +
                     std::to_string(recordCount - kMaxTrains) + " ignored");
    if (const std::size_t rest = file.size() % TTren::kSize; rest != 0)
        warnings.add(std::string(kFile) + ": trailing " + std::to_string(rest) +
                     " bytes are not a whole record, ignored");
    // Set only when a header record exists; with none, the validity fields are not changed here.
    if (loadedCount > 0) {
        timetable.ValabilDeLa = wholeDay(timetable.Trenuri[1].Perioade[0].DeLa);
        timetable.ValabilPanaLa = wholeDay(timetable.Trenuri[1].Perioade[0].PanaLa);
    }
    computeSegmentsWithTrains(timetable);
}

void computeSegmentsWithTrains(Timetable& timetable) {
    timetable.SegmentCuTrenuri.fill(0);
    // A negative NrTrenuri is treated as 0.
    for (std::size_t i = 1;
         i <= static_cast<std::size_t>(std::max<std::int16_t>(timetable.NrTrenuri, 0)); ++i) {
        const TTren& t = timetable.Trenuri[i];
        // Records without a name add no segments.
        if (t.Nume.empty()) continue;
        for (const std::uint16_t s : t.SegmenteTraseu)
            if (s != 0 && s < timetable.SegmentCuTrenuri.size()) timetable.SegmentCuTrenuri[s] = 1;
    }
}

void loadMessages(Timetable& timetable, Bytes file, LoadWarnings& warnings) {
    const auto messages = decodeMessageFile(file);
    // Slot 0 is unused and kept blank.
    timetable.Mesaje[0] = TMesaj{};
    for (std::size_t k = 0; k < kMessagesCount; ++k) {
        // A file shorter than kMesajeFileSize decodes to default messages, which then fill the
        // table.
        TMesaj m = messages[k];
        // The length byte is limited to capacity; the warning names record 0 because the file is a
        // single record.
        if (m.raw[0] > TMesaj::capacity)
            m.raw[0] =
                warnings.limited("MESAJE1.DAT", 0, "length of message " + std::to_string(k + 1),
                                 m.raw[0], static_cast<std::uint8_t>(TMesaj::capacity));
        timetable.Mesaje[k + 1] = m;
    }
}

} // namespace kalvinor
