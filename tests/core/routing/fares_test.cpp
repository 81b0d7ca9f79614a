#include "core/routing/fares.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <vector>

namespace kalvinor {
namespace {

// The 80-bit pattern of a finite value (normal numbers only), built from the
// value's exact binary expansion.
Extended80 ext(long double v) {
    Extended80 e;
    if (v == 0) return e;
    int exp = 0;
    const long double frac = std::frexp(std::fabs(v), &exp); // v = frac · 2^exp, frac in [0.5, 1)
    e.mantissa = static_cast<std::uint64_t>(std::ldexp(frac, 64));
    e.signExponent = static_cast<std::uint16_t>((v < 0 ? 0x8000 : 0) | (exp - 1 + 16383));
    return e;
}

TEST(Fares, DistanceBands) {
    const std::pair<std::int32_t, int> cases[] = {{0, 1},    {1, 1},     {10, 1},    {11, 2},
                                                  {100, 10}, {101, 11},  {120, 11},  {121, 12},
                                                  {999, 25}, {1000, 25}, {1001, 25}, {1500, 25}};
    for (const auto& [km, band] : cases)
        EXPECT_EQ(kmBand(km), band) << km << " km";
    // Band 24 ends at 900 km: 901..1000 is band 25 as well as everything beyond.
    EXPECT_EQ(kmBand(900), 24);
    EXPECT_EQ(kmBand(901), 25);
}

TEST(Fares, ExtendedValuesConvertExactly) {
    EXPECT_EQ(extendedToLongDouble(Extended80{}), 0.0L);
    EXPECT_EQ(extendedToLongDouble(Extended80{0x8000000000000000ull, 0x3FFF}), 1.0L);
    EXPECT_EQ(extendedToLongDouble(Extended80{0xC000000000000000ull, 0xC000}), -3.0L);
    EXPECT_EQ(extendedToLongDouble(ext(12.25L)), 12.25L);
    EXPECT_TRUE(std::isinf(extendedToLongDouble(Extended80{0x8000000000000000ull, 0x7FFF})));
    EXPECT_TRUE(std::isnan(extendedToLongDouble(Extended80{0xC000000000000000ull, 0x7FFF})));
#if LDBL_MANT_DIG >= 64
    // All 64 mantissa bits survive: 2 − 2^−63 is not a double.
    EXPECT_EQ(extendedToLongDouble(Extended80{0xFFFFFFFFFFFFFFFFull, 0x3FFF}),
              2.0L - std::ldexp(1.0L, -63));
#endif
}

// Band b of every array holds a value that names the array and the band, so a
// price shows which entries were added: Regio 100·b, IR 1·b, IC 0.01·b... kept
// exact in binary by using quarters.
struct FareTable {
    TPreturi p;
    FareTable() {
        for (std::size_t i = 0; i < kKmBands; ++i) {
            const long double b = static_cast<long double>(i + 1);
            p.RegioCl2[i] = ext(100 * b);
            p.RegioCl1[i] = ext(200 * b);
            p.SuplimInterRCl2[i] = ext(10 * b);
            p.SuplimInterRCl1[i] = ext(20 * b);
            p.SuplimIntercityCl2[i] = ext(1000 * b + 0.25L);
            p.SuplimIntercityCl1[i] = ext(2000 * b + 0.5L);
            p.SuplimEurocityCl2[i] = ext(10000 * b);
            p.SuplimEurocityCl1[i] = ext(20000 * b);
        }
        p.TichetRegioInterregio = ext(3);
        p.TichetIntercityEurocity = ext(5000);
    }
};

struct Leg {
    const char* train;
    std::uint16_t km;
};

ConnectionTable connectionWith(const std::vector<Leg>& legs) {
    ConnectionTable t;
    TLegatura& c = t.Legaturi[2];
    std::size_t p = 1;
    for (const Leg& l : legs) {
        c.LegGari[p] = static_cast<std::uint16_t>(p);
        c.LegTrenuri[p++] = l.train;
        c.LegGari[p] = static_cast<std::uint16_t>(p);
        c.LegKm[p] = l.km;
        c.LegTrenuri[p++] = l.train;
    }
    return t;
}

struct PriceCase {
    const char* name;
    std::vector<Leg> legs;
    std::int32_t distance;
    float cl2, cl1;
};

void PrintTo(const PriceCase& c, std::ostream* os) {
    *os << c.name;
}

class FarePrices : public testing::TestWithParam<PriceCase> {};

TEST_P(FarePrices, RegioFareOfWholeDistancePlusSupplements) {
    const FareTable fares;
    ConnectionTable t = connectionWith(GetParam().legs);
    Calcul_Pret(t, fares.p, GetParam().distance, 2);
    EXPECT_EQ(t.PretCl2[2], GetParam().cl2);
    EXPECT_EQ(t.PretCl1[2], GetParam().cl1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FarePrices,
    testing::Values(
        // Regio trains only: the Regio fare of the total distance (band 12).
        PriceCase{"RegioOnly", {{"R 3001", 60}, {"R 3005", 70}}, 130, 1200, 2400},
        // IR (15 km, band 2) and IC (55 km, band 6) on a 70-km journey (band 7):
        // both supplements on their own km, each fee once.
        PriceCase{"InterregioAndIntercity",
                  {{"IR 1651", 15}, {"IC 531", 55}},
                  70,
                  700 + 20 + 3 + 6000.25f + 5000,
                  1400 + 40 + 3 + 12000.5f + 5000},
        // Two Eurocity legs: one supplement on 60 + 50 = 110 km (band 11), one fee.
        PriceCase{"TwoEurocityLegs",
                  {{"EC 73", 60}, {"EC 346", 50}},
                  110,
                  1100 + 110000 + 5000,
                  2200 + 220000 + 5000},
        // Two IR legs of 40 km: band 8 for 80 km, not twice band 4.
        PriceCase{
            "InterregioKmSummed", {{"IR 1", 40}, {"IRN 2", 40}}, 80, 800 + 80 + 3, 1600 + 160 + 3},
        // One-letter names and other letters name no supplement.
        PriceCase{"OneLetterAndOtherNames",
                  {{"I", 30}, {"E", 30}, {"RE 12", 30}, {"T", 5}},
                  95,
                  1000,
                  2000}),
    [](const auto& test) { return std::string(test.param.name); });

// The Regio fare is stored in single precision before the supplements are
// added, and each supplement with its fee is summed in extended precision
// before being stored again. ulp = 2^-23, the float spacing at 1.
TEST(Fares, SinglePrecisionBetweenStepsExtendedWithin) {
    const long double ulp = std::ldexp(1.0L, -23);
    TPreturi p;
    // 1 + 0.375 ulp is stored as 1; adding 0.375 ulp stays 1 (summed at once
    // it would reach 1 + 0.75 ulp and round up).
    for (auto& v : p.RegioCl2)
        v = ext(1 + 0.375L * ulp);
    for (auto& v : p.SuplimInterRCl2)
        v = ext(0.375L * ulp);
    EXPECT_EQ(journeyPrice(p, 5, 5, 0, 0).PretCl2, 1.0f);
#if LDBL_MANT_DIG >= 64
    // 1 + half an ulp + 2^-60: just above the tie in extended precision, so it
    // rounds up; in double precision the 2^-60 would be lost and the tie go to 1.
    for (auto& v : p.RegioCl1)
        v = ext(1);
    for (auto& v : p.SuplimInterRCl1)
        v = ext(0.5L * ulp);
    p.TichetRegioInterregio = ext(std::ldexp(1.0L, -60));
    EXPECT_EQ(journeyPrice(p, 5, 5, 0, 0).PretCl1, static_cast<float>(1 + ulp));
#endif
}

TEST(Fares, ZeroTablePricesEverythingAtZero) {
    const JourneyFares price = journeyPrice(TPreturi{}, 300, 100, 100, 100);
    EXPECT_EQ(price.PretCl1, 0.0f);
    EXPECT_EQ(price.PretCl2, 0.0f);
}

} // namespace
} // namespace kalvinor
