#include "core/data/train_record.h"

namespace kalvinor {
namespace {

// Fields both train layouts share, up to and including Zile.
namespace common {
constexpr std::size_t kStare = 0;
constexpr std::size_t kNume = 1;
constexpr std::size_t kRezerva1 = 15;
constexpr std::size_t kRezerva2 = 16;
constexpr std::size_t kPerioade = 17; // 3 × (DeLa, PanaLa), 8 bytes each
constexpr std::size_t kZile = 65;
} // namespace common

namespace tren {
constexpr std::size_t kGari = 67;
constexpr std::size_t kSosiri = 277;
constexpr std::size_t kPlecari = 487;
constexpr std::size_t kSegmenteTraseu = 697;
constexpr std::size_t kRelatie = 907;
constexpr std::size_t kMesajeTren = 927;
} // namespace tren

namespace trenS {
constexpr std::size_t kCoduriGari = 67;
constexpr std::size_t kSosiri = 487;
constexpr std::size_t kPlecari = 697;
constexpr std::size_t kSegmenteTraseu = 907;
constexpr std::size_t kCoduriRelatie = 1117;
constexpr std::size_t kMesajeTren = 1157;
} // namespace trenS

static_assert(common::kNume + 14 == common::kRezerva1);
static_assert(common::kPerioade + kPerioade * 16 == common::kZile);
static_assert(common::kZile + 2 == tren::kGari);
static_assert(tren::kGari + kStatiiPeTren * 2 == tren::kSosiri);
static_assert(tren::kSosiri + kStatiiPeTren * 2 == tren::kPlecari);
static_assert(tren::kPlecari + kStatiiPeTren * 2 == tren::kSegmenteTraseu);
static_assert(tren::kSegmenteTraseu + kStatiiPeTren * 2 == tren::kRelatie);
static_assert(tren::kRelatie + kStatiiRelatie * 2 == tren::kMesajeTren);
static_assert(tren::kMesajeTren + kMesajePeTren * 2 == TTren::kSize);
static_assert(trenS::kCoduriGari + kStatiiPeTren * 4 == trenS::kSosiri);
static_assert(trenS::kSosiri + kStatiiPeTren * 2 == trenS::kPlecari);
static_assert(trenS::kPlecari + kStatiiPeTren * 2 == trenS::kSegmenteTraseu);
static_assert(trenS::kSegmenteTraseu + kStatiiPeTren * 2 == trenS::kCoduriRelatie);
static_assert(trenS::kCoduriRelatie + kStatiiRelatie * 4 == trenS::kMesajeTren);
static_assert(trenS::kMesajeTren + kMesajePeTren * 2 == TTrenS::kSize);
static_assert(kMesajeFileSize == 160800);

// Decodes the shared head of both layouts into any train type T.
template <typename T> void decodeHead(Bytes r, T& t) {
    t.Stare = readLe<std::uint8_t>(r, common::kStare);
    t.Nume = readShortString<13>(r, common::kNume);
    t.Rezerva1 = readLe<std::uint8_t>(r, common::kRezerva1);
    t.Rezerva2 = readLe<std::uint8_t>(r, common::kRezerva2);
    for (std::size_t k = 0; k < kPerioade; ++k) {
        t.Perioade[k].DeLa = readDoubleLe(r, common::kPerioade + k * 16);
        t.Perioade[k].PanaLa = readDoubleLe(r, common::kPerioade + k * 16 + 8);
    }
    t.Zile = readLe<std::uint16_t>(r, common::kZile);
}

template <typename T> void encodeHead(const T& t, MutableBytes r) {
    writeLe<std::uint8_t>(r, common::kStare, t.Stare);
    writeShortString(r, common::kNume, t.Nume);
    writeLe<std::uint8_t>(r, common::kRezerva1, t.Rezerva1);
    writeLe<std::uint8_t>(r, common::kRezerva2, t.Rezerva2);
    for (std::size_t k = 0; k < kPerioade; ++k) {
        writeDoubleLe(r, common::kPerioade + k * 16, t.Perioade[k].DeLa);
        writeDoubleLe(r, common::kPerioade + k * 16 + 8, t.Perioade[k].PanaLa);
    }
    writeLe<std::uint16_t>(r, common::kZile, t.Zile);
}

} // namespace

TTren decodeTTren(Bytes record) {
    TTren t;
    if (record.size() < TTren::kSize) return t;
    decodeHead(record, t);
    t.Gari = readLeArray<std::uint16_t, kStatiiPeTren>(record, tren::kGari);
    t.Sosiri = readLeArray<std::uint16_t, kStatiiPeTren>(record, tren::kSosiri);
    t.Plecari = readLeArray<std::uint16_t, kStatiiPeTren>(record, tren::kPlecari);
    t.SegmenteTraseu = readLeArray<std::uint16_t, kStatiiPeTren>(record, tren::kSegmenteTraseu);
    t.Relatie = readLeArray<std::uint16_t, kStatiiRelatie>(record, tren::kRelatie);
    t.MesajeTren = readLeArray<std::uint16_t, kMesajePeTren>(record, tren::kMesajeTren);
    return t;
}

void encodeTTren(const TTren& t, MutableBytes record) {
    if (record.size() < TTren::kSize) return;
    encodeHead(t, record);
    writeLeArray(record, tren::kGari, t.Gari);
    writeLeArray(record, tren::kSosiri, t.Sosiri);
    writeLeArray(record, tren::kPlecari, t.Plecari);
    writeLeArray(record, tren::kSegmenteTraseu, t.SegmenteTraseu);
    writeLeArray(record, tren::kRelatie, t.Relatie);
    writeLeArray(record, tren::kMesajeTren, t.MesajeTren);
}

TTrenS decodeTTrenS(Bytes record) {
    TTrenS t;
    if (record.size() < TTrenS::kSize) return t;
    decodeHead(record, t);
    t.CoduriGari = readLeArray<std::int32_t, kStatiiPeTren>(record, trenS::kCoduriGari);
    t.Sosiri = readLeArray<std::uint16_t, kStatiiPeTren>(record, trenS::kSosiri);
    t.Plecari = readLeArray<std::uint16_t, kStatiiPeTren>(record, trenS::kPlecari);
    t.SegmenteTraseu = readLeArray<std::uint16_t, kStatiiPeTren>(record, trenS::kSegmenteTraseu);
    t.CoduriRelatie = readLeArray<std::int32_t, kStatiiRelatie>(record, trenS::kCoduriRelatie);
    t.MesajeTren = readLeArray<std::uint16_t, kMesajePeTren>(record, trenS::kMesajeTren);
    return t;
}

void encodeTTrenS(const TTrenS& t, MutableBytes record) {
    if (record.size() < TTrenS::kSize) return;
    encodeHead(t, record);
    writeLeArray(record, trenS::kCoduriGari, t.CoduriGari);
    writeLeArray(record, trenS::kSosiri, t.Sosiri);
    writeLeArray(record, trenS::kPlecari, t.Plecari);
    writeLeArray(record, trenS::kSegmenteTraseu, t.SegmenteTraseu);
    writeLeArray(record, trenS::kCoduriRelatie, t.CoduriRelatie);
    writeLeArray(record, trenS::kMesajeTren, t.MesajeTren);
}

std::array<TMesaj, kNrMesaje> decodeMesaje(Bytes file) {
    std::array<TMesaj, kNrMesaje> mesaje{};
    if (file.size() < kMesajeFileSize) return mesaje;
    for (std::size_t i = 0; i < kNrMesaje; ++i)
        mesaje[i] = readShortString<200>(file, i * TMesaj::size_on_disk);
    return mesaje;
}

void encodeMesaje(const std::array<TMesaj, kNrMesaje>& mesaje, MutableBytes file) {
    if (file.size() < kMesajeFileSize) return;
    for (std::size_t i = 0; i < kNrMesaje; ++i)
        writeShortString(file, i * TMesaj::size_on_disk, mesaje[i]);
}

} // namespace kalvinor
