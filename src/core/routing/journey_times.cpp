#include "core/routing/journey_times.h"

namespace kalvinor {

ConnectionTimes TimpiLegatura(const TLegatura& connection) {
    ConnectionTimes t;
    const auto& hours = connection.LegOre;
    std::size_t p = 1;
    while (p + 1 <= kConnectionPositions && hours[p + 1] != 0) {
        // A leg whose arrival equals its departure rides a whole day.
        t.TimpMers += minutesUntil(hours[p], hours[p + 1], false);
        p += 2;
        if (p <= kConnectionPositions && connection.LegGari[p] != 0)
            t.TimpAsteptare += minutesUntil(hours[p - 1], hours[p], true);
    }
    return t;
}

} // namespace kalvinor
