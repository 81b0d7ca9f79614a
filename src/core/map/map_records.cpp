/*
 * Decodes and encodes the fixed-layout label and outline records as little-endian fields at fixed
 * offsets. The offset constants and static_asserts tie each field to its record size, so a changed
 * offset or size fails to compile. The label file is 150 label records back to back. Each decoder
 * returns a default record, and each encoder writes nothing, when its buffer is shorter than the
 * layout.
 */
#include "core/map/map_records.h"

namespace kalvinor {
namespace {

namespace label {
constexpr std::size_t kXEticheta = 0;
constexpr std::size_t kYEticheta = 2;
constexpr std::size_t kRezerva1 = 4;
constexpr std::size_t kTextEticheta = 8;
constexpr std::size_t kRezerva2 = 34;
} // namespace label

namespace line {
constexpr std::size_t kX1 = 0;
constexpr std::size_t kY1 = 4;
constexpr std::size_t kX2 = 8;
constexpr std::size_t kY2 = 12;
constexpr std::size_t kValoareLinie = 16;
constexpr std::size_t kReserve = 18;
} // namespace line

static_assert(label::kRezerva1 + 4 == label::kTextEticheta);
static_assert(label::kTextEticheta + ShortString<25>::size_on_disk == label::kRezerva2);
// The label record is 34 + 60 = 94 bytes, and 150 of them make the 14100 bytes checked next.
static_assert(label::kRezerva2 + 60 == TEticheta::kSize);
static_assert(kLabelFileSize == 14100);
// Line record: four floats at 0, 4, 8 and 12, a 16-bit value at 16 and 2 reserve bytes, 20 bytes
// in all.
static_assert(line::kReserve + 2 == TLinieHarta::kSize);

} // namespace

TEticheta decodeTEticheta(Bytes record) {
    TEticheta e;
    // A short record yields a default-constructed label with zero position and empty text.
    if (record.size() < TEticheta::kSize) return e;
    e.XEticheta = readLe<std::int16_t>(record, label::kXEticheta);
    e.YEticheta = readLe<std::int16_t>(record, label::kYEticheta);
    e.Rezerva1 = readLeArray<std::uint8_t, 4>(record, label::kRezerva1);
    e.TextEticheta = readShortString<25>(record, label::kTextEticheta);
    e.Rezerva2 = readLeArray<std::uint8_t, 60>(record, label::kRezerva2);
    return e;
}

void encodeTEticheta(const TEticheta& e, MutableBytes record) {
    if (record.size() < TEticheta::kSize) return;
    writeLe<std::int16_t>(record, label::kXEticheta, e.XEticheta);
    writeLe<std::int16_t>(record, label::kYEticheta, e.YEticheta);
    writeLeArray(record, label::kRezerva1, e.Rezerva1);
    writeShortString(record, label::kTextEticheta, e.TextEticheta);
    writeLeArray(record, label::kRezerva2, e.Rezerva2);
}

std::array<TEticheta, kLabelsCount> decodeLabelFile(Bytes file) {
    std::array<TEticheta, kLabelsCount> labels{};
    // A file shorter than 14100 bytes yields 150 default labels rather than a partial decode.
    if (file.size() < kLabelFileSize) return labels;
    for (std::size_t i = 0; i < kLabelsCount; ++i)
        labels[i] = decodeTEticheta(file.subspan(i * TEticheta::kSize, TEticheta::kSize));
    return labels;
}

void encodeLabelFile(const std::array<TEticheta, kLabelsCount>& labels, MutableBytes file) {
    // A buffer shorter than 14100 bytes is left untouched.
    if (file.size() < kLabelFileSize) return;
    for (std::size_t i = 0; i < kLabelsCount; ++i)
        encodeTEticheta(labels[i], file.subspan(i * TEticheta::kSize, TEticheta::kSize));
}

TLinieHarta decodeTLinieHarta(Bytes record) {
    TLinieHarta l;
    if (record.size() < TLinieHarta::kSize) return l;
    l.X1 = readFloatLe(record, line::kX1);
    l.Y1 = readFloatLe(record, line::kY1);
    l.X2 = readFloatLe(record, line::kX2);
    l.Y2 = readFloatLe(record, line::kY2);
    l.ValoareLinie = readLe<std::int16_t>(record, line::kValoareLinie);
    // The reserve bytes are kept so encodeTLinieHarta writes them back as read.
    l.Rezerva = readLeArray<std::uint8_t, 2>(record, line::kReserve);
    return l;
}

void encodeTLinieHarta(const TLinieHarta& l, MutableBytes record) {
    if (record.size() < TLinieHarta::kSize) return;
    writeFloatLe(record, line::kX1, l.X1);
    writeFloatLe(record, line::kY1, l.Y1);
    writeFloatLe(record, line::kX2, l.X2);
    writeFloatLe(record, line::kY2, l.Y2);
    writeLe<std::int16_t>(record, line::kValoareLinie, l.ValoareLinie);
    writeLeArray(record, line::kReserve, l.Rezerva);
}

} // namespace kalvinor
