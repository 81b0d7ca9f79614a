#include "core/data/data_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include <unistd.h>

namespace kalvinor {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

FileContent failed(const std::string& name, std::string message) {
    FileContent c;
    c.failure = FileFailure{name, std::move(message)};
    return c;
}

std::string tooShort(std::size_t have, std::size_t expected) {
    return "file too short: " + std::to_string(have) + " bytes, expected " +
           std::to_string(expected);
}

} // namespace

FileContent readDataFile(const std::filesystem::path& dataPath, const std::string& name) {
    const auto path = dataPath / name;
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return failed(name, std::strerror(EISDIR));
    FilePtr f(std::fopen(path.c_str(), "rb"));
    if (!f) return failed(name, std::strerror(errno));
    FileContent c;
    std::uint8_t buf[65536];
    for (;;) {
        const std::size_t n = std::fread(buf, 1, sizeof buf, f.get());
        c.bytes.insert(c.bytes.end(), buf, buf + n);
        if (n < sizeof buf) break;
    }
    if (std::ferror(f.get())) return failed(name, std::strerror(errno ? errno : EIO));
    return c;
}

FileContent readSingleRecordFile(const std::filesystem::path& dataPath, const std::string& name,
                                 std::size_t size) {
    FileContent c = readDataFile(dataPath, name);
    if (c.failure) return c;
    if (c.bytes.size() < size) return failed(name, tooShort(c.bytes.size(), size));
    c.bytes.resize(size);
    return c;
}

FileContent readRecordFile(const std::filesystem::path& dataPath, const std::string& name,
                           std::size_t size, std::size_t minRecords, PartialRecord partial) {
    FileContent c = readDataFile(dataPath, name);
    if (c.failure) return c;
    const std::size_t have = c.bytes.size();
    if (have < minRecords * size) return failed(name, tooShort(have, minRecords * size));
    if (have % size != 0 && partial == PartialRecord::Refused)
        return failed(name, "file truncated: " + std::to_string(have) +
                                " bytes is not a whole number of " + std::to_string(size) +
                                "-byte records");
    return c;
}

std::optional<FileFailure> writeDataFileAtomic(const std::filesystem::path& dataPath,
                                               const std::string& name,
                                               const std::vector<std::uint8_t>& bytes) {
    const auto path = dataPath / name;
    const auto temp = dataPath / (name + ".tmp");
    {
        FilePtr f(std::fopen(temp.c_str(), "wb"));
        if (!f) return FileFailure{name, std::strerror(errno)};
        const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f.get()) == bytes.size() &&
                        std::fflush(f.get()) == 0 && ::fsync(fileno(f.get())) == 0;
        if (!ok) {
            const int err = errno ? errno : EIO;
            f.reset();
            std::remove(temp.c_str());
            return FileFailure{name, std::strerror(err)};
        }
        if (std::fclose(f.release()) != 0) {
            const int err = errno;
            std::remove(temp.c_str());
            return FileFailure{name, std::strerror(err)};
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::remove(temp.c_str());
        return FileFailure{name, ec.message()};
    }
    return std::nullopt;
}

} // namespace kalvinor
