/*
 * Loads the data folder's files into LoadedData in a fixed order, one stage per StartupStep. A
 * Sequence holds the report and the last file read. When a read fails, it records the error and
 * every later read returns null, so each later stage's if skips its loader and the report keeps
 * the first failure. Derived work (the main stations, the timetable check) runs only while nothing
 * has stopped. Warnings from all stages go to one LoadWarnings, which is finished at the end even
 * after a failure.
 */
#include "core/app/startup.h"

#include "core/data/calendar.h"
#include "core/data/data_file.h"
#include "core/data/graph_loader.h"
#include "core/data/load_warnings.h"
#include "core/data/main_stations.h"
#include "core/data/segment_loader.h"
#include "core/data/station_tables.h"
#include "core/data/timetable_swap.h"
#include "core/data/train_loader.h"
#include "core/data/via_loader.h"
#include "core/map/map_loader.h"
#include "core/routing/fare_loader.h"

#include <chrono>
#include <system_error>

namespace kalvinor {

namespace {

// The most records read from the files read to their end; what lies beyond is
// reported and ignored. Far above what the editors write (one segment record per
// number 1..399, 1500 outline points, a few thousand links).
constexpr std::size_t kMaxSegmentRecords = 1000;
constexpr std::size_t kMaxOutlineRecords = 10000;
constexpr std::size_t kMaxLinkRecords = 100000;

// How long a start-up waits for another program that holds the data-folder lock.
constexpr std::chrono::milliseconds kLockWait{15000};

// What the user reads after "start-up stopped at".
const char* stepName(StartupStep step) {
    // Maps each stage to the phrase that StartupError::text puts after "start-up stopped at".
    switch (step) {
    case StartupStep::Stations:
        return "the stations";
    case StartupStep::Segments:
        return "the segments";
    case StartupStep::MapLabels:
        return "the map labels";
    case StartupStep::MapCells:
        return "the map cell index";
    case StartupStep::MapOutlines:
        return "the map outlines";
    case StartupStep::NetworkGraph:
        return "the network graph";
    case StartupStep::Vias:
        return "the vias";
    case StartupStep::Trains:
        return "the trains and messages";
    case StartupStep::Fares:
        return "the fares";
    }
    // Reached only by a value outside the enum's named stages.
    return "start-up";
}

// Runs the stages in order and stops at the first file that fails.
class Sequence {
  public:
    explicit Sequence(StartupReport& report) : report_(report), warnings_(report.warnings) {}

    bool stopped() const { return report_.error.has_value(); }
    LoadWarnings& warnings() { return warnings_; }

    // Reads one file for a stage; on failure records the error and returns nothing.
    const FileContent* read(StartupStep step, FileContent content) {
        // After the first failure, each later stage gets null and so does nothing.
        if (stopped()) return nullptr;
        // The content is held in the Sequence, so the returned pointer stays valid only until the
        // next read replaces it.
        content_ = std::move(content);
        if (content_.failure) {
            stop(step, *content_.failure);
            return nullptr;
        }
        // Extra bytes do not stop start-up; they are only reported.
        if (content_.extraBytes > 0) warnings_.add(extraBytesWarning(content_));
        return &content_;
    }
    void stop(StartupStep step, const FileFailure& f) {
        report_.error = StartupError{step, f.file, f.message};
    }

