#pragma once
// The whole dataset from the source folder: every file of the data directory.

#include "gen_dataset/dataset_files.h"
#include "gen_dataset/dataset_model.h"

#include <filesystem>

namespace kalvinor::gen {

struct GeneratedDataset {
    DatasetFiles files;
    GenReport report;
};

GeneratedDataset generateDataset(const std::filesystem::path& sources);

} // namespace kalvinor::gen
