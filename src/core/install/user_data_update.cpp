/*
 * Brings the user's writable data folder up to date with the installed read-only one while holding
 * the folder's lock. A manifest in the user folder records each installed file's hash, size and
 * time at the last update. If the installed listing still matches it, nothing is read; otherwise
 * the installed files are hashed and each user file is compared with the previous and new
 * installed versions. A group of files is replaced only when the installation changed it and the
 * user did not. The files and the new manifest are written through one AtomicFileSet, and the
 * outcome goes into a UserDataReport.
 */
#include "core/install/user_data_update.h"

#include "core/data/calendar.h"
#include "core/install/data_manifest.h"
#include "core/install/sha256.h"
#include "core/io/atomic_writer.h"
#include "core/io/data_folder_lock.h"
#include "core/io/rename_no_replace.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <map>
#include <system_error>

#include <sys/stat.h>

namespace kalvinor {

namespace {

namespace fs = std::filesystem;

constexpr std::chrono::seconds kLockTimeout{30};

// Current and next timetable: the start-up's swap exchanges each with its partner.
constexpr const char* kTimetable[] = {"TREN1.DAT", "MESAJE1.DAT", "TREN1N.DAT", "MESAJE1N.DAT"};

bool isTimetable(const std::string& name) {
    return std::find_if(std::begin(kTimetable), std::end(kTimetable),
                        [&](const char* t) { return name == t; }) != std::end(kTimetable);
}

// Each current-timetable file pairs with its next-timetable file and back; any other name is its
// own partner.
std::string partner(const std::string& name) {
    if (name == "TREN1.DAT") return "TREN1N.DAT";
    if (name == "TREN1N.DAT") return "TREN1.DAT";
    if (name == "MESAJE1.DAT") return "MESAJE1N.DAT";
    if (name == "MESAJE1N.DAT") return "MESAJE1.DAT";
    return name;
}

// The network and timetable files share one numbering of stations; the fare
// table and the help texts stand alone.
bool inNetworkGroup(const std::string& name) {
    // Any name ending in .DAT except the fare table, so a new .DAT file joins the network group.
    return name.size() > 4 && name.compare(name.size() - 4, 4, ".DAT") == 0 &&
           name != "PRETURI.DAT";
}

struct SourceFile {
    std::string name;
    std::uintmax_t size = 0;
    std::int64_t mtimeNs = 0;
};

// The installed data files (regular files whose name does not start with '.').
std::optional<std::vector<SourceFile>> listInstalled(const fs::path& folder, std::string& error) {
    std::vector<SourceFile> files;
    std::error_code ec;
    // Names starting with '.' are skipped, which keeps the manifest out; stat follows links, so a
    // link to a regular file counts.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        struct stat st {};
        if (name.empty() || name[0] == '.' || ::stat(it->path().c_str(), &st) != 0 ||
            !S_ISREG(st.st_mode))
            continue;
        files.push_back(
            {name, static_cast<std::uintmax_t>(st.st_size),
             static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec});
    }
    // A failed directory read, or a folder without data files, is an error rather than an empty
    // installation.
    if (ec) {
        error = folder.string() + ": " + ec.message();
        return std::nullopt;
    }
    if (files.empty()) {
        error = folder.string() + ": no data files";
        return std::nullopt;
    }
    std::sort(files.begin(), files.end(),
              [](const SourceFile& a, const SourceFile& b) { return a.name < b.name; });
    return files;
}

bool regularFile(const fs::path& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// lstat is used, so a dangling link still counts as present and is not restored as a missing file.
bool present(const fs::path& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

std::optional<std::vector<std::uint8_t>> readWhole(const fs::path& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    // The size is taken before reading; a file that grows or shrinks meanwhile fails the gcount or
    // EOF check below.
    if (!regularFile(path) || !in || ec) {
        error = path.string() + ": " + (ec ? ec.message() : std::strerror(errno ? errno : EIO));
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(size);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    if (static_cast<std::uintmax_t>(in.gcount()) != size || in.peek() != EOF) {
        error = path.string() + ": changed while being read";
        return std::nullopt;
    }
    return bytes;
}

// The file's SHA-256; nothing when absent; "unreadable" (matching no hash) otherwise.
std::optional<std::string> hashOfUserFile(const fs::path& path) {
    if (!present(path)) return std::nullopt;
    std::string error;
    const auto bytes = readWhole(path, error);
    return bytes ? sha256Hex(*bytes) : std::string("unreadable");
}

UserDataReport failed(UserDataReport r, const std::string& error) {
    r.error = error;
    std::error_code ec;
    // When the user folder has no regular TREN1.DAT, the report's folder becomes the installed one
    // so the program still has data to run on.
    const bool hasData = fs::is_directory(r.folder, ec) && regularFile(r.folder / "TREN1.DAT");
    if (!hasData) r.folder = r.installed;
    return r;
}

// Renames `user` to data.YYYY-MM-DD (then .2, .3, …) beside it.
bool keepAside(const fs::path& user, TDate today, UserDataReport& r) {
    const std::string base = user.filename().string() + "." + formatIsoDate(today);
    // Tries data.YYYY-MM-DD, then .2 up to .1000; EEXIST or ENOTEMPTY mean the name is taken, and
    // any other error stops the search.
    for (int n = 1; n <= 1000; ++n) {
        const fs::path copy = user.parent_path() / (n == 1 ? base : base + "." + std::to_string(n));
        const int err = renameNoReplace(user, copy);
        if (err == 0) {
            syncFolder(user.parent_path());
            r.keptCopy = copy;
            return true;
        }
        if (err != EEXIST && err != ENOTEMPTY) {
            r.error =
                "cannot keep " + user.string() + " as " + copy.string() + ": " + std::strerror(err);
            return false;
        }
    }
    r.error = "cannot find a free name for a copy of " + user.string();
    return false;
}

// One Updater serves one update: run or freshCopy fills set_, commits it and records the outcome
// in the caller's report.
class Updater {
  public:
    Updater(const fs::path& installed, std::vector<SourceFile> listing, const fs::path& user,
            UserDataReport& r)
        : installed_(installed), listing_(std::move(listing)), user_(user), r_(r) {}

    // Under the folder's lock.
    bool run(TDate today) {
        const auto manifest = readManifest(user_);
        // When every installed file keeps the size and time the manifest recorded, nothing is
        // hashed and only deleted user files are restored.
        if (manifest && listingUnchanged(*manifest)) return restoreMissing();
        if (!readInstalled()) return false;
        for (const SourceFile& f : listing_)
            mine_[f.name] = hashOfUserFile(user_ / f.name);
        // A leftover TREN0.DAT or MESAJE0.DAT marks a swap that did not finish; it stops every
        // timetable from counting as installed.
        unfinishedSwap_ = present(user_ / "TREN0.DAT") || present(user_ / "MESAJE0.DAT");
        if (manifest) {
            base_ = *manifest;
            return updateGroups();
        }
        const bool empty = std::none_of(mine_.begin(), mine_.end(),
                                        [](const auto& m) { return m.second.has_value(); });
        if (empty) {
            r_.created = true;
            return writeAll();
        }
        // Without a manifest base_ stays empty, so every file counts as changed upstream and each
        // one that differs from the new version is replaced.
        if (asInstalled()) return updateGroups();
        // Made by hand or by an older version: nothing tells its changes from an
        // older installation's files, so the whole folder is kept.
        if (!keepAside(user_, today, r_)) return false;
        return freshCopy();
    }

    bool freshCopy() {
        std::error_code ec;
        // After keepAside the path names a new folder, which is created and locked here;
        // resetUserData's lock on the old folder has ended by then.
        fs::create_directories(user_, ec);
        if (ec) {
            r_.error = user_.string() + ": " + ec.message();
            return false;
        }
        std::string error;
        const auto lock = DataFolderLock::acquire(user_, kLockTimeout, error);
        if (!lock) {
            r_.error = error;
            return false;
        }
        // Hashes of the set-aside folder must not count; the installed files are read only if run
        // has not read them already.
        mine_.clear();
        if (content_.empty() && !readInstalled()) return false;
        r_.created = true;
        return writeAll();
    }

  private:
    bool listingUnchanged(const DataManifest& m) const {
        // Needs the same names with the same size and time; a file added or removed upstream
        // changes the count or misses the lookup.
        if (m.size() != listing_.size()) return false;
        for (const SourceFile& f : listing_) {
            const auto it = m.find(f.name);
            if (it == m.end() || it->second.size != f.size || it->second.mtimeNs != f.mtimeNs)
                return false;
        }
        return true;
    }

    bool readInstalled() {
        for (const SourceFile& f : listing_) {
            std::string error;
            auto bytes = readWhole(installed_ / f.name, error);
            if (!bytes) {
                r_.error = error;
                return false;
            }
            // next_ becomes the manifest written on commit, and content_ holds the bytes that
            // take() queues.
            next_[f.name] = {sha256Hex(*bytes), f.size, f.mtimeNs};
            content_[f.name] = std::move(*bytes);
        }
        return true;
    }

    bool installedHas(const std::string& name) const { return next_.count(name) != 0; }

    // The user's file is the installed one of `as`, the previous or the new version.
    bool isInstalledVersion(const std::string& name, const std::string& as) const {
        // Matching the previous installed hash also counts, so an untouched file still counts as
        // installed after an upstream change.
        const auto& m = mine_.at(name);
        if (!m || !installedHas(as)) return false;
        if (*m == next_.at(as).sha256) return true;
        const auto b = base_.find(as);
        return b != base_.end() && *m == b->second.sha256;
    }

    bool timetableAsInstalled() const {
        // Every installed timetable file must hold its own version, or every one its partner's; a
        // mix or an unfinished swap fails, and with no timetable installed the result is true.
        if (unfinishedSwap_) return false;
        bool same = true, swapped = true;
        for (const char* t : kTimetable) {
            if (!installedHas(t)) continue;
            same = same && isInstalledVersion(t, t);
            swapped = swapped && isInstalledVersion(t, partner(t));
        }
        return same || swapped;
    }

    bool userChanged(const std::string& name) const {
        // An absent file is no change, and a timetable may hold its partner's version after a
        // swap.
        if (!mine_.at(name)) return false;
        if (isTimetable(name))
            return !isInstalledVersion(name, name) && !isInstalledVersion(name, partner(name));
        return !isInstalledVersion(name, name);
    }

    bool changedUpstream(const std::string& name) const {
        const auto b = base_.find(name);
        return b == base_.end() || b->second.sha256 != next_.at(name).sha256;
    }

    bool asInstalled() const {
        for (const SourceFile& f : listing_)
            if (!isTimetable(f.name) && userChanged(f.name)) return false;
        return timetableAsInstalled();
    }

    void take(const std::string& name) {
        set_.add(name, content_.at(name));
        r_.updated.push_back(name);
    }

    void updateGroup(const std::vector<std::string>& names) {
        // The group counts as upstream when any of its files changed in the installation. It
        // counts as untouched when the user edited no non-timetable file and, if the group has
        // timetables, these match as a whole.
        const bool upstream = std::any_of(names.begin(), names.end(),
                                          [&](const std::string& n) { return changedUpstream(n); });
        const bool hasTimetable = std::any_of(names.begin(), names.end(), isTimetable);
        bool untouched = std::none_of(names.begin(), names.end(), [&](const std::string& n) {
            return !isTimetable(n) && userChanged(n);
        });
        if (hasTimetable) untouched = untouched && timetableAsInstalled();
        if (upstream && untouched) {
            // A timetable the new version did not change keeps its swap state.
            const bool timetableUpstream =
                std::any_of(names.begin(), names.end(), [&](const std::string& n) {
                    return isTimetable(n) && changedUpstream(n);
                });
            for (const std::string& n : names) {
                if (isTimetable(n) && !timetableUpstream) continue;
                // Only files differing from the new version are written and reported.
                if (!mine_.at(n) || *mine_.at(n) != next_.at(n).sha256) take(n);
            }
            return;
        }
        // Otherwise nothing in the group is replaced, so a network group never mixes versions of
        // files that share station numbers. User-edited files are reported as kept only when the
        // installation changed too.
        for (const std::string& n : names) {
            if (!mine_.at(n)) {
                if (!isTimetable(n))
                    take(n); // a missing file helps nobody
                else if (upstream)
                    r_.kept.push_back(n + " (missing)");
            } else if (upstream && userChanged(n)) {
                r_.kept.push_back(n);
            }
        }
        // A leftover swap file is reported when it held back a timetable update.
        if (upstream && unfinishedSwap_ && hasTimetable) r_.kept.push_back("TREN0.DAT/MESAJE0.DAT");
    }

    bool updateGroups() {
        std::vector<std::string> network;
        // Each file outside the network group forms its own group, and the network files are
        // decided together after the loop.
        for (const SourceFile& f : listing_) {
            if (inNetworkGroup(f.name))
                network.push_back(f.name);
            else
                updateGroup({f.name});
        }
        if (!network.empty()) updateGroup(network);
        return commit();
    }

    bool writeAll() {
        for (const SourceFile& f : listing_)
            take(f.name);
        return commit();
    }

    // Only the missing files, from an installation known to be unchanged.
    bool restoreMissing() {
        for (const SourceFile& f : listing_) {
            // Timetable files are not restored here, so a missing timetable stays missing.
            if (isTimetable(f.name) || present(user_ / f.name)) continue;
            std::string error;
            auto bytes = readWhole(installed_ / f.name, error);
            if (!bytes) {
                r_.error = error;
                return false;
            }
            set_.add(f.name, std::move(*bytes));
            r_.updated.push_back(f.name);
        }
        // With nothing missing nothing is written, and the manifest is left as it was.
        if (r_.updated.empty()) return true;
        if (const auto failure = set_.commit()) {
            r_.error = failure->text();
            r_.updated.clear();
            return false;
        }
        return true;
    }

    bool commit() {
        // The new manifest joins the same file set, so it is committed together with the files.
        set_.add(kManifestFileName, manifestText(next_));
        if (const auto failure = set_.commit()) {
            r_.error = failure->text();
            r_.updated.clear();
            return false;
        }
        return true;
    }

    fs::path installed_;
    std::vector<SourceFile> listing_;
    fs::path user_;
    UserDataReport& r_;
    // Declared after user_, so it is built from an initialised path.
    AtomicFileSet set_{user_};
    // base_ is the manifest of the last update and stays empty without one; next_ holds the new
    // installation's hashes, sizes and times.
    DataManifest base_, next_;
    std::map<std::string, std::vector<std::uint8_t>> content_;
    // Keyed by installed name; an empty optional means the user folder lacks that file.
    std::map<std::string, std::optional<std::string>> mine_;
    bool unfinishedSwap_ = false;
};

} // namespace

UserDataReport updateUserData(const fs::path& installed, const fs::path& user, TDate today) {
    UserDataReport r;
    r.folder = user;
    r.installed = installed;
    std::string error;
    auto listing = listInstalled(installed, error);
    if (!listing) return failed(r, error);
    std::error_code ec;
    fs::create_directories(user, ec);
    if (ec) return failed(r, user.string() + ": " + ec.message());
    // The lock is held until this function returns, across the whole update.
    const auto lock = DataFolderLock::acquire(user, kLockTimeout, error);
    if (!lock) return failed(r, error);
    Updater updater(installed, std::move(*listing), user, r);
    // On failure the report keeps the error and the folder the program should use.
    if (!updater.run(today)) return failed(r, r.error);
    return r;
}

UserDataReport resetUserData(const fs::path& installed, const fs::path& user, TDate today) {
    UserDataReport r;
    r.folder = user;
    r.installed = installed;
    std::string error;
    auto listing = listInstalled(installed, error);
    if (!listing) return failed(r, error);
    std::error_code ec;
    // An existing folder is locked only while it is set aside; the lock ends with this block, and
    // freshCopy then locks the new folder.
    if (fs::exists(user, ec)) {
        const auto lock = DataFolderLock::acquire(user, kLockTimeout, error);
        if (!lock) return failed(r, error);
        if (!keepAside(user, today, r)) return failed(r, r.error);
    }
    Updater updater(installed, std::move(*listing), user, r);
    // A folder that did not exist goes straight to a fresh copy, which reads the installed files
    // itself.
    if (!updater.freshCopy()) return failed(r, r.error);
    return r;
}

} // namespace kalvinor
