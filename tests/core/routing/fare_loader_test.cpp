/*
 * Checks that loadFares zeroes each fare that is NaN, negative (including -0) or above kMaxFare,
 * logging one warning per such field, while in-range fares load unchanged.
 */
#include "core/routing/fare_loader.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace kalvinor {
namespace {

// A fare that is no number, negative or absurdly high is cleared to 0 with a
// warning naming the field; good fares load unchanged.
TEST(LoadFares, FaresOutsideTheirRangeAreClearedAndReported) {
    TPreturi p;
    p.RegioCl2[0] = Extended80::fromDouble(2.5);
    p.RegioCl2[3] = Extended80::fromDouble(std::numeric_limits<double>::quiet_NaN());
    p.SuplimIntercityCl1[24] = Extended80::fromDouble(-1.0);
    p.ZonaGrupa3Cl1[11] = Extended80::fromDouble(std::numeric_limits<double>::infinity());
    p.DormitCl2 = Extended80::fromDouble(1e30);
    // kMaxFare itself loads unchanged, so the upper bound is inclusive.
    p.TichetRegioInterregio = Extended80::fromDouble(kMaxFare);
    p.RegioCl1[7] = Extended80{0x9b00000000000000, 0x8000 | 12221}; // about -1e-1253
    std::vector<std::uint8_t> file(TPreturi::kSize);
    // The fares go through the encoded record bytes, because loadFares reads a file image.
    encodeTPreturi(p, file);
    std::vector<std::string> messages;
    LoadWarnings w(messages);
    const TPreturi l = loadFares(file, w);
    EXPECT_EQ(l.RegioCl2[0].toDouble(), 2.5);
    EXPECT_EQ(l.TichetRegioInterregio.toDouble(), kMaxFare);
    for (const Extended80 v :
         {l.RegioCl2[3], l.RegioCl1[7], l.SuplimIntercityCl1[24], l.ZonaGrupa3Cl1[11], l.DormitCl2})
        EXPECT_EQ(v, Extended80::fromDouble(0.0));
    // Indices in the messages are 1-based (RegioCl2[3] is reported as [4]), and the warnings
    // follow the fields' order in the record.
    EXPECT_EQ(
        messages,
        (std::vector<std::string>{
            "PRETURI.DAT record 0: RegioCl2[4] = nan outside 0..1e+06, cleared to 0",
            "PRETURI.DAT record 0: RegioCl1[8] = -0 outside 0..1e+06, cleared to 0",
            "PRETURI.DAT record 0: SuplimIntercityCl1[25] = -1 outside 0..1e+06, cleared to 0",
            "PRETURI.DAT record 0: ZonaGrupa3Cl1[12] = inf outside 0..1e+06, cleared to 0",
            "PRETURI.DAT record 0: DormitCl2 = 1e+30 outside 0..1e+06, cleared to 0",
        }));
}

} // namespace
} // namespace kalvinor
