/*
 * Runs the start-up update check. Updatee reads the local numbers and stops quietly when there is
 * no host or no network. Otherwise it reads the server's version file over FTP, decides through
 * decideUpdate, asks through the hooks, then hands over to runInstallerOffer or runDataOffer. The
 * data offer holds every file in memory and size-checks it, and only then, under the data folder
 * lock, commits them together with the new version file as one AtomicFileSet. The installer offer
 * saves the file, reads back what was saved, and starts it only when verifyInstallerSignature
 * reports it Valid.
 */
#include "core/update/updatee.h"

#include "core/data/data_file.h"
#include "core/io/atomic_writer.h"
#include "core/io/data_folder_lock.h"
#include "core/update/installer_signature.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kalvinor {

namespace {

constexpr std::uint64_t kMaxServerVersionFile = 64 * 1024;
// Of the local version file only the first three short lines count; it is read
// as a data file (a regular file only, never beyond this).
constexpr std::size_t kMaxLocalVersionFile = 64 * 1024;
// The installer download is bounded at 1 GiB.
constexpr std::uint64_t kMaxInstaller = std::uint64_t{1} << 30;
constexpr std::uint64_t kMaxSignatureFile = 4096;
constexpr std::chrono::milliseconds kLockWait{10000};

// The whole file, or the errno value of the failure.
int readWhole(const std::filesystem::path& path, std::string& text) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    text.clear();
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            // An interrupted read is retried instead of being reported.
            if (errno == EINTR) continue;
            const int e = errno;
            ::close(fd);
            return e;
        }
        if (n == 0) break;
        text.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return 0;
}

// Disconnects on every way out once connected.
class Connection {
  public:
    explicit Connection(FtpClient& ftp) : ftp_(ftp) {}
    // Only a connection that succeeded is closed. After a failed connect open_ stays false, so
    // disconnect is not called.
    ~Connection() {
        if (open_) ftp_.disconnect();
    }
    void opened() { open_ = true; }

  private:
    FtpClient& ftp_;
    bool open_ = false;
};

// Returns r so callers can write return fail(...) in one step. tellUser false keeps the failure
// out of the user's box.
UpdateResult& fail(UpdateResult& r, std::string error, bool tellUser) {
    r.outcome = UpdateOutcome::Failed;
    r.error = std::move(error);
    r.tellUser = tellUser;
    return r;
}

// The local numbers; a missing file is created with zeros. An error text when
// the file cannot be read or created.
std::optional<std::string> localVersions(const std::filesystem::path& folder, VersionNumbers& v) {
    struct stat st {};
    // Anything other than a clean ENOENT goes to readDataFile, whether the entry exists, is a
    // dangling link, or lstat failed another way. That way the real problem is reported, and only
    // a truly missing file is created.
    if (::lstat((folder / kLocalVersionFile).c_str(), &st) == 0 || errno != ENOENT) {
        const FileContent c = readDataFile(folder, kLocalVersionFile, kMaxLocalVersionFile);
        if (c.failure) return c.failure->file + ": " + c.failure->message;
        v = readLocalVersions(
            std::string_view(reinterpret_cast<const char*>(c.bytes.data()), c.bytes.size()));
        return std::nullopt;
    }
    // A missing file is written with zeros under the data folder lock, so later runs find it.
    v = VersionNumbers{};
    std::string lockError;
    const auto lock = DataFolderLock::acquire(folder, kLockWait, lockError);
    if (!lock) return std::string(kLocalVersionFile) + ": " + lockError;
    AtomicFileSet set(folder);
    set.add(kLocalVersionFile, std::string_view(localVersionsText(v)));
    if (const auto failure = set.commit()) return failure->text();
    return std::nullopt;
}

std::string signatureProblem(SignatureCheck c) {
    switch (c) {
    case SignatureCheck::NoKey:
        return "no installer_public_key is configured";
    case SignatureCheck::BadKey:
        return "the configured installer_public_key cannot be read";
    case SignatureCheck::NoSignature:
        return "the server has no signature for it";
    case SignatureCheck::BadSignature:
        return "its signature does not verify";
    case SignatureCheck::Valid:
        break;
    }
    return {};
}

