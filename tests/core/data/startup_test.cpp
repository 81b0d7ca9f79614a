/*
 * Runs the whole start-up over data directories written by DataFixture and checks what LoadedData
 * and the StartupReport hold. porneste() fixes the data path and today's date, so the choice of
 * timetable never depends on the clock. The helpers read back a train file's header, or a messages
 * file's third text, after start-up may have swapped the files. The cases cover a full load, range
 * warnings, each file missing or truncated, the validity limits, the swap, and random file
 * content.
 */
#include "core/data/startup.h"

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

struct Pornire {
    std::unique_ptr<LoadedData> data = std::make_unique<LoadedData>();
    StartupReport raport;
};

Pornire porneste(const fs::path& dir, const char* azi) {
    Pornire p;
    StartupOptions o;
    o.CaleDate = dir;
    // The parse result is dereferenced, so callers must pass a valid ISO date.
    const TDate ziua = *parseIsoDate(azi);
    // today() returns this fixed date, so each test decides which timetable is current.
    o.today = [ziua] { return ziua; };
    p.raport = runStartup(*p.data, o);
    return p;
}

// The validity start of the header of a train file in the directory.
std::string inceputValabilitate(const fs::path& dir, const char* fisier) {
    // Reads only the first TTren::kSize bytes, the header record, and returns "missing" when the
    // file cannot be read.
    const FileContent c = readSingleRecordFile(dir, fisier, TTren::kSize);
    if (c.failure) return "missing";
    return formatIsoDate(decodeTTren(c.bytes).Perioade[0].DeLa);
}

std::string mesajul3(const fs::path& dir, const char* fisier) {
    const FileContent c = readSingleRecordFile(dir, fisier, kMesajeFileSize);
    if (c.failure) return "missing";
    // Index 2 is the file's third message.
    return decodeMesaje(c.bytes)[2].str();
}

} // namespace

TEST(Startup, LoadsEveryTableOfTheSmallDataDirectory) {
    TempDir dir("startup-full");
    DataFixture::small().write(dir.path());
    const Pornire p = porneste(dir.path(), "2026-03-01");
    ASSERT_FALSE(p.raport.error) << p.raport.error->text();
    const LoadedData& d = *p.data;
    EXPECT_EQ(d.CaleDate, dir.path());
    EXPECT_EQ(d.DataCalatoriei, dateFromYmd(2026, 3, 1));
    EXPECT_EQ(d.ecran.LatimeText, 485);
    EXPECT_EQ(d.retea.NrGari, 5);
    EXPECT_EQ(d.retea.NumeGariW[5], u"Brașov");
    EXPECT_EQ(d.retea.NrSegmente, 3);
    // Segment 1 lists stations 1, 2 and 3 by number once the codes 10001 to 10003 are resolved.
    EXPECT_EQ(d.retea.GariSegment[1][3], 3);
    EXPECT_EQ(d.retea.Segmente[3].X2, 485); // 500 × 994/1024
    EXPECT_EQ(d.harta.Etichete[2].TextEticheta.view(), "Sibiu");
    EXPECT_EQ(d.retea.celule.SegmenteCelula[35][1], 3);
    EXPECT_EQ(d.harta.NrLiniiMare, 3);
    EXPECT_EQ(d.harta.NrLiniiContur, 4);
    EXPECT_EQ(d.retea.NrNoduri, 5);
    EXPECT_EQ(d.retea.GariPrincipale[2], 1);  // Arad
    EXPECT_EQ(d.retea.GariPrincipale[9], 5);  // Brasov
    EXPECT_EQ(d.retea.GariPrincipale[43], 0); // "Simeria" is "Simeria H" here
    EXPECT_EQ(d.retea.TabelaVii.at(34, 35, 1).Gari[0], 4);
    EXPECT_EQ(d.mers.NrTrenuri, 4);
    EXPECT_EQ(d.mers.ValabilDeLa, dateFromYmd(2025, 12, 14));
    // Only IR 1621 runs over segment 3; the two R trains use segment 2.
    EXPECT_EQ(d.mers.SegmentCuTrenuri[3], 1);
    // The loaded messages are numbered from 1, so Mesaje[2] holds the fixture's messages[1].
    EXPECT_EQ(d.mers.Mesaje[2].view(), "Vagon de dormit");
    // Band 1 costs 2.5 × 2 = 5.0.
    EXPECT_EQ(d.Preturi.RegioCl2[1].toDouble(), 5.0);
    EXPECT_FALSE(p.raport.swapped);
    EXPECT_TRUE(p.raport.warnings.empty());
}

