#include "gui/maintenance/admin_settings.h"

#include "core/maintenance/admin_settings.h"
#include "core/update/update_settings.h"

namespace kalvinor {

std::string storedPasswordHash() {
    return loadPasswordHash(defaultSettingsFile());
}

bool storePasswordHash(const std::string& hash) {
    return !savePasswordHash(defaultSettingsFile(), hash);
}

} // namespace kalvinor
