#pragma once
// The fare table PRETURI.DAT: one 2780-byte record of 80-bit extended floats.

#include "core/data/byte_io.h"

#include <array>
#include <cstdint>

namespace kalvinor {

// An x87 80-bit extended float kept as its exact bits (64-bit mantissa with an
// explicit integer bit, 15-bit exponent, sign), so files round-trip exactly
// whatever `long double` is on this platform.
struct Extended80 {
    std::uint64_t mantissa = 0;
    std::uint16_t signExponent = 0;
    bool operator==(const Extended80&) const = default;

    // Exact: every double, zero, negative zero, subnormals, infinities and NaN
    // payloads included, has an extended form.
    static Extended80 fromDouble(double value);
    // Rounds to nearest, ties to even, when the mantissa holds more bits than a
    // double; too large gives an infinity, too small a double subnormal or zero.
    double toDouble() const;
};

Extended80 readExtendedLe(Bytes bytes, std::size_t offset);
void writeExtendedLe(MutableBytes bytes, std::size_t offset, Extended80 value);

inline constexpr std::size_t kKmBands = 25;
inline constexpr std::size_t kFareZones = 12;

// Arrays are 0-based: RegioCl2[0] is band 1 (1..10 km).
struct TPreturi {
    static constexpr std::size_t kSize = 2780;
    std::array<Extended80, kKmBands> RegioCl2{}, RegioCl1{};
    std::array<Extended80, kKmBands> SuplimInterRCl2{}, SuplimInterRCl1{};
    std::array<Extended80, kKmBands> SuplimIntercityCl2{}, SuplimIntercityCl1{};
    std::array<Extended80, kKmBands> SuplimEurocityCl2{}, SuplimEurocityCl1{};
    std::array<Extended80, kFareZones> ZonaGrupa1Cl2{}, ZonaGrupa1Cl1{};
    std::array<Extended80, kFareZones> ZonaGrupa2Cl2{}, ZonaGrupa2Cl1{};
    std::array<Extended80, kFareZones> ZonaGrupa3Cl2{}, ZonaGrupa3Cl1{};
    Extended80 TichetRegioInterregio{};
    Extended80 Rezerva{};
    Extended80 TichetIntercityEurocity{};
    Extended80 DormitCl1Single{}, DormitCl1Double{}, DormitCl2{};
    bool operator==(const TPreturi&) const = default;
};

// The decoder needs the whole 2780-byte record and returns an empty table when
// given less; the encoder writes nothing into a span too small.
TPreturi decodeTPreturi(Bytes record);
void encodeTPreturi(const TPreturi& p, MutableBytes record);

} // namespace kalvinor
