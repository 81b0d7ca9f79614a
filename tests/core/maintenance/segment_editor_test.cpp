// The segment editor on a twelve-segment network: the save's checks and files,
// new segments, deletion with every reference following, the style arrows, the
// grid keys, the map clicks and the station index.

#include "core/data/cell_index.h"
#include "core/io/atomic_writer.h"
#include "core/maintenance/segment_editor_texts.h"
#include "core/maintenance/station_index.h"
#include "segment_fixture.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

using namespace kalvinor;
using namespace kalvinor::test;
namespace texts = kalvinor::segment_texts;

namespace {

// Collects the non-empty station names in slot order, so packing and renumbering can be compared
// without the empty slots.
std::vector<std::string> namesOf(const TSegmentEditat& e) {
    std::vector<std::string> names;
    for (const auto& n : e.NumeGariSegment)
        if (!n.empty()) names.push_back(n.str());
    return names;
}

// Keeps the nonzero entries of a train's route; zero marks an unused slot.
std::vector<std::uint16_t> routeOf(const TTren& t) {
    std::vector<std::uint16_t> route;
    for (std::uint16_t s : t.SegmenteTraseu)
        if (s != 0) route.push_back(s);
    return route;
}

// Splits a file into records of Record::kSize bytes and decodes each with the given function; a
// trailing partial record is ignored.
template <typename Record, Record (*decode)(Bytes)>
std::vector<Record> records(const std::vector<std::uint8_t>& file) {
    std::vector<Record> out;
    for (std::size_t r = 0; r + Record::kSize <= file.size(); r += Record::kSize)
        out.push_back(decode(Bytes(file).subspan(r, Record::kSize)));
    return out;
}

// Returns the first train with exactly that name, or nullptr when none has it.
const TTren* trainNamed(const std::vector<TTren>& trains, std::string_view name) {
    for (const TTren& t : trains)
        if (t.Nume.view() == name) return &t;
    return nullptr;
}

} // namespace

TEST(SegmentEditor, ANewSegmentIsAppendedWithTheNextRunningNumberAndDrawnAndFound) {
    MapEditorFixture f("segment_new");
    f.segments->show();
    // 20 lies past the twelve segments, so choosing it warns kNewSegment and fills the style boxes
    // with the defaults 1, 0, 0 and 2.
    f.form().segmentNumber = "20";
    f.segments->chooseSegment();
    EXPECT_EQ(f.dialogs.warnings, std::vector<std::string>{std::string(texts::kNewSegment)});
    EXPECT_EQ(f.form().Grosime, "1");
    EXPECT_EQ(f.form().Culoare, "0");
    EXPECT_EQ(f.form().Sens, "0");
    EXPECT_EQ(f.form().Bulina, "2");
    EXPECT_EQ(f.form().caption, "MODIFICARI PE SEGMENTUL 20");

    f.segments->mapStart(600, 500);
    EXPECT_EQ(f.data->network.Segmente[20].X1, 0); // the start alone draws nothing yet
    f.segments->mapEnd(700, 520);                  // the end, then OK
    EXPECT_EQ(f.data->network.Segmente[20].X2, 700);
    // Grid rows are numbered from 1 and hold the row number, the station name and the km.
    f.form().grid[1] = {"1", "Arad", "0"};
    f.form().grid[2] = {"2", "Tulcea", "412"};
    f.dialogs.warnings.clear();
    ASSERT_TRUE(f.segments->save());
    EXPECT_EQ(f.dialogs.warnings, std::vector<std::string>{std::string(texts::kDone)});

    const auto gara = f.gara();
    // The record is appended with the next running number, 13, not the chosen 20.
    ASSERT_EQ(gara.size(), 13u);
    EXPECT_EQ(gara[12].Nr, 13);
    EXPECT_EQ(namesOf(gara[12]), (std::vector<std::string>{"Arad", "Tulcea"}));
    const auto fisgaris = f.fisgaris();
    ASSERT_EQ(fisgaris.size(), 13u);
    EXPECT_EQ(fisgaris[12].Nr, 13);
    // Station codes here are 10000 plus the station number, so Tulcea is station 14.
    EXPECT_EQ(fisgaris[12].CoduriGariSegment[1], 10014);
    EXPECT_EQ(fisgaris[12].KmGariSegment[1], 412);
    EXPECT_EQ(fisgaris[12].NrGariPeSegment, 2);
    const Screen& e = f.data->screen;
    // File coordinates are the click pixels divided by the scale and rounded half-even.
    EXPECT_EQ(fisgaris[12].X1, roundHalfEven(600 / static_cast<double>(e.ScaraX)));
    EXPECT_EQ(fisgaris[12].Y2, roundHalfEven(520 / static_cast<double>(e.ScaraY)));

    const Network& n = f.data->network;
    EXPECT_EQ(n.NrSegmente, 13);
    // In memory the end is the file value turned back into pixels, hence within one pixel of the
    // click.
    EXPECT_NEAR(n.Segmente[13].X1, 600, 1);
    EXPECT_NEAR(n.Segmente[13].Y2, 520, 1);
    // Drawing slot 20 is cleared once the segment has moved to 13.
    EXPECT_EQ(n.Segmente[20], DrawingSegment{}); // the chosen number is not left drawn twice
    EXPECT_EQ(f.form().segmentNumber, "13");

    // The hover finds it at once, and at the next start through SEG.DAT.
    const int cell = cellOfPoint(650, 510, cellSizeForWindow(e.LatimeEcran, e.InaltimeEcran));
    const auto& inCell = n.cells.SegmenteCelula[static_cast<std::size_t>(cell)];
    EXPECT_NE(std::find(inCell.begin(), inCell.end(), 13), inCell.end());
    const CellIndex cells = n.cells;
    f.load();
    EXPECT_EQ(f.data->network.cells, cells);
}

