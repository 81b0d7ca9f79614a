#pragma once
// The whole dataset from the source folder or a GTFS feed: every file of the data
// directory; or only the next timetable of an existing data directory.

#include "gen_dataset/dataset_files.h"
#include "gen_dataset/dataset_model.h"
#include "gen_dataset/source_data.h"

#include <filesystem>
#include <functional>
#include <string_view>

namespace kalvinor::gen {

// How exactly the records' periods and weekday flags say the days a kind of
// record runs.
struct RunningDaysSummary {
    std::size_t records = 0;
    std::size_t totalDays = 0;   // days the feed runs them, summed
    std::size_t wrongDays = 0;   // days the records get wrong (either way)
    std::size_t wrongTrains = 0; // records with at least one wrong day
};

struct GeneratedDataset {
    DatasetFiles files;
    GenReport report;
    std::size_t stations = 0, transfers = 0;
    std::size_t leftOut = 0; // trips of trains the records cannot hold (reported)
    RunningDaysSummary trains, coaches;
};

// Told each step as it starts ("trains", "journeys and vias", …).
using Progress = std::function<void(std::string_view step)>;

// Throws std::runtime_error with a message naming the file or the limit on any
// input it cannot use.
GeneratedDataset generateDataset(const std::filesystem::path& sources);
GeneratedDataset generateDataset(const SourceData& src, const Progress& progress = {});

// The feed's trains as the next timetable of an existing data directory, on its
// stations and network: TREN1N.DAT and MESAJE1N.DAT. Trains calling at a station
// the directory does not have are left out and reported.
struct NextTimetable {
    DatasetFiles files;
    GenReport report;
    std::size_t transfers = 0;
    std::size_t leftOut = 0; // trips of trains the records cannot hold, e.g. at a station
                             // the data directory lacks (reported)
    RunningDaysSummary trains, coaches;
    int from = 0, to = 0; // validity, whole days
};
NextTimetable generateNextTimetable(const SourceData& feed, const std::filesystem::path& dataDir,
                                    const Progress& progress = {});

} // namespace kalvinor::gen
