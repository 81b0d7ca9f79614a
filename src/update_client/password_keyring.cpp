/*
 * Looks up, stores and clears the update account's password in the desktop keyring through
 * libsecret's blocking calls, each keyed by host and user under one shared schema. Every libsecret
 * error becomes a text through keyringError, which also frees the GError. addKeyringPassword fills
 * a loaded settings' empty password from a lookup.
 */
#include "update_client/password_keyring.h"

#include <libsecret/secret.h>

namespace kalvinor {

namespace {

const SecretSchema* schema() {
    // Built once, on first call, so every call passes the same schema pointer; items are found by
    // its name and these two attributes.
    static const SecretSchema s = [] {
        SecretSchema v{}; // the zeroed attribute after the last ends the list
        v.name = "org.kalvinor.Update";
        v.flags = SECRET_SCHEMA_NONE;
        v.attributes[0] = {"host", SECRET_SCHEMA_ATTRIBUTE_STRING};
        v.attributes[1] = {"user", SECRET_SCHEMA_ATTRIBUTE_STRING};
        return v;
    }();
    return &s;
}

// Takes ownership of the GError and frees it; a null error or message gives "unknown error".
std::string keyringError(GError* error) {
    std::string text = "the keyring did not answer: ";
    text += error && error->message ? error->message : "unknown error";
    if (error) g_error_free(error);
    return text;
}

} // namespace

KeyringLookup lookupKeyringPassword(const std::string& host, const std::string& user) {
    GError* error = nullptr;
    // The trailing nullptr ends the name/value attribute list; a null secret without an error
    // means nothing is stored.
    gchar* secret = secret_password_lookup_sync(schema(), nullptr, &error, "host", host.c_str(),
                                                "user", user.c_str(), nullptr);
    KeyringLookup r;
    if (error) {
        r.error = keyringError(error);
    } else if (secret) {
        r.password = std::string(secret);
    }
    if (secret) secret_password_free(secret); // wipes the copy libsecret made
    return r;
}

std::optional<std::string> storeKeyringPassword(const std::string& host, const std::string& user,
                                                const std::string& password) {
    GError* error = nullptr;
    const std::string label = "Kalvinor update server " + user + "@" + host;
    if (!secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, label.c_str(),
                                    password.c_str(), nullptr, &error, "host", host.c_str(), "user",
                                    user.c_str(), nullptr))
        return keyringError(error);
    return std::nullopt;
}

std::optional<std::string> clearKeyringPassword(const std::string& host, const std::string& user) {
    GError* error = nullptr;
    secret_password_clear_sync(schema(), nullptr, &error, "host", host.c_str(), "user",
                               user.c_str(), nullptr);
    if (error) return keyringError(error);
    return std::nullopt;
}

std::optional<std::string> addKeyringPassword(UpdateSettingsLoad& load) {
    UpdateSettings& s = load.settings;
    // A failed load, a missing host or a password already in the file skips the keyring, so the
    // file's password wins.
    if (load.error || s.host.empty() || !s.password.empty()) return std::nullopt;
    KeyringLookup found = lookupKeyringPassword(s.host, s.user);
    if (found.password) s.password = std::move(*found.password);
    return found.error;
}

} // namespace kalvinor