  private:
    StartupReport& report_;
    LoadWarnings warnings_;
    FileContent content_;
};

} // namespace

// For a failed read of PRETURI.DAT this gives "start-up stopped at the fares: PRETURI.DAT: "
// followed by the system's message.
std::string StartupError::text() const {
    return std::string("start-up stopped at ") + stepName(step) + ": " + file + ": " + message;
}

StartupReport runStartup(LoadedData& data, const StartupOptions& options) {
    StartupReport report;

    // The data directory, today and the screen-derived values.
    data.CaleDate = options.CaleDate;
    // With no data directory given, the current directory is used; if that lookup fails, the error
    // code is dropped and the path stays empty.
    if (data.CaleDate.empty()) {
        std::error_code ec;
        data.CaleDate = std::filesystem::current_path(ec);
    }
    // The injected clock, when set, replaces the system clock; either way the date is cut to a
    // whole day.
    data.DataCalatoriei = wholeDay(options.today ? options.today() : todayFromSystemClock());
    data.screen = screenFromMetrics(options.screenWidth, options.screenHeight, options.dpiX);
    // The tables are replaced with empty ones, so nothing from an earlier load survives a failed
    // or partial start-up.
    data.network = Network{};
    data.map = MapGeometry{};
    data.timetable = Timetable{};
    data.Preturi = TPreturi{};

    const auto& dir = data.CaleDate;
    Sequence s(report);
    auto& warnings = s.warnings();

    if (const auto* f = s.read(StartupStep::Stations,
                               readSingleRecordFile(dir, "NUMGSIRUESN.DAT", kStationFileSize)))
        Numele_garilor(data.network, decodeStationFile(f->bytes), &warnings);

    if (const auto* f = s.read(StartupStep::Segments,
                               readRecordFile(dir, "FISGARIS.DAT", TSegment::kSize, 0,
                                              PartialRecord::Refused, kMaxSegmentRecords)))
        loadSegments(data.network, data.screen, f->bytes, warnings);

    if (const auto* f = s.read(StartupStep::MapLabels,
                               readSingleRecordFile(dir, "COOTEXD1DIA.DAT", kLabelFileSize)))
        loadLabels(data.map, data.screen, f->bytes, warnings);

    if (const auto* seg =
            s.read(StartupStep::MapCells, readSingleRecordFile(dir, "SEG.DAT", kSegFileSize))) {
        // The SEG.DAT bytes are copied because reading NRGSEG.DAT replaces the content that the
        // first pointer refers to.
        const auto segBytes = seg->bytes;
        if (const auto* nrg = s.read(StartupStep::MapCells,
                                     readSingleRecordFile(dir, "NRGSEG.DAT", kNrgSegFileSize)))
            loadMapCells(data.network, segBytes, nrg->bytes, warnings);
    }

    if (const auto* f = s.read(StartupStep::MapOutlines,
                               readRecordFile(dir, "MAREAR.DAT", TLinieHarta::kSize, 0,
                                              PartialRecord::Refused, kMaxOutlineRecords)))
        loadSea(data.map, data.screen, f->bytes, warnings);
    if (const auto* f = s.read(StartupStep::MapOutlines,
                               readRecordFile(dir, "CONTURCFR.DAT", TLinieHarta::kSize, 0,
                                              PartialRecord::Refused, kMaxOutlineRecords)))
        loadOutline(data.map, data.screen, f->bytes, warnings);

    // The search options, the map view and the query start with the windows
    // that own them.

    if (const auto* f = s.read(StartupStep::NetworkGraph,
                               readRecordFile(dir, "GARAA.DAT", TTronson::kSize, 1,
                                              PartialRecord::Refused, kMaxLinkRecords)))
        Read_DOD(data.network, f->bytes, warnings);

    // The main stations are derived from the stations, segments and graph loaded above, so this
    // runs only when all of them loaded.
    if (!s.stopped()) computeMainStations(data.network);

    if (const auto* f =
            s.read(StartupStep::Vias, readSingleRecordFile(dir, "VII.DAT", kZone * kViiRecordSize)))
        loadVias(data.network, f->bytes, warnings);

    if (!s.stopped()) {
        // Trains and messages come from the files that readCurrentTimetable returns for the travel
        // date, which is given kLockWait; its warnings join the start-up warnings before the files
        // are read.
        TimetableFiles mersuri = readCurrentTimetable(dir, data.DataCalatoriei, kLockWait);
        report.swapped = mersuri.swapped;
        report.swapCompleted = mersuri.completed;
        for (auto& w : mersuri.warnings)
            warnings.add(std::move(w));
        // A trailing part shorter than a record is ignored (and reported) by the loader.
        if (const auto* f = s.read(StartupStep::Trains, std::move(mersuri.trains)))
            loadTrains(data.timetable, f->bytes, warnings, data.network.NrGari);
        if (const auto* f = s.read(StartupStep::Trains, std::move(mersuri.messages)))
            loadMessages(data.timetable, f->bytes, warnings);
        // Validity is checked only when at least one train loaded, and a date outside the range is
        // a warning, not an error.
        if (data.timetable.NrTrenuri > 0) {
            report.validity = validityOn(data.DataCalatoriei, data.timetable.ValabilDeLa,
                                         data.timetable.ValabilPanaLa);
            if (report.validity != TimetableValidity::Valid)
                warnings.add("TREN1.DAT: the timetable loaded is valid " +
                             formatIsoDate(data.timetable.ValabilDeLa) + " .. " +
                             formatIsoDate(data.timetable.ValabilPanaLa) + ", not on " +
                             formatIsoDate(data.DataCalatoriei));
        }
    }

    if (const auto* f =
            s.read(StartupStep::Fares, readSingleRecordFile(dir, "PRETURI.DAT", TPreturi::kSize)))
        data.Preturi = loadFares(f->bytes, warnings);

    // Runs after every stage, including when one of them stopped the sequence.
    warnings.finish();
    return report;
}

} // namespace kalvinor
