#pragma once
// Fares of a connection in first and second class from the fare table.

#include "core/routing/connection_table.h"
#include "core/routing/fare_record.h"

#include <array>
#include <cstdint>

namespace kalvinor {

// Upper km limits of the 25 distance bands.
inline constexpr std::array<std::int16_t, kKmBands> LimiteKm = {
    10,  20,  30,  40,  50,  60,  70,  80,  90,  100, 120, 140, 160,
    180, 200, 250, 300, 350, 400, 500, 600, 700, 800, 900, 1000};

// 1-based band of a distance: 0..10 km is band 1, above 1000 km band 25.
int kmBand(std::int32_t km);

// Exact value of an 80-bit extended float in the widest native type.
long double extendedToLongDouble(Extended80 value);

struct JourneyFares {
    float PretCl1 = 0;
    float PretCl2 = 0;
};

// The two fares of a journey of `totalDistance` km, with the given km on
// Interregio, Intercity and Eurocity trains: the Regio fare of the whole
// distance plus, per category used, its supplement on its own km and its
// ticket fee. Summed in extended precision, stored in single precision.
JourneyFares journeyPrice(const TPreturi& fares, std::int32_t totalDistance,
                          std::int32_t kmInterregio, std::int32_t kmIntercity,
                          std::int32_t kmEurocity);

// The two fares of a connection of DistantaTotala km: its km on each train
// category are those of its legs.
JourneyFares connectionPrice(const TLegatura& connection, const TPreturi& fares,
                             std::int32_t DistantaTotala);

// Prices connection n: DistantaTotala is the sum of its LegKm, set by the
// caller. Writes table.PretCl2[n] and table.PretCl1[n].
void Calcul_Pret(ConnectionTable& table, const TPreturi& fares, std::int32_t DistantaTotala, int n);

// The km, the riding and waiting minutes and the two prices of every connection
// of the table, computed once when a search has filled it. The km are counted
// up to the first arrival at the destination, as the list shows the rows.
void priceConnections(ConnectionTable& table, const TPreturi& fares, std::uint16_t GaraSosire);

} // namespace kalvinor
