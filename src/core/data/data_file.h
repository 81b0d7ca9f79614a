#pragma once
// Reading a data file, with the size checks every loader needs. A failure is a
// value naming the file and the system's description of what went wrong. Only
// regular files are read (a FIFO or a device is refused without waiting on it),
// and never more than the format can hold: the bytes beyond are counted, not read.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kalvinor {

struct FileFailure {
    std::string file;    // the file's name inside the data directory
    std::string message; // "No such file or directory", "file too short: 10 bytes, expected 99", …
};

// The content of a file, or the reason it could not be read.
struct FileContent {
    std::string name; // the file's name inside the data directory
    std::vector<std::uint8_t> bytes;
    std::optional<FileFailure> failure;
    std::uint64_t extraBytes = 0; // bytes of the file beyond the limit, not read
};

// The first `maxSize` bytes of the regular file at `path` (all of a shorter one);
// `name` is what a failure calls it.
FileContent readRegularFile(const std::filesystem::path& path, const std::string& name,
                            std::size_t maxSize);

// No data file of any format comes near this; a larger one is not read beyond it.
inline constexpr std::size_t kMaxDataFileSize = std::size_t{64} << 20;

// dataPath / name, up to maxSize bytes.
FileContent readDataFile(const std::filesystem::path& dataPath, const std::string& name,
                         std::size_t maxSize = kMaxDataFileSize);

// A file of one record of exactly `size` bytes (longer files: the first record,
// the rest counted in extraBytes).
FileContent readSingleRecordFile(const std::filesystem::path& dataPath, const std::string& name,
                                 std::size_t size);

enum class PartialRecord { Refused, Ignored };

// A file of records of `size` bytes, at least `minRecords` and at most
// `maxRecords` of them (those beyond are counted in extraBytes; by default as
// many as kMaxDataFileSize holds). A trailing partial record is refused as a
// truncated file, or left for the caller to ignore.
FileContent readRecordFile(const std::filesystem::path& dataPath, const std::string& name,
                           std::size_t size, std::size_t minRecords = 0,
                           PartialRecord partial = PartialRecord::Refused,
                           std::size_t maxRecords = 0);

// "NAME: N bytes beyond the M its format holds ignored", for a file with extraBytes.
std::string extraBytesWarning(const FileContent& content);

} // namespace kalvinor
