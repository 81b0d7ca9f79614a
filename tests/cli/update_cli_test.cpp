// kalvinor-cli update and update-settings against a real FTP server on
// 127.0.0.1: the whole output is compared.

#include "core/update/update_settings.h"
#include "ftp_server.h"
#include "update_cli_scene.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sys/stat.h>

namespace kalvinor {
namespace {
using test::CliScene;
using test::contentOf;
using test::kPassword;

// With an empty option string and no configure call the scene has no update host, so the command
// reports the local versions and stops before any connection; the reason names the settings file
// the scene gives the command.
TEST(UpdateCli, WithoutAHostNothingIsChecked) {
    // The scene's argument is the server's version line: its values reappear on the server line of
    // each output, while the local versions stay trains 5, prices 3, kit 2 in every test here.
    CliScene s("VTRENURI-5;VPRETURI-4;VKIT-2;");
    const auto before = s.files();
    const auto r = s.update("");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "local: trains 5, prices 3, kit 2\n"
                     "server: none\n"
                     "offer: none\n"
                     "fetched: none\n"
                     "outcome: skipped\n"
                     "reason: no update host is configured in " +
                         s.config.string() + "\n");
    // files() snapshots the scene's files, so equality shows the command changed nothing on disk.
    EXPECT_EQ(s.files(), before);
}

TEST(UpdateCli, YesFetchesTheOfferedFiles) {
    CliScene s("VTRENURI-5;VPRETURI-4;VKIT-2;");
    // The server serves the scene's root and logs in the given user with kPassword; configure
    // writes its port into the scene's settings.
    test::FtpServer server(s.root.path(), "zadmin_kalvinor", kPassword);
    s.configure(server.port());
    // Only prices differ (server 4, local 3), so the offer is data and the one file fetched is
    // PRETURI.DAT; --yes accepts the offer and --json turns the report into one JSON line.
    const auto r = s.update("--yes --json");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "{\"local\":{\"trains\":5,\"prices\":3,\"kit\":2},"
                     "\"server\":{\"trains\":5,\"prices\":4,\"kit\":2},\"offer\":\"data\","
                     "\"fetched\":[\"PRETURI.DAT\"],\"outcome\":\"updated\",\"error\":null}\n");
    EXPECT_EQ(contentOf(s.data.path() / "PRETURI.DAT"), contentOf(s.remote / "PRETURI.DAT"));
    // After the fetch the local version file holds the server's versions, one per CRLF-terminated
    // line.
    EXPECT_EQ(contentOf(s.data.path() / "VERSIUNILOCO.TXT"),
              "VTRENURI-5\r\nVPRETURI-4\r\nVKIT-2\r\n");
}

TEST(UpdateCli, OffersNotTakenChangeNothing) {
    struct Case {
        const char* line;
        const char* options;
        const char* expected;
    };
    // Prices 4 against local 3 offer data, which is declined both by --no and by giving no answer
    // option; kit 3 against local 2 offers the installer, which stays declined even with --yes; a
    // line equal to the local versions offers nothing.
    const Case cases[] = {
        {"VTRENURI-5;VPRETURI-4;VKIT-2;", "--no",
         "local: trains 5, prices 3, kit 2\nserver: trains 5, prices 4, kit 2\noffer: data\n"
         "fetched: none\noutcome: declined\n"},
        {"VTRENURI-5;VPRETURI-4;VKIT-2;", "",
         "local: trains 5, prices 3, kit 2\nserver: trains 5, prices 4, kit 2\noffer: data\n"
         "fetched: none\noutcome: declined\n"},
        {"VTRENURI-5;VPRETURI-4;VKIT-3;", "--yes",
         "local: trains 5, prices 3, kit 2\nserver: trains 5, prices 4, kit 3\n"
         "offer: installer\nfetched: none\noutcome: declined\n"
         "reason: a new installer is published; the command line never installs it\n"},
        {"VTRENURI-5;VPRETURI-3;VKIT-2;", "--yes",
         "local: trains 5, prices 3, kit 2\nserver: trains 5, prices 3, kit 2\noffer: none\n"
         "fetched: none\noutcome: up to date\n"},
    };
    // Each case builds its own scene and server, so files changed by one case cannot reach the
    // next.
    for (const Case& c : cases) {
        CliScene s(c.line);
        test::FtpServer server(s.root.path(), "zadmin_kalvinor", kPassword);
        s.configure(server.port());
        const auto before = s.files();
        const auto r = s.update(c.options);
        EXPECT_EQ(r.status, 0) << c.line << " " << c.options;
        EXPECT_EQ(r.out, c.expected) << c.line << " " << c.options;
        EXPECT_EQ(s.files(), before) << c.line << " " << c.options;
    }
}

