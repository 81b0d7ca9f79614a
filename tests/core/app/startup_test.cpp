/*
 * runStartup loads each file of a data directory into LoadedData in a fixed order of steps and
 * returns a StartupReport: the first file that fails stops it at its step, out-of-range values are
 * fixed and listed as warnings, and an expired timetable is replaced by the next one. The day is
 * injected through StartupOptions::today so results do not depend on the clock. The tests write a
 * small fixture with DataFixture, damage it in one way each, and check both the report and what
 * reached the data; helpers read train and message files back to see what a swap left on disk.
 */
#include "core/app/startup.h"

#include "core/data/calendar.h"
#include "core/data/data_file.h"
#include "core/data/train_loader.h"
#include "core/text/title_text.h"
#include "fixture_builder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <random>

using namespace kalvinor;
using namespace kalvinor::test;
namespace fs = std::filesystem;

namespace {

// Holds the loaded data on the heap together with the report of the run that filled it.
struct StartupRun {
    std::unique_ptr<LoadedData> data = std::make_unique<LoadedData>();
    StartupReport report;
};

// Runs start-up on dir with today fixed to the given ISO day, returned on every call; the string
// must be a real date, since the empty result of parseIsoDate would be dereferenced.
StartupRun start(const fs::path& dir, const char* today) {
    StartupRun p;
    StartupOptions o;
    o.CaleDate = dir;
    const TDate dayNumber = *parseIsoDate(today);
    o.today = [dayNumber] { return dayNumber; };
    p.report = runStartup(*p.data, o);
    return p;
}

// The validity start of the header of a train file in the directory.
std::string validityStart(const fs::path& dir, const char* file) {
    // Only the first TTren record is read as one fixed-size record and its first period's start is
    // formatted; a read failure gives "missing" instead.
    const FileContent c = readSingleRecordFile(dir, file, TTren::kSize);
    if (c.failure) return "missing";
    return formatIsoDate(decodeTTren(c.bytes).Perioade[0].DeLa);
}

// Returns the third message (index 2) of a message file, or "missing" if the file cannot be read.
std::string message3(const fs::path& dir, const char* file) {
    const FileContent c = readSingleRecordFile(dir, file, kMesajeFileSize);
    if (c.failure) return "missing";
    return decodeMessageFile(c.bytes)[2].str();
}

} // namespace

TEST(Startup, LoadsEveryTableOfTheSmallDataDirectory) {
    TempDir dir("startup-full");
    DataFixture::small().write(dir.path());
    const StartupRun p = start(dir.path(), "2026-03-01");
    // The streamed text is evaluated only when the assertion fails, that is when an error exists
    // to dereference.
    ASSERT_FALSE(p.report.error) << p.report.error->text();
    const LoadedData& d = *p.data;
    EXPECT_EQ(d.CaleDate, dir.path());
    EXPECT_EQ(d.DataCalatoriei, dateFromYmd(2026, 3, 1));
    EXPECT_EQ(d.screen.LatimeText, 485);
    EXPECT_EQ(d.network.NrGari, 5);
    EXPECT_EQ(d.network.NumeGariW[5], u"Brașov");
    EXPECT_EQ(d.network.NrSegmente, 3);
    EXPECT_EQ(d.network.GariSegment[1][3], 3);
    EXPECT_EQ(d.network.Segmente[3].X2, 485); // 500 × 994/1024
    EXPECT_EQ(d.map.Etichete[2].TextEticheta.view(), "Sibiu");
    // Segment 3 is the first entry of cell 35 in the rebuilt cell index.
    EXPECT_EQ(d.network.cells.SegmenteCelula[35][1], 3);
    EXPECT_EQ(d.map.SeaLineCount, 3);
    EXPECT_EQ(d.map.OutlineLineCount, 4);
    EXPECT_EQ(d.network.NrNoduri, 5);
    EXPECT_EQ(d.network.GariPrincipale[2], 1);  // Arad
    EXPECT_EQ(d.network.GariPrincipale[9], 5);  // Brasov
    EXPECT_EQ(d.network.GariPrincipale[43], 0); // "Simeria" is "Simeria H" here
    EXPECT_EQ(d.network.TabelaVii.at(34, 35, 1).Gari[0], 4);
    EXPECT_EQ(d.timetable.NrTrenuri, 4);
    EXPECT_EQ(d.timetable.ValabilDeLa, dateFromYmd(2025, 12, 14));
    EXPECT_EQ(d.timetable.SegmentCuTrenuri[3], 1);
    EXPECT_EQ(d.timetable.Mesaje[2].view(), "Vagon de dormit");
    EXPECT_EQ(d.Preturi.RegioCl2[1].toDouble(), 5.0);
    EXPECT_FALSE(p.report.swapped);
    EXPECT_TRUE(p.report.warnings.empty());
}

