#pragma once
// The fare table fitted to the published fare points (see the README's fares
// section): full fares per rank at the 2025-26 level, supplements as the rank's
// fare minus the Regio fare.

#include "core/routing/fare_record.h"

#include <array>

namespace kalvinor::gen {

struct FareBands {
    std::array<double, 25> regioCl2{}, regioCl1{}, interRCl2{}, interRCl1{}, intercityCl2{},
        intercityCl1{};
};

// Upper km limit of each band.
extern const std::array<double, 25> kLimiteKm;

FareBands fitFareBands();
TPreturi buildFareTable();

} // namespace kalvinor::gen
