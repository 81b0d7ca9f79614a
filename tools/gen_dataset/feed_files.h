#pragma once
// The files of a GTFS feed, from a folder or a .zip archive, read whole into
// memory by name.

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace kalvinor::gen {

class FeedFiles {
  public:
    // Opens a folder or a .zip file; throws std::runtime_error naming it when it
    // is neither, cannot be read or is not a valid archive.
    explicit FeedFiles(const std::filesystem::path& feed);

    // The contents of a file of the feed (a file of the archive's top folder, or
    // of its only subfolder); nullopt when the feed has no such file.
    std::optional<std::string> read(const std::string& name) const;
    // "FEED/name", for messages.
    std::string where(const std::string& name) const;

  private:
    std::filesystem::path path_;
    bool archive_ = false;
    std::map<std::string, std::string> files_; // an archive's files by name
};

} // namespace kalvinor::gen
