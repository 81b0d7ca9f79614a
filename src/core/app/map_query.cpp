/*
 * Copies the relation clicked on the map into the planner's route state and the map ends. After
 * the connections window closes, it clears the map's destination and vias.
 */
#include "core/app/map_query.h"

#include <algorithm>

namespace kalvinor {

void queryFromMapSelection(const MapSelection& selection, const MouseState& mouse,
                           RouteState& route, MapEnds& ends) {
    route.GaraPlecare = static_cast<std::uint16_t>(selection.GaraPlecare);
    route.GaraSosire = static_cast<std::uint16_t>(selection.GaraSosire);
    // Both via arrays are zeroed first, so vias from an earlier, longer query do not remain past
    // the new count.
    route.Vii.fill(0);
    route.ViiManuale.fill(0);
    const int vias = std::clamp(selection.NrViiManuale, 0, kMaxViiManuale);
    // Vias occupy indices 1..vias in both arrays, and index 0 stays zero.
    for (std::size_t k = 1; k <= static_cast<std::size_t>(vias); ++k) {
        route.Vii[k] = static_cast<std::uint16_t>(selection.ViiManuale[k]);
        route.ViiManuale[k] = route.Vii[k];
    }
    route.NrViiManuale = static_cast<std::int16_t>(vias);
    route.TraseuManual = selection.TraseuManual;
    route.ZonaPlecare = selection.ZonaPlecare;
    route.ZonaSosire = mouse.ZonaSosire;
    route.Intoarcere = false;
    route.DrumGari[0] = route.GaraPlecare;
    route.DistantaTotala = 0;
    ends = {selection.XPlecare, selection.YPlecare, mouse.XSosire, mouse.YSosire};
}

void selectionAfterClosing(MapSelection& selection) {
    selection.GaraSosire = 0;
    selection.ViiManuale.fill(0);
    selection.NrViiManuale = 0;
    selection.TraseuManual = false;
}

} // namespace kalvinor
