// kalvinor-cli update: the update check of start-up without questions. The
// data offer is taken with --yes and refused otherwise; an installer is only
// reported, never fetched or started. Prints the local and server numbers, the
// offer, the files fetched and the outcome (--json: one object). Exit status 1
// when the outcome is "failed", 2 on a malformed command line.
//
// kalvinor-cli update-settings [--config FILE] [KEY=VALUE ...]: sets keys of
// the settings file (written readable by its owner only) and prints the
// settings, never the password. password=- reads the password from standard
// input and keeps it in the user's keyring, or with --password-in-file in the
// settings file; a password among the arguments is refused.

#include "cli/cli_options.h"
#include "cli/commands.h"
#include "core/text/json_writer.h"
#include "core/update/updatee.h"
#include "update_client/curl_ftp_client.h"
#include "update_client/password_keyring.h"

#include <cstdio>
#include <iostream>

namespace kalvinor::cli {

namespace {

// Shown with status 2 when the command line is malformed.
constexpr const char* kUsage =
    "usage: kalvinor-cli update [--data DIR] [--config FILE] [--yes|--no] [--json]\n";
// Shown with status 2 when update-settings gets an unknown option or an argument that is not
// KEY=VALUE.
constexpr const char* kSettingsUsage =
    "usage: kalvinor-cli update-settings [--config FILE] [--password-in-file] [KEY=VALUE ...]\n"
    "keys: host port user password directory passive tls installer installer_public_key\n"
    "password=- reads the password from standard input and keeps it in the user's keyring\n"
    "(--password-in-file: in the settings file, readable by its owner only); password= "
    "removes it\n";

void numbersJson(JsonWriter& j, const VersionNumbers& v) {
    j.beginObject()
        .field("trains", v.trains)
        .field("prices", v.prices)
        .field("kit", v.kit)
        .endObject();
}

std::string numbersText(const VersionNumbers& v) {
    return "trains " + std::to_string(v.trains) + ", prices " + std::to_string(v.prices) +
           ", kit " + std::to_string(v.kit);
}

// Why nothing was checked, for the text report.
std::string skipReason(const UpdateSettings& s, const std::filesystem::path& config) {
    // Used only when the outcome is Skipped without an error. An empty host is the first reason
    // checked; otherwise the lack of a network address is given.
    if (s.host.empty()) return "no update host is configured in " + config.string();
    return "this machine has no network address (its own name resolves to nothing or to a "
           "loopback address)";
}

void printReport(const UpdateResult& r, bool json, const std::string& reason) {
    if (json) {
        JsonWriter j;
        j.beginObject().key("local");
        numbersJson(j, r.local);
        j.key("server");
        // Without server numbers the "server" key holds null.
        r.server ? numbersJson(j, *r.server) : static_cast<void>(j.null());
        j.field("offer", offerName(r.offer));
        j.key("fetched").beginArray();
        for (const auto& f : r.fetched)
            j.value(f);
        j.endArray();
        j.field("outcome", outcomeName(r.outcome));
        j.key("error");
        r.error ? j.value(*r.error) : j.null();
        j.endObject();
        std::printf("%s\n", j.str().c_str());
        return;
    }
    std::printf("local: %s\n", numbersText(r.local).c_str());
    std::printf("server: %s\n", r.server ? numbersText(*r.server).c_str() : "none");
    std::printf("offer: %s\n", offerName(r.offer));
    std::string fetched;
    for (const auto& f : r.fetched)
        fetched += (fetched.empty() ? "" : " ") + f;
    std::printf("fetched: %s\n", fetched.empty() ? "none" : fetched.c_str());
    std::printf("outcome: %s\n", outcomeName(r.outcome));
    if (!reason.empty()) std::printf("reason: %s\n", reason.c_str());
    // The only case where declining is explained, because installerAllowed is false in runUpdate.
    if (r.offer == UpdateOffer::Installer && r.outcome == UpdateOutcome::Declined)
        std::printf("reason: a new installer is published; the command line never installs it\n");
    if (r.error) std::printf("error: %s\n", r.error->c_str());
}

// Gives the --config file when one is given, otherwise the default settings file.
std::filesystem::path configFile(const CliOptions& o) {
    const auto c = o.get("config");
    return c ? std::filesystem::path(*c) : defaultSettingsFile();
}

} // namespace

// Returns 1 only for the Failed outcome; Skipped, Declined and every other outcome give 0.
int runUpdate(const Args& args) {
    std::string error;
    const auto o = parseCliOptions(args, error, {"yes", "no"});
    if (!o || !o->positional.empty()) {
        std::fprintf(stderr, "kalvinor-cli update: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    // Any option other than --config, --yes and --no is refused.
    for (const auto& [name, value] : o->values)
        if (name != "config" && name != "yes" && name != "no") {
            std::fprintf(stderr, "kalvinor-cli update: unknown option --%s\n%s", name.c_str(),
                         kUsage);
            return 2;
        }
    if (o->has("yes") && o->has("no")) {
        std::fprintf(stderr, "kalvinor-cli update: --yes and --no exclude each other\n%s", kUsage);
        return 2;
    }
    const std::filesystem::path config = configFile(*o);
    UpdateRequest request;
    request.dataFolder = o->dataDir;
    request.settings = loadUpdateSettings(config);
    // A missing keyring password is only a warning; the check still runs with whatever the
    // settings hold.
    if (const auto e = addKeyringPassword(request.settings))
        std::fprintf(stderr, "kalvinor-cli update: no password: %s has none and %s\n",
                     config.string().c_str(), e->c_str());
    request.installerAllowed = false;
    UpdateHooks hooks;
    const bool yes = o->has("yes");
    // Every question gets the same answer: yes with --yes, no otherwise, including --no.
    hooks.ask = [yes](UpdateQuestion) { return yes; };
    CurlFtpClient ftp;
    const UpdateResult r = Updatee(request, ftp, hooks);
    const std::string reason = r.outcome == UpdateOutcome::Skipped && !r.error
                                   ? skipReason(request.settings.settings, config)
                                   : std::string();
    printReport(r, o->json, reason);
    return r.outcome == UpdateOutcome::Failed ? 1 : 0;
}

int runUpdateSettings(const Args& args) {
    std::string error;
    const auto o = parseCliOptions(args, error, {"password-in-file"}, false);
    if (!o) {
        std::fprintf(stderr, "kalvinor-cli update-settings: %s\n%s", error.c_str(), kSettingsUsage);
        return 2;
    }
    for (const auto& [name, value] : o->values)
        if (name != "config" && name != "password-in-file") {
            std::fprintf(stderr, "kalvinor-cli update-settings: unknown option --%s\n%s",
                         name.c_str(), kSettingsUsage);
            return 2;
        }
    const std::filesystem::path config = configFile(*o);
    std::map<std::string, std::string> values;
    std::optional<std::string> newPassword; // from standard input; "" removes it
    for (const std::string& a : o->positional) {
        const auto eq = a.find('=');
        // Also refuses "=VALUE", whose key would be empty.
        if (eq == std::string::npos || eq == 0) {
            std::fprintf(stderr, "kalvinor-cli update-settings: not KEY=VALUE: %s\n%s", a.c_str(),
                         kSettingsUsage);
            return 2;
        }
        std::string key = a.substr(0, eq), value = a.substr(eq + 1);
        if (key == "password") {
            // A password among the arguments would show in the process list.
            if (!value.empty() && value != "-") {
                std::fprintf(stderr,
                             "kalvinor-cli update-settings: give password=- and the password on "
                             "standard input, never on the command line\n");
                return 2;
            }
            // Reads one line from standard input; end of input gives an empty value, which removes
            // the password.
            if (value == "-" && !std::getline(std::cin, value)) value.clear();
            // Kept apart from values, so it reaches the settings file only through the cases
            // below.
            newPassword = value;
            continue;
        }
        values[key] = value;
    }
    // Values are checked before anything is written, so a bad value changes neither the file nor
    // the keyring.
    if (const auto e = checkSettingValues(values)) {
        std::fprintf(stderr, "kalvinor-cli update-settings: %s\n", e->c_str());
        return 1;
    }
    const UpdateSettingsLoad before = loadUpdateSettings(config);
    if (newPassword) {
        // The keyring files the password under the host and user the file will hold.
        UpdateSettings after = before.settings;
        // The host and user given in this same command take precedence over the file's.
        if (values.count("host")) after.host = values["host"];
        if (values.count("user")) after.user = values["user"];
        // For removal, the keyring entry is cleared when a host is known, ignoring the result. The
        // file's password is blanked only if it holds one.
        if (newPassword->empty()) {
            if (!after.host.empty())
                static_cast<void>(clearKeyringPassword(after.host, after.user));
            if (!before.settings.password.empty()) values["password"] = "";
        } else if (o->has("password-in-file")) {
            values["password"] = *newPassword;
        } else if (after.host.empty()) {
            std::fprintf(stderr, "kalvinor-cli update-settings: set host first: the keyring keeps "
                                 "the password under the server's host name\n");
            return 1;
        } else if (const auto e = storeKeyringPassword(after.host, after.user, *newPassword)) {
            std::fprintf(stderr,
                         "kalvinor-cli update-settings: the password was not stored: %s\n"
                         "Run this in a session with a keyring, or add --password-in-file to keep "
                         "it in %s, readable by its owner only.\n",
                         e->c_str(), config.string().c_str());
            return 1;
        } else if (!before.settings.password.empty()) {
            values["password"] = ""; // the keyring's now; none left in the file
        }
    }
    // The file is rewritten only when some key changes.
    if (!values.empty())
        if (const auto e = saveUpdateSettings(config, values)) {
            std::fprintf(stderr, "kalvinor-cli update-settings: %s\n", e->c_str());
            return 1;
        }
    // Reloaded so the printout shows what the file holds now.
    const UpdateSettingsLoad load = loadUpdateSettings(config);
    const UpdateSettings& s = load.settings;
    std::string password = "(none)";
    // A password in the file is reported first; otherwise the keyring is asked. Only where the
    // password is kept is printed, never its text.
    if (!s.password.empty()) {
        password = "(set, in the settings file)";
    } else if (!s.host.empty()) {
        const KeyringLookup k = lookupKeyringPassword(s.host, s.user);
        if (k.password)
            password = "(set, in the keyring)";
        else if (k.error)
            password = "(none; no keyring answered)";
    }
    std::printf("file: %s\n", config.string().c_str());
    std::printf("host: %s\nport: %d\nuser: %s\npassword: %s\ndirectory: %s\n", s.host.c_str(),
                s.port, s.user.c_str(), password.c_str(), s.directory.c_str());
    std::printf("passive: %s\ntls: %s\ninstaller: %s\ninstaller_public_key: %s\n",
                s.passive ? "true" : "false",
                s.tls == TlsUse::Required ? "required"
                : s.tls == TlsUse::Off    ? "off"
                                          : "try",
                s.installer.c_str(), s.installerPublicKey.c_str());
    // A load error is reported after the settings are printed, with status 1.
    if (load.error) {
        std::fprintf(stderr, "kalvinor-cli update-settings: %s\n", load.error->c_str());
        return 1;
    }
    return 0;
}

} // namespace kalvinor::cli