void runInstallerOffer(const UpdateRequest& request, FtpClient& ftp, const UpdateHooks& hooks,
                       UpdateResult& r) {
    const UpdateSettings& s = request.settings.settings;
    // Builds a callback for each file. Without a progress hook the transfer simply continues.
    const auto progress = [&hooks](const std::string& file) -> TransferProgress {
        return [&hooks, file](std::uint64_t got, std::uint64_t total) {
            return !hooks.progress || hooks.progress(file, got, total);
        };
    };
    std::vector<std::uint8_t> installer;
    if (const auto f = ftp.getFile(s.installer, installer, kMaxInstaller, progress(s.installer))) {
        // A transfer cancelled through the progress hook is not shown to the user; other transfer
        // failures are.
        fail(r, s.installer + ": " + f->message, !f->cancelled);
        return;
    }
    std::vector<std::uint8_t> signature;
    const std::string sigName = s.installer + ".sig";
    bool hasSignature = true;
    if (const auto f = ftp.getFile(sigName, signature, kMaxSignatureFile, progress(sigName))) {
        // Only a missing .sig is tolerated; the signature check below then decides without a
        // signature.
        if (!f->missing) {
            fail(r, sigName + ": " + f->message, !f->cancelled);
            return;
        }
        hasSignature = false;
    }

    // Saved in the user's own cache folder, then checked as saved: what is
    // started is exactly what was verified.
    std::error_code ec;
    std::filesystem::create_directories(request.installerFolder, ec);
    ::chmod(request.installerFolder.c_str(), 0700);
    r.installerPath = request.installerFolder / s.installer;
    if (const auto failure = writeFileAtomic(r.installerPath, installer)) {
        fail(r, failure->text(), true);
        return;
    }
    r.fetched.push_back(s.installer);
    ::chmod(r.installerPath.c_str(), 0700);
    std::string saved;
    // The bytes read back from disk are verified, not the downloaded buffer, which ties the check
    // to the file that will be started.
    if (const int e = readWhole(r.installerPath, saved); e != 0) {
        fail(r, r.installerPath.string() + ": " + std::strerror(e), true);
        return;
    }
    const std::span<const std::uint8_t> savedBytes(
        reinterpret_cast<const std::uint8_t*>(saved.data()), saved.size());
    const auto check = verifyInstallerSignature(
        savedBytes,
        hasSignature ? std::optional<std::span<const std::uint8_t>>(signature) : std::nullopt,
        s.installerPublicKey);
    if (check != SignatureCheck::Valid) {
        fail(r,
             "the installer was not started: " + signatureProblem(check) + ". It is saved as " +
                 r.installerPath.string(),
             true);
        return;
    }
    if (!hooks.startInstaller) {
        fail(r, "the installer cannot be started here; it is saved as " + r.installerPath.string(),
             true);
        return;
    }
    if (const auto e = hooks.startInstaller(r.installerPath)) {
        fail(r, "the installer could not be started: " + *e, true);
        return;
    }
    r.installerStarted = true;
    r.outcome = UpdateOutcome::Updated;
}

void runDataOffer(const UpdateRequest& request, FtpClient& ftp, const UpdateHooks& hooks,
                  const UpdateDecision& decision, UpdateResult& r) {
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> files;
    for (const std::string& name : offeredDataFiles(decision)) {
        std::vector<std::uint8_t> bytes;
        // name is captured by reference; the callback is used only by this iteration's getFile,
        // while name is alive.
        const TransferProgress progress = [&hooks, &name](std::uint64_t got, std::uint64_t total) {
            return !hooks.progress || hooks.progress(name, got, total);
        };
        if (const auto f = ftp.getFile(name, bytes, maxDownloadSize(name), progress)) {
            fail(r, name + ": " + f->message, !f->cancelled);
            return;
        }
        // Each file is checked before the next download, so a bad file stops the offer early and
        // nothing has been written yet.
        if (const auto problem = checkDownloadedFile(name, bytes)) {
            fail(r, *problem, true);
            return;
        }
        files.emplace_back(name, std::move(bytes));
    }

    std::string lockError;
    // The lock is taken only after all downloads, so it is not held during slow transfers.
    const auto lock = DataFolderLock::acquire(request.dataFolder, kLockWait, lockError);
    if (!lock) {
        fail(r, request.dataFolder.string() + ": " + lockError, true);
        return;
    }
    AtomicFileSet set(request.dataFolder);
    for (auto& [name, bytes] : files)
        set.add(name, std::move(bytes));
    // The version file goes in the same set, so the new numbers are committed together with the
    // files they describe.
    set.add(kLocalVersionFile, std::string_view(localVersionsText(*r.server)));
    if (const auto failure = set.commit()) {
        fail(r, failure->text(), true);
        return;
    }
    // fetched is filled only after the commit succeeds, so it never lists files that were not put
    // in place.
    for (const auto& [name, bytes] : files)
        r.fetched.push_back(name);
    r.outcome = UpdateOutcome::Updated;
}

} // namespace