// A named refusal: the form change to make and the single warning expected for it.
struct Refusal {
    const char* name;
    std::function<void(MapEditorFixture&)> change;
    std::string message;
};

TEST(SegmentEditor, TheSaveRefusesWithTheFirstFailingCheckAndWritesNothing) {
    // Builds a change that fills grid row r with the given station and km, its row number
    // included.
    const auto row = [](int r, const char* station, const char* km) {
        return [=](MapEditorFixture& f) {
            f.form().grid[static_cast<std::size_t>(r)] = {std::to_string(r), station, km};
        };
    };
    // The checks run in this order: thickness, colour, direction, dot, then the grid rows, the
    // station count and finally the map coordinates.
    const std::vector<Refusal> cases = {
        {"thickness", [](MapEditorFixture& f) { f.form().Grosime = "x"; },
         "Valoarea grosimii segmentului gresita !"},
        {"thickness before colour",
         [](MapEditorFixture& f) {
             f.form().Culoare = "";
             // "2.5" counts as a wrong thickness, and it is reported although the colour is empty
             // as well.
             f.form().Grosime = "2.5";
         },
         "Valoarea grosimii segmentului gresita !"},
        {"colour", [](MapEditorFixture& f) { f.form().Culoare = ""; },
         "Valoarea culorii segmentului gresita !"},
        {"direction", [](MapEditorFixture& f) { f.form().Sens = "a"; },
         "Valoarea sensului segmentului gresita !"},
        {"dot", [](MapEditorFixture& f) { f.form().Bulina = "mare"; },
         "Valoarea diametrului bulinei gresita !"},
        {"station without km", row(2, "Sibiu", ""), std::string(texts::kStationOrKm)},
        {"km without station", row(5, "", "7"), std::string(texts::kStationOrKm)},
        {"km not a number", row(2, "Sibiu", "3a"), std::string(texts::kStationOrKm)},
        {"km beyond 16 bits", row(2, "Sibiu", "70000"), std::string(texts::kStationOrKm)},
        {"unknown station", row(2, "Nicaieri", "5"), texts::unknownGridStation("Nicaieri")},
        {"one station", row(2, "", ""), std::string(texts::kTwoStations)},
        {"never clicked", [](MapEditorFixture& f) { f.data->network.Segmente[2].X1 = 0; },
         std::string(texts::kCoordinates)},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh fixture per case, so nothing one case does can reach the next.
        MapEditorFixture f("segment_refusals");
        f.segments->show();
        f.choose(2);
        // Taken after choosing segment 2 and before the change, so any write by the refused save
        // would show.
        const auto gara = f.bytes("GARA.DAT"), fisgaris = f.bytes("FISGARIS.DAT");
        c.change(f);
        EXPECT_FALSE(f.segments->save());
        EXPECT_EQ(f.dialogs.warnings, std::vector<std::string>{c.message});
        EXPECT_EQ(f.bytes("GARA.DAT"), gara);
        EXPECT_EQ(f.bytes("FISGARIS.DAT"), fisgaris);
    }
}

