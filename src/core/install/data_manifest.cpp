/*
 * Writes and reads the tab-separated record of installed files. manifestText emits the title line
 * and one line per map entry in name order. parseManifest accepts only text of exactly that shape,
 * so readManifest returns nothing for a missing file and for a damaged one alike.
 */
#include "core/install/data_manifest.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace kalvinor {

namespace {

constexpr const char* kTitle = "# kalvinor installed data 1";

template <typename T> bool number(const std::string& text, T& out) {
    const auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // Only a whole, non-empty field counts; for the unsigned size, from_chars rejects a leading
    // minus.
    return ec == std::errc() && p == text.data() + text.size() && !text.empty();
}

} // namespace

std::string manifestText(const DataManifest& manifest) {
    std::string out = std::string(kTitle) + "\n";
    for (const auto& [name, f] : manifest)
        out += name + "\t" + f.sha256 + "\t" + std::to_string(f.size) + "\t" +
               std::to_string(f.mtimeNs) + "\n";
    return out;
}

std::optional<DataManifest> parseManifest(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line) || line != kTitle) return std::nullopt;
    DataManifest m;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        std::istringstream fields(line);
        std::string name, hash, size, mtime, extra;
        // Exactly four fields are required: a missing one or a fifth tab invalidates the whole
        // text, not just the line.
        if (!std::getline(fields, name, '\t') || !std::getline(fields, hash, '\t') ||
            !std::getline(fields, size, '\t') || !std::getline(fields, mtime, '\t') ||
            std::getline(fields, extra, '\t'))
            return std::nullopt;
        InstalledFile f;
        f.sha256 = hash;
        // The hash must be 64 lower-case hex digits, the form manifestText writes.
        if (name.empty() || hash.size() != 64 ||
            hash.find_first_not_of("0123456789abcdef") != std::string::npos ||
            !number(size, f.size) || !number(mtime, f.mtimeNs))
            return std::nullopt;
        // A repeated name keeps its last line.
        m[name] = f;
    }
    return m;
}

std::optional<DataManifest> readManifest(const std::filesystem::path& folder) {
    std::ifstream in(folder / kManifestFileName, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return parseManifest(text.str());
}

} // namespace kalvinor
