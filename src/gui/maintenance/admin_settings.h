#pragma once
// The administrator's password hash in the user's settings file.

#include <string>

namespace kalvinor {

std::string storedPasswordHash();                // empty: none stored, the default applies
bool storePasswordHash(const std::string& hash); // false when the settings cannot be written

} // namespace kalvinor