TEST(Startup, RangeProblemsOfEveryFileAreReportedAndLoadingGoesOn) {
    TempDir dir("startup-ranges");
    DataFixture f = DataFixture::small();
    f.vii.at(2, 3, 4).Gari[1] = 3000;
    f.celule.NrSegmenteCelula[7] = 31;
    f.celule.SegmenteCelula[8][2] = 400;
    f.trenuri[2].MesajeTren[0] = 900;
    f.write(dir.path());
    const Pornire p = porneste(dir.path(), "2026-03-01");
    ASSERT_FALSE(p.raport.error);
    // Warnings come out in loading order, each naming its file and its record counted from 0.
    // VII.DAT record 1 is zone 2, and TREN1.DAT record 2 is the second train after the header. The
    // fixture's MesajeTren[0] is reported as MesajeTren[1]. Bad values are cleared or limited
    // while their records are kept, so all four train records still load.
    EXPECT_EQ(p.raport.warnings,
              (std::vector<std::string>{
                  "NRGSEG.DAT record 0: NrSegmenteCelula[7] = 31 above 30, limited to 30",
                  "SEG.DAT record 0: SegmenteCelula[8][2] = 400 outside 0..399, cleared to 0",
                  "VII.DAT record 1: TabelaVii[2][3][4] via 2 = 3000 outside 0..5, cleared to 0",
                  "TREN1.DAT record 2: MesajeTren[1] = 900 outside 0..800, cleared to 0",
              }));
    EXPECT_EQ(p.data->retea.TabelaVii.at(2, 3, 4).Gari[1], 0);
    EXPECT_EQ(p.data->mers.NrTrenuri, 4);
}

// Runs once per kStartupFiles entry.
class StartupFileFailure : public ::testing::TestWithParam<StartupFile> {};

// A missing or damaged file stops start-up at its step, naming the file; what
// loaded before stays, nothing after it loads.
TEST_P(StartupFileFailure, MissingFileStopsAtItsStep) {
    const StartupFile f = GetParam();
    TempDir dir(std::string("startup-missing-") + f.name);
    DataFixture::small().write(dir.path());
    removeFile(dir.path(), f.name);
    const Pornire p = porneste(dir.path(), "2026-03-01");
    ASSERT_TRUE(p.raport.error);
    EXPECT_EQ(p.raport.error->step, f.step);
    EXPECT_EQ(p.raport.error->file, f.name);
    EXPECT_EQ(p.raport.error->message, "No such file or directory");
    EXPECT_NE(p.raport.error->text().find(std::string(f.name) + ": No such file or directory"),
              std::string::npos);
    // Earlier steps stay loaded: the station count is 5 only when the failing step comes after 13,
    // and the node count only when it comes after 19, the network graph step. The fares are read
    // last, so they are never loaded.
    EXPECT_EQ(p.data->retea.NrGari, f.step > 13 ? 5 : 0);
    EXPECT_EQ(p.data->retea.NrNoduri, f.step > 19 ? 5 : 0);
    EXPECT_EQ(p.data->Preturi.RegioCl2[0].toDouble(), 0.0);
}

TEST_P(StartupFileFailure, TruncatedFileStopsAtItsStep) {
    const StartupFile f = GetParam();
    TempDir dir(std::string("startup-short-") + f.name);
    DataFixture::small().write(dir.path());
    const auto marime = fs::file_size(dir.path() / f.name);
    // A train file keeps whole records and ignores a trailing part: cut into its header.
    truncateFile(dir.path(), f.name, std::string(f.name) == "TREN1.DAT" ? 900 : marime - 1);
    const Pornire p = porneste(dir.path(), "2026-03-01");
    ASSERT_TRUE(p.raport.error) << f.name;
    EXPECT_EQ(p.raport.error->step, f.step);
    EXPECT_EQ(p.raport.error->file, f.name);
    // The loaders report short files with one of two message prefixes.
    EXPECT_TRUE(p.raport.error->message.starts_with("file too short") ||
                p.raport.error->message.starts_with("file truncated"))
        << p.raport.error->message;
}

INSTANTIATE_TEST_SUITE_P(EveryFile, StartupFileFailure, ::testing::ValuesIn(kStartupFiles),
                         [](const auto& info) {
                             // Parameter names may hold only letters, digits and underscores, so
                             // the dots in the file names become underscores.
                             std::string n = info.param.name;
                             for (char& c : n)
                                 if (c == '.') c = '_';
                             return n;
                         });

TEST(Startup, EmptyGraphFileFailsLikeAMissingOne) {
    TempDir dir("startup-empty-graph");
    DataFixture f = DataFixture::small();
    // An empty stretch list makes records() return no bytes, so GARAA.DAT is written empty; the
    // expected 12 is the size of one TTronson record.
    f.tronsoane.clear();
    f.write(dir.path());
    const Pornire p = porneste(dir.path(), "2026-03-01");
    ASSERT_TRUE(p.raport.error);
    EXPECT_EQ(p.raport.error->text(), "start-up stopped at step 19 (network graph): GARAA.DAT: "
                                      "file too short: 0 bytes, expected 12");
}

