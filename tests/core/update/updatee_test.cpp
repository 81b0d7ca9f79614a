// The update procedure against a scripted FTP client: the branches a real
// server cannot easily show (no network, local faults, write faults, cancel,
// the installer's start). The real client is tested against a real server in
// tests/update_client.

#include "core/update/updatee.h"

#include "core/io/atomic_writer.h"
#include "fixture_builder.h"
#include "folder_snapshot.h"

#include <gtest/gtest.h>
#include <sodium.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <map>
#include <sys/stat.h>

namespace kalvinor {
namespace {
using test::contentOf;
using test::snapshot;
using test::TempDir;
using Bytes = std::vector<std::uint8_t>;
using Folder = test::FolderSnapshot;

// A scripted FtpClient that records each call in calls and serves files from a map. A name listed
// in fails returns that failure before the file is even looked up.
class FakeFtp : public FtpClient {
  public:
    std::map<std::string, Bytes> files;      // in "UPDATE KALVINOR"
    std::map<std::string, FtpFailure> fails; // files whose transfer fails
    // The call order lets tests check that an early stop never connects and that disconnect comes
    // last.
    std::vector<std::string> calls;
    bool refuseLogin = false;

    std::optional<FtpFailure> connect(const UpdateSettings& s) override {
        calls.push_back("connect " + s.host);
        // refuseLogin makes connect fail the way a rejected login would.
        if (refuseLogin) return FtpFailure{"530 Login incorrect."};
        return std::nullopt;
    }
    std::optional<FtpFailure> changeDirectory(const std::string& folder) override {
        calls.push_back("cwd " + folder);
        if (folder != "UPDATE KALVINOR") return FtpFailure{"550 No such directory.", true};
        return std::nullopt;
    }
    std::optional<FtpFailure> getFile(const std::string& name, Bytes& bytes, std::uint64_t maxBytes,
                                      const TransferProgress& progress) override {
        calls.push_back("get " + name);
        if (const auto f = fails.find(name); f != fails.end()) return f->second;
        const auto it = files.find(name);
        if (it == files.end()) return FtpFailure{"550 No such file.", true};
        // maxBytes is the ceiling the caller allows; a larger server file fails before any
        // progress is reported.
        if (it->second.size() > maxBytes) return FtpFailure{"longer than expected"};
        // Progress is reported once, as a finished transfer. If the callback answers false, the
        // call returns a cancel failure and leaves bytes untouched.
        if (progress && !progress(it->second.size(), it->second.size()))
            return FtpFailure{"cancelled", false, true};
        // bytes is only assigned on success, so a failed get never hands partial content back.
        bytes = it->second;
        return std::nullopt;
    }
    void disconnect() override { calls.push_back("disconnect"); }
};

Bytes bytesOf(const std::string& s) {
    return Bytes(s.begin(), s.end());
}
Bytes filled(std::size_t n, std::uint8_t v) {
    return Bytes(n, v);
}

// A data folder with version 5, 3, 2 and one old byte pattern per file; the
// server publishes 6, 4, 2 with new files of the right sizes.
struct Scene {
    TempDir data{"updatee_data"};
    TempDir cache{"updatee_cache"};
    FakeFtp ftp;
    UpdateRequest request;
    UpdateHooks hooks;
    std::vector<UpdateQuestion> asked;
    std::vector<std::filesystem::path> started;

