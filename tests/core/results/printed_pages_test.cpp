// Printed pages in printer design units: the chosen connections (rows, fares,
// travel time, page breaks) and the lists of the information modes.

#include "core/results/printed_pages.h"
#include "results_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace kalvinor {
namespace {

using test::utf8;
using Lines = std::vector<std::string>;

// Station ids used both for the named network and for the stops of the test connections.
constexpr std::uint16_t kArad = 1, kDeva = 2, kSibiu = 3, kBrasov = 4, kBasarab = 5;

// A4 portrait at 600 pixels per inch less 5 mm margins.
const PrinterFactors kA4 = PrinterFactors::forPage(4724, 6780);

// Writes a printed item as one string that can be compared: texts as "x,y text" and lines as "line
// x1,y1-x2,y2". Any item that is not text is read as a line.
std::string line(const PrintedItem& item) {
    if (const auto* t = std::get_if<PrintedText>(&item))
        return std::to_string(t->x) + "," + std::to_string(t->y) + " " + utf8(t->text);
    const auto& l = std::get<PrintedLine>(item);
    return "line " + std::to_string(l.x1) + "," + std::to_string(l.y1) + "-" +
           std::to_string(l.x2) + "," + std::to_string(l.y2);
}

Lines lines(const PrintedPage& page) {
    Lines out;
    for (const PrintedItem& item : page)
        out.push_back(line(item));
    return out;
}

// Each test gets a fresh network and connection table. context() points the print context at this
// network and sets Brasov as the destination, so the Fixture must live longer than every Tip_Leg
// call that uses it.
struct Fixture {
    std::unique_ptr<Network> network = test::namedNetwork({{kArad, "Arad"},
                                                           {kDeva, "Deva"},
                                                           {kSibiu, "Sibiu"},
                                                           {kBrasov, "Brasov"},
                                                           {kBasarab, "Bucuresti Basarab"}});
    std::unique_ptr<ConnectionTable> table = std::make_unique<ConnectionTable>();
    PrintConnectionsContext context() const {
        PrintConnectionsContext c;
        c.network = network.get();
        c.GaraSosire = kBrasov;
        c.DataCalatoriei = 46037; // 15 January 2026
        return c;
    }
};

// Only connections 1 and 2 are chosen, so the third does not print. The expectations show how rows
// are built. The header writes the date as 15-Ian-2026. Arad, Bucuresti Basarab and Brasov print
// in capitals and Deva as named. Minutes become times (480 → 08:00, 370 → 06:10). Distance adds
// the kilometres of the stops (12 + 0 + 180 = 192). Rows step 34 units from 85. The transfer
// prints as "T 9", not "Transfer", and "PM 123+456" prints as "PM 123".
TEST(PrintedConnections, RowsFaresAndTravelTimeOfTwoConnections) {
    Fixture f;
    ConnectionTable& t = *f.table;
    // 1: direct, with a via; 2: three trains, a transfer, a change at Bucharest Basarab.
    t.Legaturi[0] = test::connection({{kArad, "IR 1621", 480}, {kBrasov, "IR 1621", 600, 150}},
                                     {kArad, kSibiu});
    t.Legaturi[1] = test::connection({{kArad, "R 3001", 300},
                                      {kDeva, "R 3001", 320, 12},
                                      {kDeva, "T 9", 330},
                                      {kBasarab, "T 9", 350, 0},
                                      {kBasarab, "PM 123+456", 370},
                                      {kBrasov, "PM 123+456", 425, 180}},
                                     {kArad, kSibiu});
    // Connection 3 is filled in and counted in NrLegaturi but not chosen, so it must not appear.
    t.Legaturi[2] = test::connection({{kArad, "R 1", 100}, {kBrasov, "R 1", 200, 5}});
    t.NrLegaturi = 3;
    t.PretCl2[0] = 45.5f;
    t.PretCl1[0] = 1234.5f;
    // PrintSelection is indexed from 1, the same as the printed connection numbers.
    PrintSelection chosen{};
    chosen[1] = chosen[2] = true;

    const std::vector<PrintedPage> pages = Tip_Leg(f.context(), t, chosen, kA4);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(lines(pages[0]), (Lines{
                                   "290,30 LISTA LEGATURI :   din  15-Ian-2026",
                                   "line 7,70-1041,70",
                                   "26,85  1",
                                   "70,85 ARAD",
                                   "390,85 IR 1621",
                                   "610,85 pl. ",
                                   "685,85 08:00",
                                   "85,119 Via :Sibiu",
                                   "70,153 BRASOV",
                                   "610,153 sos. ",
                                   "685,153 10:00",
                                   "25,221 Pret întreg Clasa 2:   45,50 Lei(RON)",
                                   "685,221 Distanta  relatie  : 150 Km",
                                   "25,255 Pret întreg Clasa 1: 1.234,50 Lei(RON)",
                                   "685,255 Durata calatoriei : 2 h 00 min",
                                   "line 17,289-1041,289",
                                   "26,323  2",
                                   "70,323 ARAD",
                                   "390,323 R 3001",
                                   "610,323 pl. ",
                                   "685,323 05:00",
                                   "85,357 Deva",
                                   "610,357 sos. ",
                                   "685,357 05:20",
                                   "390,391 T 9",
                                   "610,391 pl. ",
                                   "685,391 05:30",
                                   "70,425 BUCURESTI BASARAB",
                                   "610,425 sos. ",
                                   "685,425 05:50",
                                   "390,459 PM 123",
                                   "610,459 pl. ",
                                   "685,459 06:10",
                                   "70,493 BRASOV",
                                   "610,493 sos. ",
                                   "685,493 07:05",
                                   "25,561 Pret întreg Clasa 2:    0,00 Lei(RON)",
                                   "685,561 Distanta  relatie  : 192 Km",
                                   "25,595 Pret întreg Clasa 1:    0,00 Lei(RON)",
                                   "685,595 Durata calatoriei : 2 h 05 min",
                                   "line 17,629-1041,629",
                               }));
}

// Connections 4-6 and 10-12 are chosen, but Legaturi[4], which is connection 5, is invalid, so
// only 4, 6, 10, 11 and 12 print. The number sits at x 26 up to 10 and at 24 from 11, the same 6/4
// split as connectionNumberPan plus 20, and one-digit numbers keep their leading blank.
TEST(PrintedConnections, InvalidAndUnchosenConnectionsAreLeftOut) {
    Fixture f;
    ConnectionTable& t = *f.table;
    for (int c = 0; c < 12; ++c)
        t.Legaturi[static_cast<std::size_t>(c)] = test::connection(
            {{kArad, "R 1", static_cast<std::uint16_t>(60 * c)}, {kBrasov, "R 1", 700, 5}});
    t.Legaturi[4].LegValida = false;
    t.NrLegaturi = 12;
    const PrintSelection chosen = parsePrintSelection(u"4-6, 10-12", t.NrLegaturi);
    Lines numbers;
    for (const PrintedPage& page : Tip_Leg(f.context(), t, chosen, kA4))
        for (const PrintedItem& item : page)
            if (const auto* text = std::get_if<PrintedText>(&item);
                text && (text->x == 24 || text->x == 26))
                numbers.push_back(std::to_string(text->x) + utf8(text->text));
    EXPECT_EQ(numbers, (Lines{"26 4", "26 6", "2610", "2411", "2412"}));
}

// The same 60 connections are run through three page sizes. For each size, no page may be blank
// and every item after a page's first row must stay within pastPageLimit. "LISTA" may appear only
// on page 1, page 1 must start at 30 and later pages at 85, and the number column must print 60
// times in all.
TEST(PrintedConnections, PageBreaksKeepEveryRowAboveTheLimit) {
    Fixture f;
    ConnectionTable& t = *f.table;
    for (int c = 0; c < 60; ++c)
        t.Legaturi[static_cast<std::size_t>(c)] = test::connection({{kArad, "R 1", 60},
                                                                    {kDeva, "R 1", 70, 12},
                                                                    {kDeva, "IR 2", 80},
                                                                    {kBrasov, "IR 2", 200, 100}});
    t.NrLegaturi = 60;
    const PrintSelection all = parsePrintSelection(u"1-60", 60);
    // Letter portrait at 300 pixels per inch less quarter-inch margins, and a
    // page so short that every row goes on a page of its own.
    for (const PrinterFactors& factors :
         {kA4, PrinterFactors::forPage(2400, 3150), PrinterFactors::forPage(2040, 200)}) {
        const std::vector<PrintedPage> pages = Tip_Leg(f.context(), t, all, factors);
        ASSERT_GT(pages.size(), 1u);
        int numbers = 0;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            ASSERT_FALSE(pages[p].empty()) << "page " << p + 1 << " is blank";
            int top = 100000;
            for (const PrintedItem& item : pages[p]) {
                // Texts are placed by y and lines by y1, so a page's top is the smallest value of
                // either.
                const int y = std::visit(
                    [](const auto& i) {
                        if constexpr (std::is_same_v<std::decay_t<decltype(i)>, PrintedText>)
                            return i.y;
                        else
                            return i.y1;
                    },
                    item);
                top = std::min(top, y);
                // Items at y 85 or less, the header and a page's first row, are not checked
                // against the limit; the check on top covers them.
                if (y > 85) {
                    EXPECT_FALSE(factors.pastPageLimit(y)) << "row at " << y;
                }
                if (const auto* text = std::get_if<PrintedText>(&item)) {
                    if (text->x == 24 || text->x == 26) ++numbers;
                    if (p > 0) {
                        EXPECT_EQ(text->text.find(u"LISTA"), std::u16string::npos);
                    }
                }
            }
            EXPECT_EQ(top, p == 0 ? 30 : 85) << "page " << p + 1;
        }
        EXPECT_EQ(numbers, 60);
    }
    // 60 connections of 7 printed rows each, one row a page (the first with the header).
    EXPECT_EQ(Tip_Leg(f.context(), t, all, PrinterFactors::forPage(2040, 200)).size(), 60u * 7);
}

