/*
 * Checks the byte layout of the TTren and TTrenS records and of the message file. Each layout test
 * sets fields to distinctive values and encodes them into a zeroed buffer of the record's size. It
 * then compares little-endian hex at fixed offsets and decodes the buffer back to an equal value.
 * Shared helpers also check that random bytes survive a decode and encode unchanged, and that
 * spans shorter than the record are refused.
 */
#include "core/data/train_record.h"

#include "../record_test_support.h"

#include <gtest/gtest.h>

using namespace kalvinor;
using namespace kalvinor::test;

TEST(TTrenRecord, FieldsLieAtTheirOffsets) {
    TTren t;
    t.Stare = 1;
    // Nume is stored as a length byte followed by the characters, so "IR1234" begins with 06.
    t.Nume.set("IR1234");
    t.Rezerva1 = 0xAB;
    t.Rezerva2 = 0xCD;
    t.Perioade[0].DeLa = 46000.5;
    // Each period holds two 8-byte doubles from offset 17, so Perioade[2].PanaLa sits at 17 + 2 ×
    // 16 + 8 = 57.
    t.Perioade[2].PanaLa = 46368.0;
    t.Zile = kNotSunday | kNotHolidays | kOnlyHolidays;
    t.Gari[0] = 0x0102;
    // Gari uses 2 bytes per entry from offset 67, so entry 104 is at 67 + 208 = 275. 2500 is
    // 0x09C4, stored as "c4 09".
    t.Gari[104] = 2500;
    // Sosiri starts right after the 105 station entries, at 277. 1439 is 0x059F.
    t.Sosiri[0] = 1439;
    t.Plecari[0] = 0x0A0B;
    t.SegmenteTraseu[0] = 399;
    // Each 105-entry array takes 210 bytes: Plecari from 487, SegmenteTraseu from 697, so entry
    // 104 is at 697 + 208 = 905.
    t.SegmenteTraseu[104] = 0x1122;
    // Relatie follows at 907, and entry 9 is at 907 + 18 = 925. MesajeTren then starts at 927.
    t.Relatie[0] = 0x3344;
    t.Relatie[9] = 0x5566;
    t.MesajeTren[0] = 800;
    t.MesajeTren[7] = 0x7788;

    std::vector<std::uint8_t> buf(TTren::kSize, 0);
    encodeTTren(t, buf);
    expectFields(buf, {
                          {0, "01"},
                          {1, "06 49 52 31 32 33 34 00"},
                          {15, "ab cd"},
                          {17, "00 00 00 00 10 76 e6 40"},
                          {57, "00 00 00 00 00 a4 e6 40"},
                          {65, "81 01"},
                          {67, "02 01"},
                          {275, "c4 09"},
                          {277, "9f 05"},
                          {487, "0b 0a"},
                          {697, "8f 01"},
                          {905, "22 11"},
                          {907, "44 33"},
                          {925, "66 55"},
                          {927, "20 03"},
                          {941, "88 77"},
                      });
    EXPECT_EQ(decodeTTren(buf), t);
}

// CoduriGari entries are 4 bytes wide, so entry 104 is at 67 + 416 = 483 and Sosiri moves to 487.
// -2 is stored in two's complement. CoduriRelatie starts at 1117, and MesajeTren[7] lands at 1171.
TEST(TTrenSRecord, CodesWidenTheLaterFields) {
    TTrenS t;
    t.Nume.set("R5001");
    t.Rezerva2 = 0x77;
    t.Perioade[0].DeLa = 46000.0;
    t.Zile = 0x0040;
    t.CoduriGari[0] = 10017;
    t.CoduriGari[104] = -2;
    t.Sosiri[0] = 0x0102;
    t.Plecari[104] = 0x0304;
    t.SegmenteTraseu[0] = 0x0506;
    t.CoduriRelatie[0] = 0x0A0B0C0D;
    t.CoduriRelatie[9] = 0x01020304;
    t.MesajeTren[7] = 0x0708;

    std::vector<std::uint8_t> buf(TTrenS::kSize, 0);
    encodeTTrenS(t, buf);
    expectFields(buf, {
                          {1, "05 52 35 30 30 31"},
                          {16, "77"},
                          {17, "00 00 00 00 00 76 e6 40"},
                          {65, "40 00"},
                          {67, "21 27 00 00"},
                          {483, "fe ff ff ff"},
                          {487, "02 01"},
                          {905, "04 03"},
                          {907, "06 05"},
                          {1117, "0d 0c 0b 0a"},
                          {1153, "04 03 02 01"},
                          {1171, "08 07"},
                      });
    EXPECT_EQ(decodeTTrenS(buf), t);
}

// Each slot is a length byte followed by 200 characters. "Nu circula pe 25 dec" is 20 characters
// long (0x14). The file's last byte is the 200th 'z' of message 799, so the slots end exactly at
// the file end.
TEST(FileMessages, MessagesFollowEachOtherIn201ByteSlots) {
    std::array<TMesaj, kMessagesCount> messages{};
    messages[0].set("Nu circula pe 25 dec");
    messages[799].set(std::string(200, 'z'));
    std::vector<std::uint8_t> buf(kMesajeFileSize, 0);
    encodeMessageFile(messages, buf);
    EXPECT_EQ(hexAt(buf, 0, 3), "14 4e 75");
    EXPECT_EQ(hexAt(buf, 799 * 201, 2), "c8 7a");
    EXPECT_EQ(hexAt(buf, kMesajeFileSize - 1, 1), "7a");
    EXPECT_EQ(decodeMessageFile(buf), messages);
}

TEST(TrainRecords, RandomBytesRoundTripExactly) {
    expectRoundTrips(TTren::kSize, decodeTTren, encodeTTren);
    expectRoundTrips(TTrenS::kSize, decodeTTrenS, encodeTTrenS);
    expectRoundTrips(kMesajeFileSize, decodeMessageFile, encodeMessageFile, 2);
}

TEST(TrainRecords, ShortSpansAreNeitherReadNorWrittenPastTheirEnd) {
    expectShortSpanIsRefused(TTren::kSize, decodeTTren, encodeTTren);
    expectShortSpanIsRefused(TTrenS::kSize, decodeTTrenS, encodeTTrenS);
    expectShortSpanIsRefused(kMesajeFileSize, decodeMessageFile, encodeMessageFile);
}
