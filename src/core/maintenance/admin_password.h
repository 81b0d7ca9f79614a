#pragma once
// The administrator's password. Only an Argon2id hash of it is kept, in the
// user's settings file (group "admin", key "password_hash"); until one is set
// there, the hash of the password given with the program applies. The entry is
// compared whole and exactly: no trimming, letter case counts.

#include <optional>
#include <string>
#include <string_view>

namespace kalvinor {

inline constexpr const char* kAdminSettingsGroup = "admin";
inline constexpr const char* kPasswordHashKey = "password_hash";
inline constexpr std::size_t kPasswordMaxLength = 10; // characters the entry accepts

// The hash that applies when the settings hold none.
std::string_view defaultPasswordHash();

// True when `entry` is the password whose hash is `storedHash` (empty: the
// default). A damaged stored hash accepts nothing.
bool passwordMatches(std::string_view storedHash, std::string_view entry);

// A new Argon2id hash string of `password`; nothing when hashing failed.
std::optional<std::string> hashPassword(std::string_view password);

enum class PasswordChangeError {
    WrongOldPassword,
    EmptyNewPassword,
    TooLong,
    Mismatch,
    HashFailed
};

struct PasswordChange {
    std::optional<std::string> newHash; // to store when the change is accepted
    std::optional<PasswordChangeError> error;
};

// "Schimbare parola": the old password must match; the new one, typed twice,
// is 1..10 characters.
PasswordChange changePassword(std::string_view storedHash, std::string_view oldPassword,
                              std::string_view newPassword, std::string_view repeated);

// The refusal to show for an error.
std::string_view passwordChangeMessage(PasswordChangeError error);

inline constexpr std::string_view kWrongPassword = "Parola gresita !";

} // namespace kalvinor