TEST(Startup, RangeProblemsOfEveryFileAreReportedAndLoadingGoesOn) {
    TempDir dir("startup-ranges");
    DataFixture f = DataFixture::small();
    // Four values are put out of range in four different files; the expected warnings follow the
    // files, not the order the values are set here, each naming file, record and entry and whether
    // the value was limited or cleared.
    f.vias.at(2, 3, 4).Gari[1] = 3000;
    // A cell count above 30 is limited to 30, while out-of-range station, segment and message
    // numbers are cleared to 0.
    f.cells.NrSegmenteCelula[7] = 31;
    f.cells.SegmenteCelula[8][2] = 400;
    f.trains[2].MesajeTren[0] = 900;
    f.write(dir.path());
    const StartupRun p = start(dir.path(), "2026-03-01");
    ASSERT_FALSE(p.report.error);
    EXPECT_EQ(p.report.warnings,
              (std::vector<std::string>{
                  "NRGSEG.DAT record 0: NrSegmenteCelula[7] = 31 above 30, limited to 30",
                  "SEG.DAT record 0: SegmenteCelula[8][2] = 400 outside 0..399, cleared to 0",
                  "VII.DAT record 1: TabelaVii[2][3][4] via 2 = 3000 outside 0..5, cleared to 0",
                  "TREN1.DAT record 2: MesajeTren[1] = 900 outside 0..800, cleared to 0",
              }));
    // The cleared value is what reaches the data, and loading went on to the timetable.
    EXPECT_EQ(p.data->network.TabelaVii.at(2, 3, 4).Gari[1], 0);
    EXPECT_EQ(p.data->timetable.NrTrenuri, 4);
}

// Runs once per entry of kStartupFiles, each giving a file name and the step that loads it.
class StartupFileFailure : public ::testing::TestWithParam<StartupFile> {};

// A missing or damaged file stops start-up at its stage, naming the file; what
// loaded before stays, nothing after it loads.
TEST_P(StartupFileFailure, MissingFileStopsAtItsStep) {
    const StartupFile f = GetParam();
    TempDir dir(std::string("startup-missing-") + f.name);
    DataFixture::small().write(dir.path());
    removeFile(dir.path(), f.name);
    const StartupRun p = start(dir.path(), "2026-03-01");
    ASSERT_TRUE(p.report.error);
    EXPECT_EQ(p.report.error->step, f.step);
    EXPECT_EQ(p.report.error->file, f.name);
    EXPECT_EQ(p.report.error->message, "No such file or directory");
    EXPECT_NE(p.report.error->text().find(std::string(f.name) + ": No such file or directory"),
              std::string::npos);
    // StartupStep values compare in load order: stations are loaded only when the failing step
    // comes after Stations, the graph only when it comes after NetworkGraph.
    EXPECT_EQ(p.data->network.NrGari, f.step > StartupStep::Stations ? 5 : 0);
    EXPECT_EQ(p.data->network.NrNoduri, f.step > StartupStep::NetworkGraph ? 5 : 0);
    // Prices stay zero whichever listed file fails, so none of them is loaded after the prices.
    EXPECT_EQ(p.data->Preturi.RegioCl2[0].toDouble(), 0.0);
}

