// The station-code rebuild on small sheets:
//
//   segment 1: Alfa(101) -5- Beta(102) -7- Gama(103)
//   segment 2: Gama(103) -4- Delta(104) -3- Epsilon h(105)
//
// (the sheet of tests/data/maintenance/master.csv), with sheets cut and changed
// per test for the edge cases and each refusal.

#include "core/data/segment_record.h"
#include "core/data/station_record.h"
#include "core/data/train_record.h"
#include "core/io/atomic_writer.h"
#include "core/maintenance/station_rebuild.h"

#include "fixture_builder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <sstream>

namespace kalvinor {
namespace {

using test::TempDir;
namespace fs = std::filesystem;

const fs::path kFixtures = fs::path(KALVINOR_TEST_DATA_DIR) / "maintenance";

// Rows as "col1|col2|col3|col4"; whole numbers become number cells, as a
// spreadsheet application stores them.
Worksheet sheetOf(const std::vector<std::string>& rows) {
    Worksheet sheet;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        std::stringstream line(rows[r]);
        std::string cell;
        for (int c = 1; std::getline(line, cell, '|'); ++c) {
            // Empty fields leave no cell, so "1000|S0||1" has nothing in column 3.
            if (cell.empty()) continue;
            char* end = nullptr;
            // end at the terminator means strtol took the whole text, so "12a", "X7" and "abc"
            // stay text, which the refusal tests rely on.
            const long v = std::strtol(cell.c_str(), &end, 10);
            sheet.set(static_cast<int>(r) + 1, c,
                      *end == '\0' ? SheetCell::ofNumber(static_cast<double>(v))
                                   : SheetCell::ofText(cell));
        }
    }
    return sheet;
}

// A "#n" row opens segment n and closes the one before; each station row is code, plain name, name
// with diacritics, then km from the previous station, and "#3" closes segment 2.
const std::vector<std::string> kSheet = {
    "#1", "101|Alfa|Alfa|0", "102|Beta|Beta|5",   "103|Gama|Gâmă|7",
    "#2", "103|Gama|Gâmă|0", "104|Delta|Deltă|4", "105|Epsilon h|Epsilon h|3",
    "#3"};

// Segment i + 1 is drawn 10 apart in x, so segment 1 spans x 100..105 and segment 2 x 110..115 at
// y 200..300; these reappear in the header text "#1-100-200-105-300-2-3-0-5" as Nr, X1, Y1, X2,
// Y2, Grosime, Culoare, Sens, Bulina.
std::vector<std::uint8_t> segmentFile(int drawable) {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(drawable) * TSegment::kSize);
    for (int i = 0; i < drawable; ++i) {
        TSegment s;
        s.Nr = static_cast<std::uint16_t>(i + 1);
        s.X1 = static_cast<std::int16_t>(100 + 10 * i), s.Y1 = 200;
        s.X2 = static_cast<std::int16_t>(105 + 10 * i), s.Y2 = 300;
        s.Grosime = 2, s.Culoare = 3, s.Sens = 0, s.Bulina = 5;
        encodeTSegment(s, MutableBytes(bytes).subspan(static_cast<std::size_t>(i) * TSegment::kSize,
                                                      TSegment::kSize));
    }
    return bytes;
}

// Stop i gets arrival 600 + 10i, departure 602 + 10i and path segment i + 1, so the stop at index
// 2 arrives at 620; days, period and first message are fixed so a test can see they are carried
// over.
TTrenS trainByCode(const char* name, std::vector<std::int32_t> codes,
                   std::vector<std::int32_t> relation) {
    TTrenS t;
    t.Stare = 1;
    t.Nume.set(name);
    t.Zile = 0x41;
    t.Perioade[0] = {46000, 46300};
    for (std::size_t i = 0; i < codes.size(); ++i) {
        t.CoduriGari[i] = codes[i];
        t.Sosiri[i] = static_cast<std::uint16_t>(600 + 10 * i);
        t.Plecari[i] = static_cast<std::uint16_t>(602 + 10 * i);
        t.SegmenteTraseu[i] = static_cast<std::uint16_t>(i + 1);
    }
    for (std::size_t i = 0; i < relation.size(); ++i)
        t.CoduriRelatie[i] = relation[i];
    t.MesajeTren[0] = 7;
    return t;
}