TEST(SegmentEditor, ASegmentNeverClickedIsRefused) {
    MapEditorFixture f("segment_unclicked");
    f.segments->show();
    f.choose(30);
    f.form().grid[1] = {"1", "Arad", "0"};
    f.form().grid[2] = {"2", "Deva", "12"};
    // ok without any click leaves the drawing slot empty, so the save stops at the coordinates
    // check and GARA.DAT keeps its twelve records.
    f.segments->ok(); // OK without clicks draws nothing
    EXPECT_FALSE(f.segments->save());
    EXPECT_EQ(f.dialogs.warnings, std::vector<std::string>{std::string(texts::kCoordinates)});
    EXPECT_EQ(f.gara().size(), 12u);
}

TEST(SegmentEditor, StationsArePackedFromTheFirstSlotAndThirtyAreCounted) {
    MapEditorFixture f("segment_slots");
    f.segments->show();
    f.choose(1);
    // Row 3 is emptied and row 4 filled: stations are packed, so Sibiu from row 4 takes the third
    // slot.
    f.form().grid[3] = {};
    f.form().grid[4] = {"4", "Sibiu", "50"};
    ASSERT_TRUE(f.segments->save());
    EXPECT_EQ(namesOf(f.gara()[0]), (std::vector<std::string>{"Arad", "Deva", "Sibiu"}));
    const TSegment s = f.fisgaris()[0];
    EXPECT_EQ(s.NrGariPeSegment, 3);
    EXPECT_EQ(s.CoduriGariSegment[2], 10004);
    EXPECT_EQ(s.KmGariSegment[2], 50);
    // The slot after the last station stays zero.
    EXPECT_EQ(s.CoduriGariSegment[3], 0);
    // In memory GariSegment counts slots from 1, so slot 3 of segment 1 holds station 4.
    EXPECT_EQ(f.data->network.GariSegment[1][3], 4);

    f.choose(3);
    // Fills all kSegmentGridRows rows, Sibiu on odd rows and Brasov on even ones; row 30 is even,
    // so the last code is Brasov's, 10005.
    for (int r = 1; r <= kSegmentGridRows; ++r)
        f.form().grid[static_cast<std::size_t>(r)] = {std::to_string(r), r % 2 ? "Sibiu" : "Brasov",
                                                      std::to_string(r)};
    ASSERT_TRUE(f.segments->save());
    // All thirty stations are counted, both in the file and in NrGariSegment.
    EXPECT_EQ(f.fisgaris()[2].NrGariPeSegment, 30);
    EXPECT_EQ(f.fisgaris()[2].CoduriGariSegment[29], 10005);
    EXPECT_EQ(f.data->network.NrGariSegment[3], 30);
}

