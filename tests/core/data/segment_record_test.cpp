/*
 * Pins the byte layout of the segment, stretch, via, cell-index and working-file records. Each
 * test encodes known values, compares the little-endian bytes at chosen offsets using expectFields
 * or toHex, and decodes them back. Buffers are often prefilled with 0xEE, so bytes the encoder
 * must write are seen to change. The last two tests run every codec on random bytes for an exact
 * round trip, and check that short spans are refused.
 */
#include "core/data/segment_record.h"

#include "../record_test_support.h"

#include <gtest/gtest.h>

using namespace kalvinor;
using namespace kalvinor::test;

TEST(TSegmentRecord, FieldsLieAtTheirOffsets) {
    TSegment s;
    s.Nr = 399;
    s.X1 = -3;
    s.Y1 = 0x0102;
    s.X2 = 1023;
    s.Y2 = 767;
    s.Grosime = 2;
    s.Culoare = 11;
    s.Sens = 1;
    s.Bulina = 3;
    s.CoduriGariSegment[0] = 10017;
    s.CoduriGariSegment[29] = 0x01020304;
    s.KmGariSegment[0] = 0x0A0B;
    s.KmGariSegment[29] = 0x0C0D;
    s.NrGariPeSegment = 30;

    std::vector<std::uint8_t> buf(TSegment::kSize, 0);
    encodeTSegment(s, buf);
    // 16-bit fields start at offset 0: Nr 399 is 8f 01 and X1 -3 is fd ff. Grosime, Culoare, Sens
    // and Bulina take one byte each at 10 to 13. The 4-byte codes start at 14, so code 29 sits at
    // 14 + 29 × 4 = 130. The 2-byte kilometres start at 134, with entry 29 at 192, and the station
    // count is the byte at 194.
    expectFields(buf, {
                          {0, "8f 01 fd ff 02 01 ff 03 ff 02"},
                          {10, "02 0b 01 03"},
                          {14, "21 27 00 00"},
                          {130, "04 03 02 01"},
                          {134, "0b 0a"},
                          {192, "0d 0c"},
                          {194, "1e"},
                      });
    EXPECT_EQ(decodeTSegment(buf), s);
}

TEST(TSegmentEditatRecord, NamesTakeTwentySixBytesEach) {
    TSegmentEditat s;
    s.Nr = 5;
    s.Y2 = -1;
    s.Bulina = 4;
    s.NumeGariSegment[0].set("Sinaia");
    s.NumeGariSegment[29].set("Predeal");
    s.KmGariSegment[0] = 126;
    s.KmGariSegment[29] = 0x0102;

    std::vector<std::uint8_t> buf(TSegmentEditat::kSize, 0xEE);
    encodeTSegmentEditat(s, buf);
    // Each name is a length byte followed by its characters, in 26 bytes. Names start at 14, with
    // name 29 at 768. Byte 793, the last byte of that name, is zero rather than the 0xEE fill.
    // Kilometres follow at 794, with entry 29 at 852.
    expectFields(buf, {
                          {0, "05 00"},
                          {8, "ff ff 00 00 00 04"},
                          {14, "06 53 69 6e"},
                          {14 + 29 * 26, "07 50 72 65"},
                          {793, "00"},
                          {794, "7e 00"},
                          {852, "02 01"},
                      });
    EXPECT_EQ(decodeTSegmentEditat(buf), s);
}

TEST(TTronsonRecord, FieldsLieAtTheirOffsets) {
    const TTronson t{
        .GaraA = 1, .GaraB = 0x0203, .NodA = 4, .NodB = 0x0506, .Km = 7, .Segment = 399};
    std::vector<std::uint8_t> buf(TTronson::kSize, 0xEE);
    encodeTTronson(t, buf);
    // Six 16-bit fields in declaration order, twelve bytes in all.
    EXPECT_EQ(toHex(buf), "01 00 03 02 04 00 06 05 07 00 8f 01");
    EXPECT_EQ(decodeTTronson(buf), t);
}

TEST(ViaFiles, ZoneRecordsHoldFiveAlternativesPerDestination) {
    ViaTable vias;
    vias.at(1, 1, 1).Gari = {1, 2, 3, 0x0405};
    vias.at(1, 2, 5).Gari[0] = 0x0A0B;
    vias.at(2, 1, 1).Gari[0] = 0x0C0D;
    vias.at(100, 100, 5).Gari[3] = 0x0E0F;
    std::vector<std::uint8_t> buf(kZone * kViiRecordSize, 0xEE);
    encodeVii(vias, buf);
    // An alternative holds four 16-bit stations (8 bytes), a destination holds five alternatives
    // (40 bytes), and a zone holds 100 destinations (4000 bytes). So destination 2, alternative 5
    // of zone 1 starts at 40 + 4 × 8, and the very last field ends the 400000-byte file.
    expectFields(buf, {
                          {0, "01 00 02 00 03 00 05 04"},
                          {40 + 4 * 8, "0b 0a"},
                          {4000, "0d 0c"},
                          {400000 - 2, "0f 0e"},
                      });
    EXPECT_EQ(decodeVii(buf), vias);

    ViaTableS viasS;
    viasS.vias[5].Codes[0] = 10017;  // zone 1, destination 2, alternative 1
    viasS.vias.back().Codes[3] = -2; // zone 100, destination 100, alternative 5
    std::vector<std::uint8_t> bufS(kZone * kViiSRecordSize, 0xEE);
    encodeViiS(viasS, bufS);
    // The S variant uses 4-byte codes, so a destination takes 80 bytes, and vias[5] is the first
    // alternative of destination 2.
    expectFields(bufS, {{80, "21 27 00 00"}, {800000 - 4, "fe ff ff ff"}});
    EXPECT_EQ(decodeViiS(bufS), viasS);
}

