/*
 * Tests how one page of the connections list is laid out. The fixture builds a small named network
 * and a connection table, prices the table and fills a page context. Each test may change context
 * fields or table entries, then calls composePage for a page number. It checks the drawing items,
 * turned into text lines by a visitor, or the clickable connection and train zones, or the final
 * y. Text is compared in exact pixel positions, colours and font triples, so any layout change
 * shows up as a changed string.
 */
#include "core/results/connections_page.h"

#include "core/routing/fares.h"
#include "results_fixture.h"

#include <gtest/gtest.h>

#include <sstream>

namespace kalvinor {
namespace {

using test::utf8;
using Lines = std::vector<std::string>;

// One line per drawing item, so that a whole page compares as text.
struct Description {
    // Rectangles print both corners, then the fill and border indices. The "+Npx" suffix appears
    // only when extraPixels is non-zero, as in "R 298,85-298,108+82px", where the box's width
    // comes only from pixels.
    std::string operator()(const PageRect& d) const {
        std::ostringstream o;
        o << "R " << d.x1 << ',' << d.y1 << '-' << d.x2 << ',' << d.y2;
        if (d.extraPixels) o << '+' << d.extraPixels << "px";
        o << " fill " << d.filling << " border " << d.border;
        return o.str();
    }
    std::string operator()(const PageLine& l) const {
        std::ostringstream o;
        o << "L " << l.x1 << ',' << l.y1 << '-' << l.x2 << ',' << l.y2 << " w" << l.thickness;
        return o.str();
    }
    // The text sits between bars so that leading and trailing spaces stay visible, as in " 1" or
    // "pl. ". The font prints as weight/width/height.
    std::string operator()(const PageText& t) const {
        std::ostringstream o;
        o << "T " << t.x << ',' << t.y;
        if (t.rightPixels) o << '+' << t.rightPixels << "px";
        o << " c" << t.colour << " f" << t.font.weight << '/' << t.font.width << '/'
          << t.font.height << " |" << utf8(t.text) << '|';
        return o.str();
    }
    // The band's mode follows "B" with no space, giving lines such as "B1 18,20-495,66".
    std::string operator()(const PageBand& b) const {
        std::ostringstream o;
        o << "B" << b.mode << ' ' << b.x1 << ',' << b.y1 << '-' << b.x2 << ',' << b.y2;
        return o.str();
    }
};

// Keeps page order, one string per item, so tests can compare a prefix of the page or search for a
// single line. std::visit calls the Description overload for whichever alternative the element
// holds.
Lines describe(const ListPage& page) {
    Lines out;
    for (const PageElement& e : page.items)
        out.push_back(std::visit(Description{}, e));
    return out;
}

// Keeps only text items as UTF-8, for counting and searching words regardless of position.
Lines texts(const ListPage& page) {
    Lines out;
    for (const PageElement& e : page.items)
        if (const auto* t = std::get_if<PageText>(&e)) out.push_back(utf8(t->text));
    return out;
}

// Five stations; destination Cluj Napoca (5). Connections:
//   1  IR 1621 direct, via list 2, 3           (shows "Via :Brașov")
//   2  R 3001 to Brașov, change to IC 533       (change station written as stored)
//   3  PM1234+567 to București Obor, transfer T 1, IR 1 to the destination,
//      then a slot beyond the destination      (rows end at the destination)
//   4  not valid                                (left out without a gap)
//   5..11 copies of 1, 12 not valid
class ConnectionsPage : public ::testing::Test {
  protected:
    // Station 4 has no name in the network. The table's connection slots are filled below, and
    // LegPePagina splits them into four slots on page 1 and seven on page 2.
    void SetUp() override {
        network = test::namedNetwork({{1, "București Nord"},
                                      {2, "Ploiești Vest"},
                                      {3, "Brașov"},
                                      {5, "Cluj Napoca"},
                                      {10, "București Obor"},
                                      {11, "Ploiești Sud"}});
        table = std::make_unique<ConnectionTable>();
        auto& L = table->Legaturi;
        // Times are minutes after midnight: 360 is shown as "06:00" and 900 as "15:00", a trip of
        // 540 minutes, "9 h 00 min". The last stop carries the 497 km shown as the distance. The
        // via list {2, 3} yields the single row "Via :Brașov".
        L[0] = test::connection({{1, "IR 1621", 360}, {5, "IR 1621", 900, 497}}, {2, 3});
        L[1] = test::connection({{1, "R 3001", 300},
                                 {3, "R 3001", 450, 166},
                                 {3, "IC 533", 470},
                                 {5, "IC 533", 800, 331}},
                                {2, 3});
        // Kilometres to the destination are 5 + 0 + 400 = 405. The 10 km of R 5 past station 5 are
        // not counted, as the 405 km check below shows.
        L[2] = test::connection({{1, "PM1234+567", 60},
                                 {10, "PM1234+567", 80, 5},
                                 {10, "T 1", 85},
                                 {11, "T 1", 100, 0},
                                 {11, "IR 1", 110},
                                 {5, "IR 1", 700, 400},
                                 {5, "R 5", 710},
                                 {3, "R 5", 800, 10}});
        L[3] = L[0];
        L[3].LegValida = false;
        for (std::size_t c = 4; c <= 10; ++c)
            L[c] = L[0];
        table->NrLegaturi = 11;
        // Page 1's four slots include the invalid connection 4, so only three connections are
        // drawn there.
        table->LegPePagina[1] = 4;
        table->LegPePagina[2] = 7;
        table->NrPagini = 2;

        // With every fare set, each priced connection shows 45,50 and 1.234,50 Lei in Romanian,
        // and 1234.50 in English.
        for (auto& v : fares.RegioCl2)
            v = Extended80::fromDouble(45.5);
        for (auto& v : fares.RegioCl1)
            v = Extended80::fromDouble(1234.5);

        // Station 5 is also the destination given to the context below. The prices are stored in
        // PretCl2 and PretCl1 of the table.
        priceConnections(*table, fares, 5); // what the search does when it finishes
        // The context holds a raw pointer into the fixture's network, so the network must outlive
        // every composePage call.
        context.network = network.get();
        context.GaraSosire = 5;
        context.travelDate = u"15.01.2026";
        // The fixed width appears to give 10 px per character: "Transfer" then needs (80 + 12) px
        // / 0.9707 ≈ 94.8, rounded to the 95 units checked below.
        context.widthInFontRow = test::fixedWidth;
    }