// Bundles a rebuild's inputs: the segment file, the trains encoded back to back, and the via
// table.
StationRebuildSources sources(int drawable = 2, std::vector<TTrenS> trains = {},
                              ViaTableS vias = {}) {
    StationRebuildSources s;
    s.segments = segmentFile(drawable);
    s.trainsByCode.resize(trains.size() * TTrenS::kSize);
    for (std::size_t i = 0; i < trains.size(); ++i)
        encodeTTrenS(trains[i],
                     MutableBytes(s.trainsByCode).subspan(i * TTrenS::kSize, TTrenS::kSize));
    // The via buffer is sized to the full kZone records before encoding into it.
    s.viasByCode.resize(kZone * kViiSRecordSize);
    encodeViiS(vias, s.viasByCode);
    return s;
}

const Screen kScreen = screenFromMetrics(1024, 768);

// A missing output fails the test and yields an empty static vector, so the caller decodes no
// records instead of crashing.
const std::vector<std::uint8_t>& fileOf(const StationRebuildResult& r, const std::string& name) {
    for (const auto& [n, bytes] : r.files)
        if (n == name) return bytes;
    ADD_FAILURE() << name << " not written";
    static const std::vector<std::uint8_t> none;
    return none;
}

// Splits bytes into fixed-size records; a trailing partial record is ignored.
template <typename Record>
std::vector<Record> records(const std::vector<std::uint8_t>& bytes, Record (*decode)(Bytes)) {
    std::vector<Record> out;
    for (std::size_t o = 0; o + Record::kSize <= bytes.size(); o += Record::kSize)
        out.push_back(decode(Bytes(bytes).subspan(o, Record::kSize)));
    return out;
}

std::vector<TSegment> segmentsOf(const StationRebuildResult& r) {
    return records<TSegment>(fileOf(r, "FISGARIS.DAT"), decodeTSegment);
}

std::u16string wideName(const TGara& g) {
    return {g.NumeDia.begin(), g.NumeDia.end()};
}

TEST(StationRebuild, NumbersStationsInTheOrderTheirNamesFirstAppear) {
    const auto r = rebuildStationCodes(sheetOf(kSheet), sources(), kScreen);
    ASSERT_FALSE(r.error) << *r.error;
    EXPECT_EQ(r.stations, 5);
    const auto stations = decodeStationFile(fileOf(r, "NUMGSIRUESN.DAT"));
    const std::vector<std::pair<std::int32_t, std::string>> expected = {
        {101, "Alfa"}, {102, "Beta"}, {103, "Gama"}, {104, "Delta"}, {105, "Epsilon h"}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(stations[i].CodSirues, expected[i].first);
        EXPECT_EQ(stations[i].NrGara, static_cast<int>(i) + 1);
        EXPECT_EQ(stations[i].NumeSimplu.str(), expected[i].second);
    }
    // The diacritic name is held as its 4 characters plus 26 spaces, 30 in all.
    EXPECT_EQ(wideName(stations[2]), u"Gâmă                          ");
    EXPECT_EQ(wideName(stations[5]), std::u16string(30, u' ')) << "unused entries hold 30 spaces";
    // The file holds more entries than stations; index 5 is the first unused one, numbered 0.
    EXPECT_EQ(stations[5].NrGara, 0);
    // Gama on the second segment keeps the number of its first row.
    EXPECT_EQ(r.annotated.cell(6, 5), SheetCell::ofNumber(3));
    // Station numbers go in column 5 of station rows only; header rows get nothing there.
    EXPECT_EQ(r.annotated.cell(1, 5).kind, SheetCell::Kind::Empty);
    EXPECT_EQ(r.annotated.name, "Coduri gari");
}

TEST(StationRebuild, LinksJoinTheNeighboursOfEachSegment) {
    const auto r = rebuildStationCodes(sheetOf(kSheet), sources(), kScreen);
    ASSERT_FALSE(r.error) << *r.error;
    const auto links = records<TTronson>(fileOf(r, "GARAA.DAT"), decodeTTronson);
    // The first four values are station numbers, the fifth the km of the later row and the sixth
    // the segment: Delta's km 4 gives {3, 4, 3, 4, 4, 2}.
    const std::vector<TTronson> expected = {
        {1, 2, 1, 2, 5, 1}, {2, 3, 2, 3, 7, 1}, {3, 4, 3, 4, 4, 2}, {4, 5, 4, 5, 3, 2}};
    EXPECT_EQ(links, expected) << "two stations give one link; a segment's first starts none";
}

