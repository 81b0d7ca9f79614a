#pragma once
// Station entries of NUMGSIRUESN.DAT and the small station working files.
// Every decoder needs at least the record (or file) size and returns an empty
// value when given less; every encoder writes nothing into a span too small.
// Callers check file sizes first and report a short file.

#include "core/data/byte_io.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kalvinor {

inline constexpr std::size_t kMaxStations = 2500;

struct TGara {
    static constexpr std::size_t kSize = 99;
    std::int32_t CodSirues = 0;         // stable external station code
    std::int32_t NrGara = 0;            // station number 1..2500
    std::array<char16_t, 30> NumeDia{}; // with diacritics, space padded; ends before "  "
    ShortString<30> NumeSimplu;         // without diacritics; empty = unused entry
    bool operator==(const TGara&) const = default;
};

inline constexpr std::size_t kStationFileSize = kMaxStations * TGara::kSize; // 247500

TGara decodeTGara(Bytes record);
void encodeTGara(const TGara& station, MutableBytes record);
// NUMGSIRUESN.DAT: 2500 entries in file order (index 0 = first entry). The
// decoder always returns 2500 entries; the encoder writes entries past the
// vector's end as empty ones and ignores those beyond 2500.
std::vector<TGara> decodeStationFile(Bytes file);
void encodeStationFile(const std::vector<TGara>& stations, MutableBytes file);

// CODGARI.DAT: 2500 station numbers (alphabetical order of names, then zeros).
inline constexpr std::size_t kCodGariFileSize = 5000;
std::array<std::int16_t, kMaxStations> decodeCodGari(Bytes file);
void encodeCodGari(const std::array<std::int16_t, kMaxStations>& numbers, MutableBytes file);

// NUMG: record n (26 bytes) = name of station n; record 0 empty.
using StationNameRecord = ShortString<25>;
inline constexpr std::size_t kNumgRecordSize = 26;
StationNameRecord decodeStationName(Bytes record);
void encodeStationName(const StationNameRecord& name, MutableBytes record);

} // namespace kalvinor
