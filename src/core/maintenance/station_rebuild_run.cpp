/*
 * Runs the station rebuild on a data folder: it finds and reads the master sheet, takes the folder
 * lock, and reads the segment, train and via files plus the optional next-train pair. It passes
 * them to rebuildStationCodes, serialises the annotated sheet, and commits the rebuilt files and
 * that copy as one set. The first failure at any step stops the run with only run.error set.
 * run.message is set only when the commit succeeds.
 */
#include "core/data/data_file.h"
#include "core/data/segment_record.h"
#include "core/data/station_record.h"
#include "core/data/train_record.h"
#include "core/io/atomic_writer.h"
#include "core/io/data_folder_lock.h"
#include "core/maintenance/station_rebuild.h"

namespace kalvinor {

namespace {

using namespace std::chrono_literals;

std::string failureText(const FileFailure& f) {
    return f.file + ": " + f.message;
}

} // namespace

StationRebuildRun runStationRebuild(const std::filesystem::path& folder,
                                    std::optional<std::filesystem::path> sheet,
                                    const Screen& screen) {
    StationRebuildRun run;
    std::error_code ec;
    // With no sheet given, the .xls name is used unless it is missing and the .xlsx one exists; if
    // neither exists the .xls path stays, and readWorkbook reports the failure on it.
    if (!sheet) {
        sheet = folder / kMasterSheetXls;
        if (!std::filesystem::exists(*sheet, ec) &&
            std::filesystem::exists(folder / kMasterSheetXlsx, ec))
            sheet = folder / kMasterSheetXlsx;
    }
    std::string error;
    // The workbook is read before the lock is requested, so a bad sheet fails without ever waiting
    // on the folder.
    const auto master = readWorkbook(*sheet, error);
    if (!master) {
        run.error = error;
        return run;
    }

    // The folder's files are read and replaced under one lock, so that no other
    // writer's change is lost in between.
    auto lock = DataFolderLock::acquire(folder, 5000ms, error);
    // acquire waits up to 5000 ms; on failure its message becomes the run's error.
    if (!lock) {
        run.error = error;
        return run;
    }
    StationRebuildSources sources;
    // Each read records the first failing file's text and returns false, and the || chain below
    // stops at the first false, so later files are not read.
    const auto read = [&](FileContent c, std::vector<std::uint8_t>& into) {
        if (c.failure) {
            run.error = failureText(*c.failure);
            return false;
        }
        into = std::move(c.bytes);
        return true;
    };
    if (!read(readRecordFile(folder, "FISGARIS.DAT", TSegment::kSize), sources.segments) ||
        !read(readRecordFile(folder, "TREN1S.DAT", TTrenS::kSize), sources.trainsByCode) ||
        !read(readRecordFile(folder, "VIIS.DAT", kViiSRecordSize, kZone), sources.viasByCode))
        return run;
    // Resizing to exactly kZone records pads a short via file with zero bytes or trims a longer
    // one, so the rebuild always gets the full zone table.
    sources.viasByCode.resize(kZone * kViiSRecordSize);
    // The next-train file is optional, but when it exists NUMGSIRUESN.DAT must also be readable;
    // nextTrains and oldStations are only filled when both reads succeed.
    if (std::filesystem::exists(folder / "TREN1N.DAT", ec)) {
        std::vector<std::uint8_t> next, stations;
        if (!read(readRecordFile(folder, "TREN1N.DAT", TTren::kSize), next) ||
            !read(readSingleRecordFile(folder, "NUMGSIRUESN.DAT", kStationFileSize), stations))
            return run;
        sources.nextTrains = std::move(next);
        sources.oldStations = std::move(stations);
    }

    run.result = rebuildStationCodes(*master, sources, screen);
    if (run.result.error) {
        run.error = run.result.error;
        return run;
    }
    // The annotated sheet is serialised before anything is written, so a failure here leaves the
    // folder's files as they were.
    const auto copy = writeXlsxWorkbook(run.result.annotated, {{1, 50}, {2, 20}, {3, 20}}, error);
    if (!copy) {
        run.error = std::string(kAnnotatedSheet) + ": " + error;
        return run;
    }

    AtomicFileSet files(folder);
    files.keepBackups();
    for (auto& [name, bytes] : run.result.files)
        files.add(name, bytes);
    files.add(kAnnotatedSheet, *copy);
    // commit returns a failure only when the set could not be written; its text becomes the run's
    // error.
    if (const auto failure = files.commit()) {
        run.error = failure->text();
        return run;
    }
    run.message = kRebuildDoneMessage;
    return run;
}

} // namespace kalvinor