TEST(StationRebuild, SegmentFilesFollowTheHeaderRows) {
    const auto r = rebuildStationCodes(sheetOf(kSheet), sources(), kScreen);
    ASSERT_FALSE(r.error) << *r.error;
    const auto& fistext = fileOf(r, "FISTEXT.TXT");
    // Header texts are rebuilt from the FISGARIS.DAT geometry with CRLF line ends, while the
    // closing "#3" has no segment and keeps its text.
    EXPECT_EQ(std::string(fistext.begin(), fistext.end()),
              "#1-100-200-105-300-2-3-0-5\r\n#2-110-200-115-300-2-3-0-5\r\n");
    EXPECT_EQ(r.annotated.cell(1, 1).asText(), "#1-100-200-105-300-2-3-0-5");
    EXPECT_EQ(r.annotated.cell(9, 1).asText(), "#3");

    const auto segs = segmentsOf(r);
    ASSERT_EQ(segs.size(), 2u);
    EXPECT_EQ(segs[0].Nr, 1);
    EXPECT_EQ(segs[0].X2, 105);
    EXPECT_EQ(segs[0].Bulina, 5);
    EXPECT_EQ(segs[0].NrGariPeSegment, 3);
    EXPECT_EQ(segs[0].CoduriGariSegment[2], 103);
    EXPECT_EQ(segs[1].KmGariSegment[1], 4);

    // One count per segment number, 0 past the last segment.
    const auto nrseg = decodeNrSeg(fileOf(r, "NRSEG.DAT"));
    EXPECT_EQ(nrseg[0], 3);
    EXPECT_EQ(nrseg[1], 3);
    EXPECT_EQ(nrseg[2], 0);
    const auto& numg1 = fileOf(r, "NUMG1");
    // NUMG1 has a record per header row, the closing "#3" included, while NUMG is indexed by
    // station number with record 0 empty, so five stations give six records.
    ASSERT_EQ(numg1.size(), 3 * kNumg1RecordSize) << "one record per header row";
    EXPECT_EQ(decodeNumg1Record(Bytes(numg1).subspan(kNumg1RecordSize, kNumg1RecordSize))[2], 5);
    const auto& numg = fileOf(r, "NUMG");
    ASSERT_EQ(numg.size(), 6 * kNumgRecordSize);
    EXPECT_TRUE(decodeStationName(Bytes(numg).subspan(0, kNumgRecordSize)).empty());
    EXPECT_EQ(decodeStationName(Bytes(numg).subspan(5 * kNumgRecordSize, kNumgRecordSize)).str(),
              "Epsilon h");
    const auto edited = records<TSegmentEditat>(fileOf(r, "GARA.DAT"), decodeTSegmentEditat);
    ASSERT_EQ(edited.size(), 2u);
    EXPECT_EQ(edited[1].NumeGariSegment[1].str(), "Delta");
    EXPECT_EQ(edited[1].KmGariSegment[2], 3);
}

TEST(StationRebuild, AHeaderFollowedByAHeaderGivesAnEmptySegmentButNotBeforeTheFirstStation) {
    const auto r = rebuildStationCodes(
        sheetOf({"#1", "#2", "101|A|A|0", "102|B|B|3", "#3", "#4", "103|C|C|0", "104|D|D|2", "#5"}),
        sources(4), kScreen);
    ASSERT_FALSE(r.error) << *r.error;
    const auto segs = segmentsOf(r);
    ASSERT_EQ(segs.size(), 3u);
    EXPECT_EQ(segs[0].Nr, 2) << "segment 1, before the first station row, is lost";
    EXPECT_EQ(segs[0].NrGariPeSegment, 2);
    EXPECT_EQ(segs[1].Nr, 3);
    EXPECT_EQ(segs[1].NrGariPeSegment, 0);
    EXPECT_EQ(segs[2].Nr, 4);
}

TEST(StationRebuild, WithoutAClosingHeaderTheLastSegmentIsLost) {
    const auto r = rebuildStationCodes(
        sheetOf({"#1", "101|A|A|0", "102|B|B|3", "#2", "103|C|C|0", "104|D|D|2"}), sources(),
        kScreen);
    ASSERT_FALSE(r.error) << *r.error;
    const auto segs = segmentsOf(r);
    ASSERT_EQ(segs.size(), 1u);
    EXPECT_EQ(segs[0].Nr, 1);
    // Segment 1 gives the link A-B and the unclosed segment 2 the link C-D, two in all.
    EXPECT_EQ(r.links, 2) << "its links are still written";
}

