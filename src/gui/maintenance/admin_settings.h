#pragma once
// The administrator's password hash in the settings file: the one given with
// --config, else the user's own.

#include <filesystem>
#include <string>

namespace kalvinor {

// settingsFile empty: the user's settings file.
std::string storedPasswordHash(const std::filesystem::path& settingsFile); // empty: the default
bool storePasswordHash(const std::filesystem::path& settingsFile,
                       const std::string& hash); // false when the file cannot be written

} // namespace kalvinor
