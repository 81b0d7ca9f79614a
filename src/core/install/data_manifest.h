#pragma once
// The record, kept in the user's data folder, of the installed files it was last
// brought up to date with: per file its SHA-256 and the installed file's size and
// modification time (so an unchanged installation is recognised without reading it).

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace kalvinor {

inline constexpr const char* kManifestFileName = ".kalvinor-installed";

struct InstalledFile {
    std::string sha256; // 64 hex digits
    std::uintmax_t size = 0;
    std::int64_t mtimeNs = 0; // the installed file's modification time, ns since 1970
    bool operator==(const InstalledFile&) const = default;
};

using DataManifest = std::map<std::string, InstalledFile>; // by file name

// One line per file: NAME <TAB> sha256 <TAB> size <TAB> mtime, after a title line.
std::string manifestText(const DataManifest& manifest);
// Nothing when the text is not a manifest (a damaged one counts as missing).
std::optional<DataManifest> parseManifest(const std::string& text);
std::optional<DataManifest> readManifest(const std::filesystem::path& folder);

} // namespace kalvinor
