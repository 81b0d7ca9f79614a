#include "core/data/timetable_swap.h"

#include "core/app/startup.h"
#include "core/data/calendar.h"
#include "fixture_builder.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <set>
#include <thread>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace kalvinor;
using namespace kalvinor::test;
namespace fs = std::filesystem;

namespace {

// The small fixture's current timetable (valid from 2025-12-14) and next one
// (from 2026-12-13), each with its own messages: message 800 says which.
DataFixture twoTimetables() {
    DataFixture f = DataFixture::small();
    f.messages[799] = message("messages of 2025-12-14");
    (*f.nextMessages)[799] = message("messages of 2026-12-13");
    return f;
}

constexpr const char* kAfterExpiry = "2026-12-13";
const std::array<const char*, 6> kTimetableNames{"TREN1.DAT",   "TREN1N.DAT",   "TREN0.DAT",
                                                 "MESAJE1.DAT", "MESAJE1N.DAT", "MESAJE0.DAT"};

// Which timetable a file holds: the validity start of a train file, or the
// marker of a message file; "-" when the file is absent.
std::string holds(const fs::path& dir, const std::string& name) {
    const bool trains = name.starts_with("TREN");
    const FileContent c = readSingleRecordFile(dir, name, trains ? TTren::kSize : kMesajeFileSize);
    if (c.failure) return "-";
    if (trains) return formatIsoDate(decodeTTren(c.bytes).Perioade[0].DeLa);
    const std::string marker = decodeMessageFile(c.bytes)[799].str();
    return marker.substr(marker.find_last_of(' ') + 1);
}

// "TREN1.DAT=… TREN1N.DAT=… …" for every timetable name.
std::string folderState(const fs::path& dir) {
    std::string s;
    for (const char* n : kTimetableNames)
        s += std::string(s.empty() ? "" : " ") + n + "=" + holds(dir, n);
    return s;
}

const std::string kBefore = "TREN1.DAT=2025-12-14 TREN1N.DAT=2026-12-13 TREN0.DAT=- "
                            "MESAJE1.DAT=2025-12-14 MESAJE1N.DAT=2026-12-13 MESAJE0.DAT=-";
const std::string kAfter = "TREN1.DAT=2026-12-13 TREN1N.DAT=2025-12-14 TREN0.DAT=- "
                           "MESAJE1.DAT=2026-12-13 MESAJE1N.DAT=2025-12-14 MESAJE0.DAT=-";

struct Started {
    std::unique_ptr<LoadedData> data = std::make_unique<LoadedData>();
    StartupReport report;
    // The timetable the trains and the messages loaded come from.
    std::string trains() const { return formatIsoDate(data->timetable.ValabilDeLa); }
    std::string messages() const {
        const std::string m = data->timetable.Mesaje[800].str();
        return m.substr(m.find_last_of(' ') + 1);
    }
};

Started start(const fs::path& dir, const char* today) {
    Started s;
    StartupOptions o;
    o.CaleDate = dir;
    const TDate day = *parseIsoDate(today);
    o.today = [day] { return day; };
    s.report = runStartup(*s.data, o);
    return s;
}

// Turns the step hook off again when a test ends.
struct StepHook {
    explicit StepHook(std::function<int(int)> hook) { setSwapStepHookForTesting(std::move(hook)); }
    ~StepHook() { setSwapStepHookForTesting({}); }
};

bool contains(const std::vector<std::string>& lines, std::string_view part) {
    for (const auto& l : lines)
        if (l.find(part) != std::string::npos) return true;
    return false;
}

} // namespace

// A start-up killed after any step of the swap, and even again while the next
// start completes it, leaves nothing lost: the start after it finishes the swap
// and loads trains and messages of the same (new) timetable.
TEST(TimetableSwap, SwapStoppedAfterAnyStepIsCompletedAtTheNextStart) {
    for (int first = 0; first <= 5; ++first)
        for (int second = first + 1; second <= 6; ++second) {
            SCOPED_TRACE("stopped after step " + std::to_string(first) + ", then after " +
                         std::to_string(second));
            TempDir dir("swap-stopped");
            twoTimetables().write(dir.path());
            for (const int stopAfter : {first, second}) {
                if (stopAfter == 0) continue;
                StepHook hook(
                    [stopAfter](int step) { return step > stopAfter ? kStopSwapHere : 0; });
                start(dir.path(), kAfterExpiry);
            }
            const Started s = start(dir.path(), kAfterExpiry);
            ASSERT_FALSE(s.report.error) << s.report.error->text();
            EXPECT_EQ(folderState(dir.path()), kAfter);
            EXPECT_EQ(s.trains(), "2026-12-13");
            EXPECT_EQ(s.messages(), "2026-12-13");
            EXPECT_EQ(s.report.swapCompleted, second < 6);
            EXPECT_EQ(s.report.validity, TimetableValidity::Valid);
        }
}

