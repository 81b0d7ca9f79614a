/*
 * Checks the byte layout of the TPreturi fare record. Values passed through encodeTPreturi must
 * land at fixed offsets as 10-byte little-endian extended numbers and decode back to an equal
 * record. Random bytes must also round-trip, and a span shorter than the record must be refused.
 */
#include "core/routing/fare_record.h"

#include "../record_test_support.h"

#include <gtest/gtest.h>

using namespace kalvinor;
using namespace kalvinor::test;

TEST(TPreturiRecord, FieldsLieAtTheirOffsets) {
    TPreturi p;
    p.RegioCl2[0] = Extended80::fromDouble(1.0);
    p.RegioCl1[0] = Extended80::fromDouble(45.5);
    p.SuplimInterRCl2[24] = Extended80::fromDouble(-2.0);
    p.SuplimEurocityCl1[24] = Extended80::fromDouble(1.0);
    p.ZonaGrupa1Cl2[0] = Extended80::fromDouble(45.5);
    p.ZonaGrupa3Cl1[11] = Extended80::fromDouble(-2.0);
    p.TichetRegioInterregio = Extended80::fromDouble(1.0);
    p.Rezerva = Extended80{0x0123456789ABCDEF, 0x7654}; // arbitrary bits survive
    p.TichetIntercityEurocity = Extended80::fromDouble(45.5);
    p.DormitCl1Single = Extended80::fromDouble(-2.0);
    p.DormitCl2 = Extended80::fromDouble(45.5);

    // The 0xEE filler shows that fields left at their default are written as zeros rather than
    // kept as leftover bytes.
    std::vector<std::uint8_t> buf(TPreturi::kSize, 0xEE);
    encodeTPreturi(p, buf);
    const char* one = "00 00 00 00 00 00 00 80 ff 3f";
    const char* fortyFiveAndAHalf = "00 00 00 00 00 00 00 b6 04 40";
    const char* minusTwo = "00 00 00 00 00 00 00 80 00 c0";
    const char* zero = "00 00 00 00 00 00 00 00 00 00";
    // Each value takes 10 bytes and each band array holds 25 of them: RegioCl2 spans 0..249 and
    // RegioCl1 starts at 250, so SuplimInterRCl2[24] lies at 500 + 24·10 = 740.
    expectFields(buf, {
                          {0, one},
                          {10, zero},
                          {250, fortyFiveAndAHalf},
                          {740, minusTwo},
                          {1990, one},
                          {2000, fortyFiveAndAHalf},
                          {2710, minusTwo},
                          {2720, one},
                          {2730, "ef cd ab 89 67 45 23 01 54 76"},
                          {2740, fortyFiveAndAHalf},
                          {2750, minusTwo},
                          {2760, zero},
                          {2770, fortyFiveAndAHalf},
                      });
    EXPECT_EQ(decodeTPreturi(buf), p);
}

TEST(TPreturiRecord, RandomBytesRoundTripExactly) {
    expectRoundTrips(TPreturi::kSize, decodeTPreturi, encodeTPreturi);
}

TEST(TPreturiRecord, ShortSpanIsNeitherReadNorWrittenPastItsEnd) {
    expectShortSpanIsRefused(TPreturi::kSize, decodeTPreturi, encodeTPreturi);
}
