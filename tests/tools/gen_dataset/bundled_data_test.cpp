// The bundled data directory, loaded the way the program loads it: counts,
// real facts of the 2025-26 timetable and the rules the data must keep.

#include "core/app/startup.h"
#include "core/data/calendar.h"
#include "core/data/cell_index.h"
#include "core/data/main_stations.h"
#include "core/map/map_style.h"
#include "core/routing/route_distance.h"
#include "fixture_builder.h"
#include "gen_dataset/map_builder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

namespace kalvinor {
namespace {

using test::TempDir;

// Text that marks a transfer record as a replacement coach. Two tests compare a train's first
// message against it byte for byte, so it must match the bundled message table exactly.
constexpr const char* kCoachMessage = "Autobuz in locul trenului, pe linia inchisa pentru lucrari";

// The program renames timetable files at start: it runs on a copy.
class BundledData : public ::testing::Test {
  protected:
    // Runs once for the whole suite. It copies every bundled file into a temporary directory and
    // runs startup on that copy. The results stay on the heap in the three static pointers, which
    // every test reads, until TearDownTestSuite.
    static void SetUpTestSuite() {
        dir_ = new TempDir("bundled-data");
        for (const auto& e : std::filesystem::directory_iterator(KALVINOR_BUNDLED_DATA_DIR))
            std::filesystem::copy_file(e.path(), dir_->path() / e.path().filename());
        data_ = new LoadedData;
        StartupOptions o;
        o.CaleDate = dir_->path();
        // Fixing "today" makes the timetable choice independent of the run date. 1 March 2026 lies
        // inside the 14.12.2025..12.12.2026 validity checked below, so no swap should happen.
        o.today = [] { return dateFromYmd(2026, 3, 1); };
        report_ = new StartupReport(runStartup(*data_, o));
    }
    // Frees the objects in the reverse order of their creation.
    static void TearDownTestSuite() {
        delete report_;
        delete data_;
        delete dir_;
    }