TEST(UpdateCli, AFailureExitsWithOne) {
    CliScene s("VTRENURI-5;VPRETURI-4;VKIT-2;");
    test::FtpServer server(s.root.path(), "zadmin_kalvinor", kPassword);
    // The wrong password makes the server refuse the login, and the report's server field is null
    // because no versions were read.
    s.configure(server.port(), "wrong");
    const auto before = s.files();
    const auto r = s.update("--yes --json");
    EXPECT_EQ(r.status, 1);
    // Only the text up to the reply code 530 is matched; r.out is streamed on failure to show the
    // whole report.
    EXPECT_NE(r.out.find("\"server\":null,\"offer\":\"none\",\"fetched\":[],\"outcome\":\"failed\","
                         "\"error\":\"Login denied (530"),
              std::string::npos)
        << r.out;
    EXPECT_EQ(s.files(), before);

    // No password in the file and no keyring: the login is refused, and the note says why.
    s.configure(server.port(), "");
    // The current bus address is copied into a string before setenv replaces it, so it can be put
    // back after the run.
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    const std::string savedBus = bus ? bus : "";
    ::setenv("DBUS_SESSION_BUS_ADDRESS",
             ("unix:path=" + (s.conf.path() / "no-bus").string()).c_str(), 1);
    // With the bus address on a socket path in the scene's conf directory where no bus listens,
    // the keyring cannot answer, and the empty password in the file leaves no password at all.
    const auto noPassword = s.update("--yes");
    // The variable is restored right after the run, or removed if it was unset, so later tests see
    // the original session.
    bus ? ::setenv("DBUS_SESSION_BUS_ADDRESS", savedBus.c_str(), 1)
        : ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    EXPECT_EQ(noPassword.status, 1);
    // The note names the settings file and says the keyring failed; the detail after the last
    // colon is not compared.
    EXPECT_NE(noPassword.out.find("kalvinor-cli update: no password: " + s.config.string() +
                                  " has none and the keyring did not answer: "),
              std::string::npos)
        << noPassword.out;
    EXPECT_EQ(s.files(), before);
}

// Without a keyring (no D-Bus session here) a password is only kept when the
// settings file is asked for; never taken from the command line, never shown.
TEST(UpdateCli, SettingsAreWrittenForTheOwnerOnlyAndThePasswordNeverShown) {
    // Every call runs the real CLI through a shell on the same config path, so later calls read
    // the settings file an earlier one wrote.
    test::TempDir dir("cli_update_settings");
    const auto config = dir.path() / "conf" / "kalvinor.ini";
    // The command pipes a fixed password line into the CLI and points D-Bus at a missing socket
    // under the temporary directory, so password=- reads stdin and no keyring can store it.
    const std::string settings = "echo 'from stdin' | env DBUS_SESSION_BUS_ADDRESS=unix:path=" +
                                 (dir.path() / "no-bus").string() + " " + KALVINOR_CLI +
                                 " update-settings --config '" + config.string() + "' ";

    // Without --password-in-file a password read from stdin has nowhere to be kept, so the command
    // fails with status 1 and asks for the flag.
    auto r = test::runShell(settings + "host=ftp.example.ro password=-");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("the password was not stored: the keyring did not answer: "),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("add --password-in-file to keep it in " + config.string()),
              std::string::npos)
        << r.out;
    EXPECT_FALSE(std::filesystem::exists(config)); // nothing written

    // A password given directly in the arguments is a usage error, status 2, and the command
    // prints only that message.
    r = test::runShell(settings + "host=ftp.example.ro password=in-the-args");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "kalvinor-cli update-settings: give password=- and the password on "
                     "standard input, never on the command line\n");

    // With --password-in-file the stdin password goes into the file; the listing shows defaults
    // for every setting not given and never prints the password itself.
    r = test::runShell(settings + "--password-in-file host=ftp.example.ro passive=true password=-");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out, "file: " + config.string() +
                         "\nhost: ftp.example.ro\nport: 21\nuser: zadmin_kalvinor\n"
                         "password: (set, in the settings file)\ndirectory: UPDATE KALVINOR\n"
                         "passive: true\ntls: try\ninstaller: INSTALLKIT.exe\n"
                         "installer_public_key: \n");
    struct stat st {};
    ASSERT_EQ(::stat(config.c_str(), &st), 0);
    // Only the owner may read or write the file, since it holds the password.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(loadUpdateSettings(config).settings.password, "from stdin");

    // An empty password clears the stored one; the listing then reports none set and no keyring
    // answering.
    r = test::runShell(settings + "password=");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("password: (none; no keyring answered)\n"), std::string::npos) << r.out;
    EXPECT_EQ(loadUpdateSettings(config).settings.password, "");
}

} // namespace
} // namespace kalvinor
