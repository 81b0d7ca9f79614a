#include "search_fixture.h"

#include <gtest/gtest.h>

namespace kalvinor::test {
namespace {

// A line of five stations, 10 km apart, on two segments:
//
//   Arad(1) -s1- Deva(2) -s1- Sibiu(3) -s2- Brasov(4) -s2- Ploiesti(5)
class Line : public SearchFixture, public ::testing::Test {
  protected:
    Line() {
        const char* name[] = {"Arad", "Deva", "Sibiu", "Brasov", "Ploiesti"};
        for (std::uint16_t g = 1; g <= 5; ++g)
            station(g, name[g - 1]);
        link(1, 2, 10, 1);
        link(2, 3, 10, 1);
        link(3, 4, 10, 2);
        link(4, 5, 10, 2);
    }
};

TEST_F(Line, DirectTrainsAndOneChangeInDepartureOrder) {
    train("R 1", {{1, "", "06:00"},
                  {2, "06:20", "06:21"},
                  {3, "06:40", "06:41"},
                  {4, "07:00", "07:01"},
                  {5, "07:20", ""}});
    train("IR 2", {{1, "", "08:00"}, {3, "08:30", ""}});
    train("R 3", {{3, "", "08:50"}, {4, "09:10", "09:11"}, {5, "09:30", ""}});
    train("IC 4", {{1, "", "05:00"}, {5, "06:30", ""}});
    relation(1, 5);
    EXPECT_EQ(find(), "1  Arad 05:00 IC 4 Ploiesti 06:30 (40 km)\n"
                      "2* Arad 06:00 R 1 Ploiesti 07:20 (40 km)\n"
                      "3  Arad 08:00 IR 2 Sibiu 08:30 / Sibiu 08:50 R 3 Ploiesti 09:30 (20+20 km)\n"
                      "pages: 3\n");
}

} // namespace
} // namespace kalvinor::test

