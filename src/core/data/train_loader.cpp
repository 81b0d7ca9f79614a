#include "core/data/train_loader.h"

#include "core/data/calendar.h"

#include <string>
#include <system_error>

namespace kalvinor {

namespace {

namespace fs = std::filesystem;

// A rename as the data directory's users expect it: it fails, and changes
// nothing, when the target exists or the source is missing.
bool renameIfFree(const fs::path& dir, const char* from, const char* in) {
    std::error_code ec;
    if (!fs::exists(dir / from, ec) || fs::exists(dir / in, ec)) return false;
    fs::rename(dir / from, dir / in, ec);
    return !ec;
}

bool change(const fs::path& dir, const char* current, const char* next, const char* temporary) {
    std::error_code ec;
    if (!fs::exists(dir / next, ec)) return false;
    const bool a = renameIfFree(dir, current, temporary);
    const bool b = renameIfFree(dir, next, current);
    const bool c = renameIfFree(dir, temporary, next);
    return a && b && c;
}

} // namespace

std::optional<FileFailure> checkValidity(const fs::path& dataPath, TDate today,
                                         ChangeResult& result) {
    result = {};
    const FileContent header = readSingleRecordFile(dataPath, "TREN1.DAT", TTren::kSize);
    if (header.failure) return header.failure;
    const TTren t = decodeTTren(header.bytes);
    const std::int32_t dayNumber = wholeDay(today);
    if (dayNumber >= wholeDay(t.Perioade[0].DeLa) && dayNumber <= wholeDay(t.Perioade[0].PanaLa))
        return std::nullopt;
    result.trains = change(dataPath, "TREN1.DAT", "TREN1N.DAT", "TREN0.DAT");
    result.messages = change(dataPath, "MESAJE1.DAT", "MESAJE1N.DAT", "MESAJE0.DAT");
    return std::nullopt;
}

void loadTrains(Timetable& timetable, Bytes file, LoadWarnings& warnings) {
    static constexpr const char* kFile = "TREN1.DAT";
    const std::size_t recordCount = file.size() / TTren::kSize;
    const std::size_t loadedCount = std::min(recordCount, kMaxTrains);
    std::fill(timetable.Trenuri.begin(), timetable.Trenuri.end(), TTren{});
    for (std::size_t r = 0; r < loadedCount; ++r) {
        TTren t = decodeTTren(file.subspan(r * TTren::kSize, TTren::kSize));
        for (std::size_t k = 0; k < kStopsPerTrain; ++k) {
            if (t.Gari[k] > kMaxNrGara)
                t.Gari[k] =
                    warnings.checked(kFile, r, fieldAt("Gari", k + 1), t.Gari[k], kMaxNrGara);
            if (t.SegmenteTraseu[k] > kMaxNrSegment)
                t.SegmenteTraseu[k] = warnings.checked(kFile, r, fieldAt("SegmenteTraseu", k + 1),
                                                       t.SegmenteTraseu[k], kMaxNrSegment);
        }
        for (std::size_t k = 0; k < kRelationStations; ++k)
            if (t.Relatie[k] > kMaxNrGara)
                t.Relatie[k] =
                    warnings.checked(kFile, r, fieldAt("Relatie", k + 1), t.Relatie[k], kMaxNrGara);
        for (std::size_t k = 0; k < kMessagesPerTrain; ++k)
            if (t.MesajeTren[k] > kMaxMessageNumber)
                t.MesajeTren[k] = warnings.checked(kFile, r, fieldAt("MesajeTren", k + 1),
                                                   t.MesajeTren[k], kMaxMessageNumber);
        timetable.Trenuri[r + 1] = t;
    }
    timetable.NrTrenuri = static_cast<std::int16_t>(loadedCount);
    if (recordCount > kMaxTrains)
        warnings.add(std::string(kFile) + ": " + std::to_string(recordCount) +
                     " records, only the first 2500 loaded, " +
                     std::to_string(recordCount - kMaxTrains) + " ignored");
    if (const std::size_t rest = file.size() % TTren::kSize; rest != 0)
        warnings.add(std::string(kFile) + ": trailing " + std::to_string(rest) +
                     " bytes are not a whole record, ignored");
    if (loadedCount > 0) {
        timetable.ValabilDeLa = wholeDay(timetable.Trenuri[1].Perioade[0].DeLa);
        timetable.ValabilPanaLa = wholeDay(timetable.Trenuri[1].Perioade[0].PanaLa);
    }
    computeSegmentsWithTrains(timetable);
}

void computeSegmentsWithTrains(Timetable& timetable) {
    timetable.SegmentCuTrenuri.fill(0);
    for (std::size_t i = 1;
         i <= static_cast<std::size_t>(std::max<std::int16_t>(timetable.NrTrenuri, 0)); ++i) {
        const TTren& t = timetable.Trenuri[i];
        if (t.Nume.empty()) continue;
        for (const std::uint16_t s : t.SegmenteTraseu)
            if (s != 0 && s < timetable.SegmentCuTrenuri.size()) timetable.SegmentCuTrenuri[s] = 1;
    }
}

void loadMessages(Timetable& timetable, Bytes file) {
    const auto messages = decodeMessageFile(file);
    timetable.Mesaje[0] = TMesaj{};
    for (std::size_t k = 0; k < kMessagesCount; ++k)
        timetable.Mesaje[k + 1] = messages[k];
}

} // namespace kalvinor