TEST_P(StartupFileFailure, TruncatedFileStopsAtItsStep) {
    const StartupFile f = GetParam();
    TempDir dir(std::string("startup-short-") + f.name);
    DataFixture::small().write(dir.path());
    // Every file other than TREN1.DAT loses only its last byte, enough to fail its size check.
    const auto size = fs::file_size(dir.path() / f.name);
    // A train file keeps whole records and ignores a trailing part: cut into its header.
    truncateFile(dir.path(), f.name, std::string(f.name) == "TREN1.DAT" ? 900 : size - 1);
    const StartupRun p = start(dir.path(), "2026-03-01");
    ASSERT_TRUE(p.report.error) << f.name;
    EXPECT_EQ(p.report.error->step, f.step);
    EXPECT_EQ(p.report.error->file, f.name);
    // Which of the two prefixes appears depends on the file's check; either counts.
    EXPECT_TRUE(p.report.error->message.starts_with("file too short") ||
                p.report.error->message.starts_with("file truncated"))
        << p.report.error->message;
}

INSTANTIATE_TEST_SUITE_P(EveryFile, StartupFileFailure, ::testing::ValuesIn(kStartupFiles),
                         [](const auto& test) {
                             // Parameter names may hold only letters, digits and underscores, so
                             // each '.' in the file name becomes '_'.
                             std::string n = test.param.name;
                             for (char& c : n)
                                 if (c == '.') c = '_';
                             return n;
                         });

TEST(Startup, EmptyGraphFileFailsLikeAMissingOne) {
    TempDir dir("startup-empty-graph");
    DataFixture f = DataFixture::small();
    // With no stretches the graph file is written empty, which must fail with the same short-file
    // message a damaged one gets.
    f.stretches.clear();
    f.write(dir.path());
    const StartupRun p = start(dir.path(), "2026-03-01");
    ASSERT_TRUE(p.report.error);
    EXPECT_EQ(p.report.error->text(), "start-up stopped at the network graph: GARAA.DAT: "
                                      "file too short: 0 bytes, expected 12");
}

TEST(Startup, TodayOnTheValidityLimitsKeepsTheCurrentTimetable) {
    // Both the first and the last day of the current validity are still inside it, so no swap
    // happens and the next timetable file keeps its own start.
    for (const char* today : {"2025-12-14", "2026-12-12"}) {
        TempDir dir("startup-limits");
        DataFixture::small().write(dir.path());
        const StartupRun p = start(dir.path(), today);
        EXPECT_FALSE(p.report.swapped) << today;
        EXPECT_EQ(p.data->timetable.NrTrenuri, 4) << today;
        EXPECT_EQ(validityStart(dir.path(), "TREN1N.DAT"), "2026-12-13");
    }
}

TEST(Startup, ExpiredTimetableSwapsWithTheNextOne) {
    TempDir dir("startup-swap");
    DataFixture::small().write(dir.path());
    // The day after the current validity ends: the next timetable becomes current, the old one is
    // written back as TREN1N.DAT with its own start, and MESAJE1N.DAT's third message is now empty
    // while the loaded one comes from the next timetable.
    const StartupRun p = start(dir.path(), "2026-12-13");
    ASSERT_FALSE(p.report.error);
    EXPECT_TRUE(p.report.swapped);
    EXPECT_EQ(p.data->timetable.NrTrenuri, 3);
    EXPECT_EQ(formatIsoDate(p.data->timetable.ValabilDeLa), "2026-12-13");
    EXPECT_EQ(p.data->timetable.Mesaje[3].view(), "Mesaj din mersul urmator");
    EXPECT_EQ(validityStart(dir.path(), "TREN1N.DAT"), "2025-12-14");
    EXPECT_EQ(message3(dir.path(), "MESAJE1N.DAT"), "");
    // No TREN0.DAT or MESAJE0.DAT is left in the directory after the swap.
    EXPECT_FALSE(fs::exists(dir.path() / "TREN0.DAT"));
    EXPECT_FALSE(fs::exists(dir.path() / "MESAJE0.DAT"));
}

