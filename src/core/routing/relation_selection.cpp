/*
 * Sets the relation from three typed station names and works out the map zones of its two ends.
 * stabilesteRelatia resets the route state, resolves and checks the names, and computes the route.
 * It then reads the end positions on the first and last segments, which zonaHarta turns into zone
 * numbers.
 */
#include "core/routing/relation_selection.h"

#include "core/map/station_position.h"
#include "core/routing/route_distance.h"
#include "core/routing/station_lookup.h"

namespace kalvinor {

std::int32_t zonaHarta(std::int32_t x, std::int32_t y, int latime, int inaltime) {
    const std::int32_t coloana = latime / 10, rand = inaltime / 10;
    // Example: an 800 × 600 window has 80 × 60-pixel zones, so (170, 130) gives 2 + 20 + 1 = 23. A
    // window under 10 pixels in either direction puts every point in zone 1.
    if (coloana <= 0 || rand <= 0) return 1;
    // Integer division truncates toward zero, so x = 0 still lies in the first column.
    return (x - 1) / coloana + 10 * ((y - 1) / rand) + 1;
}

bool stabilesteRelatia(Network& retea, RouteState& drum, CandidateList& candidate,
                       StareCautare& stare, std::string_view plecare, std::string_view via,
                       std::string_view sosire, int latime, int inaltime) {
    // Set before any check, so this flag and the via state stay set even when false is returned.
    stare.DialogRelatie = true;
    drum.GaraPlecare = drum.GaraSosire = 0;
    drum.TraseuManual = false;
    drum.Vii.fill(0);
    drum.ViiManuale.fill(0);
    drum.NrViiManuale = 0;

    drum.GaraPlecare = cautaGara(retea, plecare);
    drum.GaraSosire = cautaGara(retea, sosire);
    if (!via.empty()) {
        if (const std::uint16_t g = cautaGara(retea, via); g != 0) {
            drum.Vii[1] = drum.ViiManuale[1] = g;
            drum.NrViiManuale = 1;
            drum.TraseuManual = true;
        }
    }
    if (drum.GaraPlecare == 0 || drum.GaraSosire == 0 || drum.GaraPlecare > retea.NrNoduri ||
        drum.GaraSosire > retea.NrNoduri || drum.GaraPlecare == drum.GaraSosire)
        return false;

    // The route is reset to the origin alone before Calcul_Dist_Pret builds it.
    drum.NrSegmenteDrum = 0;
    drum.DrumGari[0] = drum.GaraPlecare;
    drum.DrumKm[0] = 0;
    drum.DistantaTotala = 0;
    Calcul_Dist_Pret(retea, drum, candidate, drum.GaraPlecare, drum.GaraSosire);

    std::int32_t x = 0, y = 0;
    Calcul_CoXY(retea, drum.DrumSegmente[1], drum.GaraPlecare, x, y);
    drum.ZonaPlecare = zonaHarta(x, y, latime, inaltime);
    Calcul_CoXY(retea, drum.DrumSegmente[drum.NrSegmenteDrum], drum.GaraSosire, x, y);
    drum.ZonaSosire = zonaHarta(x, y, latime, inaltime);
    return true;
}

} // namespace kalvinor
