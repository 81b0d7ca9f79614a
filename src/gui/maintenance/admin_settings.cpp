#include "gui/maintenance/admin_settings.h"

#include "core/maintenance/admin_password.h"

#include <QSettings>

namespace kalvinor {

namespace {

QString key() {
    return QString::fromLatin1(kAdminSettingsGroup) + QLatin1Char('/') +
           QString::fromLatin1(kPasswordHashKey);
}

} // namespace

std::string storedPasswordHash() {
    QSettings settings;
    return settings.value(key()).toString().toStdString();
}

bool storePasswordHash(const std::string& hash) {
    QSettings settings;
    settings.setValue(key(), QString::fromStdString(hash));
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace kalvinor