const char* outcomeName(UpdateOutcome o) {
    switch (o) {
    case UpdateOutcome::Skipped:
        return "skipped";
    case UpdateOutcome::UpToDate:
        return "up to date";
    case UpdateOutcome::Declined:
        return "declined";
    case UpdateOutcome::Updated:
        return "updated";
    case UpdateOutcome::Failed:
        break;
    }
    return "failed";
}

VersionNumbers peekLocalVersions(const std::filesystem::path& dataFolder) {
    const FileContent c = readDataFile(dataFolder, kLocalVersionFile, kMaxLocalVersionFile);
    if (c.failure) return {};
    return readLocalVersions(
        std::string_view(reinterpret_cast<const char*>(c.bytes.data()), c.bytes.size()));
}

UpdateResult Updatee(const UpdateRequest& request, FtpClient& ftp, const UpdateHooks& hooks) {
    UpdateResult r;
    // Peeked first so the result carries local numbers even when the check stops early; peeking
    // never creates the file.
    r.local = peekLocalVersions(request.dataFolder);
    const UpdateSettings& s = request.settings.settings;

    // Settings are only faulted when a host is given; without one, and without
    // a network, nothing is touched and nothing is said.
    if (request.settings.error) return fail(r, *request.settings.error, true);
    if (s.host.empty()) return r;
    const OwnAddress own = hooks.ownAddress();
    if (!own.ok) return fail(r, own.error, true);
    // A machine whose own name resolves to nothing or to the loopback address is
    // taken to have no network, unless the server itself is on this machine.
    const bool noNetwork = !own.error.empty() || isLoopbackAddress(own.address);
    if (noNetwork && !hooks.serverIsThisMachine(s.host)) return r;

    // The local version file is created here, only once the check is actually going to run.
    if (auto e = localVersions(request.dataFolder, r.local)) return fail(r, *e, true);

    Connection connection(ftp);
    // Connection and server failures set tellUser false, so an unreachable server stays silent.
    if (const auto f = ftp.connect(s)) return fail(r, f->message, false);
    connection.opened();
    if (!s.directory.empty())
        if (const auto f = ftp.changeDirectory(s.directory))
            return fail(r, s.directory + ": " + f->message, false);
    std::vector<std::uint8_t> line;
    // No progress is reported for the small version file.
    if (const auto f = ftp.getFile(kServerVersionFile, line, kMaxServerVersionFile, {}))
        return fail(r, std::string(kServerVersionFile) + ": " + f->message, false);
    r.server = readServerVersions(
        std::string_view(reinterpret_cast<const char*>(line.data()), line.size()));

    const UpdateDecision decision = decideUpdate(r.local, *r.server);
    r.offer = decision.offer;
    if (decision.offer == UpdateOffer::None) {
        r.outcome = UpdateOutcome::UpToDate;
        return r;
    }
    const UpdateQuestion question =
        decision.offer == UpdateOffer::Installer ? UpdateQuestion::Installer : UpdateQuestion::Data;
    // An installer offer with installerAllowed false counts as declined without asking. A missing
    // ask hook declines any offer.
    const bool allowed = question == UpdateQuestion::Data || request.installerAllowed;
    if (!allowed || !hooks.ask || !hooks.ask(question)) {
        r.outcome = UpdateOutcome::Declined;
        return r;
    }
    if (question == UpdateQuestion::Installer)
        runInstallerOffer(request, ftp, hooks, r);
    else
        runDataOffer(request, ftp, hooks, decision, r);
    return r;
}

} // namespace kalvinor
