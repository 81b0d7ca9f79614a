/*
 * Fixes the byte layout of the two train record formats and of the message file, and converts
 * between bytes and the record types. Both train layouts share a head (state, name, two reserved
 * bytes, three periods of two doubles, and days), which one template pair decodes and encodes.
 * After the head, TTren stores station and relation numbers as 16-bit values, while TTrenS stores
 * station and relation codes as 32-bit values, which shifts every later offset. The static_asserts
 * chain each offset to the previous field's width, and buffers shorter than a record are left
 * untouched.
 */
#include "core/data/train_record.h"

namespace kalvinor {
namespace {

// Fields both train layouts share, up to and including Zile.
namespace common {
// Byte offsets from the start of a record; every value is little-endian.
constexpr std::size_t kState = 0;
// A length byte plus 13 characters, ending where Rezerva1 begins.
constexpr std::size_t kName = 1;
constexpr std::size_t kRezerva1 = 15;
constexpr std::size_t kRezerva2 = 16;
constexpr std::size_t kPeriods = 17; // 3 × (DeLa, PanaLa), 8 bytes each
// Zile is two bytes, so the layout-specific part starts at 67.
constexpr std::size_t kDays = 65;
} // namespace common

namespace train {
// Each per-stop array holds kStopsPerTrain 16-bit values, 210 bytes, so the stop arrays start 210
// bytes apart.
constexpr std::size_t kStations = 67;
constexpr std::size_t kArrivals = 277;
constexpr std::size_t kDepartures = 487;
constexpr std::size_t kSegmenteTraseu = 697;
// The relation numbers take 20 bytes, after which the per-train message numbers start.
constexpr std::size_t kRelation = 907;
constexpr std::size_t kMessagesOfTrain = 927;
} // namespace train

namespace trainS {
// The 32-bit codes take 420 bytes, so arrivals through SegmenteTraseu sit 210 bytes later than in
// TTren. The wider relation codes add 20 more bytes before the messages.
constexpr std::size_t kCoduriGari = 67;
constexpr std::size_t kArrivals = 487;
constexpr std::size_t kDepartures = 697;
constexpr std::size_t kSegmenteTraseu = 907;
constexpr std::size_t kCoduriRelatie = 1117;
constexpr std::size_t kMessagesOfTrain = 1157;
} // namespace trainS

// Each assert stops compilation if an offset no longer equals the previous offset plus the
// previous field's width.
static_assert(common::kName + 14 == common::kRezerva1);
static_assert(common::kPeriods + kPeriods * 16 == common::kDays);
static_assert(common::kDays + 2 == train::kStations);
static_assert(train::kStations + kStopsPerTrain * 2 == train::kArrivals);
static_assert(train::kArrivals + kStopsPerTrain * 2 == train::kDepartures);
static_assert(train::kDepartures + kStopsPerTrain * 2 == train::kSegmenteTraseu);
static_assert(train::kSegmenteTraseu + kStopsPerTrain * 2 == train::kRelation);
static_assert(train::kRelation + kRelationStations * 2 == train::kMessagesOfTrain);
// The last field must end exactly at the record size, so kSize and the layout cannot drift apart.
static_assert(train::kMessagesOfTrain + kMessagesPerTrain * 2 == TTren::kSize);
static_assert(trainS::kCoduriGari + kStopsPerTrain * 4 == trainS::kArrivals);
static_assert(trainS::kArrivals + kStopsPerTrain * 2 == trainS::kDepartures);
static_assert(trainS::kDepartures + kStopsPerTrain * 2 == trainS::kSegmenteTraseu);
static_assert(trainS::kSegmenteTraseu + kStopsPerTrain * 2 == trainS::kCoduriRelatie);
static_assert(trainS::kCoduriRelatie + kRelationStations * 4 == trainS::kMessagesOfTrain);
static_assert(trainS::kMessagesOfTrain + kMessagesPerTrain * 2 == TTrenS::kSize);
// Pins the file size that both the message decoder and the encoder require.
static_assert(kMesajeFileSize == 160800);

// Decodes the shared head of both layouts into any train type T.
template <typename T> void decodeHead(Bytes r, T& t) {
    t.Stare = readLe<std::uint8_t>(r, common::kState);
    t.Nume = readShortString<13>(r, common::kName);
    t.Rezerva1 = readLe<std::uint8_t>(r, common::kRezerva1);
    t.Rezerva2 = readLe<std::uint8_t>(r, common::kRezerva2);
    for (std::size_t k = 0; k < kPeriods; ++k) {
        t.Perioade[k].DeLa = readDoubleLe(r, common::kPeriods + k * 16);
        t.Perioade[k].PanaLa = readDoubleLe(r, common::kPeriods + k * 16 + 8);
    }
    t.Zile = readLe<std::uint16_t>(r, common::kDays);
}

// Writes each head field at the same offset decodeHead reads it from.
template <typename T> void encodeHead(const T& t, MutableBytes r) {
    writeLe<std::uint8_t>(r, common::kState, t.Stare);
    writeShortString(r, common::kName, t.Nume);
    writeLe<std::uint8_t>(r, common::kRezerva1, t.Rezerva1);
    writeLe<std::uint8_t>(r, common::kRezerva2, t.Rezerva2);
    for (std::size_t k = 0; k < kPeriods; ++k) {
        writeDoubleLe(r, common::kPeriods + k * 16, t.Perioade[k].DeLa);
        writeDoubleLe(r, common::kPeriods + k * 16 + 8, t.Perioade[k].PanaLa);
    }
    writeLe<std::uint16_t>(r, common::kDays, t.Zile);
}

} // namespace

TTren decodeTTren(Bytes record) {
    TTren t;
    // A short record yields a default TTren rather than an error, so the caller sees only empty
    // fields.
    if (record.size() < TTren::kSize) return t;
    decodeHead(record, t);
    t.Gari = readLeArray<std::uint16_t, kStopsPerTrain>(record, train::kStations);
    t.Sosiri = readLeArray<std::uint16_t, kStopsPerTrain>(record, train::kArrivals);
    t.Plecari = readLeArray<std::uint16_t, kStopsPerTrain>(record, train::kDepartures);
    t.SegmenteTraseu = readLeArray<std::uint16_t, kStopsPerTrain>(record, train::kSegmenteTraseu);
    t.Relatie = readLeArray<std::uint16_t, kRelationStations>(record, train::kRelation);
    t.MesajeTren = readLeArray<std::uint16_t, kMessagesPerTrain>(record, train::kMessagesOfTrain);
    return t;
}

void encodeTTren(const TTren& t, MutableBytes record) {
    // A buffer shorter than a record is left untouched.
    if (record.size() < TTren::kSize) return;
    encodeHead(t, record);
    writeLeArray(record, train::kStations, t.Gari);
    writeLeArray(record, train::kArrivals, t.Sosiri);
    writeLeArray(record, train::kDepartures, t.Plecari);
    writeLeArray(record, train::kSegmenteTraseu, t.SegmenteTraseu);
    writeLeArray(record, train::kRelation, t.Relatie);
    writeLeArray(record, train::kMessagesOfTrain, t.MesajeTren);
}

TTrenS decodeTTrenS(Bytes record) {
    TTrenS t;
    if (record.size() < TTrenS::kSize) return t;
    decodeHead(record, t);
    // Codes are signed 32-bit values, unlike the unsigned 16-bit station numbers of TTren.
    t.CoduriGari = readLeArray<std::int32_t, kStopsPerTrain>(record, trainS::kCoduriGari);
    t.Sosiri = readLeArray<std::uint16_t, kStopsPerTrain>(record, trainS::kArrivals);
    t.Plecari = readLeArray<std::uint16_t, kStopsPerTrain>(record, trainS::kDepartures);
    t.SegmenteTraseu = readLeArray<std::uint16_t, kStopsPerTrain>(record, trainS::kSegmenteTraseu);
    t.CoduriRelatie = readLeArray<std::int32_t, kRelationStations>(record, trainS::kCoduriRelatie);
    t.MesajeTren = readLeArray<std::uint16_t, kMessagesPerTrain>(record, trainS::kMessagesOfTrain);
    return t;
}

void encodeTTrenS(const TTrenS& t, MutableBytes record) {
    if (record.size() < TTrenS::kSize) return;
    encodeHead(t, record);
    writeLeArray(record, trainS::kCoduriGari, t.CoduriGari);
    writeLeArray(record, trainS::kArrivals, t.Sosiri);
    writeLeArray(record, trainS::kDepartures, t.Plecari);
    writeLeArray(record, trainS::kSegmenteTraseu, t.SegmenteTraseu);
    writeLeArray(record, trainS::kCoduriRelatie, t.CoduriRelatie);
    writeLeArray(record, trainS::kMessagesOfTrain, t.MesajeTren);
}

std::array<TMesaj, kMessagesCount> decodeMessageFile(Bytes file) {
    std::array<TMesaj, kMessagesCount> messages{};
    // A short file gives all-default messages, with no error.
    if (file.size() < kMesajeFileSize) return messages;
    for (std::size_t i = 0; i < kMessagesCount; ++i)
        messages[i] = readShortString<200>(file, i * TMesaj::size_on_disk);
    return messages;
}

void encodeMessageFile(const std::array<TMesaj, kMessagesCount>& messages, MutableBytes file) {
    // Nothing is written into a buffer shorter than the file.
    if (file.size() < kMesajeFileSize) return;
    for (std::size_t i = 0; i < kMessagesCount; ++i)
        writeShortString(file, i * TMesaj::size_on_disk, messages[i]);
}

} // namespace kalvinor
