#pragma once
// A data folder and an FTP server folder for the kalvinor-cli update tests.

#include "cli_run.h"
#include "fixture_builder.h"
#include "folder_snapshot.h"

#include <fstream>
#include <sys/stat.h>

namespace kalvinor::test {

inline constexpr const char* kPassword = "cli-test-password";

inline void put(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

// A shell command's exit status and what it printed (stdout and stderr).
inline CliRun runShell(const std::string& command) {
    CliRun r{0, {}};
    FILE* p = ::popen((command + " 2>&1").c_str(), "r");
    char buf[512];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;)
        r.out.append(buf, n);
    const int st = ::pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

// Data at version 5, 3, 2; the server publishes the line given, with new fares.
struct CliScene {
    TempDir data{"cli_update_data"}, root{"cli_update_root"}, conf{"cli_update_conf"};
    std::filesystem::path remote = root.path() / "UPDATE KALVINOR";
    std::filesystem::path config = conf.path() / "kalvinor.ini";

    explicit CliScene(const std::string& serverLine) {
        DataFixture::small().write(data.path());
        put(data.path() / "VERSIUNILOCO.TXT", "VTRENURI-5\r\nVPRETURI-3\r\nVKIT-2\r\n");
        std::filesystem::create_directories(remote);
        DataFixture next = DataFixture::small();
        next.fares.TichetRegioInterregio = Extended80::fromDouble(2.0);
        next.write(root.path() / "next");
        std::filesystem::copy_file(root.path() / "next" / "PRETURI.DAT", remote / "PRETURI.DAT");
        put(remote / "VERSIUNISERVER.TXT", serverLine);
    }
    // An empty password leaves the key out of the file.
    void configure(int port, const std::string& password = kPassword) {
        put(config, "[update]\nhost=127.0.0.1\nport=" + std::to_string(port) + "\n" +
                        (password.empty() ? "" : "password=" + password + "\n"));
        ::chmod(config.c_str(), 0600);
    }
    // The data folder's files, the helper's stderr.txt aside.
    FolderSnapshot files() const {
        auto f = snapshot(data.path());
        f.erase("stderr.txt");
        return f;
    }
    CliRun update(const std::string& options) {
        return runCli(data.path(), "2026-03-01",
                      "update --config '" + config.string() + "' " + options);
    }
};

} // namespace kalvinor::test
