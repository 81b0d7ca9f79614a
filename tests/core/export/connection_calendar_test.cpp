/*
 * Tests turning one stored connection into a CalendarConnection and exporting it as iCalendar
 * text. fill writes legs into a TLegatura the way the connection builder lays them out. The
 * connection is then read back with calendarConnection, where number n reads Legaturi[n - 1]. The
 * tests check that leg times move onto later days, that event UIDs are repeatable, and that the
 * description is right in both languages. A connection number outside the table gives no legs.
 */
#include "core/export/connection_calendar.h"

#include "core/data/calendar.h"
#include "core/routing/journey_times.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace kalvinor {
namespace {

// One leg of a test connection, in the units the table stores.
struct Leg {
    std::uint16_t from, to;
    int dep, arr; // clock minutes as stored
    const char* train;
    std::uint16_t km;
};

// One connection of the legs given, as the builder stores it: leg k at positions 2k-1, 2k.
void fill(TLegatura& l, const std::vector<Leg>& legs) {
    // Leg k (from 1) fills positions 2k - 1 and 2k: the first leg goes to 1 and 2, the second to 3
    // and 4.
    std::size_t p = 1;
    for (const Leg& e : legs) {
        l.LegGari[p] = e.from;
        l.LegGari[p + 1] = e.to;
        l.LegOre[p] = static_cast<std::uint16_t>(e.dep);
        l.LegOre[p + 1] = static_cast<std::uint16_t>(e.arr);
        l.LegTrenuri[p] = l.LegTrenuri[p + 1] = e.train;
        // Distance is stored only at the arrival position of each leg.
        l.LegKm[p + 1] = e.km;
        p += 2;
    }
    l.LegValida = true;
}

struct Fixture {
    std::unique_ptr<Network> network = std::make_unique<Network>();
    std::unique_ptr<ConnectionTable> table = std::make_unique<ConnectionTable>();
    TPreturi fares{};
    // Stations 2 and 3 also get wide names with diacritics, and the export is expected to prefer
    // them. Stations 1 and 4 have only the narrow name.
    Fixture() {
        // Names with diacritics where the station file has them, Latin-1 otherwise.
        network->NumeGari[1] = "Deda";
        network->NumeGari[2] = "Beclean pe Somes";
        network->NumeGariW[2] = u"Beclean pe Someș";
        network->NumeGari[3] = "Sighetu Marmatiei";
        network->NumeGariW[3] = u"Sighetu Marmației";
        network->NumeGari[4] = "Borsa";
        network->NrGari = 4;
    }
};

TEST(ConnectionCalendar, LegsGetTheirDaysAsTheTravelTimeCountsThem) {
    Fixture f;
    // Deda 23:21 -> Beclean 00:36 (past midnight), a night's wait, Sighet 06:29 -> 10:50,
    // a change at the same minute, then a leg whose arrival equals its departure (a whole day).
    fill(f.table->Legaturi[0], {{1, 2, 23 * 60 + 21, 36, "IRN 406", 80},
                                {2, 3, 6 * 60 + 29, 10 * 60 + 50, "R 4112", 120},
                                {3, 4, 10 * 60 + 50, 10 * 60 + 50, "TBorsa", 60}});
    f.table->NrLegaturi = 1;
    const TDate day = dateFromYmd(2026, 3, 28);
    const CalendarConnection c = calendarConnection(*f.table, 1, *f.network, f.fares, day);

    ASSERT_EQ(c.legs.size(), 3u);
    // Times count minutes from the start of the travel day. Leg 1 runs 23:21 → 1440 + 36 across
    // midnight. Leg 2 waits overnight, so it falls on day 1. Leg 3 arrives at the same minute it
    // departs, which counts as a whole day: 2880 + 650.
    const std::vector<std::pair<int, int>> expected = {{23 * 60 + 21, 1440 + 36},
                                                       {1440 + 6 * 60 + 29, 1440 + 10 * 60 + 50},
                                                       {1440 + 10 * 60 + 50, 2880 + 10 * 60 + 50}};
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(c.legs[k].departure, expected[k].first) << "leg " << k;
        EXPECT_EQ(c.legs[k].arrival, expected[k].second) << "leg " << k;
    }
    const auto times = TimpiLegatura(f.table->Legaturi[0]);
    // The span from first departure to last arrival must equal the travel time TimpiLegatura
    // computes.
    EXPECT_EQ(c.legs.back().arrival - c.legs.front().departure, times.total().value);
    // 80 + 120 + 60 km.
    EXPECT_EQ(c.km, 260);
    EXPECT_EQ(c.legs[1].from, "Beclean pe Someș");
    EXPECT_EQ(c.legs[2].to, "Borsa");
    EXPECT_EQ(c.legs[2].train, "Transfer");