    // Linear search over trains 1..NrTrenuri by full name. It returns 0 when no train matches,
    // which the tests treat as "missing" through ASSERT_NE(i, 0).
    static int train(const std::string& name) {
        for (int i = 1; i <= data_->timetable.NrTrenuri; ++i)
            if (data_->timetable.Trenuri[static_cast<std::size_t>(i)].Nume.str() == name) return i;
        return 0;
    }
    // Position of a station among the train's stops. The scan ends at the first zero entry or at
    // kStopsPerTrain. 0 means the origin, and -1 means the train does not call there.
    static int stop(const TTren& t, const std::string& station) {
        for (std::size_t k = 0; k < kStopsPerTrain && t.Gari[k] != 0; ++k)
            if (data_->network.NumeGari[t.Gari[k]] == station) return static_cast<int>(k);
        return -1;
    }
    // Reads from the bundled directory itself, not from the suite's copy, so the checks see the
    // files exactly as committed. A file that cannot be opened yields an empty vector.
    static std::vector<std::uint8_t> file(const std::string& name) {
        std::ifstream in(std::filesystem::path(KALVINOR_BUNDLED_DATA_DIR) / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // Shared by every test in the suite; set only in SetUpTestSuite.
    static TempDir* dir_;
    static LoadedData* data_;
    static StartupReport* report_;
};
TempDir* BundledData::dir_ = nullptr;
LoadedData* BundledData::data_ = nullptr;
StartupReport* BundledData::report_ = nullptr;

// A message streamed into a gtest assertion is evaluated only when the assertion fails. So
// error->text() runs only when an error is set, and warnings.front() below runs only when the list
// is non-empty.
TEST_F(BundledData, LoadsWholeWithoutRangeProblems) {
    ASSERT_FALSE(report_->error) << report_->error->text();
    EXPECT_TRUE(report_->warnings.empty()) << report_->warnings.front();
    EXPECT_FALSE(report_->swapped);
    EXPECT_EQ(data_->timetable.ValabilDeLa, dateFromYmd(2025, 12, 14));
    EXPECT_EQ(data_->timetable.ValabilPanaLa, dateFromYmd(2026, 12, 12));
}

// Most bounds are ranges, so regenerated data may move a little and still pass. Only the label
// count is exact.
TEST_F(BundledData, Counts) {
    const auto& r = data_->network;
    EXPECT_GT(r.NrGari, 1600);
    // Every node of the graph is a station, so the two counts match.
    EXPECT_EQ(r.NrNoduri, r.NrGari);
    EXPECT_GT(r.NrSegmente, 200);
    EXPECT_LE(r.NrSegmente, 399);
    EXPECT_GT(data_->timetable.NrTrenuri, 1900);
    int labels = 0;
    // Label slots are 1-based; a slot with empty text is unused.
    for (std::size_t k = 1; k <= kLabelsCount; ++k)
        labels += !data_->map.Etichete[k].TextEticheta.empty();
    EXPECT_EQ(labels, 150);
    EXPECT_GT(data_->map.OutlineLineCount, 500);
    EXPECT_LE(data_->map.OutlineLineCount, 1500);
    EXPECT_GT(data_->map.SeaLineCount, 100);
    EXPECT_LE(data_->map.SeaLineCount, 1500);
}

// Times are minutes after midnight: 12:21 is 741 and 21:15 is 1275. The zero after Cluj Napoca
// makes it the last stop.
TEST_F(BundledData, Ic531FromBucharestToCluj) {
    const int i = train("IC 531");
    ASSERT_NE(i, 0);
    const TTren& t = data_->timetable.Trenuri[static_cast<std::size_t>(i)];
    ASSERT_EQ(stop(t, "Bucuresti Nord"), 0);
    EXPECT_EQ(t.Plecari[0], 12 * 60 + 21);
    const int cluj = stop(t, "Cluj Napoca");
    ASSERT_GT(cluj, 0);
    // Cluj Napoca must be the train's last stop.
    EXPECT_EQ(t.Gari[static_cast<std::size_t>(cluj) + 1], 0);
    EXPECT_EQ(t.Sosiri[static_cast<std::size_t>(cluj)], 21 * 60 + 15);
}

TEST_F(BundledData, Ir1621StopsAtPredeal) {
    const int i = train("IR 1621");
    ASSERT_NE(i, 0);
    const TTren& t = data_->timetable.Trenuri[static_cast<std::size_t>(i)];
    const int k = stop(t, "Predeal");
    ASSERT_GT(k, 0);
    // 11:44 is 704 and 11:46 is 706, so the train stands two minutes at Predeal.
    EXPECT_EQ(t.Sosiri[static_cast<std::size_t>(k)], 11 * 60 + 44);
    EXPECT_EQ(t.Plecari[static_cast<std::size_t>(k)], 11 * 60 + 46);
}

TEST_F(BundledData, StationsTheRulesNameExist) {
    const auto& r = data_->network;
    // Station names are 1-based, from index 1 through NrGari. A set of these names is as large as
    // NrGari only if no name repeats.
    std::set<std::string> names(r.NumeGari.begin() + 1, r.NumeGari.begin() + 1 + r.NrGari);
    for (const char* n :
         {"Bucuresti Nord", "Bucuresti Basarab", "Bucuresti Obor", "Bucuresti Progresu",
          "Bucuresti Baneasa", "Titan Sud Hm", "Carpati h", "Bordei hc", "Craiova"})
        EXPECT_TRUE(names.count(n)) << n;
    // Every main station the timetable serves; Hunedoara has no passenger trains.
    for (std::size_t k = 1; k <= kMainStationCount; ++k)
        EXPECT_EQ(r.GariPrincipale[k] == 0, NumeGariPrincipale[k - 1] == "Hunedoara")
            << NumeGariPrincipale[k - 1];
    EXPECT_EQ(names.size(), r.NrGari) << "names are unique";
    // The other spelling of each station name must be filled in as well.
    for (int g = 1; g <= r.NrGari; ++g)
        EXPECT_FALSE(r.NumeGariW[static_cast<std::size_t>(g)].empty()) << g;
}

// GARAA.DAT is a flat run of fixed-size link records, so its length must be a whole multiple of
// the record size. A node number may never exceed the highest one seen so far plus one. For
// example, links (1,2),(2,3),(1,5) fail at 5, because the highest node seen is 3.
TEST_F(BundledData, EveryLinkHasKmAndIntroducesItsNodesInOrder) {
    const auto bytes = file("GARAA.DAT");
    ASSERT_EQ(bytes.size() % TTronson::kSize, 0u);
    int highest = 0;
    for (std::size_t off = 0; off < bytes.size(); off += TTronson::kSize) {
        const TTronson t = decodeTTronson(Bytes(bytes).subspan(off, TTronson::kSize));
        EXPECT_GT(t.Km, 0);
        EXPECT_GE(t.Segment, 1);
        EXPECT_LE(t.Segment, data_->network.NrSegmente);
        for (int node : {static_cast<int>(t.NodA), static_cast<int>(t.NodB)}) {
            EXPECT_TRUE(node <= highest || node == highest + 1)
                << "record " << off / TTronson::kSize;
            highest = std::max(highest, node);
        }
    }
}

TEST_F(BundledData, EveryStationLiesInsideTheDesignMap) {
    const auto bytes = file("FISGARIS.DAT");
    // The loop condition drops any trailing partial record.
    for (std::size_t off = 0; off + TSegment::kSize <= bytes.size(); off += TSegment::kSize) {
        const TSegment s = decodeTSegment(Bytes(bytes).subspan(off, TSegment::kSize));
        // Below the toolbar band, within the map-cell grid (base x ≤ 990, y ≤ 730).
        for (auto [x, y] : {std::pair{s.X1, s.Y1}, std::pair{s.X2, s.Y2}}) {
            EXPECT_GE(x, 1);
            EXPECT_LE(x, 1019);
            EXPECT_GE(y, 32);
            EXPECT_LE(y, 760);
        }
        // No line crosses the clock panel (design 840..940 × 35..65).
        for (int k = 0; k <= 100; ++k) {
            const double x = s.X1 + (s.X2 - s.X1) * k / 100.0, y = s.Y1 + (s.Y2 - s.Y1) * k / 100.0;
            EXPECT_FALSE(x >= 840 && x <= 940 && y >= 35 && y <= 65) << "segment " << s.Nr;
        }
        // Each segment lists between 2 and 30 stations.
        EXPECT_GE(s.NrGariPeSegment, 2);
        EXPECT_LE(s.NrGariPeSegment, 30);
    }
    // Counts how many segments list each station (GariSegment[s][1..NrGariSegment[s]]). A station
    // shared by two segments counts 2, and each station must appear on at least one.
    const auto& r = data_->network;
    std::vector<int> onSegment(static_cast<std::size_t>(r.NrGari) + 1, 0);
    for (int s = 1; s <= r.NrSegmente; ++s)
        for (int k = 1; k <= r.NrGariSegment[static_cast<std::size_t>(s)]; ++k)
            ++onSegment[r.GariSegment[static_cast<std::size_t>(s)][static_cast<std::size_t>(k)]];
    for (int g = 1; g <= r.NrGari; ++g)
        EXPECT_GT(onSegment[static_cast<std::size_t>(g)], 0)
            << r.NumeGari[static_cast<std::size_t>(g)];
}

// No label is drawn over a dot at zoom 1 on the design screen ("BECLEAN PE
// SOMES" once covered Bistrita Nord's red dot): each label's text, measured with
// the label font's widths, keeps clear of every dot the map draws.
TEST_F(BundledData, LabelsLeaveTheDotsFree) {
    // A default-constructed Screen.
    const Screen screen;
    const auto& r = data_->network;
    for (std::size_t k = 1; k <= kLabelsCount; ++k) {
        const TEticheta& e = data_->map.Etichete[k];
        if (e.TextEticheta.empty()) continue;
        const gen::DesignRect box = gen::labelBox(e.TextEticheta.str(), e.XEticheta, e.YEticheta);
        // All segment slots are scanned; a slot with a zero end coordinate holds no segment and is
        // skipped.
        for (std::size_t s = 1; s <= kMaxSegments; ++s) {
            const DrawingSegment& g = r.Segmente[s];
            if (g.X2 == 0 || g.Y2 == 0) continue;
            const DotKind kind = dotKind(g.Bulina);
            // Segments without a dot kind still draw a point, so labels must clear that smaller
            // radius too.
            const double radius =
                kind == DotKind::None ? pointRadius(screen) : dotRadius(screen, 1, kind);
            EXPECT_FALSE(gen::touchesDot(box, {double(g.X2), double(g.Y2), radius}, 0))
                << e.TextEticheta.str() << " covers the dot of segment " << s;
        }
    }
}

TEST_F(BundledData, CellIndexIsTheOneTheSegmentsGive) {
    const auto& r = data_->network;
    // Rebuilds the cell index for a 1024×767 window from the loaded segments. It must equal the
    // stored one and leave no segment out.
    const auto computed = computeCellIndex(r.Segmente, cellSizeForWindow(1024, 767));
    EXPECT_EQ(computed.omittedSegments, 0);
    EXPECT_EQ(computed.index, r.cells);
}

TEST_F(BundledData, EveryTrainFollowsItsRelation) {
    auto& r = data_->network;
    int checked = 0;
    // Checks each train from index 2 upward.
    for (int i = 2; i <= data_->timetable.NrTrenuri; ++i) {
        const TTren& t = data_->timetable.Trenuri[static_cast<std::size_t>(i)];
        RouteState route;
        std::size_t n = 0;
        // n is the index of the last non-zero relation entry. For a relation {A, B, C, 0}, n = 2:
        // the route runs from A to C with B placed in Vii[1].
        while (n + 1 < kRelationStations && t.Relatie[n + 1] != 0)
            ++n;
        for (std::size_t k = 1; k < n; ++k)
            route.Vii[k] = t.Relatie[k];
        ShortestPath paths;
        Calcul_Dist_Pret(r, paths, route, StationNumber(t.Relatie[0]), StationNumber(t.Relatie[n]));
        // Every stop lies on the computed route, in order.
        std::size_t pos = 0;
        // Each stop is searched for strictly after the previous match. A stop that appears out of
        // order walks on to the route's end and fails.
        for (std::size_t k = 1; k < kStopsPerTrain && t.Gari[k] != 0; ++k) {
            std::size_t p = pos + 1;
            while (p <= kMaxRoute && route.DrumGari[p] != 0 && route.DrumGari[p] != t.Gari[k])
                ++p;
            ASSERT_TRUE(p <= kMaxRoute && route.DrumGari[p] == t.Gari[k])
                << t.Nume.str() << " stop " << k;
            pos = p;
        }
        // The stored path segments must equal the route's own segments, taken from 1-based
        // DrumSegmente into 0-based SegmenteTraseu and zero-padded after the last one.
        for (std::size_t k = 0; k < kStopsPerTrain; ++k)
            ASSERT_EQ(t.SegmenteTraseu[k], k < route.NrSegmenteDrum ? route.DrumSegmente[k + 1] : 0)
                << t.Nume.str();
        ++checked;
    }
    EXPECT_GT(checked, 1900);
}

TEST_F(BundledData, EveryTrainCarriesMessagesAndRunningDays) {
    for (int i = 2; i <= data_->timetable.NrTrenuri; ++i) {
        const TTren& t = data_->timetable.Trenuri[static_cast<std::size_t>(i)];
        EXPECT_EQ(t.Stare, 1);
        ASSERT_NE(t.MesajeTren[0], 0) << t.Nume.str();
        for (auto m : t.MesajeTren) {
            if (m) {
                // Each non-zero message id must point at a text longer than three characters.
                EXPECT_GT(data_->timetable.Mesaje[m].length(), 3u) << t.Nume.str();
            }
        }
        EXPECT_NE(t.Perioade[0].DeLa, 0) << t.Nume.str();
        EXPECT_GE(t.Perioade[0].DeLa, data_->timetable.ValabilDeLa);
        // A change by other means joins two stations; a replacement coach calls
        // wherever its trip does.
        const bool coach = data_->timetable.Mesaje[t.MesajeTren[0]].str() == kCoachMessage;
        // Names beginning with "T " mark transfer records. Unless the record is a coach, it joins
        // exactly two stations, so no third stop exists.
        if (t.Nume.str().rfind("T ", 0) == 0 && !coach) {
            EXPECT_EQ(t.Gari[2], 0) << t.Nume.str();
        }
        if (coach) {
            EXPECT_EQ(t.Nume.str().rfind("T ", 0), 0u) << t.Nume.str();
        }
    }
}

// Replacement coaches are transfer records named after their trip, timed stop by
// stop as the feed times them, and their message says they are coaches.
TEST_F(BundledData, ReplacementCoachesAreTransferRecords) {
    // 05:30 is 330 and 09:20 is 560. Requiring cluj > 1 means the coach calls at least once
    // between Oradea and Cluj Napoca.
    const int i = train("T Auto1842");
    ASSERT_NE(i, 0);
    const TTren& t = data_->timetable.Trenuri[static_cast<std::size_t>(i)];
    ASSERT_EQ(stop(t, "Oradea"), 0);
    EXPECT_EQ(t.Plecari[0], 5 * 60 + 30);
    const int cluj = stop(t, "Cluj Napoca");
    ASSERT_GT(cluj, 1);
    EXPECT_EQ(t.Sosiri[static_cast<std::size_t>(cluj)], 9 * 60 + 20);
    EXPECT_EQ(data_->timetable.Mesaje[t.MesajeTren[0]].str(), kCoachMessage);
}

TEST_F(BundledData, FaresPassThroughPublishedPoints) {
    const TPreturi& p = data_->Preturi;
    // Fares are stored as 80-bit extended values and compared as doubles.
    auto lei = [](const Extended80& e) { return e.toDouble(); };
    // 151..180 km is band 14: InterRegio 75.00 in class 2 and 108.00 in class 1 (December 2025).
    EXPECT_DOUBLE_EQ(lei(p.RegioCl2[13]) + lei(p.SuplimInterRCl2[13]), 75.00);
    // The InterRegio fare is the regio fare plus the InterRegio supplement, read at 0-based index
    // 13.
    EXPECT_DOUBLE_EQ(lei(p.RegioCl1[13]) + lei(p.SuplimInterRCl1[13]), 108.00);
    EXPECT_EQ(p.SuplimEurocityCl2, p.SuplimIntercityCl2);
    EXPECT_DOUBLE_EQ(lei(p.DormitCl1Single), 235.50);
    // Regio class 2 fares never fall as the km band grows.
    for (std::size_t b = 1; b < kKmBands; ++b)
        EXPECT_GE(lei(p.RegioCl2[b]), lei(p.RegioCl2[b - 1]));
}

TEST_F(BundledData, NextTimetableTakesOverAfterTheCurrentOne) {
    // Uses its own copy, because this startup swaps timetables and would otherwise change the
    // suite's shared copy.
    TempDir dir("bundled-next");
    for (const auto& e : std::filesystem::directory_iterator(KALVINOR_BUNDLED_DATA_DIR))
        std::filesystem::copy_file(e.path(), dir.path() / e.path().filename());
    LoadedData next;
    StartupOptions o;
    o.CaleDate = dir.path();
    // 10 January 2027 is past the current validity end (12.12.2026), so startup must switch to the
    // next timetable.
    o.today = [] { return dateFromYmd(2027, 1, 10); };
    const StartupReport rep = runStartup(next, o);
    ASSERT_FALSE(rep.error);
    EXPECT_TRUE(rep.swapped);
    EXPECT_EQ(next.timetable.ValabilDeLa, dateFromYmd(2026, 12, 13));
    EXPECT_EQ(next.timetable.ValabilPanaLa, dateFromYmd(2027, 12, 11));
    // The next timetable carries as many trains as the current one.
    EXPECT_EQ(next.timetable.NrTrenuri, data_->timetable.NrTrenuri);
}

} // namespace
} // namespace kalvinor