TEST(Startup, TodayOnTheValidityLimitsKeepsTheCurrentTimetable) {
    // Both validity limits count as inside the current timetable, so no swap happens and
    // TREN1N.DAT still starts with the next timetable.
    for (const char* azi : {"2025-12-14", "2026-12-12"}) {
        // Every round uses the same name: the directory is removed when dir goes out of scope and
        // cleared again by the next constructor.
        TempDir dir("startup-limits");
        DataFixture::small().write(dir.path());
        const Pornire p = porneste(dir.path(), azi);
        EXPECT_FALSE(p.raport.swapped) << azi;
        EXPECT_EQ(p.data->mers.NrTrenuri, 4) << azi;
        EXPECT_EQ(inceputValabilitate(dir.path(), "TREN1N.DAT"), "2026-12-13");
    }
}

TEST(Startup, ExpiredTimetableSwapsWithTheNextOne) {
    TempDir dir("startup-swap");
    DataFixture::small().write(dir.path());
    // This is the day after the current validity ends.
    const Pornire p = porneste(dir.path(), "2026-12-13");
    ASSERT_FALSE(p.raport.error);
    EXPECT_TRUE(p.raport.swapped);
    // The next file holds the header plus two trains, so NrTrenuri drops to 3, and Mesaje[3] shows
    // the third next message.
    EXPECT_EQ(p.data->mers.NrTrenuri, 3);
    EXPECT_EQ(formatIsoDate(p.data->mers.ValabilDeLa), "2026-12-13");
    EXPECT_EQ(p.data->mers.Mesaje[3].view(), "Mesaj din mersul urmator");
    // The swap also exchanges the files on disk: TREN1N.DAT now starts with the old validity, and
    // MESAJE1N.DAT has the old, empty third message. No TREN0.DAT or MESAJE0.DAT is left behind.
    EXPECT_EQ(inceputValabilitate(dir.path(), "TREN1N.DAT"), "2025-12-14");
    EXPECT_EQ(mesajul3(dir.path(), "MESAJE1N.DAT"), "");
    EXPECT_FALSE(fs::exists(dir.path() / "TREN0.DAT"));
    EXPECT_FALSE(fs::exists(dir.path() / "MESAJE0.DAT"));
}

// Random bytes in every file, of the right sizes: start-up must neither crash nor
// write outside a table (the asan preset checks the latter), and whatever loads
// stays within the tables' ranges.
TEST(Startup, RandomFileContentLoadsWithinTheTables) {
    // The record files get whole records and the fixed-size files their exact size, so only the
    // content is wrong, never the length.
    const std::vector<std::pair<const char*, std::size_t>> marimi = {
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
    // Four seeds give four reproducible directories.
    for (unsigned seed = 1; seed <= 4; ++seed) {
        TempDir dir("startup-random");
        std::mt19937 rng(seed);
        for (const auto& [nume, marime] : marimi) {
            std::vector<char> bytes(marime);
            for (auto& b : bytes)
                b = static_cast<char>(rng());
            std::ofstream(dir.path() / nume, std::ios::binary)
                .write(bytes.data(), static_cast<std::streamsize>(marime));
        }
        const Pornire p = porneste(dir.path(), "2026-03-01");
        ASSERT_FALSE(p.raport.error) << p.raport.error->text();
        // Every seed is expected to produce range warnings, yet no error.
        EXPECT_FALSE(p.raport.warnings.empty());
        const LoadedData& d = *p.data;
        EXPECT_LE(d.retea.NrGari, kMaxGari);
        EXPECT_LE(d.retea.NrNoduri, kMaxGari);
        // The stored tables are numbered from 1, hence the loops from 1 to each maximum.
        for (std::size_t s = 1; s <= kMaxSegmente; ++s) {
            EXPECT_LE(d.retea.NrGariSegment[s], kGariPeSegment);
            for (std::size_t k = 1; k <= kGariPeSegment; ++k)
                EXPECT_LE(d.retea.GariSegment[s][k], kMaxGari);
        }
        for (const TMuchie& m : d.retea.Muchii)
            EXPECT_LE(m.Segment, kMaxSegmente);
        for (int i = 1; i <= d.mers.NrTrenuri; ++i)
            for (std::size_t k = 0; k < kStatiiPeTren; ++k) {
                EXPECT_LE(d.mers.Trenuri[static_cast<std::size_t>(i)].Gari[k], kMaxGari);
                EXPECT_LE(d.mers.Trenuri[static_cast<std::size_t>(i)].SegmenteTraseu[k],
                          kMaxSegmente);
            }
        // MAREAR.DAT holds 1600 lines here, yet at most 1500 may be kept.
        EXPECT_LE(d.harta.NrLiniiMare, 1500);
        // The window title must still be built from whatever validity dates the random header
        // supplied.
        EXPECT_FALSE(titluFereastra(d.mers.ValabilDeLa, d.mers.ValabilPanaLa, true).empty());
    }
}