TEST(StationRebuild, TrainsAndViasKeepTheirStationsAndLoseTheOnesThatLeftTheSheet) {
    ViaTableS vias;
    // Via 7 lists codes 104, 999 and 101; 999 is on no sheet row, so it is dropped and 101 moves
    // up, giving station numbers 4 and 1.
    vias.vias[7].Codes = {104, 999, 101, 0};
    const auto r =
        rebuildStationCodes(sheetOf(kSheet),
                            sources(2,
                                    {trainByCode("ORAR", {}, {}),
                                     trainByCode("R 1", {101, 999, 103, 105}, {101, 999, 105})},
                                    vias),
                            kScreen);
    ASSERT_FALSE(r.error) << *r.error;
    // Only the train's stop list is counted: 999 also leaves the relation and the via, yet the
    // count is 1.
    EXPECT_EQ(r.stopsRemoved, 1);
    const auto trains = records<TTren>(fileOf(r, "TREN1.DAT"), decodeTTren);
    ASSERT_EQ(trains.size(), 2u);
    // A train with no stops is still written, in its place, with an empty list.
    EXPECT_EQ(trains[0].Gari[0], 0);
    const TTren& t = trains[1];
    EXPECT_EQ(t.Nume.str(), "R 1");
    EXPECT_EQ((std::vector<int>(t.Gari.begin(), t.Gari.begin() + 4)),
              (std::vector<int>{1, 3, 5, 0}));
    EXPECT_EQ(t.Sosiri[1], 620) << "the stop after the removed one moves up with its times";
    EXPECT_EQ(t.Plecari[2], 632);
    EXPECT_EQ(t.Sosiri[3], 0);
    EXPECT_EQ((std::vector<int>(t.Relatie.begin(), t.Relatie.begin() + 3)),
              (std::vector<int>{1, 5, 0}));
    EXPECT_EQ(t.SegmenteTraseu[3], 4) << "the path segments are kept as they are";
    EXPECT_EQ(t.MesajeTren[0], 7);
    EXPECT_EQ(t.Zile, 0x41);
    const auto loaded = decodeVii(fileOf(r, "VII.DAT"));
    EXPECT_EQ(loaded.vias[7].Gari, (std::array<std::uint16_t, 4>{4, 1, 0, 0}));
}