    // {true, 0} selects the English text. The events carry local times with a Europe/Bucharest
    // TZID, and DTSTAMP is pinned to the epoch, so the output repeats exactly.
    const std::string ics = connectionIcs(c, {true, 0});
    for (const char* line : {"DTSTART;TZID=Europe/Bucharest:20260328T232100\r\n",
                             "DTEND;TZID=Europe/Bucharest:20260329T003600\r\n",
                             "DTSTART;TZID=Europe/Bucharest:20260329T062900\r\n",
                             "DTEND;TZID=Europe/Bucharest:20260329T105000\r\n",
                             "DTEND;TZID=Europe/Bucharest:20260330T105000\r\n",
                             "SUMMARY:IRN 406 Deda → Beclean pe Someș\r\n",
                             "DTSTAMP:19700101T000000Z\r\n", "TZID:Europe/Bucharest\r\n"})
        EXPECT_NE(ics.find(line), std::string::npos) << line;
    // The file name uses lower-case end stations and the travel date.
    EXPECT_EQ(calendarFileName(c), "kalvinor-deda-borsa-2026-03-28.ics");
}

TEST(ConnectionCalendar, TheSameJourneyKeepsItsEventIdsAndAnotherGetsNewOnes) {
    Fixture f;
    fill(f.table->Legaturi[0], {{1, 2, 600, 660, "R 1", 10}, {2, 3, 670, 700, "R 2", 10}});
    // The two connections share their first leg and differ only in the second.
    fill(f.table->Legaturi[1], {{1, 2, 600, 660, "R 1", 10}, {2, 3, 680, 710, "R 3", 10}});
    f.table->NrLegaturi = 2;
    const TDate day = dateFromYmd(2026, 3, 4);
    const auto uids = [&](int n) {
        const std::string ics =
            connectionIcs(calendarConnection(*f.table, n, *f.network, f.fares, day), {false, 0});
        std::vector<std::string> v;
        // Collects each "UID:" line up to its CRLF.
        for (std::size_t p = 0; (p = ics.find("UID:", p)) != std::string::npos; ++p)
            v.push_back(ics.substr(p, ics.find("\r\n", p) - p));
        return v;
    };
    const auto first = uids(1);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_NE(first[0], first[1]);
    EXPECT_EQ(uids(1), first);
    // The first legs hold identical data, yet their UIDs still differ, so a UID does not depend on
    // that leg alone.
    EXPECT_NE(uids(2)[0], first[0]);
}

TEST(ConnectionCalendar, DescriptionNamesEveryLegKmAndFaresInTheChosenLanguage) {
    Fixture f;
    fill(f.table->Legaturi[0], {{1, 2, 600, 660, "R 1", 10}, {2, 3, 670, 700, "IR 2", 25}});
    f.table->NrLegaturi = 1;
    const TDate day = dateFromYmd(2026, 3, 4);
    CalendarConnection c = calendarConnection(*f.table, 1, *f.network, f.fares, day);
    // Prices are set after the connection is built, to check how the description formats them.
    c.priceCl2 = 45.5f;
    c.priceCl1 = 67.8f;
    const std::string ro = connectionIcs(c, {false, 0});
    const std::string en = connectionIcs(c, {true, 0});
    // Lines are folded; compare the unfolded text.
    const auto unfold = [](std::string s) {
        for (std::size_t p; (p = s.find("\r\n ")) != std::string::npos;)
            s.erase(p, 3);
        return s;
    };
    // Commas are escaped as "\,", so the Romanian decimal comma shows as 45\,50. 10 + 25 km gives
    // the 35 km relation distance.
    for (const char* part :
         {"Legătura 1\\, 04.03.2026: Deda → Sighetu Marmației\\, etapa 2 din 2",
          "1. R 1\\, Deda 10:00 → Beclean pe Someș 11:00\\, 10 km",
          "2. IR 2\\, Beclean pe Someș 11:10 → Sighetu Marmației 11:40\\, 25 km",
          "Distanța relație :35 Km", "Clasa 2: 45\\,50 Lei", "Clasa 1: 67\\,80 Lei"})
        EXPECT_NE(unfold(ro).find(part), std::string::npos) << part;
    // 10:00 to 11:40 gives a travel time of 1 h 40 min.
    for (const char* part : {"Connection 1\\, 04.03.2026", "leg 1 of 2", "Travel time : 1 h 40 min",
                             "2nd Class: 45.50 Lei"})
        EXPECT_NE(unfold(en).find(part), std::string::npos) << part;
}

TEST(ConnectionCalendar, ANumberOutsideTheTableGivesNoLegs) {
    Fixture f;
    f.table->NrLegaturi = 0;
    // Number 1 with an empty table and number 0 both fall outside, and both give no legs.
    EXPECT_TRUE(calendarConnection(*f.table, 1, *f.network, f.fares, 0).legs.empty());
    EXPECT_TRUE(calendarConnection(*f.table, 0, *f.network, f.fares, 0).legs.empty());
}

} // namespace
} // namespace kalvinor
