#pragma once
// The update check's settings: group "update" of an INI file in the user's
// configuration folder (or the file given by --config). No host means no check.

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace kalvinor {

enum class TlsUse {
    Try,      // explicit TLS (AUTH TLS) when the server offers it, plain otherwise
    Required, // no TLS, no connection
    Off,      // plain FTP
};

struct UpdateSettings {
    std::string host; // the FTP server; empty: the check does not run
    int port = 21;
    std::string user = "zadmin_kalvinor";
    std::string password;
    std::string directory = "UPDATE KALVINOR"; // on the server, relative to the login folder
    bool passive = false;                      // false: active data connections
    TlsUse tls = TlsUse::Try;
    std::string installer = "INSTALLKIT.exe"; // a plain file name, on the server and locally
    std::string installerPublicKey; // Ed25519, 32 bytes as base64 or hex; empty: never started
};

// The keys of group "update", as written in the file.
inline constexpr const char* kSettingsGroup = "update";
inline constexpr std::string_view kSettingKeys[] = {
    "host",     "port",      "user",
    "password", "directory", "passive",
    "tls",      "installer", "installer_public_key"};

struct UpdateSettingsLoad {
    UpdateSettings settings;
    std::optional<std::string> error; // a setting that cannot be used, naming the file
};

// The settings from the values of group "update" (value(key) gives a key's text
// when present). A malformed value is an error; so is a password in a file that
// other users may read or change. Errors are only reported when a host is set.
UpdateSettingsLoad
settingsFromValues(const std::function<std::optional<std::string>(std::string_view key)>& value,
                   const std::filesystem::path& file);

// The settings file read with the core's INI reader. A missing file gives the
// defaults (no host) without an error.
UpdateSettingsLoad loadUpdateSettings(const std::filesystem::path& file);

// $XDG_CONFIG_HOME/Kalvinor/kalvinor.ini (~/.config when unset): where the
// window program's QSettings keeps its INI file.
std::filesystem::path defaultSettingsFile();

// The first of the given keys whose value cannot be used (or an unknown key), as
// an error text; nothing when all can.
std::optional<std::string> checkSettingValues(const std::map<std::string, std::string>& values);

// Sets the given keys in the file (created with its folder when missing),
// leaving the rest as it was. The file is written whole, readable by its owner
// only. Unknown keys and malformed values are refused. An error text or nothing.
std::optional<std::string> saveUpdateSettings(const std::filesystem::path& file,
                                              const std::map<std::string, std::string>& values);

// True when the file's permission bits let other users read or change it.
bool fileOpenToOthers(const std::filesystem::path& file);

} // namespace kalvinor
