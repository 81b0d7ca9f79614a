#pragma once
// Writing files whole or not at all. Every file the program writes goes through
// here: a temporary file beside the target, flushed and fsynced, then renamed
// over the target, then the folder fsynced, so a crash or a full disk leaves
// either the old file or the new one, never a mixture.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kalvinor {

struct WriteFailure {
    std::string file;         // the file's name inside its folder
    std::string message;      // the system's description of the error
    std::string text() const; // "NAME: message"
};

// Files put in place together in one folder: every temporary is written and
// synced before any target is touched, so a failure while writing leaves every
// file as it was; a rename that fails puts the files already replaced back.
class AtomicFileSet {
  public:
    explicit AtomicFileSet(std::filesystem::path folder);
    // Keeps each replaced file as NAME.bak (one generation).
    AtomicFileSet& keepBackups(bool keep = true);
    // Permission bits of every file of the set (e.g. 0600 for a file holding a
    // secret). Default: a replaced file keeps its bits, a new one gets 0666 less the umask.
    AtomicFileSet& mode(unsigned permissions);
    void add(const std::string& name, std::vector<std::uint8_t> bytes);
    void add(const std::string& name, std::string_view text);
    // nullopt when every file is in place.
    std::optional<WriteFailure> commit();

  private:
    struct Entry {
        std::string name;
        std::vector<std::uint8_t> bytes;
    };
    std::filesystem::path folder_;
    bool keepBackups_ = false;
    std::optional<unsigned> mode_;
    std::vector<Entry> entries_;
};

// One file, whole or not at all.
std::optional<WriteFailure> writeFileAtomic(const std::filesystem::path& path,
                                            std::span<const std::uint8_t> bytes,
                                            bool keepBackup = false);

// Test seam: asked before each step of each file; a non-zero errno value fails
// that step as the system would (EIO, ENOSPC, …). An empty function turns it off.
enum class WriteStep { WriteTemporary, PutInPlace };
void setWriteFaultHookForTesting(std::function<int(const std::string& name, WriteStep)> hook);

} // namespace kalvinor
