#pragma once
// The update check's FTP client on libcurl: binary transfers over IPv4 without
// a proxy, active data connections unless the settings ask for passive ones,
// explicit TLS when the server offers it (or required), bounded waits.

#include "core/update/ftp_client.h"

#include <string>

namespace kalvinor {

class CurlFtpClient : public FtpClient {
  public:
    struct Limits {
        long connectSeconds = 10; // a connection not made by then is abandoned
        long stallSeconds = 30;   // a transfer or reply making no progress that long is aborted
        std::string caFile;       // extra certificate authorities (tests); empty: the system's
    };
    CurlFtpClient();
    explicit CurlFtpClient(Limits limits);
    ~CurlFtpClient() override;
    CurlFtpClient(const CurlFtpClient&) = delete;
    CurlFtpClient& operator=(const CurlFtpClient&) = delete;

    std::optional<FtpFailure> connect(const UpdateSettings& settings) override;
    std::optional<FtpFailure> changeDirectory(const std::string& folder) override;
    std::optional<FtpFailure> getFile(const std::string& name, std::vector<std::uint8_t>& bytes,
                                      std::uint64_t maxBytes,
                                      const TransferProgress& progress) override;
    void disconnect() override;

  private:
    std::string url(const std::string& path) const; // the folder's, or a file's in it
    std::optional<FtpFailure> failure(int code) const;

    Limits limits_;
    void* curl_ = nullptr;  // CURL*
    std::string base_;      // "ftp://host:port/"
    std::string folder_;    // the working folder, escaped, ending in "/" unless empty
    std::string lastReply_; // the server's last reply line
    char error_[256] = {};
};

} // namespace kalvinor
