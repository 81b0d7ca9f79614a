/*
 * Converts the station files' records to and from TGara, CODGARI.DAT's number table and NUMG name
 * records, with little-endian fields at fixed offsets. static_asserts tie these offsets to
 * TGara::kSize and to the file sizes, so the layout cannot drift silently. A span shorter than
 * needed gives a default value on decode and is left untouched on encode.
 */
#include "core/data/station_record.h"

namespace kalvinor {
namespace {

constexpr std::size_t kCodSirues = 0;
constexpr std::size_t kNrGara = 4;
constexpr std::size_t kNumeDia = 8; // 30 UTF-16LE code units
// After the 60 bytes of UTF-16 name (8 + 60 = 68), the asserts show the short string takes the
// remaining 31 bytes up to 99.
constexpr std::size_t kNumeSimplu = 68;

static_assert(kNrGara + 4 == kNumeDia);
static_assert(kNumeDia + 30 * 2 == kNumeSimplu);
static_assert(kNumeSimplu + ShortString<30>::size_on_disk == TGara::kSize);
static_assert(kStationFileSize == 247500);
static_assert(kCodGariFileSize == kMaxStations * 2);
static_assert(StationNameRecord::size_on_disk == kNumgRecordSize);

} // namespace

TGara decodeTGara(Bytes record) {
    TGara g;
    if (record.size() < TGara::kSize) return g;
    g.CodSirues = readLe<std::int32_t>(record, kCodSirues);
    g.NrGara = readLe<std::int32_t>(record, kNrGara);
    for (std::size_t i = 0; i < g.NumeDia.size(); ++i)
        g.NumeDia[i] = static_cast<char16_t>(readLe<std::uint16_t>(record, kNumeDia + i * 2));
    g.NumeSimplu = readShortString<30>(record, kNumeSimplu);
    return g;
}

void encodeTGara(const TGara& g, MutableBytes record) {
    if (record.size() < TGara::kSize) return;
    writeLe<std::int32_t>(record, kCodSirues, g.CodSirues);
    writeLe<std::int32_t>(record, kNrGara, g.NrGara);
    for (std::size_t i = 0; i < g.NumeDia.size(); ++i)
        writeLe<std::uint16_t>(record, kNumeDia + i * 2, static_cast<std::uint16_t>(g.NumeDia[i]));
    writeShortString(record, kNumeSimplu, g.NumeSimplu);
}

std::vector<TGara> decodeStationFile(Bytes file) {
    std::vector<TGara> stations(kMaxStations);
    // A short file still yields 2500 default entries, not an empty vector.
    if (file.size() < kStationFileSize) return stations;
    for (std::size_t i = 0; i < kMaxStations; ++i)
        stations[i] = decodeTGara(file.subspan(i * TGara::kSize, TGara::kSize));
    return stations;
}

void encodeStationFile(const std::vector<TGara>& stations, MutableBytes file) {
    if (file.size() < kStationFileSize) return;
    const TGara empty;
    for (std::size_t i = 0; i < kMaxStations; ++i)
        encodeTGara(i < stations.size() ? stations[i] : empty,
                    file.subspan(i * TGara::kSize, TGara::kSize));
}

std::array<std::int16_t, kMaxStations> decodeCodGari(Bytes file) {
    if (file.size() < kCodGariFileSize) return {};
    return readLeArray<std::int16_t, kMaxStations>(file, 0);
}

void encodeCodGari(const std::array<std::int16_t, kMaxStations>& numbers, MutableBytes file) {
    if (file.size() < kCodGariFileSize) return;
    writeLeArray(file, 0, numbers);
}

StationNameRecord decodeStationName(Bytes record) {
    if (record.size() < kNumgRecordSize) return {};
    // The name fills the whole 26-byte record, starting at byte 0.
    return readShortString<25>(record, 0);
}

void encodeStationName(const StationNameRecord& name, MutableBytes record) {
    if (record.size() < kNumgRecordSize) return;
    writeShortString(record, 0, name);
}

} // namespace kalvinor
