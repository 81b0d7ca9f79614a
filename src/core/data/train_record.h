#pragma once
// Train and message records of TREN1.DAT / TREN1N.DAT, TREN1S.DAT and MESAJE1.DAT.
// Arrays inside a record are 0-based: Gari[0] is the first stop of the train.
// Every decoder needs at least the record (or file) size and returns an empty
// value when given less; every encoder writes nothing into a span too small.
// Callers check file sizes first and report a short file.

#include "core/data/byte_io.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace kalvinor {

// Days since 30 December 1899; the whole part is the day, the fraction the time of day.
using TDate = double;

inline constexpr std::size_t kStatiiPeTren = 105;   // stops and path segments per train
inline constexpr std::size_t kStatiiRelatie = 10;   // origin, up to 8 vias, destination
inline constexpr std::size_t kMesajePeTren = 8;
inline constexpr std::size_t kPerioade = 3;

struct TPerioada {
    TDate DeLa = 0;   // first day of running; 0 with PanaLa 0 = period not used
    TDate PanaLa = 0; // last day of running, inclusive
    bool operator==(const TPerioada&) const = default;
};

// Bits of TTren::Zile: a weekday bit or 0x80 marks days on which the train does not run.
enum ZileBit : std::uint16_t {
    kNuDuminica = 1, kNuLuni = 2, kNuMarti = 4, kNuMiercuri = 8, kNuJoi = 16,
    kNuVineri = 32, kNuSambata = 64, kNuSarbatori = 128, kNumaiSarbatori = 256,
};

struct TTren {
    static constexpr std::size_t kSize = 943;
    std::uint8_t Stare = 0;         // 1 = in service, 0 = temporarily suspended
    ShortString<13> Nume;           // category prefix + number; empty = unused slot
    std::uint8_t Rezerva1 = 0;
    std::uint8_t Rezerva2 = 0;
    std::array<TPerioada, kPerioade> Perioade{};
    std::uint16_t Zile = 0;
    std::array<std::uint16_t, kStatiiPeTren> Gari{};    // station numbers; ends at the first 0
    std::array<std::uint16_t, kStatiiPeTren> Sosiri{};  // minutes after midnight
    std::array<std::uint16_t, kStatiiPeTren> Plecari{}; // minutes after midnight
    std::array<std::uint16_t, kStatiiPeTren> SegmenteTraseu{}; // segment numbers; ends at 0
    std::array<std::uint16_t, kStatiiRelatie> Relatie{};
    std::array<std::uint16_t, kMesajePeTren> MesajeTren{}; // 1-based into Mesaje; 0 = none
    bool operator==(const TTren&) const = default;
};

// The same train with station codes (CodSirues) in place of station numbers.
struct TTrenS {
    static constexpr std::size_t kSize = 1173;
    std::uint8_t Stare = 0;
    ShortString<13> Nume;
    std::uint8_t Rezerva1 = 0;
    std::uint8_t Rezerva2 = 0;
    std::array<TPerioada, kPerioade> Perioade{};
    std::uint16_t Zile = 0;
    std::array<std::int32_t, kStatiiPeTren> CoduriGari{};
    std::array<std::uint16_t, kStatiiPeTren> Sosiri{};
    std::array<std::uint16_t, kStatiiPeTren> Plecari{};
    std::array<std::uint16_t, kStatiiPeTren> SegmenteTraseu{};
    std::array<std::int32_t, kStatiiRelatie> CoduriRelatie{};
    std::array<std::uint16_t, kMesajePeTren> MesajeTren{};
    bool operator==(const TTrenS&) const = default;
};

using TMesaj = ShortString<200>;
inline constexpr std::size_t kNrMesaje = 800;
inline constexpr std::size_t kMesajeFileSize = kNrMesaje * TMesaj::size_on_disk; // 160800

// A transfer between two stations by other means (metro, taxi, on foot): the
// train's name begins with "T".
inline bool esteTransbordare(std::string_view nume) {
    return !nume.empty() && nume[0] == 'T';
}

TTren decodeTTren(Bytes record);
void encodeTTren(const TTren& tren, MutableBytes record);
TTrenS decodeTTrenS(Bytes record);
void encodeTTrenS(const TTrenS& tren, MutableBytes record);
// The whole message file: 800 messages, index 0 = message number 1.
std::array<TMesaj, kNrMesaje> decodeMesaje(Bytes file);
void encodeMesaje(const std::array<TMesaj, kNrMesaje>& mesaje, MutableBytes file);

} // namespace kalvinor
