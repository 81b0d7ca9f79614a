#pragma once
// A complete small data directory built in code with the record encoders, for the
// loader, start-up and command-line tests of every folder. Change the tables of a
// DataFixture, then write() it into a fresh temporary directory.
//
// The network of small():
//
//   Arad(1) --12km s1-- Deva(2) --8km s1-- Simeria H(3) --30km s2-- Sibiu(4) --140km s3-- Brasov(5)
//
// Segment 1 (Arad → Simeria H, three stations), 2 (Simeria H → Sibiu), 3 (Sibiu → Brasov).
// Stations carry codes 10000 + number. The timetable is valid 2025-12-14 .. 2026-12-12,
// the next one (TREN1N.DAT) 2026-12-13 .. 2027-12-11.

#include "core/app/startup.h"
#include "core/data/segment_record.h"
#include "core/data/station_record.h"
#include "core/data/train_record.h"
#include "core/map/map_records.h"
#include "core/routing/fare_record.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kalvinor::test {

struct DataFixture {
    std::vector<TGara> stations; // NUMGSIRUESN.DAT entries in file order (padded to 2500)
    std::vector<TSegment> segments;
    std::array<TEticheta, kLabelsCount> labels{};
    CellIndex cells;
    std::vector<TLinieHarta> sea, outline;
    std::vector<TTronson> stretches;
    ViaTable vias;
    std::vector<TTren> trains;                    // TREN1.DAT, header first
    std::optional<std::vector<TTren>> nextTrains; // TREN1N.DAT; nothing = no file
    std::array<TMesaj, kMessagesCount> messages{};
    std::optional<std::array<TMesaj, kMessagesCount>> nextMessages; // MESAJE1N.DAT
    TPreturi fares;

    static DataFixture small();

    // Writes every file into dir (created if needed).
    void write(const std::filesystem::path& dir) const;
};

// Builders for single records.
TGara station(std::int32_t code, std::int32_t nr, std::u16string_view diacriticName,
              std::string_view plainName);
TTren headerRecord(double from, double to); // a header record with the validity
TTren train(std::string_view name, std::vector<std::uint16_t> stations,
            std::vector<std::uint16_t> segments);
TMesaj message(std::string_view text);

// The bytes of each file, as written by write().
std::vector<std::uint8_t> bytesOfTrains(const std::vector<TTren>& trains);

// A fresh empty directory under the system's temp folder, unique to this process
// and name, removed again when the object goes.
class TempDir {
  public:
    explicit TempDir(const std::string& name);
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// Rewrites dataPath/file with only its first `size` bytes, or removes it.
void truncateFile(const std::filesystem::path& dataPath, const std::string& file, std::size_t size);
void removeFile(const std::filesystem::path& dataPath, const std::string& file);

// Every file start-up reads, with its stage, in start-up order.
struct StartupFile {
    const char* name;
    StartupStep step;
};
extern const std::array<StartupFile, 12> kStartupFiles;

} // namespace kalvinor::test
