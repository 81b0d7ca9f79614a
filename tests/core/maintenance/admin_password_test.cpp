/*
 * Checks the administrator password: matching a typed password against a stored hash, changing the
 * password, and keeping the hash in the settings file. An empty stored hash stands for the default
 * password, whose own hash is an argon2id string. changePassword checks the old password, the new
 * one and its confirmation, and returns either a new hash or a reason for refusing. The settings
 * tests write a small INI file and read the hash back from it.
 */
#include "core/maintenance/admin_password.h"

#include <gtest/gtest.h>

using namespace kalvinor;

namespace {

TEST(AdminPassword, TheDefaultAcceptsExactlyItsTextAndIsNoPlainText) {
    // Matching is exact: extra spaces, one digit fewer or more, or a letter in place of a digit
    // all fail.
    EXPECT_TRUE(passwordMatches("", "7069"));
    for (const char* wrong : {"7069 ", " 7069", "706", "70690", "", "7O69"})
        EXPECT_FALSE(passwordMatches("", wrong)) << '"' << wrong << '"';
    // The default is kept only as an argon2id hash, and the plain password does not appear in it.
    EXPECT_EQ(defaultPasswordHash().substr(0, 10), "$argon2id$");
    EXPECT_EQ(defaultPasswordHash().find("7069"), std::string_view::npos);
}

TEST(AdminPassword, AChangedPasswordReplacesTheDefault) {
    // The arguments are the stored hash, the old password, the new one and its confirmation.
    const PasswordChange c = changePassword("", "7069", "Tren2026", "Tren2026");
    ASSERT_FALSE(c.error);
    ASSERT_TRUE(c.newHash);
    EXPECT_TRUE(passwordMatches(*c.newHash, "Tren2026"));
    EXPECT_FALSE(passwordMatches(*c.newHash, "tren2026")); // letter case counts
    EXPECT_FALSE(passwordMatches(*c.newHash, "7069"));
}

TEST(AdminPassword, AChangeIsRefusedWithItsReason) {
    EXPECT_EQ(changePassword("", "7068", "abc", "abc").error,
              PasswordChangeError::WrongOldPassword);
    EXPECT_EQ(changePassword("", "7069", "", "").error, PasswordChangeError::EmptyNewPassword);
    // Eleven characters are already too long.
    EXPECT_EQ(changePassword("", "7069", "12345678901", "12345678901").error,
              PasswordChangeError::TooLong);
    EXPECT_EQ(changePassword("", "7069", "abc", "abd").error, PasswordChangeError::Mismatch);
}

TEST(AdminPassword, ADamagedStoredHashAcceptsNothing) {
    // A malformed hash, or plain text stored where a hash belongs, matches nothing, not even the
    // default.
    EXPECT_FALSE(passwordMatches("$argon2id$v=19$garbage", "7069"));
    EXPECT_FALSE(passwordMatches("7069", "7069")); // a text that is no hash is not a password
}

} // namespace

#include "core/maintenance/admin_settings.h"
#include "fixture_builder.h"

#include <fstream>
#include <sys/stat.h>

namespace {

TEST(AdminSettings, TheHashGoesIntoItsGroupAndLeavesTheOtherSettingsAlone) {
    kalvinor::test::TempDir dir("admin_settings");
    const auto file = dir.path() / "Kalvinor" / "kalvinor.ini";
    // A file that does not exist yet loads as no hash.
    EXPECT_EQ(loadPasswordHash(file), "");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "[update]\nhost=ftp.example.org\n";
    const std::string hash = *hashPassword("Tren2026");
    // savePasswordHash returns an empty result on success, and the [update] group written
    // beforehand must survive it.
    ASSERT_FALSE(savePasswordHash(file, hash));
    EXPECT_EQ(loadPasswordHash(file), hash);
    EXPECT_TRUE(passwordMatches(loadPasswordHash(file), "Tren2026"));
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(text.find("host=ftp.example.org"), std::string::npos);
    EXPECT_NE(text.find("[admin]"), std::string::npos);
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    // The file has no group or other permission bits, since it holds the hash.
    EXPECT_EQ(st.st_mode & 0077, 0u);
}

TEST(AdminSettings, APasswordTheFileWouldHideIsRefused) {
    kalvinor::test::TempDir dir("admin_settings_hidden");
    const auto file = dir.path() / "kalvinor.ini";
    // The host value opens a quote that is never closed.
    std::ofstream(file) << "[update]\nhost=\"ftp.example.org\n";
    // With this file the save reports a failure, and loading then yields no hash.
    EXPECT_TRUE(savePasswordHash(file, *hashPassword("Tren2026")));
    EXPECT_EQ(loadPasswordHash(file), "");
}

} // namespace
