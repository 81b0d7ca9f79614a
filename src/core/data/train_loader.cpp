#include "core/data/train_loader.h"

#include "core/data/calendar.h"

#include <string>
#include <system_error>

namespace kalvinor {

namespace {

namespace fs = std::filesystem;

// A rename as the data directory's users expect it: it fails, and changes
// nothing, when the target exists or the source is missing.
bool redenumesteDacaELiber(const fs::path& dir, const char* din, const char* in) {
    std::error_code ec;
    if (!fs::exists(dir / din, ec) || fs::exists(dir / in, ec)) return false;
    fs::rename(dir / din, dir / in, ec);
    return !ec;
}

bool schimba(const fs::path& dir, const char* curent, const char* urmator, const char* temporar) {
    std::error_code ec;
    if (!fs::exists(dir / urmator, ec)) return false;
    const bool a = redenumesteDacaELiber(dir, curent, temporar);
    const bool b = redenumesteDacaELiber(dir, urmator, curent);
    const bool c = redenumesteDacaELiber(dir, temporar, urmator);
    return a && b && c;
}

} // namespace

std::optional<FileFailure> verificaValabilitatea(const fs::path& caleDate, TDate azi,
                                                 RezultatSchimb& rezultat) {
    rezultat = {};
    const FileContent antet = readSingleRecordFile(caleDate, "TREN1.DAT", TTren::kSize);
    if (antet.failure) return antet.failure;
    const TTren t = decodeTTren(antet.bytes);
    const std::int32_t ziua = ziIntreaga(azi);
    if (ziua >= ziIntreaga(t.Perioade[0].DeLa) && ziua <= ziIntreaga(t.Perioade[0].PanaLa))
        return std::nullopt;
    rezultat.trenuri = schimba(caleDate, "TREN1.DAT", "TREN1N.DAT", "TREN0.DAT");
    rezultat.mesaje = schimba(caleDate, "MESAJE1.DAT", "MESAJE1N.DAT", "MESAJE0.DAT");
    return std::nullopt;
}

void incarcaTrenuri(Timetable& mers, Bytes file, LoadWarnings& avertismente) {
    static constexpr const char* kFisier = "TREN1.DAT";
    const std::size_t nrInregistrari = file.size() / TTren::kSize;
    const std::size_t nrIncarcate = std::min(nrInregistrari, kMaxTrenuri);
    std::fill(mers.Trenuri.begin(), mers.Trenuri.end(), TTren{});
    for (std::size_t r = 0; r < nrIncarcate; ++r) {
        TTren t = decodeTTren(file.subspan(r * TTren::kSize, TTren::kSize));
        for (std::size_t k = 0; k < kStatiiPeTren; ++k) {
            if (t.Gari[k] > kMaxNrGara)
                t.Gari[k] =
                    avertismente.checked(kFisier, r, fieldAt("Gari", k + 1), t.Gari[k], kMaxNrGara);
            if (t.SegmenteTraseu[k] > kMaxNrSegment)
                t.SegmenteTraseu[k] =
                    avertismente.checked(kFisier, r, fieldAt("SegmenteTraseu", k + 1),
                                         t.SegmenteTraseu[k], kMaxNrSegment);
        }
        for (std::size_t k = 0; k < kStatiiRelatie; ++k)
            if (t.Relatie[k] > kMaxNrGara)
                t.Relatie[k] = avertismente.checked(kFisier, r, fieldAt("Relatie", k + 1),
                                                    t.Relatie[k], kMaxNrGara);
        for (std::size_t k = 0; k < kMesajePeTren; ++k)
            if (t.MesajeTren[k] > kMaxNrMesaj)
                t.MesajeTren[k] = avertismente.checked(kFisier, r, fieldAt("MesajeTren", k + 1),
                                                       t.MesajeTren[k], kMaxNrMesaj);
        mers.Trenuri[r + 1] = t;
    }
    mers.NrTrenuri = static_cast<std::int16_t>(nrIncarcate);
    if (nrInregistrari > kMaxTrenuri)
        avertismente.add(std::string(kFisier) + ": " + std::to_string(nrInregistrari) +
                         " records, only the first 2500 loaded, " +
                         std::to_string(nrInregistrari - kMaxTrenuri) + " ignored");
    if (const std::size_t rest = file.size() % TTren::kSize; rest != 0)
        avertismente.add(std::string(kFisier) + ": trailing " + std::to_string(rest) +
                         " bytes are not a whole record, ignored");
    if (nrIncarcate > 0) {
        mers.ValabilDeLa = ziIntreaga(mers.Trenuri[1].Perioade[0].DeLa);
        mers.ValabilPanaLa = ziIntreaga(mers.Trenuri[1].Perioade[0].PanaLa);
    }
    calculSegmentCuTrenuri(mers);
}

void calculSegmentCuTrenuri(Timetable& mers) {
    mers.SegmentCuTrenuri.fill(0);
    for (std::size_t i = 1;
         i <= static_cast<std::size_t>(std::max<std::int16_t>(mers.NrTrenuri, 0)); ++i) {
        const TTren& t = mers.Trenuri[i];
        if (t.Nume.empty()) continue;
        for (const std::uint16_t s : t.SegmenteTraseu)
            if (s != 0 && s < mers.SegmentCuTrenuri.size()) mers.SegmentCuTrenuri[s] = 1;
    }
}

void incarcaMesaje(Timetable& mers, Bytes file) {
    const auto mesaje = decodeMesaje(file);
    mers.Mesaje[0] = TMesaj{};
    for (std::size_t k = 0; k < kNrMesaje; ++k)
        mers.Mesaje[k + 1] = mesaje[k];
}

} // namespace kalvinor