TEST(SegmentEditor, DeletingSegmentFiveOfTwelveMovesEveryLaterSegmentAndEveryReference) {
    MapEditorFixture f("segment_delete");
    f.segments->show();
    // The former segments 6 and 12 are kept to check that each moves down one place.
    const DrawingSegment former6 = f.data->network.Segmente[6];
    const DrawingSegment former12 = f.data->network.Segmente[12];
    const TSegmentEditat former6Edited = f.gara()[5];
    TSegment former6File = f.fisgaris()[5];

    f.form().segmentNumber = "5";
    // The recorded answer confirms the deletion question.
    f.dialogs.answers = {true};
    ASSERT_TRUE(f.segments->deleteSegment());
    EXPECT_EQ(f.dialogs.questions, std::vector<std::string>{texts::askDelete(5)});
    EXPECT_EQ(f.segments->lastRemoved(), 5);

    // Both segment files: the former 6 is 5, numbered without gaps.
    const auto gara = f.gara();
    ASSERT_EQ(gara.size(), 11u);
    for (std::size_t r = 0; r < gara.size(); ++r)
        EXPECT_EQ(gara[r].Nr, r + 1);
    EXPECT_EQ(namesOf(gara[4]), namesOf(former6Edited));
    const auto fisgaris = f.fisgaris();
    ASSERT_EQ(fisgaris.size(), 11u);
    // The former 6 differs from its new record only in its number.
    former6File.Nr = 5;
    EXPECT_EQ(fisgaris[4], former6File);

    // The map.
    const Network& n = f.data->network;
    EXPECT_EQ(n.NrSegmente, 11);
    // Drawing slots shift down by one and the old last slot is cleared.
    EXPECT_EQ(n.Segmente[5], former6);
    EXPECT_EQ(n.Segmente[11], former12);
    EXPECT_EQ(n.Segmente[12], DrawingSegment{});

    // Every link lies on a segment that holds both its stations, in the file
    // and in the graph.
    const auto links = records<TTronson, decodeTTronson>(f.bytes("GARAA.DAT"));
    ASSERT_EQ(links.size(), 4u + 8u);
    // True when segment s, counted from 1, lists the station's code, 10000 plus its number.
    const auto holds = [&](int s, int station) {
        const TSegment& g = fisgaris[static_cast<std::size_t>(s - 1)];
        return std::find(g.CoduriGariSegment.begin(), g.CoduriGariSegment.end(), 10000 + station) !=
               g.CoduriGariSegment.end();
    };
    // Every link in GARAA.DAT must point to a remaining segment, 1 to 11, that holds both its
    // stations, so links beyond segment 5 were moved down with their segments.
    for (const TTronson& l : links) {
        SCOPED_TRACE("link " + std::to_string(l.GaraA) + "-" + std::to_string(l.GaraB));
        ASSERT_GE(l.Segment, 1);
        ASSERT_LE(l.Segment, 11);
        EXPECT_TRUE(holds(l.Segment, l.GaraA) && holds(l.Segment, l.GaraB));
    }
    // Each graph edge's node must be on its segment's station list, read from slot 1.
    for (const TMuchie& e : n.Edges) {
        const auto& onSegment = n.GariSegment[e.Segment];
        EXPECT_NE(std::find(onSegment.begin() + 1, onSegment.end(), e.Nod), onSegment.end());
    }

    // The trains in every file and in memory.
    const auto current = records<TTren, decodeTTren>(f.bytes("TREN1.DAT"));
    const auto next = records<TTren, decodeTTren>(f.bytes("TREN1N.DAT"));
    const auto byCode = records<TTrenS, decodeTTrenS>(f.bytes("TREN1S.DAT"));
    // Routes hold the new numbers; the 11 here is the former 12.
    EXPECT_EQ(routeOf(*trainNamed(current, "IR 100")), (std::vector<std::uint16_t>{4, 5, 11}));
    EXPECT_EQ(routeOf(*trainNamed(current, "IR 1621")), (std::vector<std::uint16_t>{1, 2, 3}));
    EXPECT_EQ(routeOf(*trainNamed(next, "IR 200")), (std::vector<std::uint16_t>{6, 11}));
    // TREN1S.DAT must carry the same routes as TREN1.DAT, record for record.
    ASSERT_EQ(byCode.size(), current.size());
    for (std::size_t r = 0; r < current.size(); ++r)
        EXPECT_EQ(byCode[r].SegmenteTraseu, current[r].SegmenteTraseu);
    const Timetable& t = f.data->timetable;
    // Trenuri is read from index 1 for NrTrenuri trains.
    const std::vector<TTren> inMemory(t.Trenuri.begin() + 1, t.Trenuri.begin() + 1 + t.NrTrenuri);
    EXPECT_EQ(routeOf(*trainNamed(inMemory, "IR 100")), (std::vector<std::uint16_t>{4, 5, 11}));
    // The per-segment train marks move down as well: 11 now has trains and the cleared 12 has
    // none.
    EXPECT_EQ(t.SegmentCuTrenuri[11], 1);
    EXPECT_EQ(t.SegmentCuTrenuri[12], 0);

    // The station counts and the map-cell index.
    const auto nrseg = f.bytes("NRSEG.DAT");
    EXPECT_EQ(nrseg[4], 2);
    EXPECT_EQ(nrseg[11], 0);
    // No map cell may still name segment 12, which no longer exists.
    for (const auto& cell : n.cells.SegmenteCelula)
        EXPECT_EQ(std::find(cell.begin(), cell.end(), 12), cell.end());
    // The in-memory cell index is encoded into buffers of the file sizes; equal bytes show that
    // SEG.DAT and NRGSEG.DAT were rewritten to match it.
    std::vector<std::uint8_t> seg(kSegFileSize), nrgseg(kNrgSegFileSize);
    encodeCellIndex(n.cells, seg, nrgseg);
    EXPECT_EQ(f.bytes("SEG.DAT"), seg);
    EXPECT_EQ(f.bytes("NRGSEG.DAT"), nrgseg);

    // The editor shows segment 1 again; the next start finds the same network.
    EXPECT_EQ(f.form().segmentNumber, "1");
    EXPECT_EQ(f.form().grid[1][1], "Arad");
    EXPECT_EQ(f.dialogs.warnings.back(), texts::kDone);
    // A fresh load from the rewritten files must yield the same drawing.
    const auto segments = n.Segmente;
    f.load();
    EXPECT_EQ(f.data->network.Segmente, segments);
}

