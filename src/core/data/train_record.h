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

inline constexpr std::size_t kStopsPerTrain = 105;   // stops and path segments per train
inline constexpr std::size_t kRelationStations = 10; // origin, up to 8 vias, destination
inline constexpr std::size_t kMessagesPerTrain = 8;
inline constexpr std::size_t kPeriods = 3;

struct RunningPeriod {
    TDate DeLa = 0;   // first day of running; 0 with PanaLa 0 = period not used
    TDate PanaLa = 0; // last day of running, inclusive
    bool operator==(const RunningPeriod&) const = default;
};

// Bits of TTren::Zile: a weekday bit or 0x80 marks days on which the train does not run.
enum BitDays : std::uint16_t {
    kNotSunday = 1,
    kNotMonday = 2,
    kNotTuesday = 4,
    kNotWednesday = 8,
    kNotThursday = 16,
    kNotFriday = 32,
    kNotSaturday = 64,
    kNotHolidays = 128,
    kOnlyHolidays = 256,
};

struct TTren {
    static constexpr std::size_t kSize = 943;
    std::uint8_t Stare = 0; // 1 = in service, 0 = temporarily suspended
    ShortString<13> Nume;   // category prefix + number; empty = unused slot
    std::uint8_t Rezerva1 = 0;
    std::uint8_t Rezerva2 = 0;
    std::array<RunningPeriod, kPeriods> Perioade{};
    std::uint16_t Zile = 0;
    std::array<std::uint16_t, kStopsPerTrain> Gari{};    // station numbers; ends at the first 0
    std::array<std::uint16_t, kStopsPerTrain> Sosiri{};  // minutes after midnight
    std::array<std::uint16_t, kStopsPerTrain> Plecari{}; // minutes after midnight
    std::array<std::uint16_t, kStopsPerTrain> SegmenteTraseu{}; // segment numbers; ends at 0
    std::array<std::uint16_t, kRelationStations> Relatie{};
    std::array<std::uint16_t, kMessagesPerTrain> MesajeTren{}; // 1-based into Mesaje; 0 = none
    bool operator==(const TTren&) const = default;
};

// The same train with station codes (CodSirues) in place of station numbers.
struct TTrenS {
    static constexpr std::size_t kSize = 1173;
    std::uint8_t Stare = 0;
    ShortString<13> Nume;
    std::uint8_t Rezerva1 = 0;
    std::uint8_t Rezerva2 = 0;
    std::array<RunningPeriod, kPeriods> Perioade{};
    std::uint16_t Zile = 0;
    std::array<std::int32_t, kStopsPerTrain> CoduriGari{};
    std::array<std::uint16_t, kStopsPerTrain> Sosiri{};
    std::array<std::uint16_t, kStopsPerTrain> Plecari{};
    std::array<std::uint16_t, kStopsPerTrain> SegmenteTraseu{};
    std::array<std::int32_t, kRelationStations> CoduriRelatie{};
    std::array<std::uint16_t, kMessagesPerTrain> MesajeTren{};
    bool operator==(const TTrenS&) const = default;
};

using TMesaj = ShortString<200>;
inline constexpr std::size_t kMessagesCount = 800;
inline constexpr std::size_t kMesajeFileSize = kMessagesCount * TMesaj::size_on_disk; // 160800

// A transfer between two stations by other means (metro, taxi, on foot): the
// train's name begins with "T".
inline bool isTransfer(std::string_view name) {
    return !name.empty() && name[0] == 'T';
}

TTren decodeTTren(Bytes record);
void encodeTTren(const TTren& train, MutableBytes record);
TTrenS decodeTTrenS(Bytes record);
void encodeTTrenS(const TTrenS& train, MutableBytes record);
// The whole message file: 800 messages, index 0 = message number 1.
std::array<TMesaj, kMessagesCount> decodeMessageFile(Bytes file);
void encodeMessageFile(const std::array<TMesaj, kMessagesCount>& messages, MutableBytes file);

} // namespace kalvinor
