/*
 * Tests conversion between doubles and Extended80, which has a 64-bit mantissa with an explicit
 * integer bit and a sign plus 15-bit exponent biased by 16383, and tests its little-endian byte
 * layout. Known pairs must convert exactly both ways. Extra mantissa bits must round to nearest
 * even, overflowing to infinity and underflowing through the subnormals, and NaN must stay NaN.
 * Random doubles must round-trip bit for bit. Where long double is x87 extended, the platform's
 * own conversions serve as a second reference.
 */
#include "core/routing/fare_record.h"

#include "../record_test_support.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

using namespace kalvinor;
using namespace kalvinor::test;

namespace {

// Comparing bit patterns rather than values keeps -0 apart from 0 and makes NaNs comparable.
std::uint64_t bitsOf(double d) {
    return std::bit_cast<std::uint64_t>(d);
}

// One value as double bits and as extended fields; e.g. 45.5 = 1.421875·2^5 gives exponent 16383 +
// 5 = 0x4004, and the smallest subnormal 2^-1074 is a normal extended number with exponent 0x3FFF
// − 1074 = 0x3BCD.
struct ExactCase {
    const char* name;
    std::uint64_t doubleBits;
    std::uint16_t signExponent;
    std::uint64_t mantissa;
};

// Doubles and their extended forms, both ways exact.
const ExactCase kExact[] = {
    {"one", bitsOf(1.0), 0x3FFF, 0x8000000000000000},
    {"45.5", bitsOf(45.5), 0x4004, 0xB600000000000000},
    {"minus two", bitsOf(-2.0), 0xC000, 0x8000000000000000},
    {"zero", 0, 0x0000, 0},
    {"negative zero", 0x8000000000000000, 0x8000, 0},
    {"smallest subnormal", 1, 0x3BCD, 0x8000000000000000},
    {"largest subnormal", 0x000FFFFFFFFFFFFF, 0x3C00, 0xFFFFFFFFFFFFF000},
    {"smallest normal", 0x0010000000000000, 0x3C01, 0x8000000000000000},
    {"largest double", 0x7FEFFFFFFFFFFFFF, 0x43FE, 0xFFFFFFFFFFFFF800},
    {"infinity", 0x7FF0000000000000, 0x7FFF, 0x8000000000000000},
    {"minus infinity", 0xFFF0000000000000, 0xFFFF, 0x8000000000000000},
    {"quiet NaN", 0x7FF8000000000000, 0x7FFF, 0xC000000000000000},
    {"signalling NaN with payload", 0x7FF0000000000001, 0x7FFF, 0x8000000000000800},
};

} // namespace

TEST(Extended80, KnownValuesConvertExactlyBothWays) {
    for (const auto& c : kExact) {
        SCOPED_TRACE(c.name);
        const auto x = Extended80::fromDouble(std::bit_cast<double>(c.doubleBits));
        EXPECT_EQ(x.signExponent, c.signExponent);
        EXPECT_EQ(x.mantissa, c.mantissa);
        EXPECT_EQ(bitsOf(Extended80{c.mantissa, c.signExponent}.toDouble()), c.doubleBits);
    }
}

TEST(Extended80, BytesOnDiskAreMantissaThenSignAndExponent) {
    // The 0xEE filler on both sides shows that writing at offset 1 touches exactly ten bytes.
    std::vector<std::uint8_t> buf(12, 0xEE);
    writeExtendedLe(buf, 1, Extended80::fromDouble(1.0));
    // Eight mantissa bytes, low byte first, then signExponent 0x3FFF, low byte first.
    EXPECT_EQ(toHex(buf), "ee 00 00 00 00 00 00 00 80 ff 3f ee");
    writeExtendedLe(buf, 1, Extended80::fromDouble(45.5));
    EXPECT_EQ(hexAt(buf, 1, 10), "00 00 00 00 00 00 00 b6 04 40");
    EXPECT_EQ(readExtendedLe(buf, 1).toDouble(), 45.5);
}

struct RoundingCase {
    const char* name;
    std::uint16_t signExponent;
    std::uint64_t mantissa;
    double expected;
};

