/*
 * Checks the byte layouts of the station records: a TGara entry, a station file of kMaxStations
 * entries placed back to back, the CodGari table of 16-bit station numbers and a length-prefixed
 * NUMG name record. Each test encodes known values, compares the bytes at fixed offsets, then
 * decodes them back. Random buffers must round-trip, and a buffer one byte short must be neither
 * read nor written.
 */
#include "core/data/station_record.h"

#include "../record_test_support.h"

#include <gtest/gtest.h>

using namespace kalvinor;
using namespace kalvinor::test;

namespace {

// Both names are filled to their 30 characters so that the offsets of their first and last
// characters can be checked.
TGara stationSample() {
    TGara g;
    g.CodSirues = 10017;
    g.NrGara = 2500;
    g.NumeDia.fill(u' ');
    g.NumeDia[0] = u'\u0218'; // Ș
    g.NumeDia[1] = u'i';
    g.NumeDia[29] = u'\u021B'; // ț
    g.NumeSimplu.set(std::string(30, 'S'));
    return g;
}

} // namespace

TEST(TGaraRecord, FieldsLieAtTheirOffsets) {
    const TGara g = stationSample();
    std::vector<std::uint8_t> buf(TGara::kSize, 0);
    encodeTGara(g, buf);
    // Integers are little-endian: 10017 = 0x2721 gives 21 27 00 00. NumeDia unit 29 lies at 8 + 2
    // * 29 = 66, so NumeSimplu's length byte 0x1e (30) is at 68 and its last 'S' is at 69 + 29 =
    // 98.
    expectFields(buf, {
                          {0, "21 27 00 00"},
                          {4, "c4 09 00 00"},
                          {8, "18 02 69 00 20 00"},
                          {66, "1b 02"},
                          {68, "1e 53"},
                          {98, "53"},
                      });
    EXPECT_EQ(decodeTGara(buf), g);
}

TEST(StationFile, HoldsTwentyFiveHundredEntriesBackToBack) {
    std::vector<TGara> stations(3); // fewer than 2500: the rest is written empty
    stations[2] = stationSample();
    std::vector<std::uint8_t> buf(kStationFileSize, 0xEE);
    encodeStationFile(stations, buf);
    // Entry 2 starts at 2 * 99. The final byte changes from 0xEE to 00 because the missing entries
    // are written as zeros.
    EXPECT_EQ(hexAt(buf, 2 * 99, 4), "21 27 00 00");
    EXPECT_EQ(hexAt(buf, kStationFileSize - 1, 1), "00");

    stations.resize(kMaxStations);
    stations[2499] = stationSample();
    encodeStationFile(stations, buf);
    EXPECT_EQ(hexAt(buf, 2499 * 99 + 4, 4), "c4 09 00 00");
    // The file's final byte is the last 'S' of entry 2499, so the entries fill the file exactly.
    EXPECT_EQ(hexAt(buf, kStationFileSize - 1, 1), "53");
    EXPECT_EQ(decodeStationFile(buf), stations);
}

TEST(StationFile, ShortFileDecodesAsTwentyFiveHundredEmptyEntries) {
    const auto bytes = randomBytes(kStationFileSize - 1, 3);
    EXPECT_EQ(decodeStationFile(bytes), std::vector<TGara>(kMaxStations));
}

TEST(StationWorkingFiles, CodGariAndNumgLayouts) {
    std::array<std::int16_t, kMaxStations> numbers{};
    numbers[0] = 17;
    numbers[2499] = -1;
    std::vector<std::uint8_t> code(kCodGariFileSize, 0);
    encodeCodGari(numbers, code);
    // Entry 2499 lies at 2 * 2499 = 4998, and -1 is stored as ff ff.
    expectFields(code, {{0, "11 00"}, {4998, "ff ff"}});
    EXPECT_EQ(decodeCodGari(code), numbers);

    StationNameRecord name;
    name.set("Brasov");
    std::vector<std::uint8_t> numg(kNumgRecordSize, 0xEE);
    encodeStationName(name, numg);
    // 06 is the name length, followed by 'B' 'r' 'a'. Byte 25 reads 00, which shows that the
    // unused tail is zeroed over the fill.
    expectFields(numg, {{0, "06 42 72 61"}, {25, "00"}});
    EXPECT_EQ(decodeStationName(numg), name);
}

TEST(StationRecords, RandomBytesRoundTripExactly) {
    expectRoundTrips(TGara::kSize, decodeTGara, encodeTGara);
    expectRoundTrips(kStationFileSize, decodeStationFile, encodeStationFile, 2);
    expectRoundTrips(kCodGariFileSize, decodeCodGari, encodeCodGari);
    expectRoundTrips(kNumgRecordSize, decodeStationName, encodeStationName);
}

TEST(StationRecords, ShortSpansAreNeitherReadNorWrittenPastTheirEnd) {
    expectShortSpanIsRefused(TGara::kSize, decodeTGara, encodeTGara);
    expectShortSpanIsRefused(kCodGariFileSize, decodeCodGari, encodeCodGari);
    expectShortSpanIsRefused(kNumgRecordSize, decodeStationName, encodeStationName);
    // The buffer must keep its 0x5A fill byte for byte.
    std::vector<std::uint8_t> out(kStationFileSize - 1, 0x5A);
    encodeStationFile(std::vector<TGara>(kMaxStations, stationSample()), out);
    EXPECT_EQ(out, std::vector<std::uint8_t>(kStationFileSize - 1, 0x5A));
}
