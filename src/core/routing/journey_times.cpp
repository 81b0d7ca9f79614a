#include "core/routing/journey_times.h"

namespace kalvinor {

namespace {

// Minutes from `de` to `la`, where `la` lies on the next day unless
// (strictly, or not strictly) later than `de`.
std::int32_t minuteBetween(std::uint16_t de, std::uint16_t la, bool equalMeansNextDay) {
    const bool sameDay = equalMeansNextDay ? de < la : de <= la;
    return sameDay ? la - de : la + 1440 - de;
}

} // namespace

ConnectionTimes TimpiLegatura(const TLegatura& connection) {
    ConnectionTimes t;
    const auto& hours = connection.LegOre;
    std::size_t p = 1;
    while (p + 1 <= kConnectionPositions && hours[p + 1] != 0) {
        // A leg whose arrival equals its departure rides a whole day.
        t.TimpMers += minuteBetween(hours[p], hours[p + 1], true);
        p += 2;
        if (p <= kConnectionPositions && connection.LegGari[p] != 0)
            t.TimpAsteptare += minuteBetween(hours[p - 1], hours[p], false);
    }
    return t;
}

} // namespace kalvinor
