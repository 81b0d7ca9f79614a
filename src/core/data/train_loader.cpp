#include "core/data/train_loader.h"

#include "core/data/calendar.h"

#include <cmath>
#include <sstream>
#include <utility>

#include <string>

namespace kalvinor {

namespace {

constexpr const char* kFisier = "TREN1.DAT";
// 9999-12-31: the last day a date of the files can name.
constexpr double kUltimaData = 2958465.0;

std::string numeZi(double d) {
    std::ostringstream s;
    s << d;
    return s.str();
}

// Clears the periods whose dates are no days (not finite, negative, past 9999).
void verificaPerioade(TTren& t, std::size_t r, LoadWarnings& avertismente) {
    for (std::size_t k = 0; k < kPerioade; ++k) {
        TPerioada& p = t.Perioade[k];
        for (const auto& [camp, valoare] :
             {std::pair{"DeLa", p.DeLa}, std::pair{"PanaLa", p.PanaLa}}) {
            if (std::isfinite(valoare) && valoare >= 0 && valoare < kUltimaData + 1) continue;
            avertismente.add(std::string(kFisier) + " record " + std::to_string(r) + ": Perioade[" +
                             std::to_string(k + 1) + "]." + camp + " = " + numeZi(valoare) +
                             " is no date, period cleared");
            p = TPerioada{};
            break;
        }
    }
}

// Clears station, segment, message and time values outside their tables. A
// stop of the route without a station or with a time outside the day takes the
// train out of service: its timetable cannot be trusted.
void verificaTren(TTren& t, std::size_t r, std::uint16_t nrGari, LoadWarnings& avertismente) {
    std::size_t opriri = 0; // stops before the first 0
    while (opriri < kStatiiPeTren && t.Gari[opriri] != 0)
        ++opriri;
    bool suspenda = false;
    for (std::size_t k = 0; k < kStatiiPeTren; ++k) {
        const bool peTraseu = k < opriri;
        if (t.Gari[k] > nrGari) {
            t.Gari[k] = avertismente.checked(kFisier, r, fieldAt("Gari", k + 1), t.Gari[k], nrGari);
            suspenda = suspenda || peTraseu;
        }
        for (auto* timpi : {&t.Sosiri, &t.Plecari}) {
            std::uint16_t& v = (*timpi)[k];
            if (v <= kUltimulMinut) continue;
            v = avertismente.checked(kFisier, r,
                                     fieldAt(timpi == &t.Sosiri ? "Sosiri" : "Plecari", k + 1), v,
                                     kUltimulMinut);
            suspenda = suspenda || peTraseu;
        }
        if (t.SegmenteTraseu[k] > kMaxNrSegment)
            t.SegmenteTraseu[k] = avertismente.checked(kFisier, r, fieldAt("SegmenteTraseu", k + 1),
                                                       t.SegmenteTraseu[k], kMaxNrSegment);
    }
    for (std::size_t k = 0; k < kStatiiRelatie; ++k)
        if (t.Relatie[k] > nrGari)
            t.Relatie[k] =
                avertismente.checked(kFisier, r, fieldAt("Relatie", k + 1), t.Relatie[k], nrGari);
    for (std::size_t k = 0; k < kMesajePeTren; ++k)
        if (t.MesajeTren[k] > kMaxNrMesaj)
            t.MesajeTren[k] = avertismente.checked(kFisier, r, fieldAt("MesajeTren", k + 1),
                                                   t.MesajeTren[k], kMaxNrMesaj);
    verificaPerioade(t, r, avertismente);
    if (t.Nume.raw[0] > decltype(t.Nume)::capacity) {
        avertismente.add(std::string(kFisier) + " record " + std::to_string(r) + ": Nume length " +
                         std::to_string(t.Nume.raw[0]) + " above 13, limited to 13");
        t.Nume.raw[0] = decltype(t.Nume)::capacity;
    }
    if (suspenda && t.Stare != 0) {
        t.Stare = 0;
        avertismente.add(std::string(kFisier) + " record " + std::to_string(r) + ": train " +
                         t.Nume.str() + " taken out of service (Stare = 0): a stop of its route " +
                         "was cleared");
    }
}

} // namespace

void incarcaTrenuri(Timetable& mers, Bytes file, LoadWarnings& avertismente, std::uint16_t nrGari) {
    const std::size_t nrInregistrari = file.size() / TTren::kSize;
    const std::size_t nrIncarcate = std::min(nrInregistrari, kMaxTrenuri);
    std::fill(mers.Trenuri.begin(), mers.Trenuri.end(), TTren{});
    for (std::size_t r = 0; r < nrIncarcate; ++r) {
        TTren t = decodeTTren(file.subspan(r * TTren::kSize, TTren::kSize));
        verificaTren(t, r, nrGari, avertismente);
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

void incarcaMesaje(Timetable& mers, Bytes file, LoadWarnings& avertismente) {
    const auto mesaje = decodeMesaje(file);
    mers.Mesaje[0] = TMesaj{};
    for (std::size_t k = 0; k < kNrMesaje; ++k) {
        TMesaj m = mesaje[k];
        if (m.raw[0] > TMesaj::capacity)
            m.raw[0] =
                avertismente.limited("MESAJE1.DAT", 0, "length of message " + std::to_string(k + 1),
                                     m.raw[0], static_cast<std::uint8_t>(TMesaj::capacity));
        mers.Mesaje[k + 1] = m;
    }
}

} // namespace kalvinor
