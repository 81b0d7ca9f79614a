/*
 * Loads every data file into LoadedData in a fixed order: each step reads one file and hands its
 * bytes to the matching loader. Secventa carries the shared state. It keeps the current file
 * content alive while the loader runs, warns about extra bytes, and records the first read failure
 * in the report. After a failure, every later citeste returns null, so the remaining steps are
 * skipped. Loaders add range problems to one shared LoadWarnings, which is finished at the end.
 * The trains loader receives the station count set by the station step, so that step must run
 * first.
 */
#include "core/data/startup.h"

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

// These numbers are the step numbers shown in StartupError. Steps that read no file have no entry.
// numePas names every unlisted value, kPasGariPrincipale included, "start-up".
enum Pas : int {
    kPasGari = 13,
    kPasSegmente = 14,
    kPasEtichete = 15,
    kPasCelule = 16,
    kPasContur = 17,
    kPasGraf = 19,
    kPasGariPrincipale = 20,
    kPasVii = 21,
    kPasTrenuri = 22,
    kPasPreturi = 23,
};

// The most records read from the files read to their end; what lies beyond is
// reported and ignored. Far above what the editors write (one segment record per
// number 1..399, 1500 outline points, a few thousand links).
constexpr std::size_t kMaxSegmentRecords = 1000;
constexpr std::size_t kMaxOutlineRecords = 10000;
constexpr std::size_t kMaxLinkRecords = 100000;

// How long a start-up waits for another program that holds the data-folder lock.
constexpr std::chrono::milliseconds kLockWait{15000};

const char* numePas(int pas) {
    switch (pas) {
    case kPasGari:
        return "stations";
    case kPasSegmente:
        return "segments";
    case kPasEtichete:
        return "map labels";
    case kPasCelule:
        return "map cell index";
    case kPasContur:
        return "map outlines";
    case kPasGraf:
        return "network graph";
    case kPasVii:
        return "vias";
    case kPasTrenuri:
        return "trains and messages";
    case kPasPreturi:
        return "fares";
    default:
        return "start-up";
    }
}

// Runs the steps in order and stops at the first file that fails.
class Secventa {
  public:
    // avertismente_ is built from the report's warnings vector, and the shared avertismente
    // reference points at this member.
    explicit Secventa(StartupReport& raport) : raport_(raport), avertismente_(raport.warnings) {}

    // Once set, the error is never cleared, so one failure stops every step after it.
    bool oprita() const { return raport_.error.has_value(); }
    LoadWarnings& avertismente() { return avertismente_; }

    // Reads one file for a step; on failure records the error and returns nothing.
    const FileContent* citeste(int pas, FileContent continut) {
        if (oprita()) return nullptr;
        // Only one file content is held at a time. The pointer that is returned stays valid only
        // until the next citeste replaces continut_.
        continut_ = std::move(continut);
        if (continut_.failure) {
            opreste(pas, *continut_.failure);
            return nullptr;
        }
        // Bytes beyond the expected size are only reported, and loading goes on.
        if (continut_.extraBytes > 0) avertismente_.add(extraBytesWarning(continut_));
        return &continut_;
    }
    void opreste(int pas, const FileFailure& f) {
        raport_.error = StartupError{pas, f.file, f.message};
    }

  private:
    StartupReport& raport_;
    LoadWarnings avertismente_;
    FileContent continut_;
};

} // namespace

// For step 22 this gives, for example, "start-up stopped at step 22 (trains and messages):
// TREN1.DAT: " followed by the system message.
std::string StartupError::text() const {
    return "start-up stopped at step " + std::to_string(step) + " (" + numePas(step) +
           "): " + file + ": " + message;
}

