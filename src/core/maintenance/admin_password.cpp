/*
 * Checks and makes Argon2id password hash strings with libsodium and validates a password change.
 * An empty stored hash means the built-in one; every check refuses, and hashing yields nothing,
 * when libsodium cannot be initialised. changePassword runs its checks in a fixed order and
 * reports the first that fails; passwordChangeMessage turns that error into the text to show.
 */
#include "core/maintenance/admin_password.h"

#include <sodium.h>

namespace kalvinor {

namespace {

// Argon2id of the password handed over with the program.
constexpr std::string_view kDefaultHash = "$argon2id$v=19$m=65536,t=2,p=1$e3xKdN755UYxOc2lq8jAiA$"
                                          "u4BWoxikhuel2dOmwD5+RlocItYZ1eFVMT0wIrrgPbM";

// sodium_init runs once; a static local is initialised safely even from several threads.
bool sodiumReady() {
    static const bool ready = sodium_init() >= 0;
    return ready;
}

} // namespace

std::string_view defaultPasswordHash() {
    return kDefaultHash;
}

bool passwordMatches(std::string_view storedHash, std::string_view entry) {
    if (!sodiumReady()) return false;
    // The copy is NUL-terminated, as crypto_pwhash_str_verify needs.
    const std::string hash(storedHash.empty() ? kDefaultHash : storedHash);
    // A valid hash string is shorter than crypto_pwhash_STRBYTES, so a longer one is treated as
    // damaged and matches nothing.
    if (hash.size() >= crypto_pwhash_STRBYTES) return false;
    return crypto_pwhash_str_verify(hash.c_str(), entry.data(), entry.size()) == 0;
}

std::optional<std::string> hashPassword(std::string_view password) {
    if (!sodiumReady()) return std::nullopt;
    char out[crypto_pwhash_STRBYTES];
    // Uses libsodium's interactive limits. The result fits in `out` including its terminating NUL.
    if (crypto_pwhash_str_alg(
            out, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
            crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0)
        return std::nullopt;
    return std::string(out);
}

PasswordChange changePassword(std::string_view storedHash, std::string_view oldPassword,
                              std::string_view newPassword, std::string_view repeated) {
    PasswordChange c;
    // The old password is checked first, so a wrong one is reported even when the new entries are
    // also bad. size() counts bytes, so a non-ASCII character counts more than once toward
    // kPasswordMaxLength.
    if (!passwordMatches(storedHash, oldPassword))
        c.error = PasswordChangeError::WrongOldPassword;
    else if (newPassword.empty())
        c.error = PasswordChangeError::EmptyNewPassword;
    else if (newPassword.size() > kPasswordMaxLength)
        c.error = PasswordChangeError::TooLong;
    else if (newPassword != repeated)
        c.error = PasswordChangeError::Mismatch;
    else if (!(c.newHash = hashPassword(newPassword)))
        c.error = PasswordChangeError::HashFailed;
    // On success `error` is empty and `newHash` holds the hash, which was assigned inside the last
    // condition.
    return c;
}

std::string_view passwordChangeMessage(PasswordChangeError error) {
    switch (error) {
    case PasswordChangeError::WrongOldPassword:
        return "Parola veche este gresita !";
    case PasswordChangeError::EmptyNewPassword:
        return "Parola noua nu poate fi goala !";
    case PasswordChangeError::TooLong:
        return "Parola noua poate avea cel mult 10 caractere !";
    case PasswordChangeError::Mismatch:
        return "Parola noua si confirmarea ei nu coincid !";
    // HashFailed shares the fallback text after the switch, which also covers any value outside
    // the enum.
    case PasswordChangeError::HashFailed:
        break;
    }
    return "Parola noua nu a putut fi pastrata !";
}

} // namespace kalvinor
