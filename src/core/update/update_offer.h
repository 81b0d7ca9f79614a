#pragma once
// What the update check offers for a pair of local and server version numbers,
// the files each offer covers and the checks a downloaded data file must pass.

#include "core/update/version_file.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kalvinor {

enum class UpdateOffer {
    None,      // all three numbers equal: nothing is asked
    Installer, // the kit differs: only the installer is offered
    Data,      // the kit agrees, the trains and/or the prices differ
};

struct UpdateDecision {
    UpdateOffer offer = UpdateOffer::None;
    bool trains = false; // with Data: the timetable files are fetched
    bool prices = false; // with Data: the fare table is fetched
};

// The kit comes first: while it differs, trains and prices are not looked at.
UpdateDecision decideUpdate(const VersionNumbers& local, const VersionNumbers& server);

// The data files a Data decision fetches, in order.
std::vector<std::string> offeredDataFiles(const UpdateDecision& d);

// "none", "installer" or "data".
const char* offerName(UpdateOffer offer);

// The most bytes a download of that data file may bring (a little more than a
// valid file may have, so that the check below names the fault).
std::uint64_t maxDownloadSize(const std::string& name);

// Why a downloaded data file cannot be put in place (its size does not fit its
// format), or nothing when it may.
std::optional<std::string> checkDownloadedFile(const std::string& name,
                                               std::span<const std::uint8_t> bytes);

} // namespace kalvinor
