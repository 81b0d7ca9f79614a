/*
 * Checks the byte_io helpers that read and write little-endian integers, doubles and
 * length-prefixed short strings at byte offsets into a buffer.
 */
#include "core/data/byte_io.h"

#include <gtest/gtest.h>

#include <vector>

using namespace kalvinor;

TEST(ByteIo, ReadsAndWritesLittleEndianAtOffsets) {
    std::vector<std::uint8_t> buf(16, 0);
    writeLe<std::int16_t>(buf, 1, -2);
    writeLe<std::uint32_t>(buf, 3, 0x11223344u);
    // -2 as int16 is 0xFFFE, stored low byte first; 0x11223344 at offset 3 puts 0x44 at 3 and 0x11
    // at 6.
    EXPECT_EQ(buf[1], 0xFE);
    EXPECT_EQ(buf[2], 0xFF);
    EXPECT_EQ(buf[3], 0x44);
    EXPECT_EQ(buf[6], 0x11);
    EXPECT_EQ(readLe<std::int16_t>(buf, 1), -2);
    EXPECT_EQ(readLe<std::uint32_t>(buf, 3), 0x11223344u);
    writeDoubleLe(buf, 8, 46000.5);
    EXPECT_EQ(readDoubleLe(buf, 8), 46000.5);
}

TEST(ByteIo, ShortStringKeepsBytesPastLengthAndClampsDamagedLength) {
    std::vector<std::uint8_t> buf = {3, 'A', 'B', 'C', 'x', 'y'};
    auto s = readShortString<5>(buf, 0);
    EXPECT_EQ(s.view(), "ABC");
    std::vector<std::uint8_t> out(6, 0);
    writeShortString(out, 0, s);
    EXPECT_EQ(out, buf);
    // A damaged length of 200 is clamped to the capacity 5, so all five stored bytes are read.
    buf[0] = 200;
    EXPECT_EQ(readShortString<5>(buf, 0).view(), "ABCxy");
}
