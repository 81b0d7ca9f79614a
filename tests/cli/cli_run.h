#pragma once
// Runs kalvinor-cli (KALVINOR_CLI) as a child process on a data directory and
// collects what it printed, for the tests that compare its whole output.

#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace kalvinor::test {

struct CliRun {
    int status; // exit status; -1 when the program did not exit normally
    std::string out;
};

// Runs the command with --data `dir` and --today `today` added; stdout, then
// stderr after a "stderr:" line when there is any.
inline CliRun runCli(const std::filesystem::path& dir, const std::string& today,
                     const std::string& args) {
    const std::string err = (dir / "stderr.txt").string();
    const std::string command = std::string(KALVINOR_CLI) + " " + args + " --data '" +
                                dir.string() + "' --today " + today + " 2>'" + err + "'";
    CliRun r{0, {}};
    FILE* p = ::popen(command.c_str(), "r");
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0)
        r.out.append(buf, n);
    const int st = ::pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    if (FILE* e = std::fopen(err.c_str(), "r")) {
        std::string text;
        while ((n = std::fread(buf, 1, sizeof buf, e)) > 0)
            text.append(buf, n);
        std::fclose(e);
        if (!text.empty()) r.out += "stderr:\n" + text;
    }
    return r;
}

} // namespace kalvinor::test
