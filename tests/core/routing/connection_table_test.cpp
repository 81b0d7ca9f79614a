/*
 * Checks that clearConnection empties a connection's stations, times, km, train names, flags and
 * via entries, but keeps LegVii at the index it is given.
 */
#include "core/routing/connection_table.h"

#include <gtest/gtest.h>

namespace kalvinor {
namespace {

TLegatura twoLegs() {
    TLegatura c;
    const std::uint16_t stations[] = {12, 15, 15, 20};
    for (std::size_t p = 1; p <= 4; ++p) {
        // Positions are used 1-based; the times come out as 540, 600, 660 and 720 minutes.
        c.LegGari[p] = stations[p - 1];
        c.LegOre[p] = static_cast<std::uint16_t>(480 + 60 * p);
        c.LegTrenuri[p] = p <= 2 ? "R 3001" : "IR 1651";
    }
    c.LegKm[2] = 40;
    c.LegKm[4] = 102;
    c.LegVii[1] = 13;
    return c;
}

TEST(ConnectionTable, ClearingKeepsOnlyWhatIsAsked) {
    TLegatura c = twoLegs();
    c.LegValida = c.LegDirecta = c.LegPrimaEtapa = true;
    c.LegPozitieAtinsa = 9;
    c.LegTrenDirect = "R 1";
    c.LegVii[99] = 7;
    c.LegVii[100] = 8;
    // The test expects LegVii[99] to be cleared and LegVii[100] to be kept.
    clearConnection(c, 100);
    // Every summed field is unsigned, so a zero sum means each one is zero.
    EXPECT_EQ(c.LegGari[1] + c.LegOre[1] + c.LegKm[2] + c.LegPozitieAtinsa + c.LegVii[1] +
                  c.LegVii[99],
              0);
    EXPECT_TRUE(c.LegTrenuri[1].empty() && c.LegTrenDirect.empty());
    EXPECT_FALSE(c.LegValida || c.LegDirecta || c.LegPrimaEtapa);
    EXPECT_EQ(c.LegVii[100], 8);
}

} // namespace
} // namespace kalvinor
