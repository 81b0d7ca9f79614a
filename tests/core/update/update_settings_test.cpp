/*
 * Tests the settings file of the update. loadUpdateSettings reads the [update] group into
 * UpdateSettings over defaults, checks every value, and refuses a password kept in a file that
 * others can read. saveUpdateSettings writes keys into the group, keeps all other text, narrows
 * the file to owner-only mode, and refuses a text that would swallow the new lines. The small
 * helpers write a file with exact mode bits and read those bits back. The last test shows where
 * the default file lives, depending on XDG_CONFIG_HOME or HOME.
 */
#include "core/update/update_settings.h"

#include "fixture_builder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace kalvinor {
namespace {
using test::TempDir;

// chmod runs after writing, so the file gets exactly these bits whatever the process umask is.
void put(const std::filesystem::path& p, const std::string& text, unsigned mode) {
    std::ofstream(p, std::ios::binary) << text;
    ::chmod(p.c_str(), mode);
}

unsigned modeOf(const std::filesystem::path& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    // Only the permission bits are kept, so the result compares directly with 0600.
    return st.st_mode & 0777;
}

TEST(UpdateSettings, MissingFileMeansDefaultsAndNoCheck) {
    TempDir dir("settings_missing");
    const auto load = loadUpdateSettings(dir.path() / "none.ini");
    // A missing file is not an error: every field keeps its default, and the empty host is what
    // later keeps the update from running at all.
    EXPECT_FALSE(load.error);
    const UpdateSettings& s = load.settings;
    EXPECT_TRUE(s.host.empty());
    EXPECT_EQ(s.port, 21);
    EXPECT_EQ(s.user, "zadmin_kalvinor");
    EXPECT_EQ(s.directory, "UPDATE KALVINOR");
    EXPECT_FALSE(s.passive);
    EXPECT_EQ(s.tls, TlsUse::Try);
    EXPECT_EQ(s.installer, "INSTALLKIT.exe");
    EXPECT_TRUE(s.password.empty());
}

TEST(UpdateSettings, ReadsEveryKey) {
    TempDir dir("settings_all");
    const auto file = dir.path() / "k.ini";
    // The password is quoted, so its semicolon is not read as a comment. The key is 64 hex
    // characters, which decode to 32 bytes.
    put(file,
        "[update]\nhost=ftp.example.ro\nport=2121\nuser=u\npassword=\"s3cret;x\"\n"
        "directory=UPD\npassive=true\ntls=required\ninstaller=SETUP.bin\n"
        "installer_public_key=" +
            std::string(64, 'a') + "\n",
        0600);
    const auto load = loadUpdateSettings(file);
    ASSERT_FALSE(load.error) << *load.error;
    const UpdateSettings& s = load.settings;
    EXPECT_EQ(s.host, "ftp.example.ro");
    EXPECT_EQ(s.port, 2121);
    EXPECT_EQ(s.user, "u");
    EXPECT_EQ(s.password, "s3cret;x");
    EXPECT_EQ(s.directory, "UPD");
    EXPECT_TRUE(s.passive);
    EXPECT_EQ(s.tls, TlsUse::Required);
    EXPECT_EQ(s.installer, "SETUP.bin");
    EXPECT_EQ(s.installerPublicKey, std::string(64, 'a'));
}

TEST(UpdateSettings, RefusesValuesThatCannotBeUsed) {
    TempDir dir("settings_bad");
    const auto file = dir.path() / "k.ini";
    // Each value is later written in quotes, so it reaches the settings checks whole. Each case
    // must fail, and its message must name both the key and the file path, as the loop asserts.
    const std::pair<std::string, std::string> bad[] = {{"port", "0"},
                                                       {"port", "21x"},
                                                       {"passive", "maybe"},
                                                       {"tls", "sometimes"},
                                                       {"installer", "../evil"},
                                                       {"installer", "a/b"},
                                                       {"host", "h/../x"},
                                                       {"host", "user@h"},
                                                       {"installer_public_key", "abc"},
                                                       {"user", "u\\r\\nDELE x"}};
    // The same file is rewritten on each pass with a valid host, so that only the one bad key can
    // cause the refusal.
    for (const auto& [key, value] : bad) {
        put(file, "[update]\nhost=ftp.example.ro\n" + key + "=\"" + value + "\"\n", 0600);
        const auto load = loadUpdateSettings(file);
        ASSERT_TRUE(load.error) << key << "=" << value;
        EXPECT_NE(load.error->find(key), std::string::npos) << *load.error;
        EXPECT_NE(load.error->find(file.string()), std::string::npos) << *load.error;
    }
    // Without a host nothing runs, so nothing is reported.
    put(file, "[update]\nport=zero\n", 0600);
    EXPECT_FALSE(loadUpdateSettings(file).error);
}

TEST(UpdateSettings, PasswordInAFileOthersCanReadIsNotUsed) {
    TempDir dir("settings_mode");
    const auto file = dir.path() / "k.ini";
    // With mode 0644 the password is readable by group and others, so loading fails with a hint to
    // chmod 600. After narrowing, the same file loads.
    put(file, "[update]\nhost=h\npassword=pw\n", 0644);
    const auto load = loadUpdateSettings(file);
    ASSERT_TRUE(load.error);
    EXPECT_NE(load.error->find("chmod 600"), std::string::npos) << *load.error;
    ::chmod(file.c_str(), 0600);
    EXPECT_FALSE(loadUpdateSettings(file).error);
    // The mode is checked only when a password is present.
    put(file, "[update]\nhost=h\n", 0644); // no password: nothing to hide
    EXPECT_FALSE(loadUpdateSettings(file).error);
}

TEST(UpdateSettings, SavingWritesAnOwnerOnlyFileAndKeepsTheRest) {
    TempDir dir("settings_save");
    const auto file = dir.path() / "conf" / "kalvinor.ini";
    // The conf folder does not exist yet, so saving must create it. The result is an optional
    // error, and empty means success.
    ASSERT_FALSE(saveUpdateSettings(file, {{"host", "ftp.example.ro"}, {"password", "a,b;c"}}));
    EXPECT_EQ(modeOf(file), 0600u);
    auto load = loadUpdateSettings(file);
    ASSERT_FALSE(load.error) << *load.error;
    EXPECT_EQ(load.settings.host, "ftp.example.ro");
    EXPECT_EQ(load.settings.password, "a,b;c");

    // A file created by hand with wider bits is narrowed when rewritten.
    put(file, "; mine\n[update]\nhost=old\n[window]\nsize=3\n", 0644);
    // The hand-written comment and the [window] group must stay byte for byte, and only host
    // changes, in quotes.
    ASSERT_FALSE(saveUpdateSettings(file, {{"host", "new"}}));
    EXPECT_EQ(modeOf(file), 0600u);
    std::ifstream in(file);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(text, "; mine\n[update]\nhost=\"new\"\n[window]\nsize=3\n");

    // An unknown key and a port out of range are refused with an error rather than written.
    EXPECT_TRUE(saveUpdateSettings(file, {{"colour", "red"}}));
    EXPECT_TRUE(saveUpdateSettings(file, {{"port", "70000"}}));
}

TEST(UpdateSettings, TextThatWouldHideTheNewValuesIsLeftUnchanged) {
    TempDir dir("settings_hidden");
    const auto file = dir.path() / "kalvinor.ini";
    // An open quote or a trailing backslash joins the group appended after it.
    for (const std::string text : {"[window]\ntitle=\"unclosed\n", "[window]\npath=c:\\"}) {
        put(file, text, 0600);
        // The check comes before writing: on refusal the file keeps its exact text, and the
        // message says it was not changed.
        const auto error = saveUpdateSettings(file, {{"host", "ftp.example.ro"}});
        ASSERT_TRUE(error) << text;
        EXPECT_NE(error->find("not changed"), std::string::npos) << *error;
        std::ifstream in(file);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), text);
    }
}

TEST(UpdateSettings, DefaultFileFollowsTheConfigurationFolder) {
    // The old value is saved and restored at the end, so later tests see the same environment. A
    // variable that was set but empty is restored as empty.
    const char* old = std::getenv("XDG_CONFIG_HOME");
    const std::string saved = old ? old : "";
    ::setenv("XDG_CONFIG_HOME", "/tmp/cfg", 1);
    EXPECT_EQ(defaultSettingsFile(), std::filesystem::path("/tmp/cfg/Kalvinor/kalvinor.ini"));
    ::unsetenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    // Without XDG_CONFIG_HOME the file falls under HOME/.config. The check is skipped when HOME is
    // unset.
    if (home) {
        EXPECT_EQ(defaultSettingsFile(),
                  std::filesystem::path(home) / ".config/Kalvinor/kalvinor.ini");
    }
    if (old) ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
}

} // namespace
} // namespace kalvinor
