#pragma once
// The user's copy of the installed data. The program renames timetable files at
// start and its editors rewrite files, so it never runs on the installed data:
// the first start copies the installed data directory into the user's data
// folder. When a newer version is installed, the files the user has not changed
// are brought up to it and every file the user changed stays as it is; nothing
// is ever deleted. The network and timetable files (every .DAT but the fare
// table) describe one numbering of stations and are taken or kept together;
// current and next timetable count as unchanged when only the start-up's swap
// has exchanged them.

#include "core/data/train_record.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kalvinor {

struct UserDataReport {
    std::filesystem::path folder;     // the folder to run on
    std::filesystem::path installed;  // the installed data directory
    bool created = false;             // filled from the installation just now
    std::vector<std::string> updated; // files brought up to the installed version
    std::vector<std::string> kept;    // changed here and in the installed version: left as they are
    std::optional<std::filesystem::path> keptCopy; // the previous folder, kept under this name
    std::string error; // empty, or why the folder could not be set up (`folder` is then
                       // the previous copy when there is one, else the installed directory)
};

// Brings `user` up to date with `installed` (see above). A folder that was not
// made by this program (no record of the installed files) and differs from the
// installation is kept whole as data.YYYY-MM-DD (`today`) beside a fresh copy.
UserDataReport updateUserData(const std::filesystem::path& installed,
                              const std::filesystem::path& user, TDate today);

// Keeps the current folder as data.YYYY-MM-DD (data.YYYY-MM-DD.2, … when taken)
// beside it and makes a fresh copy of the installed data.
UserDataReport resetUserData(const std::filesystem::path& installed,
                             const std::filesystem::path& user, TDate today);

} // namespace kalvinor
