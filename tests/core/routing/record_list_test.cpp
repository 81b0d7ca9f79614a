#include "record_list.h"

#include "test_network.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kalvinor::test {
namespace {

using Lines = std::vector<std::string>;

// Two legs: 12 →(R 3001) 15, change, 15 →(IR 1651) 20.
TLegatura twoLegs() {
    TLegatura c;
    const std::uint16_t stations[] = {12, 15, 15, 20};
    const std::uint16_t hours[] = {480, 545, 560, 700};
    const char* trains[] = {"R 3001", "R 3001", "IR 1651", "IR 1651"};
    for (std::size_t p = 1; p <= 4; ++p) {
        c.LegGari[p] = stations[p - 1];
        c.LegOre[p] = hours[p - 1];
        c.LegTrenuri[p] = trains[p - 1];
    }
    c.LegKm[2] = 40;
    c.LegKm[4] = 102;
    c.LegVii[1] = 13;
    c.LegVii[2] = 14;
    return c;
}

TEST(RegistruLegaturi, WriterLineFormat) {
    Lines lines;
    writeRecord(lines, twoLegs(), true, 3);
    writeRecord(lines, twoLegs(), false, 0);
    const Lines expected = {"%13-14-0",          "#12-R 3001-480-0",    "#15-R 3001-545-40",
                            "#15-IR 1651-560-0", "#20-IR 1651-700-102", "*3"};
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 6), expected);
    EXPECT_EQ(Lines(lines.begin() + 6, lines.end()), Lines(expected.begin(), expected.end() - 1));
}

TEST(RegistruLegaturi, ReaderRestoresStationsTrainsAndTimes) {
    Lines lines;
    writeRecord(lines, twoLegs(), true, 0);
    ConnectionTable table;
    const RecordListReading r = readRecordList(lines, table);
    EXPECT_EQ(r.number, 1);
    EXPECT_TRUE(r.warnings.empty());
    EXPECT_EQ(table.NrLegaturi, 1);
    const TLegatura& c = table.Legaturi[0];
    const TLegatura w = twoLegs();
    EXPECT_EQ(c.LegGari, w.LegGari);
    EXPECT_EQ(c.LegOre, w.LegOre);
    EXPECT_EQ(c.LegTrenuri, w.LegTrenuri);
    EXPECT_TRUE(c.LegValida);
    EXPECT_EQ(c.LegKm[4], 0); // the km field is not read back
}

// A record without its closing line is not counted: the next record is read
// into the same slot, its positions cleared first.
TEST(RegistruLegaturi, RecordWithoutClosingLineGivesItsSlotToTheNext) {
    const Lines lines = {
        "%0-0-0", "#1-R 1-100-0",  "#2-R 1-200-5",   "#3-R 1-250-0", "#4-R 1-300-9",
        "%0-0-0", "#7-IC 5-400-0", "#8-IC 5-500-20", "*1",           "ignored line",
        ""};
    ConnectionTable table;
    const RecordListReading r = readRecordList(lines, table);
    EXPECT_EQ(r.number, 1);
    EXPECT_EQ(table.NrLegaturi, 1);
    const TLegatura& c = table.Legaturi[0];
    EXPECT_EQ(c.LegGari[1], 7);
    EXPECT_EQ(c.LegGari[2], 8);
    EXPECT_EQ(c.LegGari[3], 0);
    EXPECT_EQ(c.LegTrenuri[3], "");
    EXPECT_EQ(c.LegOre[2], 500);
}

TEST(RegistruLegaturi, DamagedFieldsReadAsOneAndNamesKeepDashes) {
    const Lines lines = {"%",
                         "#12-R-E 1234-480-0",  // a name holding "-" stays whole
                         "#x-IR 1-7a5-0",       // digits kept: station 1 (none), time 75
                         "#99999-IR 1-70000-0", // beyond the tables: 1
                         "#5-ABCDEFGHIJKLMNOPQRSTUVWXYZ-1-0", // name cut to 25
                         "#6",
                         "*0"};
    ConnectionTable table;
    readRecordList(lines, table);
    const TLegatura& c = table.Legaturi[0];
    EXPECT_EQ(c.LegGari[1], 12);
    EXPECT_EQ(c.LegTrenuri[1], "R-E 1234");
    EXPECT_EQ(c.LegOre[1], 480);
    EXPECT_EQ(c.LegGari[2], 1);
    EXPECT_EQ(c.LegOre[2], 75);
    EXPECT_EQ(c.LegGari[3], 1);
    EXPECT_EQ(c.LegOre[3], 1);
    EXPECT_EQ(c.LegTrenuri[4], "ABCDEFGHIJKLMNOPQRSTUVWXY");
    EXPECT_EQ(c.LegGari[5], 6);
    EXPECT_EQ(c.LegTrenuri[5], "");
    EXPECT_EQ(c.LegOre[5], 1);
}

// Index 800 is the last slot: records past it are counted and reported once
// per closing line beyond 800, never stored; NrLegaturi stays within the table.
// More than 16 positions in a record are dropped too.
TEST(RegistruLegaturi, ReaderNeverWritesPastTheTable) {
    Lines lines;
    for (int i = 0; i < 803; ++i) {
        lines.push_back("%0-0-0");
        lines.push_back("#" + std::to_string(i % 2000 + 1) + "-R 1-10-0");
        lines.push_back("*0");
    }
    lines.push_back("%0-0-0");
    for (int p = 0; p < 20; ++p)
        lines.push_back("#5-R 1-10-0");
    ConnectionTable table;
    const RecordListReading r = readRecordList(lines, table);
    EXPECT_EQ(r.number, 803);
    EXPECT_EQ(table.NrLegaturi, 801);
    EXPECT_EQ(r.warnings,
              (Lines{"Eroare legaturi calculate >800 ! 801", "Eroare legaturi calculate >800 ! 802",
                     "Eroare legaturi calculate >800 ! 803"}));
    EXPECT_EQ(table.Legaturi[800].LegGari[1], 801);
}

//   closing rule: the destination at a leaving position 2..14, or a leaving
//   position at one of the five Bucharest stations
TEST(RegistruLegaturi, ClosingLineRule) {
    test::TestNetwork t;
    t.station(1, "Ploiesti Vest");
    t.station(2, "Bucuresti Obor");
    t.station(3, "Bucuresti Nord");
    t.station(4, "Brasov");
    const auto with = [](std::initializer_list<std::pair<std::size_t, std::uint16_t>> positions) {
        TLegatura c;
        for (const auto& [p, g] : positions)
            c.LegGari[p] = g;
        return c;
    };
    EXPECT_TRUE(hasClosingLine(with({{1, 1}, {2, 4}}), 4, *t));
    EXPECT_FALSE(hasClosingLine(with({{1, 4}, {2, 3}}), 4, *t)); // destination boarded, not left
    EXPECT_TRUE(hasClosingLine(with({{1, 1}, {2, 2}}), 4, *t));  // Bucuresti Obor left
    EXPECT_FALSE(
        hasClosingLine(with({{1, 1}, {2, 3}}), 4, *t)); // Bucuresti Nord is not one of them
    EXPECT_TRUE(hasClosingLine(with({{13, 1}, {14, 4}}), 4, *t));
    EXPECT_FALSE(hasClosingLine(with({{15, 1}, {16, 4}}), 4, *t)); // position 16 is not looked at
}

} // namespace
} // namespace kalvinor::test
