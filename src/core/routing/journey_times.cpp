#include "core/routing/journey_times.h"

namespace kalvinor {

namespace {

// Minutes from `from` to `to`, where `to` lies on the next day unless
// (strictly, or not strictly) later than `from`.
std::int32_t minuteBetween(std::uint16_t from, std::uint16_t to, bool equalMeansNextDay) {
    const bool sameDay = equalMeansNextDay ? from < to : from <= to;
    return sameDay ? to - from : to + 1440 - from;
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
