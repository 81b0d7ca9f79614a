#pragma once
// The test FTP server (ftp_server.py under /usr/bin/python3) as a child process
// on 127.0.0.1: started with a root folder and an account, stopped by the destructor.

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace kalvinor::test {

class FtpServer {
  public:
    FtpServer(const std::filesystem::path& root, const std::string& user,
              const std::string& password, const std::vector<std::string>& extra = {}) {
        std::vector<std::string> args = {"/usr/bin/python3", KALVINOR_FTP_SERVER,
                                         "--root",           root.string(),
                                         "--user",           user,
                                         "--password",       password};
        args.insert(args.end(), extra.begin(), extra.end());
        int out[2];
        if (::pipe(out) != 0) throw std::runtime_error("pipe");
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(out[1], 1);
            ::close(out[0]);
            ::close(out[1]);
            std::vector<char*> argv;
            for (auto& a : args)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(out[1]);
        // "PORT n" once it listens; a server that does not start within 20 s fails the test.
        std::string line;
        pollfd p{out[0], POLLIN, 0};
        char c = 0;
        while (line.find('\n') == std::string::npos && ::poll(&p, 1, 20000) > 0 &&
               ::read(out[0], &c, 1) == 1)
            line += c;
        ::close(out[0]);
        if (std::sscanf(line.c_str(), "PORT %d", &port_) != 1) {
            stop();
            throw std::runtime_error("the FTP server did not start: " + line);
        }
    }
    ~FtpServer() { stop(); }
    FtpServer(const FtpServer&) = delete;
    FtpServer& operator=(const FtpServer&) = delete;
    int port() const { return port_; }

  private:
    void stop() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
    }
    pid_t pid_ = -1;
    int port_ = 0;
};

} // namespace kalvinor::test
