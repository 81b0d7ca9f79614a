#pragma once
// The few FTP operations the update check needs, behind an interface of our own
// so that the check runs against the real client or a scripted one.

#include "core/update/update_settings.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kalvinor {

struct FtpFailure {
    std::string message;    // what went wrong, for the user
    bool missing = false;   // the server has no such file
    bool cancelled = false; // the progress callback asked to stop
};

// Called while a file arrives (total: 0 when the server does not say); false cancels.
using TransferProgress = std::function<bool(std::uint64_t received, std::uint64_t total)>;

class FtpClient {
  public:
    virtual ~FtpClient() = default;
    // Connects to the settings' host and port and logs in with their account.
    virtual std::optional<FtpFailure> connect(const UpdateSettings& settings) = 0;
    // Changes the working folder, relative to the login folder.
    virtual std::optional<FtpFailure> changeDirectory(const std::string& folder) = 0;
    // A whole file of the working folder in binary mode; a file longer than
    // maxBytes, or shorter than the size the server announced, is a failure.
    virtual std::optional<FtpFailure> getFile(const std::string& name,
                                              std::vector<std::uint8_t>& bytes,
                                              std::uint64_t maxBytes,
                                              const TransferProgress& progress) = 0;
    virtual void disconnect() = 0;
};

} // namespace kalvinor