TEST(SegmentEditor, ASegmentStillUsedIsNotDeletedAndNoIsNo) {
    MapEditorFixture f("segment_delete_refused");
    f.segments->show();
    const auto gara = f.bytes("GARA.DAT"), links = f.bytes("GARAA.DAT");
    f.form().segmentNumber = "6";
    // A segment still in use is refused before any question is asked, with the warning built by
    // segmentInUse from the values shown.
    EXPECT_FALSE(f.segments->deleteSegment());
    EXPECT_TRUE(f.dialogs.questions.empty());
    EXPECT_EQ(f.dialogs.warnings, std::vector<std::string>{texts::segmentInUse(6, 1, 1)});

    f.form().segmentNumber = "12"; // the last one too: a link and both timetables use it
    f.dialogs.warnings.clear();
    EXPECT_FALSE(f.segments->deleteSegment());
    EXPECT_EQ(f.dialogs.warnings, std::vector<std::string>{texts::segmentInUse(12, 1, 2)});

    f.form().segmentNumber = "5";
    // Answering no refuses the deletion and writes nothing.
    f.dialogs.answers = {false};
    EXPECT_FALSE(f.segments->deleteSegment());
    EXPECT_EQ(f.dialogs.questions.size(), 1u);
    // 0, 13 (past the last of twelve) and "x" are refused without asking again.
    for (const char* number : {"0", "13", "x"}) {
        f.form().segmentNumber = number;
        EXPECT_FALSE(f.segments->deleteSegment());
    }
    EXPECT_EQ(f.dialogs.questions.size(), 1u);
    EXPECT_EQ(f.bytes("GARA.DAT"), gara);
    EXPECT_EQ(f.bytes("GARAA.DAT"), links);
    EXPECT_EQ(f.data->network.NrSegmente, 12);
}

TEST(SegmentEditor, AFailedWriteChangesNoFileAndNoTable) {
    MapEditorFixture f("segment_write_fault");
    f.segments->show();
    f.choose(2);
    f.segments->mapEnd(400, 400);
    const auto gara = f.bytes("GARA.DAT");
    const auto segments = f.data->network.Segmente;
    // The hook fails only the temporary write of SEG.DAT, with ENOSPC; every other step gets 0 and
    // goes ahead.
    setWriteFaultHookForTesting([](const std::string& name, WriteStep step) {
        return name == "SEG.DAT" && step == WriteStep::WriteTemporary ? ENOSPC : 0;
    });
    const bool saved = f.segments->save();
    // Cleared before the assertions, so the hook cannot outlive this test even when ASSERT_EQ
    // returns early.
    setWriteFaultHookForTesting({});
    EXPECT_FALSE(saved);
    ASSERT_EQ(f.dialogs.warnings.size(), 1u);
    // rfind from position 0 matches only at the start, so the warning must begin with the failure
    // text, whatever detail follows it.
    EXPECT_EQ(f.dialogs.warnings[0].rfind("Salvarea nu a reusit", 0), 0u) << f.dialogs.warnings[0];
    // The failure in SEG.DAT leaves GARA.DAT and the drawing as they were.
    EXPECT_EQ(f.bytes("GARA.DAT"), gara);
    EXPECT_EQ(f.data->network.Segmente, segments);
}