namespace kalvinor::test {
namespace {

TEST_F(Line, TimeWindowEdgesAndArrivalAfterMidnight) {
    train("R 1", {{1, "", "06:00"}, {5, "07:00", ""}}); // leaves exactly at PlecareDupa: dropped
    train("R 3", {{1, "", "06:01"}, {5, "07:30", ""}});
    train("R 4", {{1, "", "22:00"},
                  {5, "23:59", ""}}); // arrives at 23:59, the limit when it is 0: dropped
    train("R 5",
          {{1, "", "22:30"}, {5, "00:40", ""}}); // 00:40 passes a 23:59 limit; rides 130 minutes
    relation(1, 5);
    options().PlecareDupa = hour("06:00");
    options().SosireInainte = 0;
    EXPECT_EQ(find(), "1* Arad 06:01 R 3 Ploiesti 07:30 (40 km)\n"
                      "2  Arad 22:30 R 5 Ploiesti 00:40 (40 km)\n"
                      "pages: 2\n");
    EXPECT_EQ(s().state.TimpMinim, 89);
}

// Enough direct trains that no wider pass runs: the change waiting exactly the
// maximum (300 minutes) is found, the one waiting a minute more is not.
TEST_F(Line, WaitOfExactlyTheMaximum) {
    for (int i = 0; i < 5; ++i)
        train("IC " + std::to_string(11 + i),
              {{1, "", hhmm(16 * 60 + 60 * i)}, {5, hhmm(17 * 60 + 60 * i), ""}});
    train("IR 1", {{1, "", "08:00"}, {3, "09:00", ""}});
    train("R 2", {{3, "", "14:00"}, {5, "15:00", ""}});
    train("IR 3", {{1, "", "08:10"}, {4, "09:10", ""}});
    train("R 4", {{4, "", "14:11"}, {5, "15:11", ""}});
    relation(1, 5);
    EXPECT_EQ(find(), "1  Arad 08:00 IR 1 Sibiu 09:00 / Sibiu 14:00 R 2 Ploiesti 15:00 (20+20 km)\n"
                      "2* Arad 16:00 IC 11 Ploiesti 17:00 (40 km)\n"
                      "3  Arad 17:00 IC 12 Ploiesti 18:00 (40 km)\n"
                      "4  Arad 18:00 IC 13 Ploiesti 19:00 (40 km)\n"
                      "5  Arad 19:00 IC 14 Ploiesti 20:00 (40 km)\n"
                      "6  Arad 20:00 IC 15 Ploiesti 21:00 (40 km)\n"
                      "pages: 4 2\n");
}

// The same edge across midnight: a change arriving 22:00 and leaving 03:00 the
// next day waits exactly the maximum and is found; leaving 03:01 it is not.
TEST_F(Line, WaitOfExactlyTheMaximumAcrossMidnight) {
    for (int i = 0; i < 5; ++i)
        train("IC " + std::to_string(11 + i),
              {{1, "", hhmm(6 * 60 + 60 * i)}, {5, hhmm(7 * 60 + 60 * i), ""}});
    train("IR 1", {{1, "", "21:00"}, {3, "22:00", ""}});
    train("R 2", {{3, "", "03:00"}, {5, "04:00", ""}});
    train("IR 3", {{1, "", "21:10"}, {4, "22:10", ""}});
    train("R 4", {{4, "", "03:11"}, {5, "04:11", ""}});
    relation(1, 5);
    EXPECT_EQ(find(), "1* Arad 06:00 IC 11 Ploiesti 07:00 (40 km)\n"
                      "2  Arad 07:00 IC 12 Ploiesti 08:00 (40 km)\n"
                      "3  Arad 08:00 IC 13 Ploiesti 09:00 (40 km)\n"
                      "4  Arad 09:00 IC 14 Ploiesti 10:00 (40 km)\n"
                      "5  Arad 10:00 IC 15 Ploiesti 11:00 (40 km)\n"
                      "6  Arad 21:00 IR 1 Sibiu 22:00 / Sibiu 03:00 R 2 Ploiesti 04:00 (20+20 km)\n"
                      "pages: 4 2\n");
}

// A change whose arrival equals the departure counts as a wait of a whole day,
// so only the 48-hour pass allows it; the journey time then counts that change
// as no wait at all (60 + 0 + 60 minutes). A train arriving at its departure
// time rides a whole day.
TEST_F(Line, EqualTimesCountAWholeDay) {
    train("IR 1", {{1, "", "08:00"}, {3, "09:00", ""}});
    train("R 2", {{3, "", "09:00"}, {5, "10:00", ""}});
    relation(1, 5);
    EXPECT_EQ(find(), "1* Arad 08:00 IR 1 Sibiu 09:00 / Sibiu 09:00 R 2 Ploiesti 10:00 (20+20 km)\n"
                      "pages: 1\n");
    EXPECT_EQ(s().state.TimpMinim, 120);

    train("R 7",
          {{1, "", "07:00"}, {5, "07:00", ""}}); // a direct train arriving at its departure time
    EXPECT_EQ(find(), "1* Arad 07:00 R 7 Ploiesti 07:00 (40 km)\n"
                      "pages: 1\n");
    EXPECT_EQ(s().state.TimpMinim, 1440);
}

// A train is taken on the run that reaches the boarding stop that day: at 01:10
// on a Sunday that is Saturday's run. So the Saturdays-only train is found and the
// Sundays-only one (whose Sunday run reaches Deva on Monday) is not.
TEST_F(Line, BoardedAfterMidnightIsTheRunOfTheDayBefore) {
    constexpr std::uint16_t kSaturdaysOnly = 1 | 2 | 4 | 8 | 16 | 32;
    constexpr std::uint16_t kSundaysOnly = 2 | 4 | 8 | 16 | 32 | 64;
    train("R 10", {{1, "", "22:30"}, {2, "01:05", "01:10"}, {5, "02:00", ""}}).Zile =
        kSaturdaysOnly;
    train("R 11", {{1, "", "22:40"}, {2, "01:15", "01:20"}, {5, "02:10", ""}}).Zile = kSundaysOnly;
    options().DataCalatoriei = dateFromYmd(2026, 3, 8); // a Sunday
    relation(2, 5);
    EXPECT_EQ(find(), "1* Deva 01:10 R 10 Ploiesti 02:00 (30 km)\n"
                      "pages: 1\n");
}

// A change after midnight boards the next day's run: the Wednesdays-only train
// leaving Sibiu at 00:20 does not run on Thursday, the Thursdays-only one does.
TEST_F(Line, ChangeAfterMidnightBoardsTheNextDaysRun) {
    constexpr std::uint16_t kWednesdaysOnly = 1 | 2 | 4 | 16 | 32 | 64;
    constexpr std::uint16_t kThursdaysOnly = 1 | 2 | 4 | 8 | 32 | 64;
    train("IR 1", {{1, "", "22:00"}, {3, "23:40", ""}});
    train("R 2", {{3, "", "00:20"}, {5, "01:00", ""}}).Zile = kWednesdaysOnly;
    train("R 3", {{3, "", "00:30"}, {5, "01:10", ""}}).Zile = kThursdaysOnly;
    relation(1, 5); // on a Wednesday
    EXPECT_EQ(find(), "1* Arad 22:00 IR 1 Sibiu 23:40 / Sibiu 00:30 R 3 Ploiesti 01:10 (20+20 km)\n"
                      "pages: 1\n");
}

// A "T" leg (a transfer by other means) is shown 5 minutes off the trains
// around it; a "T" from origin to destination alone is no connection.
TEST_F(Line, TransfersByOtherMeans) {
    train("T 1", {{1, "", "07:00"}, {2, "07:30", ""}});
    train("R 2", {{2, "", "07:50"}, {5, "09:00", ""}});
    train("T 3", {{1, "", "10:00"}, {5, "10:30", ""}});
    train("R 4", {{1, "", "12:00"}, {2, "12:20", ""}});
    train("T 5", {{2, "", "12:40"}, {3, "13:00", ""}});
    train("R 6", {{3, "", "13:30"}, {5, "14:30", ""}});
    relation(1, 5);
    EXPECT_EQ(find(), "1* Arad 07:00 T 1 Deva 07:45 / Deva 07:50 R 2 Ploiesti 09:00 (10+30 km)\n"
                      "2  Arad 12:00 R 4 Deva 12:20 / Deva 12:25 T 5 Sibiu 13:25 / Sibiu 13:30 R "
                      "6 Ploiesti 14:30 "
                      "(10+10+20 km)\n"
                      "pages: 2\n");
}

// Of connections with the same departure and arrival the first stays; five via
// alternatives along the same line repeat every record, and only one of each is kept.
TEST_F(Line, DuplicatesKeepTheFirst) {
    s().network.TabelaVii.at(1, 1, 1).Gari = {3, 0, 0, 0};
    s().network.TabelaVii.at(1, 1, 2).Gari = {4, 0, 0, 0};
    train("R 1", {{1, "", "06:00"}, {5, "07:00", ""}});
    train("IR 2", {{1, "", "06:00"}, {3, "06:20", "06:25"}, {5, "07:00", ""}});
    relation(1, 5);
    EXPECT_EQ(find(), "1* Arad 06:00 R 1 Ploiesti 07:00 (40 km)\n"
                      "pages: 1\n");
}

// A journey with changes on a train that is itself a direct connection (here a
// second record of "IR 1") drops every later journey with changes.
TEST_F(Line, ChangingJourneyRidingADirectTrain) {
    train("IR 1",
          {{1, "", "06:00"}, {2, "06:20", "06:21"}, {3, "06:40", "06:41"}, {5, "07:30", ""}});
    train("R 2", {{1, "", "05:00"}, {2, "05:20", ""}});
    train("IR 1", {{2, "", "05:30"}, {5, "06:30", ""}});
    train("R 3", {{1, "", "09:00"}, {3, "09:30", ""}});
    train("R 4", {{3, "", "10:00"}, {5, "11:00", ""}});
    relation(1, 5);
    EXPECT_EQ(find(), "1* Arad 05:00 R 2 Deva 05:20 / Deva 05:30 IR 1 Ploiesti 06:30 (10+30 km)\n"
                      "2  Arad 06:00 IR 1 Ploiesti 07:30 (40 km)\n"
                      "pages: 2\n");
}

// With fewer than five connections the search widens to more changes than
// allowed and longer waits; with five it does not.
TEST_F(Line, FewerThanFiveWidensThePasses) {
    options().NrMaximSchimbari = 0;
    train("R 1", {{1, "", "06:00"}, {3, "06:40", ""}});
    train("R 2", {{3, "", "07:00"}, {5, "07:40", ""}});
    relation(1, 5);
    EXPECT_EQ(find(), "1* Arad 06:00 R 1 Sibiu 06:40 / Sibiu 07:00 R 2 Ploiesti 07:40 (20+20 km)\n"
                      "pages: 1\n");
    for (int i = 0; i < 5; ++i)
        train("IC " + std::to_string(11 + i),
              {{1, "", hhmm(16 * 60 + 60 * i)}, {5, hhmm(17 * 60 + 60 * i), ""}});
    EXPECT_EQ(find(), "1* Arad 16:00 IC 11 Ploiesti 17:00 (40 km)\n"
                      "2  Arad 17:00 IC 12 Ploiesti 18:00 (40 km)\n"
                      "3  Arad 18:00 IC 13 Ploiesti 19:00 (40 km)\n"
                      "4  Arad 19:00 IC 14 Ploiesti 20:00 (40 km)\n"
                      "5  Arad 20:00 IC 15 Ploiesti 21:00 (40 km)\n"
                      "pages: 4 1\n");
}

// Exactly four found in the first pass still widens: the journey with a change
// beyond the allowed ones comes in as the fifth.
TEST_F(Line, FourFoundStillWidens) {
    options().NrMaximSchimbari = 0;
    train("R 1", {{1, "", "06:00"}, {3, "06:40", ""}});
    train("R 2", {{3, "", "07:00"}, {5, "07:40", ""}});
    for (int i = 0; i < 4; ++i)
        train("IC " + std::to_string(11 + i),
              {{1, "", hhmm(16 * 60 + 60 * i)}, {5, hhmm(17 * 60 + 60 * i), ""}});
    relation(1, 5);
    EXPECT_EQ(find(), "1  Arad 06:00 R 1 Sibiu 06:40 / Sibiu 07:00 R 2 Ploiesti 07:40 (20+20 km)\n"
                      "2* Arad 16:00 IC 11 Ploiesti 17:00 (40 km)\n"
                      "3  Arad 17:00 IC 12 Ploiesti 18:00 (40 km)\n"
                      "4  Arad 18:00 IC 13 Ploiesti 19:00 (40 km)\n"
                      "5  Arad 19:00 IC 14 Ploiesti 20:00 (40 km)\n"
                      "pages: 4 1\n");
}

// A journey with changes that arrives (or leaves) with a direct connection goes,
// even when it leaves (or arrives) at another time.
TEST_F(Line, ChangesMeetingADirectConnectionGo) {
    train("R 1", {{1, "", "06:00"}, {5, "08:00", ""}});
    train("IR 2", {{1, "", "06:30"}, {3, "07:00", ""}});
    train("R 3", {{3, "", "07:10"}, {5, "08:00", ""}}); // arrives with R 1
    train("IR 4", {{1, "", "06:00"}, {3, "06:20", ""}});
    train("R 5", {{3, "", "06:30"}, {5, "07:10", ""}}); // leaves with R 1
    train("IR 6", {{1, "", "09:00"}, {3, "09:30", ""}});
    train("R 7", {{3, "", "09:40"}, {5, "10:30", ""}});
    relation(1, 5);
    EXPECT_EQ(find(), "1  Arad 06:00 R 1 Ploiesti 08:00 (40 km)\n"
                      "2* Arad 09:00 IR 6 Sibiu 09:30 / Sibiu 09:40 R 7 Ploiesti 10:30 (20+20 km)\n"
                      "pages: 2\n");
}

// Far slower journeys with changes go only when even the fastest takes more
// than ten hours: at exactly 600 minutes the 21-hour journey stays, at 601 it goes.
TEST_F(Line, FarSlowerJourneysGoOnlyBeyondTenHours) {
    train("IR 2", {{1, "", "01:00"}, {3, "11:00", ""}});
    train("R 3", {{3, "", "15:00"}, {5, "22:00", ""}}); // 600 + 240 + 420 minutes
    TTren& direct = train("R 1", {{1, "", "00:30"}, {5, "10:30", ""}});
    relation(1, 5);
    EXPECT_EQ(find(), "1* Arad 00:30 R 1 Ploiesti 10:30 (40 km)\n"
                      "2  Arad 01:00 IR 2 Sibiu 11:00 / Sibiu 15:00 R 3 Ploiesti 22:00 (20+20 km)\n"
                      "pages: 2\n");
    EXPECT_EQ(s().state.TimpMinim, 600);
    direct.Sosiri[1] = hour("10:31");
    EXPECT_EQ(find(), "1* Arad 00:30 R 1 Ploiesti 10:31 (40 km)\n"
                      "pages: 1\n");
}

// A transfer by other means ending before a train that leaves at 00:05 ends
// at 24:00 (five minutes before, the day's length added), not at no time at all.
TEST_F(Line, TransferBeforeATrainLeavingAtFivePastMidnight) {
    train("T 1", {{1, "", "23:30"}, {2, "23:50", ""}});
    train("R 2", {{2, "", "00:05"}, {5, "01:00", ""}});
    relation(1, 5);
    EXPECT_EQ(find(), "1* Arad 23:30 T 1 Deva 24:00 / Deva 00:05 R 2 Ploiesti 01:00 (10+30 km)\n"
                      "pages: 1\n");
    EXPECT_EQ(s().state.TimpMinim, 90);
}

// More connections than asked for: the fastest are kept, then listed by departure.
TEST_F(Line, KeepsTheFastestThenOrdersByDeparture) {
    train("R 1", {{1, "", "06:00"}, {5, "08:00", ""}});
    train("IC 2", {{1, "", "09:00"}, {5, "09:50", ""}});
    train("R 3", {{1, "", "07:00"}, {5, "07:55", ""}});
    train("IR 4", {{1, "", "05:00"}, {5, "06:10", ""}});
    options().NrLegaturiAfisate = 2;
    relation(1, 5);
    EXPECT_EQ(find(), "1  Arad 07:00 R 3 Ploiesti 07:55 (40 km)\n"
                      "2* Arad 09:00 IC 2 Ploiesti 09:50 (40 km)\n"
                      "pages: 2\n");
}

// The train leaves its first stop at minute 0: it is boarded at the next stop.
TEST_F(Line, NoDepartureAtTheOriginBoardsAtTheNextStop) {
    train("R 1", {{1, "", ""}, {2, "06:20", "06:21"}, {3, "06:40", "06:41"}, {5, "07:20", ""}});
    relation(1, 5);
    EXPECT_EQ(find(), "1* Deva 06:21 R 1 Ploiesti 07:20 (30 km)\n"
                      "pages: 1\n");
}

// Stretches without trains: where the train part must start, or end.
TEST_F(Line, WhereTheTrainPartStartsOrEnds) {
    train("R 2", {{2, "", "08:00"}, {5, "09:00", ""}});
    relation(1, 5);
    EXPECT_EQ(find(), "pages: 0\nonly from: Deva\n");
}

TEST_F(Line, ASegmentWithoutTrainsEndsTheRunAtTheCommonStation) {
    train("R 1", {{1, "", "06:00"}, {5, "07:00", ""}});
    relation(1, 5);
    s().timetable.SegmentCuTrenuri[2] = 0;
    EXPECT_EQ(find(), "pages: 0\nonly to: Sibiu\n");
    // Two segments without a common station: no names, and building goes on.
    s().network.GariSegment[2] = {};
    s().network.GariSegment[2][1] = 4;
    s().network.GariSegment[2][2] = 5;
    EXPECT_EQ(find(), "1* Arad 06:00 R 1 Ploiesti 07:00 (40 km)\npages: 1\n");
}

// A leg whose train calls at the destination without an arrival time ends at the
// stop before; its record closes only when that stop is a Bucharest closing station.
class LeavingBeforeTheDestination : public SearchFixture,
                                    public ::testing::TestWithParam<const char*> {};

TEST_P(LeavingBeforeTheDestination, ClosesOnlyAtTheFiveStations) {
    const char* name[] = {"Arad", "Deva", "Sibiu", GetParam(), "Ploiesti"};
    for (std::uint16_t g = 1; g <= 5; ++g)
        station(g, name[g - 1]);
    for (std::uint16_t g = 1; g < 5; ++g)
        link(g, static_cast<std::uint16_t>(g + 1), 10, 1);
    train("R 1", {{1, "", "06:00"}, {2, "06:20", "06:21"}, {4, "07:00", "07:01"}, {5, "", ""}});
    relation(1, 5);
    const std::string expected = std::string(GetParam()) == "Titan Sud Hm"
                                     ? "1* Arad 06:00 R 1 Titan Sud Hm 07:00 (30 km)\npages: 1\n"
                                     : "pages: 0\n";
    EXPECT_EQ(find(), expected);
}
INSTANTIATE_TEST_SUITE_P(Station, LeavingBeforeTheDestination,
                         ::testing::Values("Brasov", "Titan Sud Hm"));

// A change train without a departure at the change station is boarded at its
// next stop only when that stop is one of the five Bucharest stations;
// otherwise its departure is minute 0 (a wait into the next day).
class ChangeTrainWithoutDeparture : public SearchFixture,
                                    public ::testing::TestWithParam<const char*> {};

TEST_P(ChangeTrainWithoutDeparture, BoardsAtTheNextStopOnlyBeforeTheFive) {
    const char* name[] = {"Chiajna", "Bucuresti Nord", GetParam(), "Pantelimon"};
    for (std::uint16_t g = 1; g <= 4; ++g)
        station(g, name[g - 1]);
    for (std::uint16_t g = 1; g < 4; ++g)
        link(g, static_cast<std::uint16_t>(g + 1), 10, 1);
    train("R 1", {{1, "", "06:00"}, {2, "06:30", ""}});
    train("R 2", {{2, "", ""}, {3, "07:00", "07:05"}, {4, "07:40", ""}});
    relation(1, 4);
    const std::string expected = std::string(GetParam()) == "Bucuresti Basarab"
                                     ? "1* Chiajna 06:00 R 1 Bucuresti Nord 06:30 / Bucuresti "
                                       "Basarab 07:05 R 2 Pantelimon 07:40 (10+10 km)\n"
                                       "pages: 1\n"
                                     : "1* Chiajna 06:00 R 1 Bucuresti Nord 06:30 / Bucuresti Nord "
                                       "00:00 R 2 Pantelimon 07:40 (10+20 km)\n"
                                       "pages: 1\n";
    EXPECT_EQ(find(), expected);
}
INSTANTIATE_TEST_SUITE_P(NextStop, ChangeTrainWithoutDeparture,
                         ::testing::Values("Bucuresti Basarab", "Chitila"));

// From 8 route stations on, a train calling at two to seven of "Carpati h",
// "Bucuresti Basarab h", "Bucuresti Basarab", "Bucuresti Nord" is used only
// when the origin or the destination is one of them.
struct BucurestiCase {
    std::uint16_t arrival;
    const char* expected;
};
class BucharestRule : public SearchFixture, public ::testing::TestWithParam<BucurestiCase> {};

TEST_P(BucharestRule, AppliesFromEightRouteStations) {
    const char* name[] = {"Pitesti",    "Titu",     "Chitila", "Bucuresti Basarab", "Carpati h",
                          "Pantelimon", "Fundulea", "Lehliu",  "Bucuresti Nord"};
    std::vector<Stop> stops;
    for (std::uint16_t g = 1; g <= 9; ++g) {
        station(g, name[g - 1]);
        if (g > 1) link(static_cast<std::uint16_t>(g - 1), g, 10, 1);
        stops.push_back({g, hhmm(360 + 10 * g), hhmm(361 + 10 * g)});
    }
    train("R 1", stops);
    relation(1, GetParam().arrival);
    EXPECT_EQ(find(), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(
    RouteLength, BucharestRule,
    ::testing::Values(BucurestiCase{7, "1* Pitesti 06:11 R 1 Fundulea 07:10 (60 km)\npages: 1\n"},
                      BucurestiCase{8, "pages: 0\n"},
                      BucurestiCase{
                          9, "1* Pitesti 06:11 R 1 Bucuresti Nord 07:30 (80 km)\npages: 1\n"}));

// A train meeting the route in reverse order is no candidate, except across
// "Bordei hc" then "Craiova": here a train reversing at Craiova.
class ReverseOrder : public SearchFixture, public ::testing::TestWithParam<const char*> {};

TEST_P(ReverseOrder, OnlyAcrossBordeiThenCraiova) {
    const char* name[] = {"Orsova", GetParam(), "Craiova", "Caracal"};
    for (std::uint16_t g = 1; g <= 4; ++g)
        station(g, name[g - 1]);
    for (std::uint16_t g = 1; g < 4; ++g)
        link(g, static_cast<std::uint16_t>(g + 1), 10, 1);
    train("R 3", {{1, "", "06:00"}, {2, "06:50", "06:51"}, {3, "07:00", ""}});
    train("R 1", {{3, "", "08:00"}, {2, "08:10", "08:11"}, {4, "08:40", ""}});
    relation(1, 4);
    const std::string expected = std::string(GetParam()) == "Bordei hc"
                                     ? "1* Orsova 06:00 R 3 Craiova 07:00 / Craiova 08:00 R 1 "
                                       "Caracal 08:40 (20+30 km)\npages: 1\n"
                                     : "pages: 0\nonly to: Craiova\n";
    EXPECT_EQ(find(), expected);
}
INSTANTIATE_TEST_SUITE_P(Halt, ReverseOrder, ::testing::Values("Bordei hc", "Podari"));

// Far more records than the table holds: one message per record beyond 800, the
// table filled up to index 800 and no further, and pages for every connection kept.
TEST_F(Line, MoreThan800Records) {
    for (int i = 0; i < 800; ++i)
        train("R " + std::to_string(i), {{1, "", hhmm(1 + i)}, {5, hhmm(31 + i), ""}});
    options().NrLegaturiAfisate = 255;
    relation(1, 5);
    find();
    const auto& e = log.events;
    ASSERT_EQ(e.size(), 2u + 1600u); // three runs of 800 records each
    EXPECT_EQ(e[1], "Eroare legaturi calculate >800 ! 801");
    EXPECT_EQ(e[1600], "Eroare legaturi calculate >800 ! 2400");
    EXPECT_EQ(s().table.NrLegaturi, 255);
    EXPECT_EQ(s().table.NrPagini, 64); // four connections of six lines a page
    EXPECT_EQ(s().table.LegPePagina[64], 3);
    EXPECT_TRUE(s().table.BaraStanga);
}

} // namespace
} // namespace kalvinor::test
