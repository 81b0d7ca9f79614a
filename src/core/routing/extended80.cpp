// Exact conversion between IEEE doubles and x87 80-bit extended floats, done on
// the bits so that it does not depend on what `long double` is here.

#include "core/routing/fare_record.h"

#include <bit>

namespace kalvinor {
namespace {

constexpr int kDoubleBias = 1023;
constexpr int kExtendedBias = 16383;
constexpr std::uint16_t kExtendedMaxExponent = 0x7FFF;
constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kDoubleFraction = (std::uint64_t{1} << 52) - 1;
constexpr std::uint64_t kDoubleQuietBit = std::uint64_t{1} << 51;
constexpr int kDroppedBits = 11; // 64-bit extended mantissa minus 53-bit double significand

double fromBits(std::uint64_t bits) {
    return std::bit_cast<double>(bits);
}

// Drops the low `shift` bits of m (1..64), rounding to nearest with ties to even.
std::uint64_t shiftRightRoundingEven(std::uint64_t m, int shift) {
    if (shift > 64) return 0;
    const std::uint64_t q = shift == 64 ? 0 : m >> shift;
    const std::uint64_t rest = shift == 64 ? m : m & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    if (rest > half || (rest == half && (q & 1))) return q + 1;
    return q;
}

} // namespace

Extended80 Extended80::fromDouble(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const auto sign = static_cast<std::uint16_t>((bits >> 63) << 15);
    const int exponent = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & kDoubleFraction;

    Extended80 x;
    if (exponent == 0x7FF) { // infinity or NaN: payload kept in the top fraction bits
        x.signExponent = sign | kExtendedMaxExponent;
        x.mantissa = kIntegerBit | (fraction << kDroppedBits);
    } else if (exponent == 0 && fraction == 0) {
        x.signExponent = sign;
    } else if (exponent == 0) { // double subnormal: normal in extended
        const int shift = std::countl_zero(fraction);
        x.mantissa = fraction << shift;
        // value = fraction × 2^-1074 = mantissa × 2^(e - bias - 63)
        x.signExponent = sign | static_cast<std::uint16_t>(kExtendedBias + 63 - 1074 - shift);
    } else {
        x.mantissa = kIntegerBit | (fraction << kDroppedBits);
        x.signExponent = sign | static_cast<std::uint16_t>(exponent - kDoubleBias + kExtendedBias);
    }
    return x;
}

double Extended80::toDouble() const {
    const std::uint64_t sign = static_cast<std::uint64_t>(signExponent >> 15) << 63;
    const int exponent = signExponent & kExtendedMaxExponent;

    if (exponent == kExtendedMaxExponent) {
        const std::uint64_t payload = (mantissa >> kDroppedBits) & kDoubleFraction;
        if ((mantissa & ~kIntegerBit) == 0) return fromBits(sign | (std::uint64_t{0x7FF} << 52));
        return fromBits(sign | (std::uint64_t{0x7FF} << 52) |
                        (payload != 0 ? payload : kDoubleQuietBit));
    }
    if (mantissa == 0) return fromBits(sign);

    // value = mantissa × 2^(e - bias - 63); an exponent field of 0 means e = 1
    // (extended denormals). Unnormals (integer bit clear) are taken at their value.
    const int shift = std::countl_zero(mantissa);
    const std::uint64_t m = mantissa << shift;
    const int unbiased = (exponent == 0 ? 1 : exponent) - kExtendedBias - shift; // of m's top bit

    if (unbiased > kDoubleBias) return fromBits(sign | (std::uint64_t{0x7FF} << 52));
    if (unbiased >= 1 - kDoubleBias) {
        std::uint64_t q = shiftRightRoundingEven(m, kDroppedBits);
        int e = unbiased;
        if (q == (std::uint64_t{1} << 53)) {
            q >>= 1;
            ++e;
        }
        if (e > kDoubleBias) return fromBits(sign | (std::uint64_t{0x7FF} << 52));
        return fromBits(sign | (static_cast<std::uint64_t>(e + kDoubleBias) << 52) |
                        (q & kDoubleFraction));
    }
    // Double subnormal: count in units of 2^-1074; rounding up to 2^52 units gives
    // the smallest normal, whose bits are the same number.
    const int drop = kDroppedBits + (1 - kDoubleBias - unbiased);
    return fromBits(sign | shiftRightRoundingEven(m, drop));
}

Extended80 readExtendedLe(Bytes bytes, std::size_t offset) {
    Extended80 x;
    x.mantissa = readLe<std::uint64_t>(bytes, offset);
    x.signExponent = readLe<std::uint16_t>(bytes, offset + 8);
    return x;
}

void writeExtendedLe(MutableBytes bytes, std::size_t offset, Extended80 value) {
    writeLe<std::uint64_t>(bytes, offset, value.mantissa);
    writeLe<std::uint16_t>(bytes, offset + 8, value.signExponent);
}

} // namespace kalvinor
