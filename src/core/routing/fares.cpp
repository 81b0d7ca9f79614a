/*
 * Turns the fare table into the two class prices of each connection. priceConnections walks the
 * filled rows, sums each row's km up to the destination, stores its times and calls Calcul_Pret.
 * Calcul_Pret reaches journeyPrice through connectionPrice, which splits the leg km by train
 * category using the train names. journeyPrice then picks band-indexed fares and adds them in long
 * double.
 */
#include "core/routing/fares.h"

#include "core/routing/journey_times.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

namespace kalvinor {

// Counts the limits strictly below km. So 10 km is band 1, 11 km band 2, and 150 km band 13 (ten
// limits up to 100, plus 120 and 140). Zero or negative km give band 1, and above 1000 km the
// count of 26 is held at 25.
int kmBand(std::int32_t km) {
    int band = 1;
    for (const std::int16_t limit : LimiteKm)
        if (limit < km) ++band;
    return band > static_cast<int>(kKmBands) ? static_cast<int>(kKmBands) : band;
}

long double extendedToLongDouble(Extended80 value) {
    const bool negative = (value.signExponent & 0x8000) != 0;
    const int exponent = value.signExponent & 0x7FFF;
    long double result;
    // The top mantissa bit is shifted out, so a zero mantissa also gives infinity.
    if (exponent == 0x7FFF) {
        // Infinity when only the integer bit is set, otherwise not a number.
        result = (value.mantissa << 1) == 0 ? std::numeric_limits<long double>::infinity()
                                            : std::numeric_limits<long double>::quiet_NaN();
    } else {
        // value = mantissa × 2^(exponent − 16383 − 63); a zero exponent is
        // denormal and scales like exponent 1. Exact where long double has a
        // 64-bit mantissa (x86-64); rounded to nearest elsewhere.
        const int power = (exponent == 0 ? 1 : exponent) - 16383 - 63;
        result = std::ldexp(static_cast<long double>(value.mantissa), power);
    }
    return negative ? -result : result;
}

namespace {

// Price so far plus a supplement, then plus a fee, in extended precision,
// stored back in single precision.
float addSupplement(float price, Extended80 supplement, Extended80 ticketFee) {
    // The incoming price was already rounded to float by the previous step, so each category's
    // rounding carries into the next.
    const long double sum = extendedToLongDouble(supplement) + static_cast<long double>(price);
    return static_cast<float>(sum + extendedToLongDouble(ticketFee));
}

} // namespace

JourneyFares journeyPrice(const TPreturi& fares, std::int32_t totalDistance,
                          std::int32_t kmInterregio, std::int32_t kmIntercity,
                          std::int32_t kmEurocity) {
    // Maps km to its band's 0-based index, 0..24, which always lies inside the 25-element arrays.
    const auto b = [](std::int32_t km) { return static_cast<std::size_t>(kmBand(km) - 1); };
    JourneyFares price;
    // The full Regio fare of the whole distance, whatever the trains.
    price.PretCl2 = static_cast<float>(extendedToLongDouble(fares.RegioCl2[b(totalDistance)]));
    price.PretCl1 = static_cast<float>(extendedToLongDouble(fares.RegioCl1[b(totalDistance)]));
    // Example: 150 km in all with 40 km on Interregio gives RegioCl2[12] + SuplimInterRCl2[3] +
    // TichetRegioInterregio. Intercity and Eurocity share one fee, which is added once for each of
    // them used.
    if (kmInterregio > 0) {
        price.PretCl2 = addSupplement(price.PretCl2, fares.SuplimInterRCl2[b(kmInterregio)],
                                      fares.TichetRegioInterregio);
        price.PretCl1 = addSupplement(price.PretCl1, fares.SuplimInterRCl1[b(kmInterregio)],
                                      fares.TichetRegioInterregio);
    }
    if (kmIntercity > 0) {
        price.PretCl2 = addSupplement(price.PretCl2, fares.SuplimIntercityCl2[b(kmIntercity)],
                                      fares.TichetIntercityEurocity);
        price.PretCl1 = addSupplement(price.PretCl1, fares.SuplimIntercityCl1[b(kmIntercity)],
                                      fares.TichetIntercityEurocity);
    }
    if (kmEurocity > 0) {
        price.PretCl2 = addSupplement(price.PretCl2, fares.SuplimEurocityCl2[b(kmEurocity)],
                                      fares.TichetIntercityEurocity);
        price.PretCl1 = addSupplement(price.PretCl1, fares.SuplimEurocityCl1[b(kmEurocity)],
                                      fares.TichetIntercityEurocity);
    }
    return price;
}

JourneyFares connectionPrice(const TLegatura& connection, const TPreturi& fares,
                             std::int32_t DistantaTotala) {
    std::int32_t kmInterregio = 0, kmIntercity = 0, kmEurocity = 0;
    // Leg k spans positions 2k-1 and 2k. The train and km of position 2k count, and the walk stops
    // at the first leg whose position 2k-1 holds station 0.
    for (std::size_t k = 1; k <= kConnectionPositions / 2 && connection.LegGari[2 * k - 1] != 0;
         ++k) {
        const std::string& name = connection.LegTrenuri[2 * k];
        if (name.size() < 2) continue; // a one-letter name names no category
        const std::int32_t km = connection.LegKm[2 * k];
        if (name[0] == 'E')
            kmEurocity += km;
        else if (name[0] == 'I' && name[1] == 'R')
            kmInterregio += km;
        else if (name[0] == 'I')
            kmIntercity += km;
    }
    return journeyPrice(fares, DistantaTotala, kmInterregio, kmIntercity, kmEurocity);
}

void Calcul_Pret(ConnectionTable& table, const TPreturi& fares, std::int32_t DistantaTotala,
                 int n) {
    const auto idx = static_cast<std::size_t>(n);
    const JourneyFares price = connectionPrice(table.Legaturi[idx], fares, DistantaTotala);
    table.PretCl2[idx] = price.PretCl2;
    table.PretCl1[idx] = price.PretCl1;
}

void priceConnections(ConnectionTable& table, const TPreturi& fares, std::uint16_t GaraSosire) {
    // A negative NrLegaturi counts as no rows, and rows are capped at kNrLegaturi.
    const auto count = static_cast<std::size_t>(std::max<std::int16_t>(table.NrLegaturi, 0));
    for (std::size_t n = 0; n < count && n < kNrLegaturi; ++n) {
        const TLegatura& connection = table.Legaturi[n];
        std::int32_t km = 0;
        for (std::size_t p = 1; p <= kConnectionPositions && connection.LegGari[p] != 0; ++p) {
            km += connection.LegKm[p];
            // Stops right after an even position whose station is the destination. A row ending
            // there at position 4 gets km = LegKm[1] + … + LegKm[4], and later positions are not
            // counted.
            if (p % 2 == 0 && connection.LegGari[p] == GaraSosire) break;
        }
        table.km[n] = km;
        table.times[n] = TimpiLegatura(connection);
        Calcul_Pret(table, fares, km, static_cast<int>(n));
    }
}

} // namespace kalvinor
