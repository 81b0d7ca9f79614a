// The station board on a small timetable: which trains are listed for each
// choice, with which time, in which order, and the title above the list.
//
//   Arad(1) ---- Brașov(2) ---- Cluj(3)      segment 1: Arad, Brașov
//      \                                     the board is Brașov's
//       Deva(4) ---- Sibiu(5)

#include "core/data/calendar.h"
#include "core/results/station_board.h"
#include "core/results/unicode_text.h"
#include "results_fixture.h"

#include <gtest/gtest.h>

namespace kalvinor {
namespace {

using test::utf8;
using Lines = std::vector<std::string>;

constexpr std::uint16_t kArad = 1, kBrasov = 2, kCluj = 3, kDeva = 4, kSibiu = 5;

// Only segment 1 is drawn, from (100,200) to (300,200), holding Arad and then Brașov; Cluj, Deva
// and Sibiu lie on no segment.
std::unique_ptr<Network> network() {
    auto n = test::namedNetwork({{kArad, "Arad"},
                                 {kBrasov, "Brașov"},
                                 {kCluj, "Cluj"},
                                 {kDeva, "Deva"},
                                 {kSibiu, "Sibiu"}});
    n->Segmente[1] = {100, 200, 300, 200, 0, 0, 0, 0};
    n->GariSegment[1][1] = kArad;
    n->GariSegment[1][2] = kBrasov;
    n->NrGariSegment[1] = 2;
    return n;
}

std::unique_ptr<Timetable> timetable() {
    // The trains sit from index 2 in this order, so IC 2, ninth in the list, is Trenuri[10].
    auto t = test::timetableWith({
        // Times differ at Brașov.
        test::train("IR 1621", {{kArad, 0, 480}, {kBrasov, 530, 535}, {kCluj, 600, 0}},
                    {kArad, kCluj}),
        // Starts at Brașov without an arrival: its second stop's arrival is taken.
        test::train("R 3001", {{kBrasov, 0, 490}, {kSibiu, 520, 0}}, {kBrasov, kSibiu}),
        // Stops at Brașov twice: listed once, for the first stop.
        test::train("P 7",
                    {{kDeva, 0, 300}, {kBrasov, 360, 365}, {kSibiu, 400, 405}, {kBrasov, 450, 0}},
                    {kDeva, kBrasov}),
        // Equal times at a stop in between (no dwell): both a departure and an arrival.
        test::train("A 5", {{kArad, 0, 700}, {kBrasov, 760, 760}, {kCluj, 800, 0}}, {kArad, kCluj}),
        test::train("E 9",
                    {{kArad, 0, 900}, {kDeva, 930, 931}, {kBrasov, 1000, 1000}, {kCluj, 1100, 0}},
                    {kArad, kCluj}),
        // Equal times where a run ends: an arrival only; where it starts: a departure only.
        test::train("R 11", {{kArad, 1320, 1320}, {kBrasov, 1380, 1380}}, {kArad, kBrasov}),
        test::train("R 12", {{kBrasov, 1200, 1200}, {kCluj, 1260, 1260}}, {kBrasov, kCluj}),
        // Never listed: a transfer, a suspended train, a train not stopping there.
        test::train("T 1", {{kBrasov, 0, 600}, {kSibiu, 0, 630}}, {kBrasov, kSibiu}),
        test::train("IC 2", {{kArad, 0, 500}, {kBrasov, 540, 545}}, {kArad, kBrasov}),
        test::train("R 8", {{kDeva, 0, 500}, {kSibiu, 540, 0}}, {kDeva, kSibiu}),
    });
    // Stare 0 takes IC 2 out of service, so it is never listed even though it stops at Brașov.
    t->Trenuri[10].Stare = 0; // IC 2
    return t;
}

// Collects the item texts in board order, converted to UTF-8.
Lines texts(const StationBoard& board) {
    Lines out;
    for (const BoardItem& item : board.items)
        out.push_back(utf8(item.text));
    return out;
}

TEST(StationBoard, ItemsOfEachChoiceInListOrder) {
    const auto n = network();
    const auto t = timetable();
    // Each item reads hour=name: relation, then the train's times at Brașov, and items within one
    // hour are sorted by name. R 3001 shows an arrival of 08:40 after its departure of 08:10
    // because the arrival is taken from its Sibiu stop, 520 minutes. P 7 appears once, with its
    // first Brașov stop, 360 and 365.
    const std::pair<BoardChoice, Lines> cases[] = {
        {BoardChoice::Both,
         {"06=P 7: Deva-Brașov  << sos. 06:00 - pl. 06:05 >>",
          "08=IR 1621: Arad-Cluj  << sos. 08:50 - pl. 08:55 >>",
          "08=R 3001: Brașov-Sibiu  << sos. 08:40 - pl. 08:10 >>",
          "12=A 5: Arad-Cluj  << sos. 12:40 - pl. 12:40 >>",
          "16=E 9: Arad-Cluj  << sos. 16:40 - pl. 16:40 >>",
          "20=R 12: Brașov-Cluj  << sos. 20:00 - pl. 20:00 >>",
          "23=R 11: Arad-Brașov  << sos. 23:00 - pl. 23:00 >>"}},
        {BoardChoice::Departures,
         {"06=P 7: Deva-Brașov  << pl. 06:05 >>", "08=IR 1621: Arad-Cluj  << pl. 08:55 >>",
          "08=R 3001: Brașov-Sibiu  << pl. 08:10 >>", "12=A 5: Arad-Cluj  << pl. 12:40 >>",
          "16=E 9: Arad-Cluj  << pl. 16:40 >>", "20=R 12: Brașov-Cluj  << pl. 20:00 >>"}},
        {BoardChoice::Arrivals,
         {"06=P 7: Deva-Brașov  << sos. 06:00 >>", "08=IR 1621: Arad-Cluj  << sos. 08:50 >>",
          "08=R 3001: Brașov-Sibiu  << sos. 08:40 >>", "12=A 5: Arad-Cluj  << sos. 12:40 >>",
          "16=E 9: Arad-Cluj  << sos. 16:40 >>", "23=R 11: Arad-Brașov  << sos. 23:00 >>"}},
    };
    // The choice's number is printed on failure so the failing case can be told apart.
    for (const auto& [choice, expected] : cases)
        EXPECT_EQ(texts(buildStationBoard(*t, *n, kBrasov, choice)), expected)
            << static_cast<int>(choice);
}

TEST(StationBoard, SameHourOrderedByNameNotByMinute) {
    const auto n = network();
    const auto t = test::timetableWith({
        test::train("R 1", {{kArad, 0, 485}, {kBrasov, 500, 0}}, {kArad, kBrasov}),
        test::train("IR 9", {{kArad, 0, 520}, {kBrasov, 538, 0}}, {kArad, kBrasov}),
        test::train("r 2", {{kArad, 0, 400}, {kBrasov, 490, 0}}, {kArad, kBrasov}),
    });
    // All three trains arrive in hour 8. By minute the order would be r 2 at 490, R 1 at 500 and
    // IR 9 at 538; the board orders them by name instead, ignoring case.
    const StationBoard board = buildStationBoard(*t, *n, kBrasov, BoardChoice::Arrivals);
    ASSERT_EQ(board.items.size(), 3u);
    EXPECT_EQ(board.items[0].name, "IR 9"); // 08:58
    EXPECT_EQ(board.items[1].name, "R 1");  // 08:20
    EXPECT_EQ(board.items[2].name, "r 2");  // 08:10, letter case does not count
    EXPECT_EQ(board.items[0].hour, 8);
    EXPECT_EQ(board.items[0].arrival, 538);
    // An Arrivals item leaves its departure empty.
    EXPECT_FALSE(board.items[0].departure.has_value());
    EXPECT_EQ(utf8(board.items[0].relation), "Arad-Brașov");
}

TEST(StationBoard, MarkerPositionFromTheFirstSegmentHoldingTheStation) {
    const auto n = network();
    const auto t = timetable();
    const StationBoard board = buildStationBoard(*t, *n, kBrasov, BoardChoice::Both);
    EXPECT_EQ(board.GaraPanou, kBrasov);
    EXPECT_EQ(board.XGaraPanou, 300); // the second of two stations: the segment's far end
    EXPECT_EQ(board.YGaraPanou, 200);
    // Cluj lies on no segment, so the marker stays at 0. It still lists IR 1621, A 5, E 9 and R
    // 12, which all end their runs there.
    const StationBoard off = buildStationBoard(*t, *n, kCluj, BoardChoice::Both);
    EXPECT_EQ(off.XGaraPanou, 0) << "on no segment: no marker";
    EXPECT_EQ(off.items.size(), 4u);
    // Station 0 gives an empty board.
    EXPECT_TRUE(buildStationBoard(*t, *n, 0, BoardChoice::Both).items.empty());
}

TEST(StationBoard, StationOfTheBoxText) {
    auto n = network();
    n->NumeGariW[6] = u"Bucureşti Nord"; // cedilla form
    n->NrGari = 6;
    // Matching ignores case and surrounding blanks, and treats ș and ş alike, with or without the
    // diacritic. A prefix such as Bras, or an empty or blank text, gives 0.
    const std::pair<std::u16string, std::uint16_t> cases[] = {
        {u"Brașov", kBrasov},
        {u"BRAșOV", kBrasov},
        {u"brasov", kBrasov},
        {u"  Brașov ", kBrasov},
        {u"București Nord", 6},
        {u"bucuresti nord", 6},
        {u"", 0},
        {u"Bras", 0},
        {u"   ", 0},
    };
    for (const auto& [text, station] : cases)
        EXPECT_EQ(findBoardStation(*n, text), station) << utf8(text);
}

TEST(StationBoard, StationNamesOfTheBoxSortedOnceWithoutShortNames) {
    auto n = network();
    n->NumeGariW[6] = u"Ab";
    n->NumeGariW[7] = u"Brașov";
    n->NumeGariW[8] = u"Bârlad";
    n->NrGari = 8;
    // The two-letter Ab is left out, Brașov at 7 repeats station 2's name and appears once, and
    // Bârlad sorts before Brașov as if â were a.
    EXPECT_EQ(utf8(boardStationNames(*n)),
              (Lines{"Arad", "Bârlad", "Brașov", "Cluj", "Deva", "Sibiu"}));
}

TEST(StationBoard, TitleAndItsPosition) {
    // The combined title is longer, so it starts further left, at 25 instead of 70.
    const std::tuple<BoardChoice, bool, const char*, int> cases[] = {
        {BoardChoice::Departures, false, "TRENURILE CARE PLEACA DIN GARA :", 70},
        {BoardChoice::Arrivals, false, "TRENURILE CARE SOSESC IN GARA :", 70},
        {BoardChoice::Both, false, "TRENURILE CARE SOSESC SI PLEACA DIN GARA :", 25},
        {BoardChoice::Departures, true, "THE TRAINS WHAT DEPART FROM :", 70},
        {BoardChoice::Arrivals, true, "THE TRAINS WHAT ARRIVE IN :", 70},
        {BoardChoice::Both, true, "THE TRAINS WHAT ARRIVE AND DEPART FROM :", 25},
    };
    for (const auto& [choice, english, title, x] : cases) {
        EXPECT_EQ(utf8(boardTitle(choice, english)), title);
        EXPECT_EQ(boardTitleX(choice, english), x) << title;
    }
}

TEST(StationBoard, RunningOnADateCountsTheDayTheRunStarted) {
    const auto n = network();
    const TDate saturday = dateFromYmd(2026, 3, 7);
    // Runs on Saturdays only and passes Brașov at 00:30, after midnight.
    TTren night =
        test::train("IR 1", {{kArad, 0, 1400}, {kBrasov, 30, 35}, {kCluj, 90, 0}}, {kArad, kCluj});
    // Zile excludes every day but Saturday.
    night.Zile = kNotSunday | kNotMonday | kNotTuesday | kNotWednesday | kNotThursday | kNotFriday;
    // Runs every day of a period that ends on that Saturday.
    TTren day = test::train("R 2", {{kArad, 0, 600}, {kBrasov, 650, 655}}, {kArad, kBrasov});
    // Both trains run only within periods that end on that Saturday.
    for (TTren* t : {&night, &day})
        t->Perioade[0] = {dateFromYmd(2026, 1, 1), saturday};
    const auto t = test::timetableWith({night, day});
    // Lists the board's train names for the date given.
    const auto names = [&](TDate date) {
        Lines out;
        for (const BoardItem& item :
             buildStationBoard(*t, *n, kBrasov, BoardChoice::Both, date).items)
            out.push_back(item.name);
        return out;
    };
    EXPECT_EQ(names(saturday), Lines{"R 2"}) << "the night train of Friday's run does not run";
    // The run that starts on Saturday passes Brașov at 00:30 on Sunday, so it is listed on Sunday.
    // R 2's period has ended by then.
    EXPECT_EQ(names(saturday + 1), Lines{"IR 1"}) << "Saturday's run passes on Sunday";
    EXPECT_EQ(names(saturday - 1), Lines{"R 2"});
    // Without a date, both trains are listed.
    EXPECT_EQ(buildStationBoard(*t, *n, kBrasov, BoardChoice::Both).items.size(), 2u);
}

} // namespace
} // namespace kalvinor

namespace kalvinor {
namespace {

// toUtf8 and fromUtf8 round-trip text with two-byte, three-byte and four-byte characters. A
// cut-short or incomplete sequence becomes one U+FFFD, and the overlong pair gives one U+FFFD per
// byte.
TEST(UnicodeText, Utf8BothWaysAndMalformedBytes) {
    const std::u16string text = u"Brașov Ţ € \U0001F686";
    EXPECT_EQ(fromUtf8(toUtf8(text)), text);
    EXPECT_EQ(toUtf8(u"Brașov"), "Bra\xC8\x99ov");
    EXPECT_EQ(fromUtf8("a\xC3"), u"a\uFFFD"); // cut short
    EXPECT_EQ(fromUtf8("\xC0\xAF"
                       "b"),
              u"\uFFFD\uFFFDb"); // overlong
    EXPECT_EQ(fromUtf8("\xE2\x82x"), u"\uFFFDx");
    EXPECT_EQ(toUtf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
}

} // namespace
} // namespace kalvinor
