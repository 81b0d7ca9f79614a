#pragma once
// The administrator's password hash in the user's settings file (the INI file
// the update check also uses): group "admin", key "password_hash".

#include <filesystem>
#include <optional>
#include <string>

namespace kalvinor {

// The stored hash; empty when the file or the key is missing (the default applies).
std::string loadPasswordHash(const std::filesystem::path& settingsFile);

// Sets the key, leaving the rest of the file as it was; the file is written
// whole and readable by its owner only. An error text, or nothing.
std::optional<std::string> savePasswordHash(const std::filesystem::path& settingsFile,
                                            const std::string& hash);

} // namespace kalvinor
