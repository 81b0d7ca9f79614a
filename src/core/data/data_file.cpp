/*
 * Opens a data file by descriptor, refuses anything but a regular file, and reads no more than a
 * caller-given limit, recording the size beyond that limit instead of reading it. A failure comes
 * back as a FileContent holding the file's name and a message, with no bytes. The record-file
 * readers build on the raw reader and add checks for a minimum length and for a trailing partial
 * record.
 */
#include "core/data/data_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kalvinor {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// Bytes stay empty; the name is set in both places, so the content and the failure each say which
// file it was.
FileContent failed(const std::string& name, std::string message) {
    FileContent c;
    c.name = name;
    c.failure = FileFailure{name, std::move(message)};
    return c;
}

std::string tooShort(std::size_t have, std::size_t expected) {
    return "file too short: " + std::to_string(have) + " bytes, expected " +
           std::to_string(expected);
}

} // namespace

FileContent readRegularFile(const std::filesystem::path& path, const std::string& name,
                            std::size_t maxSize) {
    // O_NONBLOCK: opening a FIFO must not wait for a writer; it is refused below.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return failed(name, std::strerror(errno));
    // Closes the descriptor on every return below, including the failures.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    // The check runs on the open descriptor, so the type and size are those of the file actually
    // being read.
    if (::fstat(fd, &st) != 0) return failed(name, std::strerror(errno));
    if (S_ISDIR(st.st_mode)) return failed(name, std::strerror(EISDIR));
    if (!S_ISREG(st.st_mode)) return failed(name, "not a regular file");
    const auto onDisk = static_cast<std::uint64_t>(st.st_size);
    FileContent c;
    c.name = name;
    // Only up to maxSize bytes are allocated and read: a 100-byte file with maxSize 60 reads 60
    // bytes and reports 40 in extraBytes.
    c.bytes.resize(static_cast<std::size_t>(std::min<std::uint64_t>(onDisk, maxSize)));
    std::size_t have = 0;
    while (have < c.bytes.size()) {
        const ssize_t n = ::read(fd, c.bytes.data() + have, c.bytes.size() - have);
        // A read interrupted by a signal is retried, and after a short read the loop continues
        // where that read ended.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return failed(name, std::strerror(errno));
        if (n == 0) break; // the file shrank while being read
        have += static_cast<std::size_t>(n);
    }
    // Drops the unfilled tail when the file shrank after fstat.
    c.bytes.resize(have);
    if (onDisk > maxSize) c.extraBytes = onDisk - maxSize;
    return c;
}

FileContent readDataFile(const std::filesystem::path& dataPath, const std::string& name,
                         std::size_t maxSize) {
    return readRegularFile(dataPath / name, name, maxSize);
}

FileContent readSingleRecordFile(const std::filesystem::path& dataPath, const std::string& name,
                                 std::size_t size) {
    FileContent c = readDataFile(dataPath, name, size);
    if (c.failure) return c;
    // A longer file is accepted with its first record, and only a shorter one fails.
    if (c.bytes.size() < size) return failed(name, tooShort(c.bytes.size(), size));
    return c;
}

FileContent readRecordFile(const std::filesystem::path& dataPath, const std::string& name,
                           std::size_t size, std::size_t minRecords, PartialRecord partial,
                           std::size_t maxRecords) {
    // With 12-byte records the default is 64 MiB / 12 = 5592405 records. size must not be 0, since
    // it divides here.
    if (maxRecords == 0) maxRecords = kMaxDataFileSize / size;
    FileContent c = readDataFile(dataPath, name, maxRecords * size);
    if (c.failure) return c;
    const std::size_t have = c.bytes.size();
    // This runs before the partial-record rule. With size 12 and minRecords 2, a 20-byte file
    // fails as too short, while a 30-byte file passes here and is refused as truncated only under
    // Refused.
    if (have < minRecords * size) return failed(name, tooShort(have, minRecords * size));
    if (have % size != 0 && partial == PartialRecord::Refused)
        return failed(name, "file truncated: " + std::to_string(have) +
                                " bytes is not a whole number of " + std::to_string(size) +
                                "-byte records");
    return c;
}

std::string extraBytesWarning(const FileContent& content) {
    // M is the number of bytes kept.
    return content.name + ": " + std::to_string(content.extraBytes) + " bytes beyond the " +
           std::to_string(content.bytes.size()) + " its format holds, ignored";
}

} // namespace kalvinor
