#pragma once
// A rename that never replaces an existing target, so that two processes
// renaming into the same name cannot destroy each other's file.

#include <filesystem>

namespace kalvinor {

// 0, or the errno value of the failure (EEXIST when `to` exists).
int renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to);

// fsync of a folder, so that renames in it survive a crash. 0 or an errno value.
int syncFolder(const std::filesystem::path& folder);

} // namespace kalvinor
