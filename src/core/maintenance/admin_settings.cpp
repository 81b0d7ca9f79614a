/*
 * Reads and stores the administrator's password hash in the user's INI settings file, changing
 * only that key. Saving reads the whole file, sets the value, checks that the new text still
 * yields it, then writes the file atomically with mode 0600.
 */
#include "core/maintenance/admin_settings.h"

#include "core/io/atomic_writer.h"
#include "core/maintenance/admin_password.h"
#include "core/update/ini_file.h"

#include <fstream>
#include <map>
#include <sstream>

namespace kalvinor {

namespace {

// Reads the whole file as bytes; nothing when it cannot be opened.
std::optional<std::string> readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

std::string loadPasswordHash(const std::filesystem::path& settingsFile) {
    const std::optional<std::string> text = readText(settingsFile);
    if (!text) return {};
    const auto values = readIniGroup(*text, kAdminSettingsGroup);
    const auto it = values.find(kPasswordHashKey);
    return it == values.end() ? std::string() : it->second;
}

std::optional<std::string> savePasswordHash(const std::filesystem::path& settingsFile,
                                            const std::string& hash) {
    std::error_code ec;
    // A missing or unreadable file counts as empty, so the new file holds only the admin group.
    const std::string text = readText(settingsFile).value_or(std::string());
    const std::filesystem::path folder =
        settingsFile.parent_path().empty() ? "." : settingsFile.parent_path();
    // create_directories succeeds when the folder already exists.
    std::filesystem::create_directories(folder, ec);
    if (ec) return folder.string() + ": " + ec.message();
    const std::map<std::string, std::string> values{{kPasswordHashKey, hash}};
    const std::string updated = setIniValues(text, kAdminSettingsGroup, values);
    // The new text is parsed again; when the key cannot be read back from it, nothing is written
    // and the file stays as it was.
    if (!iniGroupHolds(updated, kAdminSettingsGroup, values))
        return unreadableSettingsText(settingsFile);
    AtomicFileSet set(folder);
    // 0600 also applies when replacing an existing file, whatever bits it had.
    set.mode(0600);
    set.add(settingsFile.filename().string(), std::string_view(updated));
    if (const std::optional<WriteFailure> failure = set.commit()) return failure->text();
    return std::nullopt;
}

} // namespace kalvinor