// A rename the system refuses puts back every file already moved.
TEST(TimetableSwap, FailedRenameRollsTheSwapBack) {
    for (int failing = 1; failing <= 6; ++failing) {
        SCOPED_TRACE("step " + std::to_string(failing) + " fails");
        TempDir dir("swap-failed");
        twoTimetables().write(dir.path());
        StepHook hook([failing](int step) { return step == failing ? EIO : 0; });
        const Started s = start(dir.path(), kAfterExpiry);
        ASSERT_FALSE(s.report.error) << s.report.error->text();
        EXPECT_FALSE(s.report.swapped);
        EXPECT_EQ(folderState(dir.path()), kBefore);
        EXPECT_EQ(s.trains(), "2025-12-14");
        EXPECT_EQ(s.messages(), "2025-12-14");
        EXPECT_TRUE(contains(s.report.warnings, "Input/output error"));
        EXPECT_EQ(s.report.validity, TimetableValidity::Expired);
    }
}

// Without a complete next timetable neither trains nor messages change places,
// and the expired timetable loads with a warning saying so.
TEST(TimetableSwap, IncompleteNextTimetableSwapsNothingAndWarns) {
    struct Case {
        const char* damage;
        std::function<void(const fs::path&)> apply;
        const char* reason;
    };
    const Case cases[] = {
        {"no next trains", [](const fs::path& d) { removeFile(d, "TREN1N.DAT"); },
         "TREN1N.DAT: No such file or directory"},
        {"no next messages", [](const fs::path& d) { removeFile(d, "MESAJE1N.DAT"); },
         "MESAJE1N.DAT: No such file or directory"},
        {"short next messages", [](const fs::path& d) { truncateFile(d, "MESAJE1N.DAT", 1000); },
         "MESAJE1N.DAT: file too short"},
        {"next trains a directory",
         [](const fs::path& d) {
             removeFile(d, "TREN1N.DAT");
             fs::create_directory(d / "TREN1N.DAT");
         },
         "TREN1N.DAT: Is a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        TempDir dir("swap-incomplete");
        twoTimetables().write(dir.path());
        c.apply(dir.path());
        const std::string before = folderState(dir.path());
        const Started s = start(dir.path(), kAfterExpiry);
        ASSERT_FALSE(s.report.error) << s.report.error->text();
        EXPECT_FALSE(s.report.swapped);
        EXPECT_EQ(folderState(dir.path()), before);
        EXPECT_EQ(s.trains(), "2025-12-14");
        EXPECT_EQ(s.messages(), "2025-12-14");
        EXPECT_EQ(s.report.validity, TimetableValidity::Expired);
        EXPECT_TRUE(contains(s.report.warnings, c.reason))
            << ::testing::PrintToString(s.report.warnings);
        EXPECT_TRUE(contains(s.report.warnings,
                             "the timetable loaded is valid 2025-12-14 .. 2026-12-12, not on "
                             "2026-12-13"));
    }
}

// Two out-of-date timetables do not change places at every start: the next one
// takes over only when it covers today or, the current one having expired,
// begins later.
TEST(TimetableSwap, NextTimetableTakesOverOnlyWhenItIsTheBetterOne) {
    struct Case {
        const char* today;
        bool swaps;
        TimetableValidity loaded;
    };
    const Case cases[] = {
        {"2026-12-12", false, TimetableValidity::Valid},       // current still valid
        {"2026-12-13", true, TimetableValidity::Valid},        // next valid
        {"2025-12-13", false, TimetableValidity::NotYetValid}, // before both
        {"2028-01-01", false, TimetableValidity::Expired},     // after both
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.today);
        TempDir dir("swap-choice");
        twoTimetables().write(dir.path());
        for (int run = 0; run < 2; ++run) {
            const Started s = start(dir.path(), c.today);
            EXPECT_EQ(s.report.swapped, c.swaps && run == 0);
            EXPECT_EQ(s.report.validity, c.loaded);
            EXPECT_EQ(folderState(dir.path()), c.swaps ? kAfter : kBefore);
        }
    }
    // The current timetable expired and the next one begins after today: it takes over.
    TempDir dir("swap-gap");
    DataFixture f = twoTimetables();
    (*f.nextTrains)[0].Perioade[0].DeLa = dateFromYmd(2026, 12, 20);
    f.write(dir.path());
    const Started s = start(dir.path(), "2026-12-14");
    EXPECT_TRUE(s.report.swapped);
    EXPECT_EQ(s.report.validity, TimetableValidity::NotYetValid);
}

