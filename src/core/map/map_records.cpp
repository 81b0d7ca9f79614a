#include "core/map/map_records.h"

namespace kalvinor {
namespace {

namespace eticheta {
constexpr std::size_t kXEticheta = 0;
constexpr std::size_t kYEticheta = 2;
constexpr std::size_t kRezerva1 = 4;
constexpr std::size_t kTextEticheta = 8;
constexpr std::size_t kRezerva2 = 34;
} // namespace eticheta

namespace linie {
constexpr std::size_t kX1 = 0;
constexpr std::size_t kY1 = 4;
constexpr std::size_t kX2 = 8;
constexpr std::size_t kY2 = 12;
constexpr std::size_t kValoareLinie = 16;
constexpr std::size_t kRezerva = 18;
} // namespace linie

static_assert(eticheta::kRezerva1 + 4 == eticheta::kTextEticheta);
static_assert(eticheta::kTextEticheta + ShortString<25>::size_on_disk == eticheta::kRezerva2);
static_assert(eticheta::kRezerva2 + 60 == TEticheta::kSize);
static_assert(kLabelFileSize == 14100);
static_assert(linie::kRezerva + 2 == TLinieHarta::kSize);

} // namespace

TEticheta decodeTEticheta(Bytes record) {
    TEticheta e;
    if (record.size() < TEticheta::kSize) return e;
    e.XEticheta = readLe<std::int16_t>(record, eticheta::kXEticheta);
    e.YEticheta = readLe<std::int16_t>(record, eticheta::kYEticheta);
    e.Rezerva1 = readLeArray<std::uint8_t, 4>(record, eticheta::kRezerva1);
    e.TextEticheta = readShortString<25>(record, eticheta::kTextEticheta);
    e.Rezerva2 = readLeArray<std::uint8_t, 60>(record, eticheta::kRezerva2);
    return e;
}

void encodeTEticheta(const TEticheta& e, MutableBytes record) {
    if (record.size() < TEticheta::kSize) return;
    writeLe<std::int16_t>(record, eticheta::kXEticheta, e.XEticheta);
    writeLe<std::int16_t>(record, eticheta::kYEticheta, e.YEticheta);
    writeLeArray(record, eticheta::kRezerva1, e.Rezerva1);
    writeShortString(record, eticheta::kTextEticheta, e.TextEticheta);
    writeLeArray(record, eticheta::kRezerva2, e.Rezerva2);
}

std::array<TEticheta, kNrEtichete> decodeEtichete(Bytes file) {
    std::array<TEticheta, kNrEtichete> etichete{};
    if (file.size() < kLabelFileSize) return etichete;
    for (std::size_t i = 0; i < kNrEtichete; ++i)
        etichete[i] = decodeTEticheta(file.subspan(i * TEticheta::kSize, TEticheta::kSize));
    return etichete;
}

void encodeEtichete(const std::array<TEticheta, kNrEtichete>& etichete, MutableBytes file) {
    if (file.size() < kLabelFileSize) return;
    for (std::size_t i = 0; i < kNrEtichete; ++i)
        encodeTEticheta(etichete[i], file.subspan(i * TEticheta::kSize, TEticheta::kSize));
}

TLinieHarta decodeTLinieHarta(Bytes record) {
    TLinieHarta l;
    if (record.size() < TLinieHarta::kSize) return l;
    l.X1 = readFloatLe(record, linie::kX1);
    l.Y1 = readFloatLe(record, linie::kY1);
    l.X2 = readFloatLe(record, linie::kX2);
    l.Y2 = readFloatLe(record, linie::kY2);
    l.ValoareLinie = readLe<std::int16_t>(record, linie::kValoareLinie);
    l.Rezerva = readLeArray<std::uint8_t, 2>(record, linie::kRezerva);
    return l;
}

void encodeTLinieHarta(const TLinieHarta& l, MutableBytes record) {
    if (record.size() < TLinieHarta::kSize) return;
    writeFloatLe(record, linie::kX1, l.X1);
    writeFloatLe(record, linie::kY1, l.Y1);
    writeFloatLe(record, linie::kX2, l.X2);
    writeFloatLe(record, linie::kY2, l.Y2);
    writeLe<std::int16_t>(record, linie::kValoareLinie, l.ValoareLinie);
    writeLeArray(record, linie::kRezerva, l.Rezerva);
}

} // namespace kalvinor
