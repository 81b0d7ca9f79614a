#pragma once
// The update check run at start-up, before any data file is read: compares the
// local version numbers with the server's, asks, and fetches a newer timetable
// and/or fare table, or a signed installer. Downloads are all or nothing: every
// file of an offer is fetched and checked before any is put in place, and the
// version file changes together with them.

#include "core/update/ftp_client.h"
#include "core/update/own_address.h"
#include "core/update/update_offer.h"
#include "core/update/update_settings.h"
#include "core/update/version_file.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kalvinor {

enum class UpdateQuestion { Installer, Data };

enum class UpdateOutcome {
    Skipped,  // no host configured, or no network
    UpToDate, // the three numbers agree
    Declined, // the offer was refused (or, from the command line, an installer)
    Updated,  // the files are in place, or the installer was started
    Failed,   // nothing changed in the data folder (settings or host name unusable,
              // version file unreadable, server, transfer or disk failure, installer refused)
};
const char* outcomeName(UpdateOutcome o); // "skipped", "up to date", …

struct UpdateRequest {
    std::filesystem::path dataFolder;      // CaleDate
    UpdateSettingsLoad settings;           // an error there skips the check
    std::filesystem::path installerFolder; // the user's cache folder
    bool installerAllowed = true; // false: an installer offer is only reported, never fetched
};

struct UpdateHooks {
    std::function<bool(UpdateQuestion)> ask; // true: Yes
    // Progress of a download; false cancels it (a failed transfer).
    std::function<bool(const std::string& file, std::uint64_t received, std::uint64_t total)>
        progress;
    std::function<OwnAddress()> ownAddress = GetIPFromHost;
    std::function<bool(const std::string& host)> serverIsThisMachine = hostIsLoopback;
    std::function<std::optional<std::string>(const std::filesystem::path&)> startInstaller;
};

struct UpdateResult {
    VersionNumbers local;
    std::optional<VersionNumbers> server; // nothing when the server's line was not read
    UpdateOffer offer = UpdateOffer::None;
    std::vector<std::string> fetched; // files downloaded and put in place (or saved: installer)
    UpdateOutcome outcome = UpdateOutcome::Skipped;
    std::optional<std::string> error;
    // The window shows the error in a box: a local problem (settings, host name,
    // version file), a failure after the user said Yes, an installer not started.
    // An unreachable server stays silent.
    bool tellUser = false;
    bool installerStarted = false; // the application is to end
    std::filesystem::path installerPath;
};

UpdateResult Updatee(const UpdateRequest& request, FtpClient& ftp, const UpdateHooks& hooks);

// The local numbers as the file holds them now, without creating it (zeros when missing).
VersionNumbers peekLocalVersions(const std::filesystem::path& dataFolder);

} // namespace kalvinor
