/*
 * Writes a set of files into one folder so that each ends up either wholly old or wholly new.
 * commit works in three passes: it writes and fsyncs a temporary beside every target and gives
 * each existing target a second name, then renames every temporary over its target, then keeps
 * those second names as NAME.bak or removes them and fsyncs the folder. A failure before any
 * rename removes only the temporaries and second names; a failed rename first restores the targets
 * already replaced from their second names. A process-wide hook, empty unless a test sets one, can
 * fail either step with a chosen errno value.
 */
#include "core/io/atomic_writer.h"

#include "core/io/rename_no_replace.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kalvinor {

namespace {

// A function-local static, so the hook exists before its first use; one hook is shared by every
// AtomicFileSet in the process.
std::function<int(const std::string&, WriteStep)>& faultHook() {
    static std::function<int(const std::string&, WriteStep)> hook;
    return hook;
}

// Returns 0 when no hook is set, so normal runs never fail here; otherwise the hook's return value
// is used as the step's errno value.
int injectedFault(const std::string& name, WriteStep step) {
    const auto& hook = faultHook();
    return hook ? hook(name, step) : 0;
}

WriteFailure failure(const std::string& name, int err) {
    return WriteFailure{name, std::strerror(err)};
}

// Writes `bytes` into a new temporary file beside the target; its path, or an errno value.
unsigned defaultMode(const std::filesystem::path& target) {
    // An existing target keeps its permission bits, setuid, setgid and sticky included. umask can
    // only be read by setting it, so it is set to 0 and put back at once; e.g. a umask of 022
    // gives 0644.
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0) return st.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The temporary lies in the target's own folder, so the later rename stays within one file system.
// mkostemp creates it with mode 0600, and fchmod gives it its final bits before the sync. Short
// writes are continued and EINTR retried. `temp` is set only once the file exists and is cleared
// again on any error, after the file is unlinked, so the caller has nothing of it left to remove.
int writeTemporary(const std::filesystem::path& folder, const std::string& name,
                   const std::vector<std::uint8_t>& bytes, unsigned mode,
                   std::filesystem::path& temp) {
    if (int err = injectedFault(name, WriteStep::WriteTemporary)) return err;
    std::string pattern = (folder / ("." + name + ".tmp-XXXXXX")).string();
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) return errno;
    temp = pattern;
    std::size_t done = 0;
    int err = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            err = errno;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    if (!err && ::fchmod(fd, mode) != 0) err = errno;
    if (!err && ::fsync(fd) != 0) err = errno;
    // A close error counts only when no earlier step failed, so the first errno value is the one
    // returned.
    if (::close(fd) != 0 && !err) err = errno;
    if (err) {
        ::unlink(temp.c_str());
        temp.clear();
    }
    return err;
}

// A second name for the current target, so that it can be put back or kept as NAME.bak.
int keepPrevious(const std::filesystem::path& target, std::filesystem::path& previous) {
    // mkostemp is used only to reserve a unique name. The empty file is removed at once because
    // create_hard_link refuses an existing path.
    std::string pattern =
        (target.parent_path() / ("." + target.filename().string() + ".prev-XXXXXX")).string();
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) return errno;
    ::close(fd);
    ::unlink(pattern.c_str());
    std::error_code ec;
    // A hard link shares the target's inode, so once the target is renamed over, this name still
    // holds the old contents without copying them.
    std::filesystem::create_hard_link(target, pattern, ec);
    if (ec) {
        // Folders that cannot hold hard links get a copy.
        std::filesystem::copy_file(target, pattern, ec);
        if (ec) return ec.value();
    }
    // `previous` is set only on success, so an empty one later means the target did not exist.
    previous = pattern;
    return 0;
}

} // namespace

std::string WriteFailure::text() const {
    return file + ": " + message;
}

// An empty path, as parent_path gives for a bare file name, becomes ".", so the temporaries and
// the folder fsync use the working directory.
AtomicFileSet::AtomicFileSet(std::filesystem::path folder) : folder_(std::move(folder)) {
    if (folder_.empty()) folder_ = ".";
}

AtomicFileSet& AtomicFileSet::mode(unsigned permissions) {
    mode_ = permissions;
    return *this;
}

AtomicFileSet& AtomicFileSet::keepBackups(bool keep) {
    keepBackups_ = keep;
    return *this;
}