TEST(SegmentEditor, StyleArrowsStayWithinTheirBounds) {
    struct Case {
        StyleBox box;
        const char* start;
        bool up;
        int presses;
        const char* end;
    };
    // The cases show the bounds: Grosime 1 to 5, Culoare 0 to 17, Sens 0 to 1 and Bulina 2 to 7;
    // extra presses stop at the bound, so Culoare 15 goes to 16, then 17, then stays.
    const Case cases[] = {
        {StyleBox::Grosime, "3", true, 5, "5"},   {StyleBox::Grosime, "2", false, 5, "1"},
        {StyleBox::Culoare, "15", true, 5, "17"}, {StyleBox::Culoare, "2", false, 5, "0"},
        {StyleBox::Sens, "0", true, 3, "1"},      {StyleBox::Sens, "1", false, 3, "0"},
        {StyleBox::Bulina, "5", true, 5, "7"},    {StyleBox::Bulina, "4", false, 5, "2"},
    };
    // One fixture serves every case, because each case sets its own starting text.
    MapEditorFixture f("segment_arrows");
    for (const Case& c : cases) {
        f.form().box(c.box) = c.start;
        for (int k = 0; k < c.presses; ++k)
            f.segments->arrow(c.box, c.up);
        EXPECT_EQ(f.form().box(c.box), c.end);
    }
    EXPECT_TRUE(f.dialogs.warnings.empty());
    f.form().Bulina = "x";
    // Text that is not a number stays as typed and yields one warning.
    f.segments->arrow(StyleBox::Bulina, true);
    EXPECT_EQ(f.form().Bulina, "x");
    EXPECT_EQ(f.dialogs.warnings,
              std::vector<std::string>{"Valoarea diametrului bulinei este eronata !"});
}

TEST(SegmentEditor, GridKeysMoveRowsAndThePickerFillsTheSelectedRow) {
    MapEditorFixture f("segment_grid");
    f.segments->show();
    f.choose(1); // Arad 0, Deva 10, Simeria H 20
    f.form().grid[30] = {"30", "Tulcea", "99"};
    // selectCell takes the column first, then the row, so this selects column 1 of row 2.
    f.segments->selectCell(1, 2);
    // Inserting at row 2 moves the later rows down and renumbers them; row 30 drops off.
    f.segments->insertRow();
    EXPECT_EQ(f.form().grid[2], (std::array<std::string, 3>{}));
    EXPECT_EQ(f.form().grid[3], (std::array<std::string, 3>{"3", "Deva", "10"}));
    EXPECT_EQ(f.form().grid[30], (std::array<std::string, 3>{})); // pushed off the end
    // pickStation fills the selected row with its row number, the name and an empty km.
    f.segments->pickStation("Sibiu");
    EXPECT_EQ(f.form().grid[2], (std::array<std::string, 3>{"2", "Sibiu", ""}));

    f.form().grid[30] = {"30", "Tulcea", "99"};
    f.segments->selectCell(2, 1);
    f.segments->pickStation("Iasi"); // only column 1 takes a name
    EXPECT_EQ(f.form().grid[1][1], "Arad");
    // Deleting row 1 moves the rows up, renumbering them, and leaves row 30 empty.
    f.segments->deleteRow();
    EXPECT_EQ(f.form().grid[1], (std::array<std::string, 3>{"1", "Sibiu", ""}));
    EXPECT_EQ(f.form().grid[29], (std::array<std::string, 3>{"29", "Tulcea", "99"}));
    EXPECT_EQ(f.form().grid[30], (std::array<std::string, 3>{}));
}

TEST(SegmentEditor, MapClicksSetTheEndsAndRefacereRestoresThem) {
    MapEditorFixture f("segment_clicks");
    f.segments->show();
    // show puts the map into SegmentPlacement mode.
    EXPECT_EQ(f.map->ModHarta, MapMode::SegmentPlacement);
    f.choose(2);
    const DrawingSegment before = f.data->network.Segmente[2];

    f.segments->mapStart(150, 250);
    // The start box shows the click in design units, divided by the scale and rounded half-even,
    // while the end box still reads "0 , 0".
    EXPECT_EQ(f.form().start, std::to_string(roundHalfEven(150 / f.data->screen.ScaraX)) + "," +
                                  std::to_string(roundHalfEven(250 / f.data->screen.ScaraY)));
    EXPECT_EQ(f.form().end, "0 , 0");
    f.form().Culoare = "";
    f.segments->mapEnd(260, 380);
    // A reference, so the checks after restore read the restored values.
    const DrawingSegment& now = f.data->network.Segmente[2];
    EXPECT_EQ((std::array<int, 4>{now.X1, now.Y1, now.X2, now.Y2}),
              (std::array<int, 4>{150, 250, 260, 380}));
    EXPECT_EQ(now.Culoare, 0); // an empty box gives the default
    // Only the colour box was emptied, so the thickness is kept.
    EXPECT_EQ(now.Grosime, before.Grosime);
    EXPECT_TRUE(f.cellsFollowTheDrawing());

    // restore puts back the ends from before the clicks and keeps the cells in step.
    f.segments->restore();
    EXPECT_EQ((std::array<int, 4>{now.X1, now.Y1, now.X2, now.Y2}),
              (std::array<int, 4>{before.X1, before.Y1, before.X2, before.Y2}));
    EXPECT_TRUE(f.cellsFollowTheDrawing());

    // 401 is refused with a warning, and the stored start stays at 150.
    f.form().segmentNumber = "401";
    f.segments->mapStart(10, 10);
    EXPECT_EQ(f.dialogs.warnings,
              std::vector<std::string>{"Nu ati specificat corect numarul de segment !"});
    EXPECT_EQ(f.segments->points().x1, 150);

    f.segments->close();
    EXPECT_EQ(f.map->ModHarta, MapMode::Normal);
}

