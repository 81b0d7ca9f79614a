/*
 * Tests decideUpdate, which compares local and server version triples and picks one offer, and
 * offeredDataFiles, which lists the data files that offer brings. A parameterised suite runs each
 * DecisionCase. A second test checks that checkDownloadedFile refuses a downloaded file by its
 * name or size and names the file in its message.
 */
#include "core/update/update_offer.h"

#include <gtest/gtest.h>

namespace kalvinor {
namespace {

using Files = std::vector<std::string>;

// The cases show the order of the triple: a change in the first number offers the five train
// files, a change in the second offers only the price file, and a change in the third offers the
// installer.
struct DecisionCase {
    const char* name;
    VersionNumbers local, server;
    UpdateOffer offer;
    Files files;
};

class Decision : public testing::TestWithParam<DecisionCase> {};

TEST_P(Decision, OffersTheRightFiles) {
    const auto& c = GetParam();
    const UpdateDecision d = decideUpdate(c.local, c.server);
    EXPECT_EQ(d.offer, c.offer) << c.name;
    EXPECT_EQ(offeredDataFiles(d), c.files) << c.name;
}

const Files kTrainFiles = {"TREN1.DAT", "TREN1N.DAT", "VII.DAT", "MESAJE1.DAT", "MESAJE1N.DAT"};
Files withPrices(Files f) {
    f.push_back("PRETURI.DAT");
    return f;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Decision,
    testing::Values(
        DecisionCase{"equal numbers ask nothing", {5, 3, 2}, {5, 3, 2}, UpdateOffer::None, {}},
        DecisionCase{"kit first, trains wait", {5, 3, 2}, {6, 3, 3}, UpdateOffer::Installer, {}},
        DecisionCase{"only prices", {5, 3, 2}, {5, 4, 2}, UpdateOffer::Data, {"PRETURI.DAT"}},
        DecisionCase{"only trains", {5, 3, 2}, {6, 3, 2}, UpdateOffer::Data, kTrainFiles},
        DecisionCase{"both", {0, 0, 0}, {1, 1, 0}, UpdateOffer::Data, withPrices(kTrainFiles)},
        DecisionCase{
            "a lower server number counts", {5, 3, 2}, {4, 3, 2}, UpdateOffer::Data, kTrainFiles},
        DecisionCase{
            "a lower server kit counts", {5, 3, 2}, {5, 3, 1}, UpdateOffer::Installer, {}}),
    [](const auto& test) { return "case" + std::to_string(test.index); });

TEST(DownloadedFileCheck, AcceptsOnlySizesTheFormatsAllow) {
    struct Case {
        const char* name;
        std::size_t size;
        bool ok;
    };
    // Train files must be a non-zero whole multiple of 943 bytes, and 943 * 2501 is refused as too
    // many. For the other files, one byte off the accepted size is refused. A name with a path
    // part is refused whatever its size.
    const Case cases[] = {
        {"TREN1.DAT", 943, true},         {"TREN1N.DAT", 943 * 3, true},
        {"TREN1.DAT", 0, false},          {"TREN1.DAT", 943 * 2 + 500, false},
        {"TREN1.DAT", 943 * 2501, false}, {"MESAJE1.DAT", 160800, true},
        {"MESAJE1N.DAT", 160799, false},  {"VII.DAT", 400000, true},
        {"VII.DAT", 400001, false},       {"PRETURI.DAT", 2780, true},
        {"PRETURI.DAT", 2779, false},     {"../TREN1.DAT", 943, false},
    };
    for (const Case& c : cases) {
        const std::vector<std::uint8_t> bytes(c.size);
        const auto problem = checkDownloadedFile(c.name, bytes);
        EXPECT_EQ(!problem.has_value(), c.ok) << c.name << " " << c.size;
        if (problem) {
            EXPECT_NE(problem->find(c.name), std::string::npos) << *problem;
        }
    }
}

} // namespace
} // namespace kalvinor