// Random bytes in every file, of the right sizes: start-up must neither crash nor
// write outside a table (the asan preset checks the latter), and whatever loads
// stays within the tables' ranges.
TEST(Startup, RandomFileContentLoadsWithinTheTables) {
    // Each file gets exactly its format's size, so loading gets past the size checks and only the
    // content is random.
    const std::vector<std::pair<const char*, std::size_t>> sizes = {
        {"NUMGSIRUESN.DAT", kStationFileSize},
        {"FISGARIS.DAT", 40 * TSegment::kSize},
        {"COOTEXD1DIA.DAT", kLabelFileSize},
        {"SEG.DAT", kSegFileSize},
        {"NRGSEG.DAT", kNrgSegFileSize},
        {"MAREAR.DAT", 1600 * TLinieHarta::kSize},
        {"CONTURCFR.DAT", 50 * TLinieHarta::kSize},
        {"GARAA.DAT", 300 * TTronson::kSize},
        {"VII.DAT", kZone * kViiRecordSize},
        {"TREN1.DAT", 40 * TTren::kSize},
        {"MESAJE1.DAT", kMesajeFileSize},
        {"PRETURI.DAT", TPreturi::kSize},
    };
    // Fixed seeds make each of the four runs repeat the same bytes.
    for (unsigned seed = 1; seed <= 4; ++seed) {
        TempDir dir("startup-random");
        std::mt19937 rng(seed);
        for (const auto& [name, size] : sizes) {
            std::vector<char> bytes(size);
            for (auto& b : bytes)
                b = static_cast<char>(rng());
            std::ofstream(dir.path() / name, std::ios::binary)
                .write(bytes.data(), static_cast<std::streamsize>(size));
        }
        const StartupRun p = start(dir.path(), "2026-03-01");
        ASSERT_FALSE(p.report.error) << p.report.error->text();
        // Random content is expected to trip at least one range check in each run.
        EXPECT_FALSE(p.report.warnings.empty());
        const LoadedData& d = *p.data;
        // Every count and every station or segment number read from the files must stay within its
        // table's bound.
        EXPECT_LE(d.network.NrGari, kMaxStations);
        EXPECT_LE(d.network.NrNoduri, kMaxStations);
        for (std::size_t s = 1; s <= kMaxSegments; ++s) {
            EXPECT_LE(d.network.NrGariSegment[s], kStationsPerSegment);
            for (std::size_t k = 1; k <= kStationsPerSegment; ++k)
                EXPECT_LE(d.network.GariSegment[s][k], kMaxStations);
        }
        for (const TMuchie& m : d.network.Edges)
            EXPECT_LE(m.Segment, kMaxSegments);
        // Only loaded trains, 1 to NrTrenuri, are checked, each over all its stops.
        for (int i = 1; i <= d.timetable.NrTrenuri; ++i)
            for (std::size_t k = 0; k < kStopsPerTrain; ++k) {
                EXPECT_LE(d.timetable.Trenuri[static_cast<std::size_t>(i)].Gari[k], kMaxStations);
                EXPECT_LE(d.timetable.Trenuri[static_cast<std::size_t>(i)].SegmenteTraseu[k],
                          kMaxSegments);
            }
        // The sea line count stays at or below 1500 although the file was given room for 1600
        // records.
        EXPECT_LE(d.map.SeaLineCount, 1500);
        // Even random validity dates must give a non-empty window title.
        EXPECT_FALSE(
            windowTitleText(d.timetable.ValabilDeLa, d.timetable.ValabilPanaLa, true).empty());
    }
}
