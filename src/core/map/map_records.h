#pragma once
// Map label file COOTEXD1DIA.DAT and outline files MAREAR.DAT / CONTURCFR.DAT.
// Every decoder needs at least the record (or file) size and returns an empty
// value when given less; every encoder writes nothing into a span too small.

#include "core/data/byte_io.h"

#include <array>
#include <cstdint>

namespace kalvinor {

inline constexpr std::size_t kLabelsCount = 150;

struct TEticheta {
    static constexpr std::size_t kSize = 94;
    std::int16_t XEticheta = 0; // left of the text, design coordinates
    std::int16_t YEticheta = 0; // top of the text, design coordinates
    std::array<std::uint8_t, 4> Rezerva1{};
    ShortString<25> TextEticheta; // station name; empty = label not used
    std::array<std::uint8_t, 60> Rezerva2{};
    bool operator==(const TEticheta&) const = default;
};
inline constexpr std::size_t kLabelFileSize = kLabelsCount * TEticheta::kSize; // 14100

struct TLinieHarta {
    static constexpr std::size_t kSize = 20;
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0; // outline units (6.9 per design pixel)
    std::int16_t ValoareLinie = 0;
    std::array<std::uint8_t, 2> Rezerva{};
    bool operator==(const TLinieHarta&) const = default;
};

TEticheta decodeTEticheta(Bytes record);
void encodeTEticheta(const TEticheta& e, MutableBytes record);
// The whole label file: 150 labels, index 0 = label 1.
std::array<TEticheta, kLabelsCount> decodeLabelFile(Bytes file);
void encodeLabelFile(const std::array<TEticheta, kLabelsCount>& labels, MutableBytes file);
TLinieHarta decodeTLinieHarta(Bytes record);
void encodeTLinieHarta(const TLinieHarta& l, MutableBytes record);

} // namespace kalvinor
