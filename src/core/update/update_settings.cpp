/*
 * Reads, validates and writes the update group of the INI settings file. Every key's text goes
 * through one validator, apply, both when loading (settingsFromValues over the INI values) and
 * when saving (checkSettingValues before anything is written), so both paths accept the same
 * values. Loading keeps only the first error and reports it only when a host is set. Saving merges
 * the given keys into the existing text, checks that the merged text reads back, and commits it
 * with owner-only permissions.
 */
#include "core/update/update_settings.h"

#include "core/io/atomic_writer.h"
#include "core/update/ini_file.h"
#include "core/update/installer_signature.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace kalvinor {

namespace {

// Lowers ASCII A–Z only; every other byte is left as it is, so keyword matching ignores case for
// ASCII letters only.
std::string lowered(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Bytes below 0x20 (CR and LF among them) and DEL count. The cast keeps bytes of 0x80 and up from
// being taken as control characters where char is signed.
bool hasControlCharacter(std::string_view s) {
    return std::any_of(s.begin(), s.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

std::optional<bool> boolValue(std::string_view text) {
    const std::string t = lowered(text);
    if (t == "true" || t == "1" || t == "yes" || t == "on") return true;
    // An empty value reads as false, so "passive=" gives active mode rather than an error.
    if (t == "false" || t == "0" || t == "no" || t == "off" || t.empty()) return false;
    return std::nullopt;
}

std::optional<TlsUse> tlsValue(std::string_view text) {
    const std::string t = lowered(text);
    // Empty reads as Try, the default. "true" and "yes" mean Required, not just Try.
    if (t.empty() || t == "try") return TlsUse::Try;
    if (t == "required" || t == "require" || t == "true" || t == "yes") return TlsUse::Required;
    if (t == "off" || t == "false" || t == "no") return TlsUse::Off;
    return std::nullopt;
}

// Applies one key's text to the settings; an error text when it cannot be used.
// Host, user, password and directory end up in FTP commands and URLs: line
// breaks and other control characters are refused there.
std::optional<std::string> apply(UpdateSettings& s, std::string_view key, const std::string& v) {
    // Only letters, digits, dot, hyphen and underscore pass, so a port or path written into the
    // host is refused. An empty host passes and turns the check off.
    if (key == "host") {
        const bool ok = std::all_of(v.begin(), v.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                   c == '.' || c == '-' || c == '_';
        });
        if (!ok || v.size() > 253) return "host: not a host name or IPv4 address: \"" + v + "\"";
        s.host = v;
    } else if (key == "port") {
        int port = 0;
        // from_chars must consume the whole text: "21x" stops early and " 21" fails, so both are
        // refused. A number out of int range sets ec.
        const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), port);
        if (ec != std::errc() || end != v.data() + v.size() || port < 1 || port > 65535)
            return "port: not a port number 1..65535: \"" + v + "\"";
        s.port = port;
    } else if (key == "user" || key == "password" || key == "directory") {
        if (hasControlCharacter(v)) return std::string(key) + ": control characters not allowed";
        (key == "user" ? s.user : key == "password" ? s.password : s.directory) = v;
    } else if (key == "passive") {
        const auto b = boolValue(v);
        if (!b) return "passive: true or false, not \"" + v + "\"";
        s.passive = *b;
    } else if (key == "tls") {
        const auto t = tlsValue(v);
        if (!t) return "tls: try, required or off, not \"" + v + "\"";
        s.tls = *t;
    } else if (key == "installer") {
        // A slash, "." or ".." would let the name point outside the folder the installer is saved
        // into.
        if (v.empty() || v == "." || v == ".." || v.find('/') != std::string::npos ||
            hasControlCharacter(v))
            return "installer: a plain file name, not \"" + v + "\"";
        s.installer = v;
    } else if (key == "installer_public_key") {
        // An empty key is stored as it is; with it, no installer is started.
        if (!v.empty() && !decodePublicKey(v))
            return "installer_public_key: not a 32-byte Ed25519 key in base64 or hex";
        s.installerPublicKey = v;
    } else {
        return "unknown setting \"" + std::string(key) + "\"";
    }
    return std::nullopt;
}

} // namespace

