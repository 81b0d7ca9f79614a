/*
 * Checks the byte codecs for label records, for the label file of kLabelsCount labels and for line
 * records. Each case encodes into a buffer prefilled with 0xEE, so any byte the encoder skips
 * stays visible. It then compares the hex at fixed offsets and decodes back to an equal value, and
 * the shared helpers add random-byte round trips and the refusal of spans one byte short.
 */
#include "core/map/map_records.h"

#include "../record_test_support.h"

#include <gtest/gtest.h>

using namespace kalvinor;
using namespace kalvinor::test;

TEST(TEtichetaRecord, FieldsAndReservedBytesLieAtTheirOffsets) {
    TEticheta e;
    e.XEticheta = -5;
    e.YEticheta = 0x0102;
    e.Rezerva1 = {1, 2, 3, 4};
    e.TextEticheta.set("Cluj Napoca");
    e.Rezerva2[0] = 0xA0;
    e.Rezerva2[59] = 0xA5;

    std::vector<std::uint8_t> buf(TEticheta::kSize, 0xEE);
    encodeTEticheta(e, buf);
    // The text field runs from 8 to 33: a length byte (0x0b for the 11 characters), then the
    // characters, with the unused tail written as 00. Rezerva2 then fills 34 to 93.
    expectFields(buf, {
                          {0, "fb ff 02 01"},
                          {4, "01 02 03 04"},
                          {8, "0b 43 6c 75"},
                          {33, "00"},
                          {34, "a0"},
                          {93, "a5"},
                      });
    EXPECT_EQ(decodeTEticheta(buf), e);
}

TEST(LabelFile, HoldsOneHundredFiftyLabels) {
    std::array<TEticheta, kLabelsCount> labels{};
    labels[149].XEticheta = 1000;
    labels[149].Rezerva2[59] = 0x7F;
    std::vector<std::uint8_t> buf(kLabelFileSize, 0xEE);
    encodeLabelFile(labels, buf);
    // Record 149 starts at 149 × 94 = 14006. Its last reserved byte is the buffer's last byte, so
    // the records fill the file with nothing after them.
    expectFields(buf, {{0, "00 00"}, {149 * 94, "e8 03"}, {kLabelFileSize - 1, "7f"}});
    EXPECT_EQ(decodeLabelFile(buf), labels);
}

TEST(TLinieHartaRecord, FieldsLieAtTheirOffsets) {
    const TLinieHarta l{
        .X1 = 1.5f, .Y1 = 0, .X2 = 0, .Y2 = -70.25f, .ValoareLinie = -2, .Rezerva = {0x12, 0x34}};
    std::vector<std::uint8_t> buf(TLinieHarta::kSize, 0xEE);
    encodeTLinieHarta(l, buf);
    EXPECT_EQ(toHex(buf), "00 00 c0 3f 00 00 00 00 00 00 00 00 00 80 8c c2 fe ff 12 34");
    EXPECT_EQ(decodeTLinieHarta(buf), l);
}

TEST(MapRecords, RandomBytesRoundTripExactly) {
    expectRoundTrips(TEticheta::kSize, decodeTEticheta, encodeTEticheta);
    expectRoundTrips(kLabelFileSize, decodeLabelFile, encodeLabelFile);
    // Random float bytes can decode to NaN, and for those the helper skips only the value
    // comparison.
    expectRoundTrips(TLinieHarta::kSize, decodeTLinieHarta, encodeTLinieHarta, 64);
}

TEST(MapRecords, ShortSpansAreNeitherReadNorWrittenPastTheirEnd) {
    expectShortSpanIsRefused(TEticheta::kSize, decodeTEticheta, encodeTEticheta);
    expectShortSpanIsRefused(kLabelFileSize, decodeLabelFile, encodeLabelFile);
    expectShortSpanIsRefused(TLinieHarta::kSize, decodeTLinieHarta, encodeTLinieHarta);
}
