#include "core/data/timetable_swap.h"

#include "core/data/calendar.h"
#include "core/data/timetable.h"
#include "core/io/data_folder_lock.h"
#include "core/io/rename_no_replace.h"

#include <array>
#include <cstring>
#include <optional>
#include <system_error>
#include <tuple>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

namespace kalvinor {

namespace {

namespace fs = std::filesystem;

constexpr const char* kTrains = "TREN1.DAT";
constexpr const char* kNextTrains = "TREN1N.DAT";
constexpr const char* kTempTrains = "TREN0.DAT";
constexpr const char* kMessages = "MESAJE1.DAT";
constexpr const char* kNextMessages = "MESAJE1N.DAT";
constexpr const char* kTempMessages = "MESAJE0.DAT";

struct Rename {
    const char* from;
    const char* to;
};

// The swap. Trains go first and are never more than one step ahead, so every
// point it can stop at leaves a different set of names (see kResume).
constexpr std::array<Rename, 6> kSwap{{
    {kTrains, kTempTrains},
    {kMessages, kTempMessages},
    {kNextTrains, kTrains},
    {kNextMessages, kMessages},
    {kTempTrains, kNextTrains},
    {kTempMessages, kNextMessages},
}};

// Which names of a pair exist: current 1, next 2, temporary 4.
enum Names : int { kCur = 1, kNext = 2, kTemp = 4 };

struct Resume {
    int trains, messages;     // the names present
    std::array<int, 6> steps; // indices into kSwap still to run, -1 = end
};

// The state after each step of kSwap, and the steps that complete the swap from
// there. The last two rows are the states a swap of trains first and messages
// after (the order of earlier versions) stops in; one message step brings each
// back onto the sequence.
constexpr std::array<Resume, 7> kResume{{
    {kTemp | kNext, kCur | kNext, {1, 2, 3, 4, 5, -1}},
    {kTemp | kNext, kTemp | kNext, {2, 3, 4, 5, -1, -1}},
    {kTemp | kCur, kTemp | kNext, {3, 4, 5, -1, -1, -1}},
    {kTemp | kCur, kTemp | kCur, {4, 5, -1, -1, -1, -1}},
    {kCur | kNext, kTemp | kCur, {5, -1, -1, -1, -1, -1}},
    {kTemp | kCur, kCur | kNext, {1, 3, 4, 5, -1, -1}},
    {kCur | kNext, kTemp | kNext, {3, 5, -1, -1, -1, -1}},
}};

std::function<int(int)>& stepHook() {
    static std::function<int(int)> hook;
    return hook;
}

bool exists(const fs::path& folder, const char* name) {
    struct stat st {};
    return ::lstat((folder / name).c_str(), &st) == 0;
}

int names(const fs::path& folder, const char* cur, const char* next, const char* temp) {
    return (exists(folder, cur) ? kCur : 0) | (exists(folder, next) ? kNext : 0) |
           (exists(folder, temp) ? kTemp : 0);
}

bool sameFile(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    return fs::equivalent(a, b, ec) && !ec;
}

// A rename made as a link and an unlink (file systems without an atomic rename
// that refuses to replace) may stop between the two: the source is then a
// second name of the target and is removed.
bool halfRename(const fs::path& folder, const Rename& r) {
    return exists(folder, r.from) && exists(folder, r.to) &&
           sameFile(folder / r.from, folder / r.to);
}

void finishHalfRenames(const fs::path& folder) {
    for (const Rename& r : kSwap)
        if (halfRename(folder, r)) ::unlink((folder / r.from).c_str());
}

struct Validity {
    TDate from = 0, to = 0;
    bool covers(std::int32_t day) const { return day >= wholeDay(from) && day <= wholeDay(to); }
    bool startsAfter(std::int32_t day) const { return wholeDay(from) > day; }
};

std::optional<Validity> headerValidity(const fs::path& folder, const char* name,
                                       std::string& error) {
    const FileContent c = readSingleRecordFile(folder, name, TTren::kSize);
    if (c.failure) {
        error = c.failure->file + ": " + c.failure->message;
        return std::nullopt;
    }
    const TTren header = decodeTTren(c.bytes);
    return Validity{header.Perioade[0].DeLa, header.Perioade[0].PanaLa};
}

std::string range(const Validity& v) {
    return formatIsoDate(v.from) + " .. " + formatIsoDate(v.to);
}

// What the folder needs before the current files can be read.
struct Plan {
    bool halfRenames = false;       // a rename stopped between link and unlink
    const Resume* resume = nullptr; // an interrupted swap to complete
    bool swap = false;              // a swap to make
    std::vector<std::string> notes; // why nothing is done where something should be
    bool needsWrite() const { return halfRenames || resume != nullptr || swap; }
};

Plan plan(const fs::path& folder, std::int32_t today) {
    Plan p;
    for (const Rename& r : kSwap)
        if (halfRename(folder, r)) p.halfRenames = true;
    if (p.halfRenames) return p;
    const int trains = names(folder, kTrains, kNextTrains, kTempTrains);
    const int messages = names(folder, kMessages, kNextMessages, kTempMessages);
    if ((trains | messages) & kTemp) {
        for (const Resume& r : kResume)
            if (r.trains == trains && r.messages == messages) p.resume = &r;
        if (!p.resume)
            p.notes.push_back(std::string(kTempTrains) + " / " + kTempMessages +
                              ": left by an interrupted swap in a state that cannot be "
                              "completed safely; the timetable files are left as they are");
        return p;
    }
    std::string error;
    const auto current = headerValidity(folder, kTrains, error);
    if (!current || current->covers(today)) return p;
    const auto next = headerValidity(folder, kNextTrains, error);
    const FileContent nextMessages =
        next ? readSingleRecordFile(folder, kNextMessages, kMesajeFileSize) : FileContent{};
    if (!next || nextMessages.failure) {
        if (nextMessages.failure)
            error = nextMessages.failure->file + ": " + nextMessages.failure->message;
        p.notes.push_back("no complete next timetable to take over from the one valid " +
                          range(*current) + ": " + error);
        return p;
    }
    const bool expired = !current->startsAfter(today);
    if (next->covers(today) || (expired && next->startsAfter(today))) {
        p.swap = true;
        return p;
    }
    p.notes.push_back("the next timetable (" + std::string(kNextTrains) + ", valid " +
                      range(*next) + ") does not cover today either; not swapped");
    return p;
}

enum class Outcome { Done, Failed, Stopped };

// Runs the steps in order; on a failure, puts back the ones done so far in
// this run, newest first.
Outcome runSteps(const fs::path& folder, const int* steps, std::size_t count, std::string& error) {
    std::size_t done = 0;
    for (; done < count; ++done) {
        const int i = steps[done];
        const Rename& r = kSwap[static_cast<std::size_t>(i)];
        int err = 0;
        if (stepHook()) err = stepHook()(i + 1);
        if (err == kStopSwapHere) return Outcome::Stopped;
        if (err == 0) err = renameNoReplace(folder / r.from, folder / r.to);
        if (err != 0) {
            error = std::string(r.from) + " -> " + r.to + ": " + std::strerror(err);
            break;
        }
    }
    if (done == count) {
        syncFolder(folder);
        return Outcome::Done;
    }
    while (done-- > 0) {
        const Rename& r = kSwap[static_cast<std::size_t>(steps[done])];
        if (const int err = renameNoReplace(folder / r.to, folder / r.from); err != 0) {
            error += "; putting " + std::string(r.from) + " back: " + std::strerror(err);
            break;
        }
    }
    syncFolder(folder);
    return Outcome::Failed;
}

// Completes or makes the swap the plan asks for. Returns false when a test
// abandoned it half-way.
bool carryOut(const fs::path& folder, const Plan& p, TimetableFiles& out) {
    std::string error;
    if (p.resume) {
        std::size_t n = 0;
        while (n < p.resume->steps.size() && p.resume->steps[n] >= 0)
            ++n;
        const Outcome o = runSteps(folder, p.resume->steps.data(), n, error);
        if (o == Outcome::Stopped) return false;
        if (o == Outcome::Done)
            out.completed = true;
        else
            out.warnings.push_back("completing the swap interrupted earlier failed: " + error);
        return true;
    }
    if (p.swap) {
        static constexpr std::array<int, 6> kAll{0, 1, 2, 3, 4, 5};
        const Outcome o = runSteps(folder, kAll.data(), kAll.size(), error);
        if (o == Outcome::Stopped) return false;
        if (o == Outcome::Done)
            out.swapped = true;
        else
            out.warnings.push_back("swapping current and next timetable failed, both left as "
                                   "they were: " +
                                   error);
    }
    return true;
}

struct Identity {
    dev_t dev = 0;
    ino_t ino = 0;
    bool operator==(const Identity&) const = default;
};

std::optional<Identity> identity(const fs::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return Identity{st.st_dev, st.st_ino};
}

void readBoth(const fs::path& folder, TimetableFiles& out) {
    out.trains =
        readRecordFile(folder, kTrains, TTren::kSize, 1, PartialRecord::Ignored, kMaxTrains);
    out.messages = readSingleRecordFile(folder, kMessages, kMesajeFileSize);
}

// Without the lock: the two files form one timetable when no swap was under way
// or ran while they were read (no temporary name, the same names present, and
// on the same files, before and after).
bool readUnlocked(const fs::path& folder, TimetableFiles& out) {
    const auto snapshot = [&] {
        return std::tuple{names(folder, kTrains, kNextTrains, kTempTrains),
                          names(folder, kMessages, kNextMessages, kTempMessages),
                          identity(folder / kTrains), identity(folder / kMessages)};
    };
    const auto before = snapshot();
    // A temporary name: a swap is under way (or was stopped); only the lock tells.
    if ((std::get<0>(before) | std::get<1>(before)) & kTemp) return false;
    readBoth(folder, out);
    return snapshot() == before;
}

} // namespace

TimetableValidity validityOn(TDate today, TDate validFrom, TDate validTo) {
    const std::int32_t day = wholeDay(today);
    if (day < wholeDay(validFrom)) return TimetableValidity::NotYetValid;
    if (day > wholeDay(validTo)) return TimetableValidity::Expired;
    return TimetableValidity::Valid;
}

void setSwapStepHookForTesting(std::function<int(int step)> hook) {
    stepHook() = std::move(hook);
}

TimetableFiles readCurrentTimetable(const fs::path& folder, TDate today,
                                    std::chrono::milliseconds lockTimeout) {
    TimetableFiles out;
    const std::int32_t day = wholeDay(today);
    // Readers take the lock only when something must be renamed, so that a
    // read-only data folder still loads; a swap seen under way sends them to it.
    const Plan seen = plan(folder, day);
    if (!seen.needsWrite() && readUnlocked(folder, out)) {
        out.warnings.insert(out.warnings.end(), seen.notes.begin(), seen.notes.end());
        return out;
    }
    std::string error;
    const auto lock = DataFolderLock::acquire(folder, lockTimeout, error);
    if (lock) {
        finishHalfRenames(folder);
    } else {
        out.warnings.push_back("the timetable files could not be checked for a swap: " + error);
    }
    const Plan p = lock ? plan(folder, day) : seen;
    if (lock && !carryOut(folder, p, out)) {
        out.trains.failure = FileFailure{kTrains, "the swap was abandoned half-way"};
        return out;
    }
    out.warnings.insert(out.warnings.end(), p.notes.begin(), p.notes.end());
    readBoth(folder, out);
    return out;
}

} // namespace kalvinor