UpdateSettingsLoad
settingsFromValues(const std::function<std::optional<std::string>(std::string_view key)>& value,
                   const std::filesystem::path& file) {
    UpdateSettingsLoad load;
    std::optional<std::string> firstError;
    // Keys are read in kSettingKeys order, so the reported error belongs to the first faulty key
    // in that order, not in file order. Absent keys keep their defaults, and keys outside the list
    // are never asked for.
    for (const std::string_view key : kSettingKeys) {
        const auto text = value(key);
        if (!text) continue;
        if (auto e = apply(load.settings, key, *text); e && !firstError) firstError = e;
    }
    // The permission check runs only when no value was faulty and a password is set.
    if (!firstError && !load.settings.password.empty() && fileOpenToOthers(file))
        firstError = "the file holds the FTP password but other users may read or change it "
                     "(chmod 600 it)";
    const auto host = value("host");
    // Example: a file with "port=0" and no host gives the defaults and no error; with a host set,
    // the port error is reported and port stays 21.
    if (firstError && host && !host->empty())
        load.error = "settings " + file.string() + ": " + *firstError;
    return load;
}

UpdateSettingsLoad loadUpdateSettings(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        UpdateSettingsLoad load;
        std::error_code ec;
        // A file that does not exist is the normal no-settings case. A file that exists but cannot
        // be opened is reported.
        if (std::filesystem::exists(file, ec))
            load.error = "settings " + file.string() + ": " + std::strerror(errno);
        return load;
    }
    std::ostringstream text;
    text << in.rdbuf();
    const auto values = readIniGroup(text.str(), kSettingsGroup);
    return settingsFromValues(
        [&values](std::string_view key) -> std::optional<std::string> {
            const auto it = values.find(std::string(key));
            if (it == values.end()) return std::nullopt;
            return it->second;
        },
        file);
}

std::filesystem::path defaultSettingsFile() {
    std::filesystem::path base;
    // XDG_CONFIG_HOME is used only when it starts with '/'. A relative or empty value falls back
    // to $HOME/.config, and with neither set, a relative ".config" is used.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/')
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::filesystem::path(home) / ".config";
    else
        base = ".config";
    return base / "Kalvinor" / "kalvinor.ini";
}

std::optional<std::string> checkSettingValues(const std::map<std::string, std::string>& values) {
    UpdateSettings check;
    // Unlike loading, every key is checked whether or not a host is given, and unknown keys are
    // refused. std::map order makes the reported key the first faulty one alphabetically.
    for (const auto& [key, value] : values)
        if (auto e = apply(check, key, value)) return *e;
    return std::nullopt;
}

std::optional<std::string> saveUpdateSettings(const std::filesystem::path& file,
                                              const std::map<std::string, std::string>& values) {
    if (auto e = checkSettingValues(values)) return e;

    std::string text;
    std::error_code ec;
    // The existing text is read so that setIniValues keeps the other groups and keys; a missing
    // file starts from empty text.
    if (std::filesystem::exists(file, ec)) {
        std::ifstream in(file, std::ios::binary);
        if (!in) return file.string() + ": " + std::strerror(errno);
        std::ostringstream s;
        s << in.rdbuf();
        text = s.str();
    }
    const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    std::filesystem::create_directories(folder, ec);
    if (ec) return folder.string() + ": " + ec.message();
    const std::string updated = setIniValues(text, kSettingsGroup, values);
    // If the merged text would not read back with the given values, nothing is written.
    if (!iniGroupHolds(updated, kSettingsGroup, values)) return unreadableSettingsText(file);
    AtomicFileSet set(folder);
    // Mode 0600 keeps a stored password from other users, which matches the permission check on
    // load.
    set.mode(0600);
    set.add(file.filename().string(), std::string_view(updated));
    if (const auto failure = set.commit()) return failure->text();
    return std::nullopt;
}

bool fileOpenToOthers(const std::filesystem::path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return false;
    // Any group or other permission bit counts. A file that cannot be stat'ed counts as not open.
    return (st.st_mode & 077) != 0;
}

} // namespace kalvinor
