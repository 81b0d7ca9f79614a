#pragma once
// An exclusive advisory lock on a data folder, held while its files are swapped
// or rewritten, so that two programs never change the same folder at once.

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace kalvinor {

class DataFolderLock {
  public:
    // The lock file inside the folder.
    static constexpr const char* kLockFileName = ".kalvinor.lock";

    // Waits up to `timeout` for the lock (zero: one try). On failure nullopt,
    // and `error` says why ("locked by another program", or the system's error).
    static std::optional<DataFolderLock> acquire(const std::filesystem::path& folder,
                                                 std::chrono::milliseconds timeout,
                                                 std::string& error);

    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

  private:
    explicit DataFolderLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

} // namespace kalvinor