// States left by a swap of all trains first and all messages after (as earlier
// versions of the program made it) are brought back onto the sequence and
// completed; a temporary file beside both others is left alone with a warning.
TEST(TimetableSwap, StatesOfTheEarlierOrderAreCompletedAndStrayFilesKept) {
    const auto rename = [](const fs::path& d, const char* a, const char* b) {
        fs::rename(d / a, d / b);
    };
    {
        TempDir dir("swap-legacy-trains");
        twoTimetables().write(dir.path());
        rename(dir.path(), "TREN1.DAT", "TREN0.DAT");
        rename(dir.path(), "TREN1N.DAT", "TREN1.DAT");
        const Started s = start(dir.path(), kAfterExpiry);
        EXPECT_TRUE(s.report.swapCompleted);
        EXPECT_EQ(folderState(dir.path()), kAfter);
        EXPECT_EQ(s.messages(), "2026-12-13");
    }
    {
        TempDir dir("swap-legacy-messages");
        twoTimetables().write(dir.path());
        rename(dir.path(), "TREN1.DAT", "TREN0.DAT");
        rename(dir.path(), "TREN1N.DAT", "TREN1.DAT");
        rename(dir.path(), "TREN0.DAT", "TREN1N.DAT");
        rename(dir.path(), "MESAJE1.DAT", "MESAJE0.DAT");
        const Started s = start(dir.path(), kAfterExpiry);
        EXPECT_TRUE(s.report.swapCompleted);
        EXPECT_EQ(folderState(dir.path()), kAfter);
        EXPECT_EQ(s.messages(), "2026-12-13");
    }
    {
        TempDir dir("swap-stray");
        twoTimetables().write(dir.path());
        fs::copy_file(dir.path() / "TREN1N.DAT", dir.path() / "TREN0.DAT");
        const Started s = start(dir.path(), kAfterExpiry);
        EXPECT_FALSE(s.report.swapped);
        EXPECT_EQ(folderState(dir.path()),
                  "TREN1.DAT=2025-12-14 TREN1N.DAT=2026-12-13 TREN0.DAT=2026-12-13 "
                  "MESAJE1.DAT=2025-12-14 MESAJE1N.DAT=2026-12-13 MESAJE0.DAT=-");
        EXPECT_TRUE(contains(s.report.warnings, "interrupted swap"));
    }
    {
        // A rename made as link and unlink that stopped between the two.
        TempDir dir("swap-half-link");
        twoTimetables().write(dir.path());
        fs::create_hard_link(dir.path() / "TREN1.DAT", dir.path() / "TREN0.DAT");
        const Started s = start(dir.path(), kAfterExpiry);
        EXPECT_EQ(folderState(dir.path()), kAfter);
        EXPECT_EQ(s.messages(), "2026-12-13");
    }
}

// The timetable part of start-up in several processes at once, some killed at
// random moments (mostly inside the swap, whose steps are slowed down): after
// each round both timetables are still there, each under one name, trains and
// messages side by side; every process that finished loaded trains and messages
// of one timetable.
TEST(TimetableSwap, ConcurrentAndKilledStartUpsNeverLoseOrMixTimetables) {
    constexpr int kRounds = 80;
    std::mt19937 rng(12);
    int killed = 0, finished = 0, leftHalfway = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        TempDir dir("swap-concurrent");
        twoTimetables().write(dir.path());
        struct Child {
            pid_t pid;
            int pipe;
        };
        std::vector<Child> children;
        const int processes = 1 + round % 4; // alone, a killed one leaves its swap half-way
        for (int p = 0; p < processes; ++p) {
            int fds[2];
            ASSERT_EQ(::pipe(fds), 0);
            const unsigned pause = 200 + rng() % 300;
            const pid_t pid = ::fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) {
                ::close(fds[0]);
                // Each step takes a moment, so that kills land inside the swap.
                setSwapStepHookForTesting([pause](int) {
                    ::usleep(pause);
                    return 0;
                });
                const TimetableFiles t = readCurrentTimetable(
                    dir.path(), *parseIsoDate(kAfterExpiry), std::chrono::seconds(10));
                std::string line = "error";
                if (!t.trains.failure && !t.messages.failure) {
                    const std::string m = decodeMessageFile(t.messages.bytes)[799].str();
                    line = formatIsoDate(decodeTTren(t.trains.bytes).Perioade[0].DeLa) + " " +
                           m.substr(m.find_last_of(' ') + 1);
                }
                [[maybe_unused]] const auto n = ::write(fds[1], line.data(), line.size());
                ::_exit(0);
            }
            ::close(fds[1]);
            children.push_back({pid, fds[0]});
        }
        if (rng() % 3 != 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(rng() % 3000));
            ::kill(children[rng() % children.size()].pid, SIGKILL);
        }
        for (const Child& c : children) {
            int status = 0;
            ::waitpid(c.pid, &status, 0);
            char buf[128] = {};
            const auto n = ::read(c.pipe, buf, sizeof buf - 1);
            ::close(c.pipe);
            if (WIFSIGNALED(status)) {
                ++killed;
                continue;
            }
            ASSERT_GT(n, 0);
            ++finished;
            const std::string line(buf);
            ASSERT_NE(line, "error");
            EXPECT_EQ(line.substr(0, 10), line.substr(11)) << "trains and messages mixed";
        }
        if (fs::exists(dir.path() / "TREN0.DAT") || fs::exists(dir.path() / "MESAJE0.DAT"))
            ++leftHalfway;
        const Started s = start(dir.path(), kAfterExpiry);
        ASSERT_FALSE(s.report.error) << s.report.error->text();
        EXPECT_EQ(folderState(dir.path()), kAfter);
        EXPECT_EQ(s.trains(), s.messages());
    }
    EXPECT_GT(killed, 0);
    EXPECT_GT(finished, 0);
    std::printf("%d start-ups killed (%d rounds left a swap half-way), %d finished\n", killed,
                leftHalfway, finished);
}
