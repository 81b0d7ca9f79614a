#pragma once
// The update account's password in the user's keyring (the desktop's Secret
// Service, through libsecret), filed under the server's host and the user
// name, so that no settings file needs to hold it.

#include "core/update/update_settings.h"

#include <optional>
#include <string>

namespace kalvinor {

struct KeyringLookup {
    std::optional<std::string> password; // nothing: none stored (or no keyring)
    std::optional<std::string> error;    // no keyring answered
};

KeyringLookup lookupKeyringPassword(const std::string& host, const std::string& user);

// An error text, or nothing when the password is stored.
std::optional<std::string> storeKeyringPassword(const std::string& host, const std::string& user,
                                                const std::string& password);

// Removes a stored password; an error text when no keyring answered.
std::optional<std::string> clearKeyringPassword(const std::string& host, const std::string& user);

// When a host is set and the settings file gives no password, the keyring's
// password for that host and user (left empty when there is none). The
// keyring's error when it was asked and did not answer.
std::optional<std::string> addKeyringPassword(UpdateSettingsLoad& load);

} // namespace kalvinor
