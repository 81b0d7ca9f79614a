/*
 * Reads and writes the administrator password hash in a settings file, and uses
 * defaultSettingsFile() whenever the caller passes an empty path.
 */
#include "gui/maintenance/admin_settings.h"

#include "core/maintenance/admin_settings.h"
#include "core/update/update_settings.h"

namespace kalvinor {

namespace {

std::filesystem::path fileOrDefault(const std::filesystem::path& settingsFile) {
    return settingsFile.empty() ? defaultSettingsFile() : settingsFile;
}

} // namespace

std::string storedPasswordHash(const std::filesystem::path& settingsFile) {
    return loadPasswordHash(fileOrDefault(settingsFile));
}

bool storePasswordHash(const std::filesystem::path& settingsFile, const std::string& hash) {
    // The result of savePasswordHash is inverted before it is returned.
    return !savePasswordHash(fileOrDefault(settingsFile), hash);
}

} // namespace kalvinor
