/*
 * Loads the files of a GTFS feed by name. For a folder, the constructor only records the path, and
 * read() opens each file from disk when asked. For a .zip archive, the constructor reads every
 * eligible entry into files_, keyed by its base name, and read() answers from that map. where()
 * builds the path shown in the error messages.
 */
#include "gen_dataset/feed_files.h"

#include <minizip/unzip.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

namespace kalvinor::gen {

namespace {

// GTFS files are small; anything bigger than this is not a feed we can use.
constexpr unsigned long kLargestFile = 512ul << 20;

std::string baseName(const std::string& entry) {
    const auto slash = entry.find_last_of('/');
    return slash == std::string::npos ? entry : entry.substr(slash + 1);
}

} // namespace

FeedFiles::FeedFiles(const std::filesystem::path& feed) : path_(feed) {
    std::error_code ec;
    // A folder is read lazily: archive_ stays false, so read() goes to disk.
    if (std::filesystem::is_directory(feed, ec)) return;
    if (!std::filesystem::is_regular_file(feed, ec))
        throw std::runtime_error(feed.string() + ": no such folder or .zip file");
    archive_ = true;
    const auto closer = [](void* z) {
        if (z) unzClose(z);
    };
    // The unique_ptr closes the archive on every throw below, as well as on a normal return.
    std::unique_ptr<void, decltype(closer)> zip(unzOpen64(feed.string().c_str()), closer);
    if (!zip) throw std::runtime_error(feed.string() + ": not a .zip archive");
    int rc = unzGoToFirstFile(zip.get());
    while (rc == UNZ_OK) {
        unz_file_info64 info{};
        char name[512];
        if (unzGetCurrentFileInfo64(zip.get(), &info, name, sizeof name, nullptr, 0, nullptr, 0) !=
            UNZ_OK)
            throw std::runtime_error(feed.string() + ": damaged archive");
        const std::string entry = name;
        const std::string base = baseName(entry);
        // Files of the top folder, or of one folder inside it; directories skipped.
        if (!base.empty() && std::count(entry.begin(), entry.end(), '/') <= 1) {
            // The cap also keeps the size within the unsigned count passed to unzReadCurrentFile.
            if (info.uncompressed_size > kLargestFile)
                throw std::runtime_error(where(base) + ": larger than 512 MiB");
            if (unzOpenCurrentFile(zip.get()) != UNZ_OK)
                throw std::runtime_error(where(base) + ": cannot be read from the archive");
            std::string data(static_cast<std::size_t>(info.uncompressed_size), '\0');
            const int n =
                unzReadCurrentFile(zip.get(), data.data(), static_cast<unsigned>(data.size()));
            const int closed = unzCloseCurrentFile(zip.get()); // checks the CRC
            if (n < 0 || static_cast<std::size_t>(n) != data.size() || closed != UNZ_OK)
                throw std::runtime_error(where(base) + ": damaged in the archive");
            // The same base name in the top folder and in a subfolder is refused, rather than one
            // replacing the other.
            if (!files_.emplace(base, std::move(data)).second)
                throw std::runtime_error(where(base) + ": twice in the archive");
        }
        rc = unzGoToNextFile(zip.get());
    }
    // Only the end-of-list code means every entry was walked; any other code stopped the loop
    // early.
    if (rc != UNZ_END_OF_LIST_OF_FILE)
        throw std::runtime_error(feed.string() + ": damaged archive");
}

std::optional<std::string> FeedFiles::read(const std::string& name) const {
    if (archive_) {
        const auto it = files_.find(name);
        if (it == files_.end()) return std::nullopt;
        return it->second;
    }
    const auto file = path_ / name;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::string data{std::istreambuf_iterator<char>(in), {}};
    if (in.bad()) throw std::runtime_error(file.string() + ": cannot be read");
    return data;
}

std::string FeedFiles::where(const std::string& name) const {
    return (path_ / name).string();
}

} // namespace kalvinor::gen