TEST(Extended80, ExtraMantissaBitsRoundToNearestEven) {
    // ulp is the double spacing at 1; tiny is the smallest subnormal.
    const double ulp = std::ldexp(1.0, -52);
    const double tiny = std::ldexp(1.0, -1074);
    const double inf = std::numeric_limits<double>::infinity();
    // A double keeps 53 of the 64 mantissa bits, so its lowest kept bit is 0x800 and 0x400 is
    // exactly half of it: with that bit clear (…400) the tie goes down to 1.0, and with it set
    // (…C00) the tie goes up to 1 + 2 ulp.
    const RoundingCase cases[] = {
        {"half, even below", 0x3FFF, 0x8000000000000400, 1.0},
        {"half, odd below", 0x3FFF, 0x8000000000000C00, 1.0 + 2 * ulp},
        {"just above half", 0x3FFF, 0x8000000000000401, 1.0 + ulp},
        {"just below half", 0x3FFF, 0x80000000000003FF, 1.0},
        {"carry into the exponent", 0x3FFF, 0xFFFFFFFFFFFFFC00, 2.0},
        {"negative half, even below", 0xBFFF, 0x8000000000000400, -1.0},
        {"rounding past the largest double", 0x43FE, 0xFFFFFFFFFFFFFC00, inf},
        {"too large", 0x43FF, 0x8000000000000000, inf},
        {"largest extended, negative", 0xFFFE, 0xFFFFFFFFFFFFFFFF, -inf},
        {"half the smallest subnormal", 0x3BCC, 0x8000000000000000, 0.0},
        {"three quarters of it", 0x3BCC, 0xC000000000000000, tiny},
        {"one and a half subnormal units", 0x3BCD, 0xC000000000000000, 2 * tiny},
        {"far below the subnormals", 0x0001, 0x8000000000000000, 0.0},
        {"extended denormal, negative", 0x8000, 0x0000000000000001, -0.0},
        {"subnormal rounding up to the smallest normal", 0x3C00, 0xFFFFFFFFFFFFF800,
         std::ldexp(1.0, -1022)},
        {"unnormal taken at its value", 0x3FFF, 0x4000000000000000, 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(bitsOf(Extended80{c.mantissa, c.signExponent}.toDouble()), bitsOf(c.expected));
    }
}

// Both patterns have exponent 0x7FFF and a nonzero fraction; in the first, the only fraction bit
// lies in the part a double drops.
TEST(Extended80, NaNStaysNaNEvenWhenItsPayloadDoesNotFit) {
    EXPECT_TRUE(std::isnan(Extended80{0x8000000000000001, 0x7FFF}.toDouble()));
    EXPECT_TRUE(std::isnan(Extended80{0x4000000000000000, 0xFFFF}.toDouble()));
}

TEST(Extended80, EveryDoubleSurvivesTheRoundTrip) {
    // The fixed seed keeps the sample repeatable, and random bits also reach NaNs, subnormals and
    // infinities.
    std::mt19937_64 rng(7);
    for (int i = 0; i < 100000; ++i) {
        const std::uint64_t bits = rng();
        EXPECT_EQ(bitsOf(Extended80::fromDouble(std::bit_cast<double>(bits)).toDouble()), bits)
            << std::hex << bits;
    }
}

// Where the platform's long double is the x87 format, its conversions are an
// independent check of ours.
TEST(Extended80, AgreesWithX87LongDoubleWhereAvailable) {
    // A 64-bit significand identifies the x87 extended format.
    if constexpr (std::numeric_limits<long double>::digits != 64) {
        GTEST_SKIP() << "long double is not 80-bit extended here";
    } else {
        std::mt19937_64 rng(11);
        for (int i = 0; i < 100000; ++i) {
            const double d = std::bit_cast<double>(rng());
            if (std::isnan(d)) continue;
            const long double ld = d;
            std::uint8_t raw[10];
            // On these little-endian platforms the x87 value lies in the first ten bytes of the
            // long double, and any padding after them is not read.
            std::memcpy(raw, &ld, 10);
            EXPECT_EQ(readExtendedLe(Bytes(raw, 10), 0), Extended80::fromDouble(d));
        }
        for (int i = 0; i < 100000; ++i) {
            Extended80 x{rng(), static_cast<std::uint16_t>(rng())};
            const int exponent = x.signExponent & 0x7FFF;
            // All-ones exponents (infinities and NaNs) are left out of this comparison.
            if (exponent == 0x7FFF) continue;
            // canonical encodings only: the integer bit says whether the number is normal
            x.mantissa = exponent == 0 ? x.mantissa & ~(std::uint64_t{1} << 63)
                                       : x.mantissa | (std::uint64_t{1} << 63);
            long double ld = 0;
            std::uint8_t raw[10];
            // Our encoding is placed in the long double's bytes, so the platform's
            // long-double-to-double conversion gives the reference result.
            writeExtendedLe(MutableBytes(raw, 10), 0, x);
            std::memcpy(&ld, raw, 10);
            EXPECT_EQ(bitsOf(x.toDouble()), bitsOf(static_cast<double>(ld)))
                << std::hex << x.signExponent << " " << x.mantissa;
        }
    }
}
