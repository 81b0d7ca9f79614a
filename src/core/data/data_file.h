#pragma once
// Reading a data file whole, with the size checks every loader needs. A failure
// is a value naming the file and the system's description of what went wrong.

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

// The whole content of dataPath / name, or the reason it could not be read.
struct FileContent {
    std::vector<std::uint8_t> bytes;
    std::optional<FileFailure> failure;
};

FileContent readDataFile(const std::filesystem::path& dataPath, const std::string& name);

// A file of one record of exactly `size` bytes (longer files: the first record).
FileContent readSingleRecordFile(const std::filesystem::path& dataPath, const std::string& name,
                                 std::size_t size);

enum class PartialRecord { Refused, Ignored };

// A file of records of `size` bytes, at least `minRecords` of them. A trailing
// partial record is refused as a truncated file, or left for the caller to ignore.
FileContent readRecordFile(const std::filesystem::path& dataPath, const std::string& name,
                           std::size_t size, std::size_t minRecords = 0,
                           PartialRecord partial = PartialRecord::Refused);

// Writes a file whole or not at all: a temporary file beside it, flushed, then renamed.
std::optional<FileFailure> writeDataFileAtomic(const std::filesystem::path& dataPath,
                                               const std::string& name,
                                               const std::vector<std::uint8_t>& bytes);

} // namespace kalvinor