    // Old files are filled with 1 and server files with 2, at the same sizes, so a snapshot shows
    // at once whether any file was replaced. Local 5,3,2 against server 6,4,2 means a data offer
    // for all six files and no installer.
    Scene() {
        const std::pair<const char*, std::size_t> dataFiles[] = {
            {"TREN1.DAT", 943 * 2},  {"TREN1N.DAT", 943},      {"VII.DAT", 400000},
            {"MESAJE1.DAT", 160800}, {"MESAJE1N.DAT", 160800}, {"PRETURI.DAT", 2780}};
        for (const auto& [name, size] : dataFiles) {
            const Bytes old = filled(size, 1);
            std::ofstream(data.path() / name, std::ios::binary)
                .write(reinterpret_cast<const char*>(old.data()),
                       static_cast<std::streamsize>(old.size()));
            ftp.files[name] = filled(size, 2);
        }
        // The local version file has one number per line with CRLF endings, while the server file
        // is separated by semicolons, so both layouts are read in every run.
        std::ofstream(data.path() / kLocalVersionFile, std::ios::binary)
            << "VTRENURI-5\r\nVPRETURI-3\r\nVKIT-2\r\n";
        ftp.files[kServerVersionFile] = bytesOf("VTRENURI-6;VPRETURI-4;VKIT-2;\r\n");
        request.dataFolder = data.path();
        request.installerFolder = cache.path() / "installer";
        request.settings.settings.host = "ftp.example.ro";
        // By default the machine has a routable address, the server is not this machine, the user
        // says yes to every question, and starting the installer succeeds.
        hooks.ownAddress = [] { return OwnAddress{true, "pc", "192.0.2.7", ""}; };
        hooks.serverIsThisMachine = [](const std::string&) { return false; };
        hooks.ask = [this](UpdateQuestion q) {
            asked.push_back(q);
            return true;
        };
        hooks.startInstaller = [this](const std::filesystem::path& p) {
            started.push_back(p);
            // An empty optional from startInstaller means it started without error.
            return std::optional<std::string>();
        };
    }
    UpdateResult run() { return Updatee(request, ftp, hooks); }
};

TEST(Updatee, WithoutHostOrNetworkNothingIsTouchedOrSaid) {
    struct Case {
        const char* name;
        std::string host;
        OwnAddress own;
        bool serverHere;
        bool runs;
    };
    // A missing host, a loopback own address or an own name that does not resolve each skip the
    // run silently. The exception is a server on this machine, where a loopback address is
    // expected and the run goes ahead.
    const Case cases[] = {
        {"no host configured", "", {true, "pc", "192.0.2.7", ""}, false, false},
        {"own address is loopback", "ftp.example.ro", {true, "pc", "127.0.1.1", ""}, false, false},
        {"own name does not resolve",
         "ftp.example.ro",
         {true, "pc", "", "pc: unknown"},
         false,
         false},
        {"loopback, but the server is this machine",
         "localhost",
         {true, "pc", "127.0.0.1", ""},
         true,
         true},
    };
    for (const Case& c : cases) {
        Scene s;
        // The local version file is removed and the server publishes zeros, so a run that goes
        // ahead finds nothing newer. It only writes a version file of zeros.
        std::filesystem::remove(s.data.path() / kLocalVersionFile);
        const Folder before = snapshot(s.data.path());
        s.ftp.files[kServerVersionFile] = bytesOf("T-0;P-0;K-0;");
        s.request.settings.settings.host = c.host;
        // The lambdas capture c by reference; it lives for the whole iteration in which run is
        // called.
        s.hooks.ownAddress = [&c] { return c.own; };
        s.hooks.serverIsThisMachine = [&c](const std::string&) { return c.serverHere; };
        const UpdateResult r = s.run();
        EXPECT_FALSE(r.tellUser) << c.name;
        if (c.runs) {
            EXPECT_EQ(r.outcome, UpdateOutcome::UpToDate) << c.name;
            EXPECT_EQ(s.ftp.calls.front(), "connect localhost") << c.name;
            EXPECT_EQ(contentOf(s.data.path() / kLocalVersionFile),
                      "VTRENURI-0\r\nVPRETURI-0\r\nVKIT-0\r\n");
        } else {
            EXPECT_EQ(r.outcome, UpdateOutcome::Skipped) << c.name;
            EXPECT_FALSE(r.error) << c.name;
            EXPECT_TRUE(s.ftp.calls.empty()) << c.name;
            // In the skipped cases the data folder must stay byte-identical, so not even a version
            // file is created.
            EXPECT_EQ(snapshot(s.data.path()), before) << c.name;
        }
    }
}

TEST(Updatee, LocalProblemsAreShownAndStopBeforeConnecting) {
    Scene a;
    // Failing to learn the own address is a local fault and is shown to the user, unlike a
    // loopback or unresolved address, which skips silently.
    a.hooks.ownAddress = [] { return OwnAddress{false, "", "", "cannot read the host name"}; };
    UpdateResult r = a.run();
    EXPECT_EQ(r.outcome, UpdateOutcome::Failed);
    EXPECT_TRUE(r.tellUser);
    EXPECT_EQ(r.error, "cannot read the host name");

    Scene b;
    // A settings error found at load time stops the run before any connection.
    b.request.settings.error = "settings k.ini: port: not a port number";
    r = b.run();
    EXPECT_EQ(r.outcome, UpdateOutcome::Failed);
    EXPECT_TRUE(r.tellUser);
    EXPECT_TRUE(b.ftp.calls.empty());

    // A version file that exists but cannot be read is not replaced.
    Scene c;
    std::filesystem::remove(c.data.path() / kLocalVersionFile);
    // A directory in place of the version file exists but cannot be read. The run must fail, name
    // the file, and leave the directory where it is.
    std::filesystem::create_directory(c.data.path() / kLocalVersionFile);
    r = c.run();
    EXPECT_EQ(r.outcome, UpdateOutcome::Failed);
    EXPECT_TRUE(r.tellUser);
    ASSERT_TRUE(r.error);
    EXPECT_NE(r.error->find(kLocalVersionFile), std::string::npos) << *r.error;
    EXPECT_TRUE(c.ftp.calls.empty());
    EXPECT_TRUE(std::filesystem::is_directory(c.data.path() / kLocalVersionFile));

    // Nor is one that is no regular file: a FIFO is refused without waiting for a writer.
    Scene d;
    std::filesystem::remove(d.data.path() / kLocalVersionFile);
    ASSERT_EQ(::mkfifo((d.data.path() / kLocalVersionFile).c_str(), 0600), 0);
    // peekLocalVersions returns zeros for the FIFO instead of blocking in open.
    EXPECT_EQ(peekLocalVersions(d.data.path()), VersionNumbers{});
    r = d.run();
    EXPECT_EQ(r.outcome, UpdateOutcome::Failed);
    ASSERT_TRUE(r.error);
    EXPECT_NE(r.error->find("not a regular file"), std::string::npos) << *r.error;
    EXPECT_TRUE(d.ftp.calls.empty());
}

TEST(Updatee, AnyFailureLeavesEveryFileAsItWas) {
    struct Case {
        const char* name;
        std::function<void(Scene&)> fault;
        bool tellUser;
    };
    // Faults hit different stages: a file missing or of the wrong size on the server, a broken
    // transfer, a user cancel, and disk errors while moving a data file into place or while
    // writing the version file's temporary copy. Only the cancel is kept from the user.
    const Case cases[] = {
        {"last file missing on the server", [](Scene& s) { s.ftp.files.erase("PRETURI.DAT"); },
         true},
        {"a file of the wrong size", [](Scene& s) { s.ftp.files["MESAJE1N.DAT"].resize(160000); },
         true},
        {"a transfer broken midway",
         [](Scene& s) { s.ftp.fails["VII.DAT"] = FtpFailure{"426 Connection closed."}; }, true},
        {"the user cancels the last file",
         [](Scene& s) {
             // Answering false for the price file cancels that download after the others have gone
             // through.
             s.hooks.progress = [](const std::string& f, std::uint64_t, std::uint64_t) {
                 return f != "PRETURI.DAT";
             };
         },
         false},
        {"the disk fails while putting the files in place",
         [](Scene&) {
             // The write-fault hook is process-wide and sees each file name and write step; a
             // nonzero errno makes that step fail.
             setWriteFaultHookForTesting([](const std::string& name, WriteStep step) {
                 return name == "PRETURI.DAT" && step == WriteStep::PutInPlace ? EIO : 0;
             });
         },
         true},
        {"the disk is full while writing the version file",
         [](Scene&) {
             setWriteFaultHookForTesting([](const std::string& name, WriteStep step) {
                 return name == kLocalVersionFile && step == WriteStep::WriteTemporary ? ENOSPC : 0;
             });
         },
         true},
    };
    for (const Case& c : cases) {
        Scene s;
        const Folder before = snapshot(s.data.path());
        c.fault(s);
        const UpdateResult r = s.run();
        // The hook is cleared right after the run and before any assertion, so a failing check
        // cannot leave it set for the next case.
        setWriteFaultHookForTesting({});
        EXPECT_EQ(r.outcome, UpdateOutcome::Failed) << c.name;
        EXPECT_EQ(r.tellUser, c.tellUser) << c.name;
        // Nothing is reported as fetched and the folder is unchanged, even for a fault while
        // putting one file in place after others were downloaded, so no partial update is left
        // behind.
        EXPECT_TRUE(r.fetched.empty()) << c.name;
        EXPECT_EQ(snapshot(s.data.path()), before) << c.name;
        // Each of these failures happens after connecting, and each still ends with disconnect.
        EXPECT_EQ(s.ftp.calls.back(), "disconnect") << c.name;
    }
}

struct InstallerScene : Scene {
    // Each scene has a fresh key pair. The public key goes into the settings as hex, and the
    // server holds the installer with a detached signature over exactly its bytes.
    unsigned char pub[crypto_sign_PUBLICKEYBYTES], sec[crypto_sign_SECRETKEYBYTES];
    Bytes installer = bytesOf("#!/bin/sh\ntouch marker\n");
    InstallerScene() {
        EXPECT_GE(sodium_init(), 0);
        crypto_sign_keypair(pub, sec);
        char hex[2 * sizeof pub + 1];
        sodium_bin2hex(hex, sizeof hex, pub, sizeof pub);
        request.settings.settings.installerPublicKey = hex;
        // The third number rises from 2 to 3, so the offer becomes the installer alone, and the
        // train and price changes wait.
        ftp.files[kServerVersionFile] = bytesOf("VTRENURI-6;VPRETURI-4;VKIT-3;");
        ftp.files["INSTALLKIT.exe"] = installer;
        ftp.files["INSTALLKIT.exe.sig"] = Bytes(crypto_sign_BYTES);
        crypto_sign_detached(ftp.files["INSTALLKIT.exe.sig"].data(), nullptr, installer.data(),
                             installer.size(), sec);
    }
};

TEST(Updatee, InstallerStartsOnlyWithAValidSignature) {
    struct Case {
        const char* name;
        std::function<void(InstallerScene&)> change;
        const char* problem; // nothing: started
    };
    const Case cases[] = {
        {"valid signature", [](InstallerScene&) {}, nullptr},
        {"no key configured",
         [](InstallerScene& s) { s.request.settings.settings.installerPublicKey.clear(); },
         "no installer_public_key"},
        {"no signature on the server",
         [](InstallerScene& s) { s.ftp.files.erase("INSTALLKIT.exe.sig"); }, "no signature"},
        {"signature of other bytes",
         [](InstallerScene& s) { s.ftp.files["INSTALLKIT.exe"].push_back('\n'); },
         "does not verify"},
    };
    for (const Case& c : cases) {
        InstallerScene s;
        const Folder before = snapshot(s.data.path());
        c.change(s);
        const UpdateResult r = s.run();
        // In every case the user is asked once, about the installer only. The installer is saved
        // under installerFolder even when it is then not started, and the error names that path so
        // the user can find it.
        EXPECT_EQ(s.asked, std::vector<UpdateQuestion>{UpdateQuestion::Installer}) << c.name;
        EXPECT_EQ(r.offer, UpdateOffer::Installer) << c.name;
        EXPECT_EQ(r.installerPath, s.request.installerFolder / "INSTALLKIT.exe") << c.name;
        EXPECT_EQ(contentOf(r.installerPath), std::string(s.ftp.files["INSTALLKIT.exe"].begin(),
                                                          s.ftp.files["INSTALLKIT.exe"].end()))
            << c.name;
        EXPECT_EQ(snapshot(s.data.path()), before) << c.name; // the installer brings its own
        if (!c.problem) {
            EXPECT_EQ(r.outcome, UpdateOutcome::Updated) << c.name;
            EXPECT_TRUE(r.installerStarted) << c.name;
            EXPECT_EQ(s.started, std::vector<std::filesystem::path>{r.installerPath}) << c.name;
        } else {
            EXPECT_EQ(r.outcome, UpdateOutcome::Failed) << c.name;
            EXPECT_TRUE(s.started.empty()) << c.name;
            EXPECT_TRUE(r.tellUser) << c.name;
            ASSERT_TRUE(r.error) << c.name;
            EXPECT_NE(r.error->find(c.problem), std::string::npos) << *r.error;
            EXPECT_NE(r.error->find(r.installerPath.string()), std::string::npos) << *r.error;
        }
    }
}

TEST(Updatee, CommandLineOnlyReportsAnInstaller) {
    InstallerScene s;
    // With installerAllowed false, the run only reads the server version and reports the installer
    // offer as Declined without asking.
    s.request.installerAllowed = false;
    const UpdateResult r = s.run();
    EXPECT_EQ(r.offer, UpdateOffer::Installer);
    EXPECT_EQ(r.outcome, UpdateOutcome::Declined);
    EXPECT_TRUE(s.asked.empty());
    // The exact call list shows that neither the installer nor its signature is downloaded, so the
    // installer folder is never created.
    EXPECT_EQ(s.ftp.calls,
              (std::vector<std::string>{"connect ftp.example.ro", "cwd UPDATE KALVINOR",
                                        "get VERSIUNISERVER.TXT", "disconnect"}));
    EXPECT_FALSE(std::filesystem::exists(s.request.installerFolder));
}

} // namespace
} // namespace kalvinor
