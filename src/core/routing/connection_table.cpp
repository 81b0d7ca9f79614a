/*
 * Resets connections of the table: clearConnection clears the positions through clearPositions,
 * then the flags, the first viaCount LegVii entries and the direct train name.
 */
#include "core/routing/connection_table.h"

namespace kalvinor {

void clearPositions(TLegatura& connection) {
    connection.LegGari.fill(0);
    connection.LegOre.fill(0);
    connection.LegKm.fill(0);
    for (auto& name : connection.LegTrenuri)
        name.clear();
}

void clearConnection(TLegatura& connection, std::size_t viaCount) {
    clearPositions(connection);
    connection.LegValida = false;
    connection.LegDirecta = false;
    connection.LegPrimaEtapa = false;
    connection.LegPozitieAtinsa = 0;
    // Bounded by the array size, so the default 1001 clears every entry, while a count of 101
    // leaves later vias untouched.
    for (std::size_t i = 0; i < viaCount && i < connection.LegVii.size(); ++i)
        connection.LegVii[i] = 0;
    connection.LegTrenDirect.clear();
}

} // namespace kalvinor
