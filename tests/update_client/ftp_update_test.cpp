// The whole update check with the libcurl client against a real FTP server on
// 127.0.0.1 serving a temporary folder that holds "UPDATE KALVINOR".

#include "core/app/startup.h"
#include "core/data/calendar.h"
#include "core/update/installer_launch.h"
#include "core/update/updatee.h"
#include "update_client/curl_ftp_client.h"

#include "fixture_builder.h"
#include "folder_snapshot.h"
#include "ftp_server.h"

#include <gtest/gtest.h>
#include <sodium.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace kalvinor {
namespace {
using test::contentOf;
using test::DataFixture;
using test::FolderSnapshot;
using test::FtpServer;
using test::snapshot;
using test::TempDir;

// Shared by the server's account and the client settings, so logins succeed unless a test changes
// the setting.
constexpr const char* kPassword = "test-password";
// The train files, in the order the update is expected to report them as fetched.
const std::vector<std::string> kTrainFiles = {"TREN1.DAT", "TREN1N.DAT", "VII.DAT", "MESAJE1.DAT",
                                              "MESAJE1N.DAT"};

// Binary mode keeps "\r\n" line ends byte for byte.
void put(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

// The local data folder at version 5, 3, 2; the server holds the next timetable
// (one train more) and new fares, and publishes 5, 3, 2 until a test says otherwise.
struct ServerScene {
    // data is the local folder under test, root is what the server serves, cache receives the
    // installer, and fresh is where the next dataset is generated before parts of it are copied to
    // the server.
    TempDir data{"ftp_data"}, root{"ftp_root"}, cache{"ftp_cache"}, fresh{"ftp_fresh"};
    // The remote folder name contains a space, so the client must handle it as is.
    std::filesystem::path remote = root.path() / "UPDATE KALVINOR";
    // Each question the update asks, in order.
    std::vector<UpdateQuestion> asked;
    // Given as the reply to every question.
    bool answer = true;
    UpdateSettings settings;

    ServerScene() {
        DataFixture::small().write(data.path());
        // Local version file: one CRLF-terminated line per number.
        put(data.path() / kLocalVersionFile, "VTRENURI-5\r\nVPRETURI-3\r\nVKIT-2\r\n");
        DataFixture next = DataFixture::small();
        next.trains.push_back(test::train("R 5613", {3, 4}, {2}));
        // Only the fares change in the server's data, besides the one extra train.
        next.fares.TichetRegioInterregio = Extended80::fromDouble(2.0);
        next.write(fresh.path());
        std::filesystem::create_directories(remote);
        for (const auto& f : kTrainFiles)
            std::filesystem::copy_file(fresh.path() / f, remote / f);
        std::filesystem::copy_file(fresh.path() / "PRETURI.DAT", remote / "PRETURI.DAT");
        publish("VTRENURI-5;VPRETURI-3;VKIT-2;");
        settings.host = "127.0.0.1";
        settings.password = kPassword;
    }
    // The server's version file is a single semicolon-separated line ending in CRLF.
    void publish(const std::string& line) { put(remote / kServerVersionFile, line + "\r\n"); }

    // Handed to the client on each run; tests can lower stallSeconds before calling run.
    CurlFtpClient::Limits limits;

    // Starts a fresh server for this call only. Its destructor stops it when run returns, after
    // the update has finished.
    UpdateResult run(const std::vector<std::string>& serverArgs = {},
                     std::function<std::optional<std::string>(const std::filesystem::path&)>
                         startInstaller = {}) {
        FtpServer server(root.path(), "zadmin_kalvinor", kPassword, serverArgs);
        // The server picks its own port, so it is read back only after the server has started.
        settings.port = server.port();
        UpdateRequest request;
        request.dataFolder = data.path();
        request.settings.settings = settings;
        request.installerFolder = cache.path();
        UpdateHooks hooks; // this machine's real name and address
        // Records the question and answers with the scene's current answer.
        hooks.ask = [this](UpdateQuestion q) {
            asked.push_back(q);
            return answer;
        };
        hooks.startInstaller = std::move(startInstaller);
        CurlFtpClient ftp(limits);
        return Updatee(request, ftp, hooks);
    }
};

// The number of train records start-up loads from a data folder.
int trainsLoaded(const std::filesystem::path& folder) {
    LoadedData loaded;
    StartupOptions o;
    o.CaleDate = folder;
    o.today = [] { return *parseIsoDate("2026-03-01"); };
    const StartupReport report = runStartup(loaded, o);
    // The streamed message is evaluated only when the check fails, which is when error is set.
    EXPECT_FALSE(report.error) << report.error->text();
    return loaded.timetable.NrTrenuri;
}

// The parameter chooses passive (true) or active (false) data connections.
class RealServer : public testing::TestWithParam<bool> {}; // passive data connections

// Only the price number differs, so one Data question is asked and PRETURI.DAT is the only file
// fetched; every other file must stay byte for byte.
TEST_P(RealServer, PricesDifferAndTheAnswerIsYes) {
    ServerScene s;
    s.settings.passive = GetParam();
    s.publish("VTRENURI-5;VPRETURI-4;VKIT-2;");
    FolderSnapshot expected = snapshot(s.data.path());
    const UpdateResult r = s.run();
    ASSERT_EQ(r.outcome, UpdateOutcome::Updated) << r.error.value_or("");
    EXPECT_EQ(s.asked, std::vector<UpdateQuestion>{UpdateQuestion::Data});
    EXPECT_EQ(r.fetched, std::vector<std::string>{"PRETURI.DAT"});
    EXPECT_EQ(contentOf(s.data.path() / "PRETURI.DAT"), contentOf(s.remote / "PRETURI.DAT"));
    EXPECT_EQ(contentOf(s.data.path() / kLocalVersionFile),
              "VTRENURI-5\r\nVPRETURI-4\r\nVKIT-2\r\n");
    FolderSnapshot after = snapshot(s.data.path());
    // Drops the two files expected to change from both snapshots, so the comparison covers
    // everything else.
    for (auto* f : {"PRETURI.DAT", kLocalVersionFile})
        expected.erase(f), after.erase(f);
    EXPECT_EQ(after, expected);
}

// A higher train number fetches the five train files, leaves prices untouched, and the new data
// must load with one train more.
TEST_P(RealServer, TrainsDifferFetchesTheFiveFilesThatStartUpThenLoads) {
    ServerScene s;
    s.settings.passive = GetParam();
    s.publish("VTRENURI-6;VPRETURI-3;VKIT-2;");
    const std::string oldPrices = contentOf(s.data.path() / "PRETURI.DAT");
    // Counted before the update, since the check compares against the local folder's own count.
    const int trainsBefore = trainsLoaded(s.data.path());
    const UpdateResult r = s.run();
    ASSERT_EQ(r.outcome, UpdateOutcome::Updated) << r.error.value_or("");
    EXPECT_EQ(r.fetched, kTrainFiles);
    for (const auto& f : kTrainFiles)
        EXPECT_EQ(contentOf(s.data.path() / f), contentOf(s.remote / f)) << f;
    EXPECT_EQ(contentOf(s.data.path() / "PRETURI.DAT"), oldPrices);
    EXPECT_EQ(contentOf(s.data.path() / kLocalVersionFile),
              "VTRENURI-6\r\nVPRETURI-3\r\nVKIT-2\r\n");
    EXPECT_EQ(trainsLoaded(s.data.path()), trainsBefore + 1); // the server's one train more
}

// Names the two instances "active" and "passive" instead of 0 and 1.
INSTANTIATE_TEST_SUITE_P(DataConnections, RealServer, testing::Values(false, true),
                         [](const auto& test) { return test.param ? "passive" : "active"; });

// The server publishes the same 5, 3, 2 the local file holds.
TEST(RealServerUpdate, EqualNumbersAskAndFetchNothing) {
    ServerScene s;
    const FolderSnapshot before = snapshot(s.data.path());
    const UpdateResult r = s.run();
    EXPECT_EQ(r.outcome, UpdateOutcome::UpToDate) << r.error.value_or("");
    EXPECT_EQ(r.server, (VersionNumbers{5, 3, 2}));
    EXPECT_TRUE(s.asked.empty());
    EXPECT_TRUE(r.fetched.empty());
    EXPECT_EQ(snapshot(s.data.path()), before);
}

// Both data numbers differ, but declining must leave the folder exactly as it was.
TEST(RealServerUpdate, TheAnswerNoChangesNothing) {
    ServerScene s;
    s.publish("VTRENURI-6;VPRETURI-4;VKIT-2;");
    s.answer = false;
    const FolderSnapshot before = snapshot(s.data.path());
    const UpdateResult r = s.run();
    EXPECT_EQ(r.outcome, UpdateOutcome::Declined);
    EXPECT_EQ(s.asked, std::vector<UpdateQuestion>{UpdateQuestion::Data});
    EXPECT_EQ(snapshot(s.data.path()), before);
}

// The answer is no, so only the missing file's recreation changes the folder.
TEST(RealServerUpdate, MissingVersionFileIsCreatedWithZeros) {
    ServerScene s;
    std::filesystem::remove(s.data.path() / kLocalVersionFile);
    s.answer = false;
    const UpdateResult r = s.run();
    EXPECT_EQ(r.local, (VersionNumbers{0, 0, 0}));
    EXPECT_EQ(r.outcome, UpdateOutcome::Declined); // the server's kit 2 differs from 0
    EXPECT_EQ(s.asked, std::vector<UpdateQuestion>{UpdateQuestion::Installer});
    EXPECT_EQ(contentOf(s.data.path() / kLocalVersionFile),
              "VTRENURI-0\r\nVPRETURI-0\r\nVKIT-0\r\n");
}

// Each case builds a new scene with both data numbers raised, so every failure happens during a
// real attempt to fetch. The extra arguments go to the server process.
TEST(RealServerUpdate, FailuresLeaveEveryDataFileAndTheVersionFileAsTheyWere) {
    struct Case {
        const char* name;
        std::function<void(ServerScene&)> arrange;
        std::vector<std::string> serverArgs;
    };
    const Case cases[] = {
        {"login refused", [](ServerScene& s) { s.settings.password = "wrong"; }, {}},
        {"remote folder missing", [](ServerScene& s) { s.settings.directory = "ELSEWHERE"; }, {}},
        {"remote file missing",
         [](ServerScene& s) { std::filesystem::remove(s.remote / "PRETURI.DAT"); },
         {}},
        // Cut on a record boundary: only the size the server announced shows the loss.
        {"transfer cut off midway", [](ServerScene&) {}, {"--cut", "TREN1N.DAT:943"}},
        {"TLS required, the server has none",
         [](ServerScene& s) { s.settings.tls = TlsUse::Required; },
         {}},
        // The wait for progress is shortened from 30 s to 1 s for the test.
        {"transfer stalled midway",
         [](ServerScene& s) { s.limits.stallSeconds = 1; },
         {"--stall", "VII.DAT:1000"}},
    };
    for (const Case& c : cases) {
        ServerScene s;
        s.publish("VTRENURI-6;VPRETURI-4;VKIT-2;");
        c.arrange(s);
        const FolderSnapshot before = snapshot(s.data.path());
        const UpdateResult r = s.run(c.serverArgs);
        EXPECT_EQ(r.outcome, UpdateOutcome::Failed) << c.name;
        EXPECT_TRUE(r.error) << c.name;
        EXPECT_TRUE(r.fetched.empty()) << c.name;
        // The error text is appended so a failing case shows why the update stopped.
        EXPECT_EQ(snapshot(s.data.path()), before) << c.name << ": " << r.error.value_or("");
    }
}

// The installer: a shell script that leaves a marker, signed with a fresh key pair.
struct InstallerServerScene : ServerScene {
    // Written by the served script, so its presence proves the installer actually ran.
    std::filesystem::path marker = cache.path() / "installed";
    // A fresh key pair per scene; pub becomes the client's trusted key and sec signs what is
    // served.
    unsigned char pub[crypto_sign_PUBLICKEYBYTES], sec[crypto_sign_SECRETKEYBYTES];
    // Counts calls to the start hook, including ones that would not really launch.
    int starts = 0;

    // sodium_init returns 1 when already initialized, so only a negative result is a failure.
    InstallerServerScene() {
        EXPECT_GE(sodium_init(), 0);
        crypto_sign_keypair(pub, sec);
        // The size macro includes room for the terminating NUL that sodium_bin2base64 writes.
        char b64[sodium_base64_ENCODED_LEN(sizeof pub, sodium_base64_VARIANT_ORIGINAL)];
        sodium_bin2base64(b64, sizeof b64, pub, sizeof pub, sodium_base64_VARIANT_ORIGINAL);
        settings.installerPublicKey = b64;
        // Kit 3 against the local 2, with data numbers equal, so only the installer is due.
        publish("VTRENURI-5;VPRETURI-3;VKIT-3;");
        serve("#!/bin/sh\necho done > '" + marker.string() + "'\n");
    }
    // Serves the script and a detached signature over exactly those bytes, made with the scene's
    // secret key.
    void serve(const std::string& script) {
        put(remote / "INSTALLKIT.exe", script);
        unsigned char sig[crypto_sign_BYTES];
        crypto_sign_detached(sig, nullptr, reinterpret_cast<const unsigned char*>(script.data()),
                             script.size(), sec);
        put(remote / "INSTALLKIT.exe.sig", std::string(reinterpret_cast<char*>(sig), sizeof sig));
    }
    // The hook counts each start and then really launches the downloaded file, detached from the
    // test.
    UpdateResult runWithRealStart() {
        return run({}, [this](const std::filesystem::path& p) {
            ++starts;
            return startDetached(p);
        });
    }
};

// The installer runs detached, so the marker is polled for up to 20 s rather than expected at
// once.
TEST(RealServerUpdate, KitDiffersAndTheSignedInstallerRuns) {
    InstallerServerScene s;
    const FolderSnapshot before = snapshot(s.data.path());
    const UpdateResult r = s.runWithRealStart();
    ASSERT_EQ(r.outcome, UpdateOutcome::Updated) << r.error.value_or("");
    EXPECT_TRUE(r.installerStarted);
    EXPECT_EQ(s.starts, 1);
    // The installer is downloaded into the cache folder, not the data folder.
    EXPECT_EQ(r.installerPath, s.cache.path() / "INSTALLKIT.exe");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!std::filesystem::exists(s.marker) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(std::filesystem::exists(s.marker)) << "the installer did not run";
    EXPECT_EQ(snapshot(s.data.path()), before); // the installer brings its own version file
}

// Missing and mismatched signatures must both stop the launch and be reported to the user.
TEST(RealServerUpdate, InstallerWithoutAValidSignatureIsNotStarted) {
    struct Case {
        const char* name;
        std::function<void(InstallerServerScene&)> arrange;
    };
    const Case cases[] = {
        {"signature missing",
         [](InstallerServerScene& s) { std::filesystem::remove(s.remote / "INSTALLKIT.exe.sig"); }},
        {"signature of another installer",
         [](InstallerServerScene& s) {
             // Keeps the first script's signature, serves a different script, then puts the old
             // signature back, so the signature no longer matches the bytes.
             const std::string sig = contentOf(s.remote / "INSTALLKIT.exe.sig");
             s.serve("#!/bin/sh\necho other > '" + s.marker.string() + "'\n");
             put(s.remote / "INSTALLKIT.exe.sig", sig);
         }},
    };
    for (const Case& c : cases) {
        InstallerServerScene s;
        c.arrange(s);
        const UpdateResult r = s.runWithRealStart();
        EXPECT_EQ(r.outcome, UpdateOutcome::Failed) << c.name;
        EXPECT_EQ(s.starts, 0) << c.name;
        EXPECT_FALSE(r.installerStarted) << c.name;
        EXPECT_TRUE(r.tellUser) << c.name;
        // The installer is still downloaded in full even though it is not started.
        EXPECT_EQ(contentOf(r.installerPath), contentOf(s.remote / "INSTALLKIT.exe")) << c.name;
        EXPECT_FALSE(std::filesystem::exists(s.marker)) << c.name;
    }
}

} // namespace
} // namespace kalvinor
