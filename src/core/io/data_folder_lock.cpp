/*
 * Takes an exclusive flock on a lock file inside the data folder, retrying every 20 ms until a
 * deadline, and returns a move-only owner of the descriptor whose destruction releases the lock.
 */
#include "core/io/data_folder_lock.h"

#include <cerrno>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace kalvinor {

std::optional<DataFolderLock> DataFolderLock::acquire(const std::filesystem::path& folder,
                                                      std::chrono::milliseconds timeout,
                                                      std::string& error) {
    const auto path = folder / kLockFileName;
    // The lock file is created when missing and never removed; a folder the user cannot write to
    // fails here with the system's error.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = path.string() + ": " + std::strerror(errno);
        return std::nullopt;
    }
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // LOCK_NB lets this loop bound the wait. flock belongs to the open file, so a second
        // acquire in the same process also waits.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return DataFolderLock(fd);
        if (errno != EWOULDBLOCK && errno != EINTR) {
            error = path.string() + ": " + std::strerror(errno);
            ::close(fd);
            return std::nullopt;
        }
        // The deadline is checked only after a try, so a zero timeout still makes exactly one
        // attempt.
        if (std::chrono::steady_clock::now() >= deadline) {
            error = "the data folder " + folder.string() + " is locked by another program";
            ::close(fd);
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// The moved-from object gets -1, so its destructor closes nothing and the lock stays held by this
// one.
DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept : fd_(other.fd_) {
    other.fd_ = -1;
}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_); // closing the last descriptor releases the flock
}

} // namespace kalvinor
