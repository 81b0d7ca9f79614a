// The update account's password in the keyring: stored by update-settings,
// never written to the settings file, used by update to log in, and removed
// again. Runs inside a D-Bus session of its own with a fresh gnome-keyring
// (with_keyring.sh).

#include "core/update/update_settings.h"
#include "ftp_server.h"
#include "update_cli_scene.h"

#include <gtest/gtest.h>

namespace kalvinor {
namespace {
using test::CliScene;
using test::kPassword;

TEST(UpdateCliKeyring, ThePasswordLivesInTheKeyringOnly) {
    CliScene s("VTRENURI-5;VPRETURI-4;VKIT-2;");
    test::FtpServer server(s.root.path(), "zadmin_kalvinor", kPassword);
    s.configure(server.port(), "old-password-in-the-file");
    const std::string settings =
        std::string(KALVINOR_CLI) + " update-settings --config '" + s.config.string() + "' ";

    auto r = test::runShell("echo '" + std::string(kPassword) + "' | " + settings + "password=-");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("password: (set, in the keyring)\n"), std::string::npos) << r.out;
    const std::string file = test::contentOf(s.config);
    EXPECT_EQ(file.find(kPassword), std::string::npos) << file;
    EXPECT_EQ(file.find("old-password"), std::string::npos) << file; // taken out of the file
    EXPECT_EQ(loadUpdateSettings(s.config).settings.password, "");

    r = s.update("--yes --json");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("\"fetched\":[\"PRETURI.DAT\"],\"outcome\":\"updated\""),
              std::string::npos)
        << r.out;

    // Removed: the server refuses the login, and nothing changes.
    r = test::runShell(settings + "password=");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("password: (none)\n"), std::string::npos) << r.out;
    test::put(s.remote / "VERSIUNISERVER.TXT", "VTRENURI-5;VPRETURI-5;VKIT-2;");
    const auto before = s.files();
    r = s.update("--yes --json");
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_NE(r.out.find("Login denied (530"), std::string::npos) << r.out;
    EXPECT_EQ(s.files(), before);
}

} // namespace
} // namespace kalvinor