StartupReport runStartup(LoadedData& data, const StartupOptions& options) {
    StartupReport raport;

    // Steps 1-8: the data directory, today and the screen-derived values.
    data.CaleDate = options.CaleDate;
    // An empty option falls back to the working directory. If that fails, current_path(ec) returns
    // an empty path and the error code is not checked.
    if (data.CaleDate.empty()) {
        std::error_code ec;
        data.CaleDate = std::filesystem::current_path(ec);
    }
    data.DataCalatoriei = ziIntreaga(options.today ? options.today() : todayFromSystemClock());
    data.ecran = screenFromMetrics(options.screenWidth, options.screenHeight, options.dpiX);
    // The tables are reset so that nothing from an earlier run survives when start-up stops
    // partway.
    data.retea = Network{};
    data.harta = MapGeometry{};
    data.mers = Timetable{};
    data.Preturi = TPreturi{};

    const auto& dir = data.CaleDate;
    Secventa s(raport);
    auto& avertismente = s.avertismente();

    if (const auto* f =
            s.citeste(kPasGari, readSingleRecordFile(dir, "NUMGSIRUESN.DAT", kStationFileSize)))
        Numele_garilor(data.retea, decodeStationFile(f->bytes), &avertismente);

    if (const auto* f =
            s.citeste(kPasSegmente, readRecordFile(dir, "FISGARIS.DAT", TSegment::kSize, 0,
                                                   PartialRecord::Refused, kMaxSegmentRecords)))
        incarcaSegmente(data.retea, data.ecran, f->bytes, avertismente);

    if (const auto* f =
            s.citeste(kPasEtichete, readSingleRecordFile(dir, "COOTEXD1DIA.DAT", kLabelFileSize)))
        incarcaEtichete(data.harta, data.ecran, f->bytes, avertismente);

    if (const auto* seg =
            s.citeste(kPasCelule, readSingleRecordFile(dir, "SEG.DAT", kSegFileSize))) {
        // The bytes are taken before the second citeste moves NRGSEG.DAT into the same continut_
        // that seg points to.
        const auto segBytes = seg->bytes;
        if (const auto* nrg =
                s.citeste(kPasCelule, readSingleRecordFile(dir, "NRGSEG.DAT", kNrgSegFileSize)))
            incarcaCeluleHarta(data.retea, segBytes, nrg->bytes, avertismente);
    }

    if (const auto* f =
            s.citeste(kPasContur, readRecordFile(dir, "MAREAR.DAT", TLinieHarta::kSize, 0,
                                                 PartialRecord::Refused, kMaxOutlineRecords)))
        incarcaMare(data.harta, data.ecran, f->bytes, avertismente);
    if (const auto* f =
            s.citeste(kPasContur, readRecordFile(dir, "CONTURCFR.DAT", TLinieHarta::kSize, 0,
                                                 PartialRecord::Refused, kMaxOutlineRecords)))
        incarcaContur(data.harta, data.ecran, f->bytes, avertismente);

    // Step 18 (options, map view, query) belongs to the windows that own those values.

    if (const auto* f =
            s.citeste(kPasGraf, readRecordFile(dir, "GARAA.DAT", TTronson::kSize, 1,
                                               PartialRecord::Refused, kMaxLinkRecords)))
        Read_DOD(data.retea, f->bytes, avertismente);

    // This step reads no file, so it checks for a stop itself. It works on the graph that Read_DOD
    // has just built.
    if (!s.oprita()) calculGariPrincipale(data.retea);

    if (const auto* f =
            s.citeste(kPasVii, readSingleRecordFile(dir, "VII.DAT", kZone * kViiRecordSize)))
        incarcaVii(data.retea, f->bytes, avertismente);

    if (!s.oprita()) {
        // Reading the timetable may wait up to kLockWait (15 s) for another program's lock on the
        // data folder. Its warnings join the shared list even if a later read fails.
        TimetableFiles mersuri = readCurrentTimetable(dir, data.DataCalatoriei, kLockWait);
        raport.swapped = mersuri.swapped;
        raport.swapCompleted = mersuri.completed;
        for (auto& w : mersuri.warnings)
            avertismente.add(std::move(w));
        // A trailing part shorter than a record is ignored (and reported) by the loader.
        if (const auto* f = s.citeste(kPasTrenuri, std::move(mersuri.trains)))
            incarcaTrenuri(data.mers, f->bytes, avertismente, data.retea.NrGari);
        if (const auto* f = s.citeste(kPasTrenuri, std::move(mersuri.messages)))
            incarcaMesaje(data.mers, f->bytes, avertismente);
        // With no trains loaded, validity keeps its default of Valid and no date warning is added.
        if (data.mers.NrTrenuri > 0) {
            raport.validity =
                validityOn(data.DataCalatoriei, data.mers.ValabilDeLa, data.mers.ValabilPanaLa);
            if (raport.validity != TimetableValidity::Valid)
                avertismente.add("TREN1.DAT: the timetable loaded is valid " +
                                 formatIsoDate(data.mers.ValabilDeLa) + " .. " +
                                 formatIsoDate(data.mers.ValabilPanaLa) + ", not on " +
                                 formatIsoDate(data.DataCalatoriei));
        }
    }

    if (const auto* f =
            s.citeste(kPasPreturi, readSingleRecordFile(dir, "PRETURI.DAT", TPreturi::kSize)))
        data.Preturi = incarcaPreturi(f->bytes, avertismente);

    // This runs after an early stop too, so the warnings gathered before the failure still reach
    // the report.
    avertismente.finish();
    return raport;
}

} // namespace kalvinor