TEST(SegmentEditor, MapAidsToggleAndCloseSwitchesThemOff) {
    MapEditorFixture f("segment_aids");
    // Nonzero via ends, to show that switching on the aids clears them.
    f.map->aids.ViaOrigine = 87;
    f.map->aids.ViaDestinatie = 36;
    f.segments->toggleZoneGrid();
    f.segments->toggleNumbers();
    EXPECT_TRUE(f.map->aids.ArataCaroiaj);
    EXPECT_TRUE(f.map->aids.ArataNrSegmente);
    EXPECT_EQ(f.map->aids.ViaOrigine, 0);
    EXPECT_EQ(f.map->aids.ViaDestinatie, 0);
    f.segments->toggleZoneGrid();
    EXPECT_FALSE(f.map->aids.ArataCaroiaj);
    f.segments->toggleZoneGrid();
    // Switched on again, then close turns both aids off.
    f.segments->close();
    EXPECT_FALSE(f.map->aids.ArataCaroiaj);
    EXPECT_FALSE(f.map->aids.ArataNrSegmente);
}

TEST(StationIndex, NamesInAlphabeticalOrderWithoutRegardToCase) {
    std::vector<std::string> names = {"arad", "Bacau", "alba", "Abrud", "Arad"};
    // "Arad" comes before "arad" although the input lists "arad" first.
    sortStationNames(names);
    EXPECT_EQ(names, (std::vector<std::string>{"Abrud", "alba", "Arad", "arad", "Bacau"}));

    MapEditorFixture f("station_index");
    // writeStationIndex writes CODGARI.DAT: the fourteen station numbers of the fixture in name
    // order, then zeros.
    ASSERT_TRUE(f.segments->writeStationIndex());
    const auto index = decodeCodGari(f.bytes("CODGARI.DAT"));
    const std::vector<std::int16_t> expected = {1, 12, 9, 5, 6, 2, 13, 11, 7, 8, 4, 3, 10, 14};
    EXPECT_EQ(std::vector<std::int16_t>(index.begin(), index.begin() + 14), expected);
    EXPECT_TRUE(
        std::all_of(index.begin() + 14, index.end(), [](std::int16_t v) { return v == 0; }));
    EXPECT_EQ(f.dialogs.warnings, std::vector<std::string>{std::string(texts::kDone)});
}

TEST(SegmentEditor, AnOpenTrainEditorFollowsTheRenumberingSoItsNextSaveKeepsTheRoutes) {
    MapEditorFixture f("segment_delete_train_editor");
    TrainEditor trains(*f.data, f.dialogs);
    trains.prepare(TrainListSource::Table);
    trains.form().trainName = "IR 100";
    trains.loadNamedTrain();

    f.form().segmentNumber = "5";
    f.dialogs.answers = {true};
    ASSERT_TRUE(f.segments->deleteSegment());
    // The train editor must hear of the removal before it saves, because its save writes its own
    // copy of the whole table back.
    trains.segmentRemoved(5);

    // Saving another train writes the editor's whole table back.
    trains.form().trainName = "IR 1621";
    trains.loadNamedTrain();
    f.dialogs.warnings.clear();
    // On failure the recorded warnings are printed to show why.
    ASSERT_TRUE(trains.save()) << ::testing::PrintToString(f.dialogs.warnings);
    const auto current = records<TTren, decodeTTren>(f.bytes("TREN1.DAT"));
    EXPECT_EQ(routeOf(*trainNamed(current, "IR 100")), (std::vector<std::uint16_t>{4, 5, 11}));
}
