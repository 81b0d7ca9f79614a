// kalvinor-cli update and update-settings against a real FTP server on
// 127.0.0.1: the whole output is compared.

#include "cli_run.h"
#include "core/update/update_settings.h"
#include "fixture_builder.h"
#include "folder_snapshot.h"
#include "ftp_server.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

namespace kalvinor {
namespace {
using test::contentOf;

constexpr const char* kPassword = "cli-test-password";

void put(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

// Data at version 5, 3, 2; the server publishes the line given, with new fares.
struct CliScene {
    test::TempDir data{"cli_update_data"}, root{"cli_update_root"}, conf{"cli_update_conf"};
    std::filesystem::path remote = root.path() / "UPDATE KALVINOR";
    std::filesystem::path config = conf.path() / "kalvinor.ini";

    explicit CliScene(const std::string& serverLine) {
        test::DataFixture::small().write(data.path());
        put(data.path() / "VERSIUNILOCO.TXT", "VTRENURI-5\r\nVPRETURI-3\r\nVKIT-2\r\n");
        std::filesystem::create_directories(remote);
        test::DataFixture next = test::DataFixture::small();
        next.fares.TichetRegioInterregio = Extended80::fromDouble(2.0);
        next.write(root.path() / "next");
        std::filesystem::copy_file(root.path() / "next" / "PRETURI.DAT", remote / "PRETURI.DAT");
        put(remote / "VERSIUNISERVER.TXT", serverLine);
    }
    void configure(int port, const std::string& password = kPassword) {
        put(config, "[update]\nhost=127.0.0.1\nport=" + std::to_string(port) +
                        "\npassword=" + password + "\n");
        ::chmod(config.c_str(), 0600);
    }
    // The data folder's files, the helper's stderr.txt aside.
    test::FolderSnapshot files() const {
        auto f = test::snapshot(data.path());
        f.erase("stderr.txt");
        return f;
    }
    test::CliRun update(const std::string& options) {
        return test::runCli(data.path(), "2026-03-01",
                            "update --config '" + config.string() + "' " + options);
    }
};

TEST(UpdateCli, WithoutAHostNothingIsChecked) {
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
    EXPECT_EQ(s.files(), before);
}

TEST(UpdateCli, YesFetchesTheOfferedFiles) {
    CliScene s("VTRENURI-5;VPRETURI-4;VKIT-2;");
    test::FtpServer server(s.root.path(), "zadmin_kalvinor", kPassword);
    s.configure(server.port());
    const auto r = s.update("--yes --json");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "{\"local\":{\"trains\":5,\"prices\":3,\"kit\":2},"
                     "\"server\":{\"trains\":5,\"prices\":4,\"kit\":2},\"offer\":\"data\","
                     "\"fetched\":[\"PRETURI.DAT\"],\"outcome\":\"updated\",\"error\":null}\n");
    EXPECT_EQ(contentOf(s.data.path() / "PRETURI.DAT"), contentOf(s.remote / "PRETURI.DAT"));
    EXPECT_EQ(contentOf(s.data.path() / "VERSIUNILOCO.TXT"),
              "VTRENURI-5\r\nVPRETURI-4\r\nVKIT-2\r\n");
}

TEST(UpdateCli, OffersNotTakenChangeNothing) {
    struct Case {
        const char* line;
        const char* options;
        const char* expected;
    };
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
    s.configure(server.port(), "wrong");
    const auto before = s.files();
    const auto r = s.update("--yes --json");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("\"server\":null,\"offer\":\"none\",\"fetched\":[],\"outcome\":\"failed\","
                         "\"error\":\"Login denied (530"),
              std::string::npos)
        << r.out;
    EXPECT_EQ(s.files(), before);
}

TEST(UpdateCli, SettingsAreWrittenForTheOwnerOnlyAndThePasswordNeverShown) {
    test::TempDir dir("cli_update_settings");
    const auto config = dir.path() / "conf" / "kalvinor.ini";
    const std::string command = "echo 'from stdin' | " + std::string(KALVINOR_CLI) +
                                " update-settings --config '" + config.string() +
                                "' host=ftp.example.ro passive=true password=- 2>&1";
    FILE* p = ::popen(command.c_str(), "r");
    std::string out;
    char buf[512];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;)
        out.append(buf, n);
    EXPECT_EQ(::pclose(p), 0);
    EXPECT_EQ(out, "file: " + config.string() +
                       "\nhost: ftp.example.ro\nport: 21\nuser: zadmin_kalvinor\n"
                       "password: (set)\ndirectory: UPDATE KALVINOR\npassive: true\ntls: try\n"
                       "installer: INSTALLKIT.exe\ninstaller_public_key: \n");
    struct stat st {};
    ASSERT_EQ(::stat(config.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(loadUpdateSettings(config).settings.password, "from stdin");
}

} // namespace
} // namespace kalvinor