TEST(CellIndexFiles, CellsOfThirtySegmentsAndOneCountByte) {
    CellIndex c;
    c.SegmenteCelula[1][1] = 399;
    c.SegmenteCelula[1][30] = -1;
    c.SegmenteCelula[100][30] = 0x0102;
    c.NrSegmenteCelula[1] = 30;
    c.NrSegmenteCelula[100] = 1;
    std::vector<std::uint8_t> seg(kSegFileSize, 0xEE), nrg(kNrgSegFileSize, 0xEE);
    encodeCellIndex(c, seg, nrg);
    // A cell takes 30 two-byte entries, 60 bytes, so entry 30 of cell 1 is at 58 and cell 2 starts
    // at 60, written as zero. NRGSEG holds one byte per cell, so 1e 00 covers cells 1 and 2.
    expectFields(seg, {{0, "8f 01"}, {58, "ff ff"}, {60, "00 00"}, {5998, "02 01"}});
    expectFields(nrg, {{0, "1e 00"}, {99, "01"}});
    EXPECT_EQ(decodeCellIndex(seg, nrg), c);
}

TEST(CellIndexFiles, EitherFileShortGivesAnEmptyIndex) {
    const auto seg = randomBytes(kSegFileSize, 1), nrg = randomBytes(kNrgSegFileSize, 2);
    EXPECT_EQ(decodeCellIndex(Bytes(seg).first(kSegFileSize - 1), nrg), CellIndex{});
    EXPECT_EQ(decodeCellIndex(seg, Bytes(nrg).first(kNrgSegFileSize - 1)), CellIndex{});
    // With a short NRGSEG buffer the encoder writes neither file, leaving the 0x5A fill of the
    // full-size SEG buffer intact.
    std::vector<std::uint8_t> outSeg(kSegFileSize, 0x5A), outNrg(kNrgSegFileSize - 1, 0x5A);
    encodeCellIndex(decodeCellIndex(seg, nrg), outSeg, outNrg);
    EXPECT_EQ(outSeg, std::vector<std::uint8_t>(kSegFileSize, 0x5A));
}

TEST(SegmentWorkingFiles, NrSegAndNumg1Layouts) {
    NrSegT nr{};
    nr[0] = 7;
    nr[399] = 30;
    std::vector<std::uint8_t> buf(kNrSegFileSize, 0xEE);
    encodeNrSeg(nr, buf);
    // NrSeg holds one byte per segment, so 07 00 covers entries 0 and 1.
    expectFields(buf, {{0, "07 00"}, {399, "1e"}});
    EXPECT_EQ(decodeNrSeg(buf), nr);

    Numg1Record stations{};
    stations[0] = 2500;
    stations[29] = 0x0102;
    std::vector<std::uint8_t> rec(kNumg1RecordSize, 0xEE);
    encodeNumg1Record(stations, rec);
    // Numg1 entries take two bytes each: c4 09 is 2500, the following 00 00 is entry 1, and entry
    // 29 sits at 58.
    expectFields(rec, {{0, "c4 09 00 00"}, {58, "02 01"}});
    EXPECT_EQ(decodeNumg1Record(rec), stations);
}

TEST(SegmentRecords, RandomBytesRoundTripExactly) {
    expectRoundTrips(TSegment::kSize, decodeTSegment, encodeTSegment);
    expectRoundTrips(TSegmentEditat::kSize, decodeTSegmentEditat, encodeTSegmentEditat);
    expectRoundTrips(TTronson::kSize, decodeTTronson, encodeTTronson);
    expectRoundTrips(kZone * kViiRecordSize, decodeVii, encodeVii, 2);
    expectRoundTrips(kZone * kViiSRecordSize, decodeViiS, encodeViiS, 2);
    expectRoundTrips(kNrSegFileSize, decodeNrSeg, encodeNrSeg);
    expectRoundTrips(kNumg1RecordSize, decodeNumg1Record, encodeNumg1Record);

    // The cell index spans two files, so its round trip is checked here by hand.
    const auto seg = randomBytes(kSegFileSize, 5), nrg = randomBytes(kNrgSegFileSize, 6);
    std::vector<std::uint8_t> outSeg(kSegFileSize), outNrg(kNrgSegFileSize);
    encodeCellIndex(decodeCellIndex(seg, nrg), outSeg, outNrg);
    EXPECT_EQ(outSeg, seg);
    EXPECT_EQ(outNrg, nrg);
}

TEST(SegmentRecords, ShortSpansAreNeitherReadNorWrittenPastTheirEnd) {
    expectShortSpanIsRefused(TSegment::kSize, decodeTSegment, encodeTSegment);
    expectShortSpanIsRefused(TSegmentEditat::kSize, decodeTSegmentEditat, encodeTSegmentEditat);
    expectShortSpanIsRefused(TTronson::kSize, decodeTTronson, encodeTTronson);
    expectShortSpanIsRefused(kZone * kViiRecordSize, decodeVii, encodeVii);
    expectShortSpanIsRefused(kZone * kViiSRecordSize, decodeViiS, encodeViiS);
    expectShortSpanIsRefused(kNrSegFileSize, decodeNrSeg, encodeNrSeg);
    expectShortSpanIsRefused(kNumg1RecordSize, decodeNumg1Record, encodeNumg1Record);
}
