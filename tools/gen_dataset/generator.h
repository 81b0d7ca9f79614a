#pragma once
// The whole dataset from the source folder: every file of the data directory.

#include "gen_dataset/dataset_files.h"
#include "gen_dataset/dataset_model.h"

#include <filesystem>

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
    RunningDaysSummary trains, coaches;
};

GeneratedDataset generateDataset(const std::filesystem::path& sources);

} // namespace kalvinor::gen
