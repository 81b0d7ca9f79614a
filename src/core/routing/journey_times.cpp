#include "core/routing/journey_times.h"

namespace kalvinor {

namespace {

// Minutes from `de` to `la`, where `la` lies on the next day unless
// (strictly, or not strictly) later than `de`.
std::int32_t minuteIntre(std::uint16_t de, std::uint16_t la, bool egalInseamnaZiUrmatoare) {
    const bool aceeasiZi = egalInseamnaZiUrmatoare ? de < la : de <= la;
    return aceeasiZi ? la - de : la + 1440 - de;
}

} // namespace

TimpiLegaturaRezultat TimpiLegatura(const TLegatura& legatura) {
    TimpiLegaturaRezultat t;
    const auto& ore = legatura.LegOre;
    std::size_t p = 1;
    while (p + 1 <= kPozitiiLegatura && ore[p + 1] != 0) {
        // A leg whose arrival equals its departure rides a whole day.
        t.TimpMers += minuteIntre(ore[p], ore[p + 1], true);
        p += 2;
        if (p <= kPozitiiLegatura && legatura.LegGari[p] != 0)
            t.TimpAsteptare += minuteIntre(ore[p - 1], ore[p], false);
    }
    return t;
}

} // namespace kalvinor