    std::unique_ptr<Network> network;
    std::unique_ptr<ConnectionTable> table;
    TPreturi fares;
    PageContext context;
};

TEST_F(ConnectionsPage, HeaderAndDirectConnectionWithItsViaRow) {
    const ListPage page = composePage(context, *table, 1);
    const Lines all = describe(page);
    // This guard keeps all.begin() + 29 inside the vector when fewer items come back.
    ASSERT_GE(all.size(), 29u);
    EXPECT_EQ(Lines(all.begin(), all.begin() + 29),
              (Lines{
                  "R 16,16-497,72 fill 11 border 11",
                  "B1 18,20-495,66",
                  "T 32,27+1px c0 f850/10/32 |LISTA  cu |",
                  "T 32,27 c0 f850/10/32 |LISTA  cu |",
                  "T 147,27+1px c4 f850/10/32 |11  LEGĂTURI|",
                  "T 147,27 c4 f850/10/32 |11  LEGĂTURI|",
                  "T 307,27 c0 f850/10/32 |din  15.01.2026|",
                  "L 18,70-496,70 w2",
                  "R 20,85-50,108 fill 14 border 0",
                  "T 26,85 c0 f950/8/24 | 1|",
                  "T 55,85 c4 f950/8/24 |BUCUREȘTI NORD|",
                  "R 298,85-298,108+82px fill 14 border 0",
                  "T 302,85 c4 f950/8/24 |IR 1621|",
                  "T 410,85 c4 f950/8/24 |pl. |",
                  "T 445,85 c4 f950/8/24 |06:00|",
                  "T 70,109 c0 f950/8/24 |Via :Brașov|",
                  "T 55,133 c4 f950/8/24 |CLUJ NAPOCA|",
                  "T 410,133 c4 f950/8/24 |sos. |",
                  "T 445,133 c4 f950/8/24 |15:00|",
                  "R 20,157-265,190 fill 3 border 0",
                  "T 25,157 c0 f750/6/17 |Preț întreg Clasa 2:  45,50 Lei|",
                  "T 25,172 c0 f750/6/17 |Preț întreg Clasa 1:1.234,50 Lei|",
                  "R 270,157-495,190 fill 3 border 0",
                  "T 275,157 c0 f750/6/17 |Distanța relație :497 Km|",
                  "T 275,172 c0 f750/6/17 |Durata călătoriei : 9 h 00 min|",
                  "L 18,195-496,195 w2",
                  "R 20,208-50,231 fill 14 border 0",
                  "T 26,208 c0 f950/8/24 | 2|",
                  "T 55,208 c1 f950/8/24 |BUCUREȘTI NORD|",
              }));
    EXPECT_FLOAT_EQ(table->PretCl2[0], 45.5f);
    EXPECT_FLOAT_EQ(table->PretCl1[0], 1234.5f);
    // Connection numbers start at 1. A zone whose connection is 0 is free.
    EXPECT_EQ(page.ZoneLegaturi[0].connection, 1);
    EXPECT_EQ(page.ZoneLegaturi[0].y, 85);
    EXPECT_EQ(page.ZoneTrenuri[0].train, "IR 1621");
    // 298 + 110 = 408, two units short of the time column at x 410.
    EXPECT_EQ(page.ZoneTrenuri[0].xRight, 408) << "a name of 7 characters reaches the time column";
}

TEST_F(ConnectionsPage, ChangeStationKeepsItsStoredNameInTheColourOfTheTrainLeft) {
    const Lines all = describe(composePage(context, *table, 1));
    // Returns the first line whose whole text equals the argument, so "Brașov" finds connection
    // 2's change station and not the via row.
    const auto row = [&](const std::string& text) {
        return std::find_if(all.begin(), all.end(), [&](const std::string& l) {
            return l.find("|" + text + "|") != std::string::npos;
        });
    };
    // Stops the test before the dereferences below if the line is missing.
    ASSERT_NE(row("Brașov"), all.end());
    EXPECT_EQ(*row("Brașov"), "T 55,232 c1 f950/8/24 |Brașov|");
    EXPECT_EQ(*row("IC 533"), "T 302,256 c2 f950/8/24 |IC 533|");
    EXPECT_EQ(*row("Via :Brașov"), "T 70,109 c0 f950/8/24 |Via :Brașov|")
        << "no via row with changes";
    // A key station on the way is written in capitals in its own train's colour.
    EXPECT_EQ(*row("PM1234"), "T 302,355 c1 f950/8/24 |PM1234|");
    EXPECT_EQ(*row("BUCUREȘTI OBOR"), "T 55,379 c1 f950/8/24 |BUCUREȘTI OBOR|");
    EXPECT_EQ(*row("Transfer"), "T 302,403 c0 f950/8/24 |Transfer|");
    EXPECT_EQ(*row("Ploiești Sud"), "T 55,427 c0 f950/8/24 |Ploiești Sud|");
}

TEST_F(ConnectionsPage, RowsEndAtTheDestinationAndInvalidConnectionsLeaveNoGap) {
    const ListPage page = composePage(context, *table, 1);
    const Lines t = texts(page);
    EXPECT_EQ(std::count(t.begin(), t.end(), "R 5"), 0)
        << "the slot after the destination is not walked";
    // One destination row is drawn for each of the three valid connections on page 1.
    EXPECT_EQ(std::count(t.begin(), t.end(), "CLUJ NAPOCA"), 3);
    EXPECT_EQ(std::count(t.begin(), t.end(), "Distanța relație :405 Km"), 1)
        << "km counted up to the destination";
    // The invalid connection's number " 4" is never drawn.
    EXPECT_EQ(std::count(t.begin(), t.end(), " 4"), 0);
    EXPECT_EQ(page.ZoneLegaturi[3].connection, 0)
        << "the zone of the invalid connection stays free";
    // Page 1 of two pages ends with the "continues" footer.
    EXPECT_EQ(t.back(), "Pagina 1 LISTA  CONTINUĂ !");
    EXPECT_EQ(describe(page).back(), "T 113," + std::to_string(page.yFinal + 3) +
                                         " c0 f750/9/22 |Pagina 1 LISTA  CONTINUĂ !|");
    // Each valid connection adds 24 px per row plus 51. The three connections have 3, 4 and 6
    // rows, so the total is 85 + 153 + 312 = 550.
    EXPECT_EQ(page.yFinal, 85 + 3 * 51 + (3 + 4 + 6) * 24);
}

// Train zones fill in order: z[0] IR 1621, z[1] and z[2] connection 2, z[3] to z[5] connection 3.
// z[6] stays empty because R 5 runs past the destination.
TEST_F(ConnectionsPage, TrainZonesRecordTheStoredNameAndRightEdge) {
    context.ScaraX = 994.0f / 1024.0f;
    const ListPage page = composePage(context, *table, 1);
    const auto& z = page.ZoneTrenuri;
    EXPECT_EQ(z[1].train, "R 3001");
    EXPECT_EQ(z[1].xRight, 298 + 74) << "(60 + 12) px / 0.9707 ≈ 74.2 design units";
    EXPECT_EQ(z[3].train, "PM1234+567");
    EXPECT_EQ(z[3].xRight, 298 + 74) << "the shown name decides the width";
    EXPECT_EQ(z[4].train, "T 1");
    EXPECT_EQ(z[4].xRight, 298 + 95) << "\"Transfer\" is sized by its width";
    EXPECT_EQ(z[5].train, "IR 1");
    EXPECT_EQ(z[5].connection, 3);
    EXPECT_EQ(z[6].connection, 0);
}

// Page 2 holds connections 5 to 11. After the copy below, each has three train boxes.
TEST_F(ConnectionsPage, NumbersFromElevenMoveLeftAndOnlyFifteenTrainBoxesAreClickable) {
    context.Engleza = true;
    for (std::size_t c = 4; c <= 10; ++c) {
        table->Legaturi[c] = table->Legaturi[2];
    }
    const ListPage page = composePage(context, *table, 2);
    const Lines all = describe(page);
    EXPECT_NE(std::find(all.begin(), all.end(), "T 26,85 c0 f950/8/24 | 5|"), all.end());
    const auto ten = std::find_if(all.begin(), all.end(), [](const std::string& l) {
        return l.find("|10|") != std::string::npos;
    });
    const auto eleven = std::find_if(all.begin(), all.end(), [](const std::string& l) {
        return l.find("|11|") != std::string::npos;
    });
    ASSERT_NE(ten, all.end());
    ASSERT_NE(eleven, all.end());
    EXPECT_EQ(ten->substr(0, 5), "T 26,");
    EXPECT_EQ(eleven->substr(0, 5), "T 24,");
    // Seven connections with three train boxes each: 21 boxes, 15 zones.
    const Lines t = texts(page);
    EXPECT_EQ(std::count(t.begin(), t.end(), "Transfer"), 7);
    // With three boxes per connection, zones 0 to 14 cover connections 5 to 9, so zone 14 is the
    // last box of connection 9.
    EXPECT_EQ(page.ZoneTrenuri[14].connection, 9);
    // The seventh connection slot of page 2 is connection 11.
    EXPECT_EQ(page.ZoneLegaturi[6].connection, 11);
    EXPECT_EQ(t.back(), "2nd Page - END  OF  LIST  !");
    // One "dep. " label per train box: 7 × 3 = 21.
    EXPECT_EQ(std::count(t.begin(), t.end(), "dep. "), 21);
    EXPECT_EQ(std::count(t.begin(), t.end(), "Full price 1st  Class:1234.50 Lei"), 7);
}

TEST_F(ConnectionsPage, EmptyListMessages) {
    table->NrLegaturi = 0;
    table->NrPagini = 0;
    // The lambda changes context.Engleza as a side effect, so each call sets the language again.
    // It returns the band and the message, which are the last two items.
    const auto last = [&](bool english) {
        context.Engleza = english;
        const Lines all = describe(composePage(context, *table, 1));
        return Lines(all.end() - 2, all.end());
    };
    EXPECT_EQ(last(false), (Lines{"B2 31,100-479,130",
                                  "T 36,103 c0 f750/9/22 |NU EXISTA LEGATURI, VEZI OPTIUNI !|"}));
    EXPECT_EQ(last(true),
              (Lines{"B2 31,100-479,130", "T 36,103 c0 f750/9/22 |    NO CONNECTIONS !|"}));
    context.DoarDeLa = "Sibiu";
    // A DoarDeLa restriction changes the Romanian message to colour 4 and a smaller font.
    EXPECT_EQ(last(false)[1],
              "T 36,103 c4 f750/5/20 |SE POT CALCULA LEGATURI DOAR DE LA GARA   -Sibiu-|");
    // English ignores the restriction and keeps the general message.
    EXPECT_EQ(last(true)[1], "T 36,103 c0 f750/9/22 |    NO CONNECTIONS !|");
    context.DoarDeLa.clear();
    context.DoarPanaLa = "Arad";
    EXPECT_EQ(last(false)[1],
              "T 36,103 c4 f750/5/20 |SE POT CALCULA LEGATURI DOAR PANA LA GARA   -Arad-|");
    // DoarPanaLa is still "Arad" here, yet the out-of-validity message takes its place.
    context.dateInValidity = false;
    EXPECT_EQ(last(false)[1], "T 36,103 c0 f750/9/22 |IN AFARA PERIOADEI DE VALABILITATE !|");
    EXPECT_EQ(last(true)[1], "T 36,103 c0 f750/9/22 |  OUT OF VALIDITY !|");
    EXPECT_EQ(last(true)[0], "B2 31,100-479,130");
}

TEST_F(ConnectionsPage, EnglishHeaderAndAPageOutsideTheTable) {
    context.Engleza = true;
    // Page 3 lies beyond NrPagini, which is 2, but the header is still drawn, with an English font
    // of 850/9/31.
    const ListPage page = composePage(context, *table, 3);
    const Lines all = describe(page);
    EXPECT_EQ(all[2], "T 32,27+1px c0 f850/9/31 |The List with |");
    EXPECT_EQ(all[4], "T 165,27+1px c4 f850/9/31 |11 connections |");
    EXPECT_EQ(all[6], "T 307,27 c0 f850/9/31 |from 15.01.2026|");
    // 85 is the y of the first row, so nothing was added below the header.
    EXPECT_EQ(page.yFinal, 85) << "no rows on a page that does not exist";
    EXPECT_EQ(page.ZoneLegaturi[0].connection, 0);
}

TEST_F(ConnectionsPage, NarrowScreenUsesTheSmallerTextSpace) {
    context.LatimeEcran = 800;
    const Lines all = describe(composePage(context, *table, 1));
    // all[11] is the first connection's train box, which gets 80 extra pixels here instead of 82.
    EXPECT_EQ(all[11], "R 298,85-298,108+80px fill 14 border 0");
}

} // namespace
} // namespace kalvinor
