// Regenerating from the sources gives the committed data directory byte for
// byte (the generator is deterministic and data/ is up to date), and its report
// is the committed one. Skipped when the source folder is not there, except
// under CI (the variable CI set), where the sources must be present.

#include "gen_dataset/generator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace kalvinor::gen {
namespace {

TEST(Regenerate, GivesTheCommittedDataDirectory) {
    const std::filesystem::path sources = KALVINOR_SOURCE_DATA_DIR;
    if (!std::filesystem::exists(sources / "gtfs-ro-2025-2026")) {
        if (std::getenv("CI") != nullptr) FAIL() << "no source data at " << sources;
        GTEST_SKIP() << "no source data at " << sources;
    }
    const GeneratedDataset first = generateDataset(sources);
    const GeneratedDataset second = generateDataset(sources);
    ASSERT_EQ(first.files, second.files);
    for (const auto& [name, bytes] : first.files) {
        std::ifstream in(std::filesystem::path(KALVINOR_BUNDLED_DATA_DIR) / name, std::ios::binary);
        const std::vector<std::uint8_t> shipped{std::istreambuf_iterator<char>(in), {}};
        EXPECT_TRUE(shipped == bytes)
            << name << " differs from the generator's output: regenerate data/";
    }
    std::string report;
    for (const auto& line : first.report.lines)
        report += line + "\n";
    std::ifstream in(KALVINOR_DATASET_REPORT);
    const std::string committed{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(committed, report) << "the generator's report differs from docs/dataset-report.txt";
}

} // namespace
} // namespace kalvinor::gen