// The header rows' own texts are only markers: the copy takes their numbers and
// geometry from FISGARIS.DAT, so the refusals come from the station rows.
TEST(StationRebuild, EachRefusalNamesWhatStoppedIt) {
    // Each row trips one check: a km that is no number, a code that is no number, a code starting
    // with a letter, a code with trailing letters, a station before any header, and more segments
    // than FISGARIS.DAT holds; the messages, trailing spaces included, are compared exactly.
    const struct {
        std::vector<std::string> rows;
        int drawable;
        const char* message;
    } cases[] = {
        {{"#1", "101|A|A|0", "102|B|B|abc", "#2"}, 2, "Eroare 3 la abc ! "},
        {{"#1", "101|A|A|0", "abc|A|A|2", "#2"}, 2, "Eroare1 la cod gara abc ! "},
        {{"#1", "101|A|A|0", "X7|Zeta|Zeta|2", "#2"}, 2, "Eroare la randul 3, coloana 5 !"},
        {{"#1", "101|A|A|0", "12a|Zeta|Zeta|2", "#2"}, 2, "Eroare la randul 3, coloana 1 !"},
        {{"101|A|A|0", "#1", "#2"}, 2, "Eroare la randul 1 : gara inaintea primului segment !"},
        {{"#1", "101|A|A|0", "#2", "102|B|B|1", "#3", "#4"},
         2,
         "Foaia de calcul are mai multe segmente (6) decat FISGARIS.DAT (2) !"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const auto r = rebuildStationCodes(sheetOf(c.rows), sources(c.drawable), kScreen);
        ASSERT_TRUE(r.error) << c.message;
        EXPECT_EQ(*r.error, c.message);
        // A refusal returns no files at all.
        EXPECT_TRUE(r.files.empty());
    }
}

TEST(StationRebuild, LimitsAreRefusedWithTheirNumber) {
    std::vector<std::string> longSegment = {"#1"};
    for (int i = 0; i < 31; ++i)
        longSegment.push_back(std::to_string(1000 + i) + "|S" + std::to_string(i) + "||1");
    longSegment.push_back("#2");
    std::vector<std::string> manyNames = {"#1"};
    // No closing header follows, and segment 1 also has far more than 30 stations, yet the names
    // limit is the one reported.
    for (int i = 0; i < 2501; ++i)
        manyNames.push_back(std::to_string(1000 + i) + "|N" + std::to_string(i) + "||1");
    // 31 segments drawn through one map cell.
    std::vector<std::string> crowded;
    for (int i = 0; i < 31; ++i) {
        crowded.push_back("#" + std::to_string(i + 1));
        // Each crowded segment has two stations with codes 2i + 1 and 2i + 2 and names of their
        // own, so the stations-per-segment and names limits are not reached.
        crowded.push_back(std::to_string(2 * i + 1) + "|P" + std::to_string(i) + "||0");
        crowded.push_back(std::to_string(2 * i + 2) + "|Q" + std::to_string(i) + "||1");
    }
    crowded.push_back("#32");
    auto crowdedSources = sources(31);
    // All 31 segments are redrawn into x 10..40 and y 10..42, one apart in y, so they share one
    // map cell.
    for (std::size_t i = 0; i < 31; ++i) {
        TSegment s = decodeTSegment(
            Bytes(crowdedSources.segments).subspan(i * TSegment::kSize, TSegment::kSize));
        s.X1 = 10, s.Y1 = static_cast<std::int16_t>(10 + i), s.X2 = 40,
        s.Y2 = static_cast<std::int16_t>(12 + i);
        encodeTSegment(
            s, MutableBytes(crowdedSources.segments).subspan(i * TSegment::kSize, TSegment::kSize));
    }
    const struct {
        std::vector<std::string> rows;
        StationRebuildSources src;
        const char* message;
    } cases[] = {
        {longSegment, sources(), "Mai mult de 30 de gari pe segmentul 1 !"},
        {manyNames, sources(), "Mai mult de 2500 de nume de gari in foaia de calcul !"},
        {crowded, crowdedSources, "Mai mult de 30 de segmente intr-o celula a hartii !"},
    };
    for (const auto& c : cases) {
        const auto r = rebuildStationCodes(sheetOf(c.rows), c.src, kScreen);
        ASSERT_TRUE(r.error) << c.message;
        EXPECT_EQ(*r.error, c.message);
    }
}

// ---- the whole command on a data folder ----

void writeBytes(const fs::path& p, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(p, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

std::string contentOf(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Snapshot of each regular file by name and content; subdirectories and the .kalvinor.lock file
// are left out of the comparison.
std::map<std::string, std::string> folderContents(const fs::path& dir) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.is_regular_file() && e.path().filename() != ".kalvinor.lock")
            out[e.path().filename().string()] = contentOf(e.path());
    return out;
}

// One train R 1 over codes 101, 103 and 105; the master is copied under the name the rebuild looks
// for, keeping its .xls or .xlsx extension.
void writeSmallFolder(const fs::path& dir, const char* master) {
    const auto s = sources(2, {trainByCode("R 1", {101, 103, 105}, {101, 105})});
    writeBytes(dir / "FISGARIS.DAT", s.segments);
    writeBytes(dir / "TREN1S.DAT", s.trainsByCode);
    writeBytes(dir / "VIIS.DAT", s.viasByCode);
    fs::copy_file(kFixtures / master, dir / (std::string("GARI-SIRUES-CODURI-NOU") +
                                             fs::path(master).extension().string()));
}

TEST(StationRebuildRun, PutsEveryFileInPlaceAndReplacesTheAnnotatedCopy) {
    for (const char* master : {"master.xls", "master.xlsx"}) {
        SCOPED_TRACE(master);
        TempDir dir("rebuild_run");
        writeSmallFolder(dir.path(), master);
        // The older annotated copy must end up as the .bak beside the new one.
        std::ofstream(dir.path() / kAnnotatedSheet) << "an older copy";
        const auto run = runStationRebuild(dir.path(), std::nullopt, kScreen);
        ASSERT_FALSE(run.error) << *run.error;
        EXPECT_EQ(run.message, kRebuildDoneMessage);
        for (const char* f :
             {"NUMGSIRUESN.DAT", "GARAA.DAT", "FISGARIS.DAT", "GARA.DAT", "SEG.DAT", "NRGSEG.DAT",
              "NRSEG.DAT", "NUMG", "NUMG1", "NUMGNOU.DAT", "FISTEXT.TXT", "TREN1.DAT", "VII.DAT"})
            EXPECT_TRUE(fs::exists(dir.path() / f)) << f;
        EXPECT_EQ(contentOf(dir.path() / (std::string(kAnnotatedSheet) + ".bak")), "an older copy");
        std::string error;
        const auto copy = readWorkbook(dir.path() / kAnnotatedSheet, error);
        ASSERT_TRUE(copy) << error;
        EXPECT_EQ(copy->name, "Coduri gari");
        // Row 8 is Epsilon h, station 5.
        EXPECT_EQ(copy->cell(8, 5), SheetCell::ofNumber(5));
        EXPECT_EQ(copy->cell(1, 1).asText(), "#1-100-200-105-300-2-3-0-5");
    }
}

TEST(StationRebuildRun, AFailureLeavesEveryFileAsItWas) {
    TempDir dir("rebuild_fail");
    writeSmallFolder(dir.path(), "master.xls");
    // A first successful run writes the outputs, so the snapshot holds them and both failures
    // below must leave them unchanged.
    ASSERT_FALSE(runStationRebuild(dir.path(), std::nullopt, kScreen).error);
    const auto before = folderContents(dir.path());

    // An unreadable train file stops the rebuild before anything is written.
    fs::rename(dir.path() / "TREN1S.DAT", dir.path() / "TREN1S.keep");
    // A directory under the train file's name makes reading it fail with the system's error text.
    fs::create_directory(dir.path() / "TREN1S.DAT");
    auto run = runStationRebuild(dir.path(), std::nullopt, kScreen);
    ASSERT_TRUE(run.error);
    EXPECT_EQ(*run.error, "TREN1S.DAT: Is a directory");
    fs::remove(dir.path() / "TREN1S.DAT");
    fs::rename(dir.path() / "TREN1S.keep", dir.path() / "TREN1S.DAT");
    EXPECT_EQ(folderContents(dir.path()), before);

    // A write that fails while the files are put in place puts the others back.
    setWriteFaultHookForTesting([](const std::string& name, WriteStep step) {
        return name == "TREN1.DAT" && step == WriteStep::PutInPlace ? EIO : 0;
    });
    run = runStationRebuild(dir.path(), std::nullopt, kScreen);
    // The hook is cleared before any assertion, so a failed check cannot leave it set for later
    // tests.
    setWriteFaultHookForTesting({});
    ASSERT_TRUE(run.error);
    EXPECT_EQ(*run.error, "TREN1.DAT: Input/output error");
    EXPECT_EQ(folderContents(dir.path()), before);
}

TEST(StationRebuildRun, AMissingMasterIsNamed) {
    TempDir dir("rebuild_nomaster");
    const auto run = runStationRebuild(dir.path(), std::nullopt, kScreen);
    ASSERT_TRUE(run.error);
    // With no master present, the error names the .xls file.
    EXPECT_EQ(*run.error, "GARI-SIRUES-CODURI-NOU.xls: No such file or directory");
}

// The bundled data's master sheet gives the bundled files again, byte for byte.
TEST(StationRebuildRun, RebuildingTheBundledDataGivesItsFilesAgain) {
    const fs::path bundled = KALVINOR_BUNDLED_DATA_DIR;
    TempDir dir("rebuild_bundled");
    // Every bundled file is copied, the master sheet included.
    for (const auto& e : fs::directory_iterator(bundled))
        fs::copy_file(e.path(), dir.path() / e.path().filename());
    const auto run = runStationRebuild(dir.path(), std::nullopt, kScreen);
    ASSERT_FALSE(run.error) << *run.error;
    // The bundled trains lose no stop, and each listed output must equal the bundled file exactly.
    EXPECT_EQ(run.result.stopsRemoved, 0);
    for (const char* f : {"NUMGSIRUESN.DAT", "GARAA.DAT", "FISGARIS.DAT", "GARA.DAT", "SEG.DAT",
                          "NRGSEG.DAT", "TREN1.DAT", "VII.DAT", "TREN1N.DAT"})
        EXPECT_TRUE(contentOf(dir.path() / f) == contentOf(bundled / f)) << f << " differs";
}

} // namespace
} // namespace kalvinor