// forPage(2040, 2640) gives factors of 1, and the limit is the height less 102: 2538 is allowed
// and 2539 is past it. The A4 values match 1041 × 7016 / 2640 ≈ 2766.6 → 2767 for toX and 85 ×
// 4960 / 2040 ≈ 206.7 → 207 for toY.
TEST(PrintedConnections, PageLimitIsTheHeightLess102Units) {
    const PrinterFactors f = PrinterFactors::forPage(2040, 2640); // factors of 1
    EXPECT_DOUBLE_EQ(f.x, 1.0);
    EXPECT_DOUBLE_EQ(f.y, 1.0);
    EXPECT_FALSE(f.pastPageLimit(2538));
    EXPECT_TRUE(f.pastPageLimit(2539));
    const PrinterFactors a4 = PrinterFactors::forPage(4960, 7016); // x from the height
    EXPECT_EQ(a4.toX(1041), 2767);
    EXPECT_EQ(a4.toY(85), 207);
}

// A line that wraps puts its first part at x 20 and the rest at 80. A blank line follows the
// title. An item's "NN=" prefix is dropped and items keep their given order. Page 1 ends at 210
// with one of its eight lines free, too few for IR 9's two.
TEST(PrintedList, TitleBlankLineAndDrawnItemsOverPages) {
    // y factor 1 and a page of 8 lines 30 units apart; 100 pixels a character,
    // so 20 characters fit a line.
    const PrinterFactors factors = PrinterFactors::forPage(2040, 360);
    const PrintMeasure measure = [](std::u16string_view t) {
        return static_cast<int>(t.size()) * 100;
    };
    const std::vector<std::u16string> items = {
        u"06=P 7: Deva-Brașov  << pl. 06:05 >>", u"IR 1621: Arad-Cluj",
        u"09=IR 9: Arad-Deva-Simeria-Sibiu-Brasov", u"08=R 1: A-B", u"10=R 2: X"};
    const auto pages =
        printedListPages(u"TRENURILE CARE PLEACA DIN GARA : Brașov", items, 30, factors, measure);
    std::vector<Lines> seen;
    for (const PrintedPage& page : pages) {
        seen.push_back(lines(page));
        for (const PrintedItem& item : page) {
            const auto& text = std::get<PrintedText>(item);
            // The right edge is checked in printer pixels: toX of the item's x plus its measured
            // width must not pass the page width less the 20-unit margin.
            EXPECT_LE(factors.toX(text.x) + measure(text.text), factors.pageWidth - factors.toX(20))
                << utf8(text.text);
        }
    }
    EXPECT_EQ(seen,
              (std::vector<Lines>{{"20,30 TRENURILE CARE ", "80,60 PLEACA DIN GARA : ",
                                   "80,90 Brașov", "20,120    ", "20,150 P 7: Deva-Brașov  ",
                                   "80,180 << pl. 06:05 >>", "20,210 IR 1621: Arad-Cluj"},
                                  // IR 9's two lines would straddle the pages: both go on the next.
                                  {"20,30 IR 9: Arad-Deva-", "80,60 Simeria-Sibiu-Brasov",
                                   "20,90 R 1: A-B", "20,120 R 2: X"}}));
}

} // namespace
} // namespace kalvinor