// Entries are put in place in the order they were added.
void AtomicFileSet::add(const std::string& name, std::vector<std::uint8_t> bytes) {
    entries_.push_back(Entry{name, std::move(bytes)});
}

void AtomicFileSet::add(const std::string& name, std::string_view text) {
    entries_.push_back(Entry{name, std::vector<std::uint8_t>(text.begin(), text.end())});
}

std::optional<WriteFailure> AtomicFileSet::commit() {
    // `placed` marks an entry whose temporary has become its target, so that cleanup leaves it
    // alone.
    struct Staged {
        std::filesystem::path temp, target, previous;
        bool placed = false;
    };
    std::vector<Staged> staged(entries_.size());
    // Removes the temporary and the second name of every entry not yet placed. A placed entry has
    // no temporary left.
    const auto removeTemporaries = [&] {
        for (auto& s : staged) {
            if (!s.temp.empty() && !s.placed) ::unlink(s.temp.c_str());
            if (!s.previous.empty() && !s.placed) ::unlink(s.previous.c_str());
        }
    };

    for (std::size_t i = 0; i < entries_.size(); ++i) {
        staged[i].target = folder_ / entries_[i].name;
        // An explicit mode() applies to every file of the set; otherwise each target keeps its own
        // bits.
        const unsigned mode = mode_ ? *mode_ : defaultMode(staged[i].target);
        if (int err = writeTemporary(folder_, entries_[i].name, entries_[i].bytes, mode,
                                     staged[i].temp)) {
            removeTemporaries();
            return failure(entries_[i].name, err);
        }
        std::error_code ec;
        // Only an existing target gets a second name, so that a rollback knows to remove a new
        // file instead of restoring one.
        if (std::filesystem::exists(staged[i].target, ec)) {
            if (int err = keepPrevious(staged[i].target, staged[i].previous)) {
                removeTemporaries();
                return failure(entries_[i].name, err);
            }
        }
    }

    // Every temporary is now synced. rename replaces each target in one step, so a reader sees
    // either the old file or the new one.
    for (std::size_t i = 0; i < staged.size(); ++i) {
        int err = injectedFault(entries_[i].name, WriteStep::PutInPlace);
        if (!err && std::rename(staged[i].temp.c_str(), staged[i].target.c_str()) != 0) err = errno;
        if (err) {
            // Put back what was already replaced; files that did not exist go away again.
            for (std::size_t j = 0; j < i; ++j) {
                if (!staged[j].previous.empty())
                    std::rename(staged[j].previous.c_str(), staged[j].target.c_str());
                else
                    ::unlink(staged[j].target.c_str());
                staged[j].previous.clear();
            }
            removeTemporaries();
            // Makes the restored names durable; its own error is dropped because the failed step
            // is the one reported.
            syncFolder(folder_);
            return failure(entries_[i].name, err);
        }
        staged[i].placed = true;
    }

    // Every target is in place. A second name becomes NAME.bak, replacing any older one (one
    // generation), or is removed.
    for (auto& s : staged) {
        if (s.previous.empty()) continue;
        if (keepBackups_) {
            auto backup = s.target;
            backup += ".bak";
            // When the backup cannot be renamed, the old contents are removed rather than left
            // under a hidden temporary name.
            if (std::rename(s.previous.c_str(), backup.c_str()) != 0) ::unlink(s.previous.c_str());
        } else {
            ::unlink(s.previous.c_str());
        }
    }
    // The files are already in place here; a folder sync failure is still reported, under the
    // first entry's name, or under the folder's when the set is empty.
    if (int err = syncFolder(folder_))
        return failure(entries_.empty() ? folder_.string() : entries_.front().name, err);
    return std::nullopt;
}

// The bytes are copied into the set's own buffer; an empty parent path means the working
// directory.
std::optional<WriteFailure> writeFileAtomic(const std::filesystem::path& path,
                                            std::span<const std::uint8_t> bytes, bool keepBackup) {
    AtomicFileSet set(path.parent_path());
    set.keepBackups(keepBackup);
    set.add(path.filename().string(), std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    return set.commit();
}

// The hook is replaced for the whole process; an empty function makes injectedFault return 0
// again.
void setWriteFaultHookForTesting(std::function<int(const std::string& name, WriteStep)> hook) {
    faultHook() = std::move(hook);
}

} // namespace kalvinor
