#include "core/routing/connection_builder.h"

#include "core/routing/search_rules.h"

#include <algorithm>
#include <bit>

namespace kalvinor {

namespace {

constexpr std::size_t kMaxSchimbari =
    (kPozitiiLegatura - 2) / 2; // 7: the last leg ends at position 16
constexpr std::int32_t kNicaieri = -1;

// The day of the journey (0 = the travel date) at position p of a connection: a
// time not later than the one before it lies on the next day.
int journeyDayAt(const PozitiiLegatura& poz, std::size_t p) {
    int day = 0;
    for (std::size_t q = 2; q <= p && poz[q].gara != 0; ++q)
        if (poz[q].ora <= poz[q - 1].ora) ++day;
    return day;
}

// A train's stops counted from 1 to n, as the builder walks them; 0 outside.
struct OpririTren {
    const TTren& tren;
    int n;
    std::uint16_t G(int i) const { return i >= 1 && i <= n ? tren.Gari[idx(i)] : 0; }
    std::uint16_t Sos(int i) const { return i >= 1 && i <= n ? tren.Sosiri[idx(i)] : 0; }
    std::uint16_t Plec(int i) const { return i >= 1 && i <= n ? tren.Plecari[idx(i)] : 0; }
    static std::size_t idx(int i) { return static_cast<std::size_t>(i - 1); }
};

} // namespace

// The partial connection started by one first-leg candidate.
struct ConnectionBuilder::Partiala {
    PozitiiLegatura poz;
    std::uint16_t atinsa = 0; // furthest route position reached (LegPozitieAtinsa)
    bool valida = false;
    bool directa = false;
    std::uint8_t schimbari = 0;
};

// A candidate without a first leg that may be boarded at a change.
struct ConnectionBuilder::TrenSchimb {
    // First stop at the destination (1-based); 0 when the train does not call there.
    std::uint8_t laSosire = 0;
    // Furthest route position among the stops before that (or all stops), -1 if
    // none lies on the route, and where a leg cut there is left.
    std::int32_t atinsa = kNicaieri;
    PozitieLegatura coborareTaiata;
    // Where a leg that reaches the destination is left.
    PozitieLegatura coborareFinala;
};

// Boarding a change train at a station: stop k, or the next stop b when the
// train has no departure at k and b is one of the five Bucharest stations.
struct ConnectionBuilder::Urcare {
    std::uint16_t schimb = 0; // index into Plan::treneSchimb
    std::uint8_t b = 0;
    std::uint16_t plecare = 0;    // departure at b, tested against the wait
    std::uint8_t runDay = 0;      // the day of its run on which the train leaves b
    PozitieLegatura urcareTaiata; // stop k with its departure (the one before when 0)
    PozitieLegatura urcareFinala; // stop b with its departure
};

struct ConnectionBuilder::Executie {
    int W = 0, S = 0;
    std::vector<LegaturaConstruita> rezultat;
};

struct ConnectionBuilder::Plan {
    RutaConstructie ruta;
    std::vector<std::uint16_t> candidate; // trains of candidate slots 0..
    bool plecareDinOrigine = false, sosireLaDestinatie = false;
    bool seOpreste = false; // a stretch without trains ends every run here
    std::string doarDeLa, doarPanaLa;
    std::vector<Partiala> primeEtape;             // in candidate order
    std::vector<std::uint16_t> sloturiPrimeEtape; // their candidate slots
    std::vector<TrenSchimb> treneSchimb;
    std::vector<std::uint32_t> inceputUrcari; // by station g: [g, g + 1) into urcari
    std::vector<Urcare> urcari;
    std::vector<Executie> executii;
    int nrExecutii = 0;
    std::vector<Partiala> stare; // working copy of primeEtape during an execution
};

ConnectionBuilder::ConnectionBuilder() = default;
ConnectionBuilder::~ConnectionBuilder() = default;

void ConnectionBuilder::incepeCautare(const Network& retea, const Timetable& mers,
                                      const TravelDayIndex& zi, std::uint16_t garaPlecare,
                                      std::uint16_t garaSosire) {
    retea_ = &retea;
    mers_ = &mers;
    zi_ = &zi;
    plecare_ = garaPlecare;
    sosire_ = garaSosire;
    nrPlanuri_ = 0;
    if (primaPozitie_.empty()) {
        primaPozitie_.assign(kMaxGari + 1, kNicaieri);
        ultimaPozitie_.assign(kMaxGari + 1, kNicaieri);
        deservita_.assign(kMaxGari + 1, 0);
        numarUrcari_.assign(kMaxGari + 2, 0);
    }
    treneAtinse_.assign((static_cast<std::size_t>(std::max<int>(mers.NrTrenuri, 0)) >> 6) + 1, 0);
}

int ConnectionBuilder::plan(const RouteState& drum) {
    RutaConstructie ruta;
    for (std::size_t k = 0; k <= kMaxDrum && drum.DrumGari[k] != 0; ++k)
        ruta.gari.push_back(drum.DrumGari[k]);
    for (std::size_t i = 1; i <= drum.NrSegmenteDrum && i <= kMaxDrum; ++i)
        ruta.segmente.push_back(drum.DrumSegmente[i]);
    for (int i = 0; i < nrPlanuri_; ++i)
        if (planuri_[static_cast<std::size_t>(i)]->ruta == ruta) return i;
    if (static_cast<std::size_t>(nrPlanuri_) == planuri_.size())
        planuri_.push_back(std::make_unique<Plan>());
    Plan& p = *planuri_[static_cast<std::size_t>(nrPlanuri_)];
    p.ruta = std::move(ruta);
    construiestePlan(p);
    return nrPlanuri_++;
}

const std::string& ConnectionBuilder::doarDeLa(int plan) const {
    return planuri_[static_cast<std::size_t>(plan)]->doarDeLa;
}
const std::string& ConnectionBuilder::doarPanaLa(int plan) const {
    return planuri_[static_cast<std::size_t>(plan)]->doarPanaLa;
}
bool ConnectionBuilder::rutaGoala(int plan) const {
    return planuri_[static_cast<std::size_t>(plan)]->ruta.gari.empty();
}

void ConnectionBuilder::construiestePlan(Plan& p) {
    p.candidate.clear();
    p.primeEtape.clear();
    p.sloturiPrimeEtape.clear();
    p.treneSchimb.clear();
    p.urcari.clear();
    p.nrExecutii = 0;
    p.plecareDinOrigine = p.sosireLaDestinatie = p.seOpreste = false;
    p.doarDeLa.clear();
    p.doarPanaLa.clear();
    if (p.ruta.gari.empty()) return;

    const auto& gari = p.ruta.gari;
    const std::size_t L = gari.size();
    pozitiaUrmatoare_.resize(L);
    for (std::size_t k = L; k-- > 0;) {
        const auto g = static_cast<std::size_t>(gari[k]);
        if (g > kMaxGari) {
            pozitiaUrmatoare_[k] = kNicaieri;
            continue;
        }
        pozitiaUrmatoare_[k] = primaPozitie_[g];
        primaPozitie_[g] = static_cast<std::int32_t>(k);
        if (ultimaPozitie_[g] == kNicaieri) ultimaPozitie_[g] = static_cast<std::int32_t>(k);
    }

    alegeCandidate(p);
    pregatesteCandidate(p);
    capeteFaraTren(p);
    if (!p.seOpreste && p.plecareDinOrigine && p.sosireLaDestinatie) primeEtape(p);

    for (const std::int32_t g : gari)
        if (g >= 0 && static_cast<std::size_t>(g) <= kMaxGari)
            primaPozitie_[static_cast<std::size_t>(g)] =
                ultimaPozitie_[static_cast<std::size_t>(g)] = kNicaieri;
}

void ConnectionBuilder::alegeCandidate(Plan& p) {
    const auto& gari = p.ruta.gari;
    const auto L = static_cast<std::int32_t>(gari.size());
    const TravelDayIndex& zi = *zi_;

    // Only trains that call somewhere on the route can meet it twice.
    for (std::int32_t k = 0; k < L; ++k) {
        const std::int32_t g = gari[static_cast<std::size_t>(k)];
        if (g < 1 || static_cast<std::size_t>(g) > kMaxGari ||
            primaPozitie_[static_cast<std::size_t>(g)] != k)
            continue;
        for (const OprireTren& o : zi.opriri(g))
            treneAtinse_[o.tren >> 6] |= std::uint64_t{1} << (o.tren & 63);
    }

    const bool capatPatru =
        (zi.reguli(plecare_) & kGaraPatru) != 0 || (zi.reguli(sosire_) & kGaraPatru) != 0;
    bool oprit = false;
    for (std::size_t cuvant = 0; cuvant < treneAtinse_.size(); ++cuvant) {
        std::uint64_t biti = treneAtinse_[cuvant];
        treneAtinse_[cuvant] = 0;
        while (biti != 0 && !oprit) {
            const int t =
                static_cast<int>(cuvant * 64 + static_cast<std::size_t>(std::countr_zero(biti)));
            biti &= biti - 1;
            const TTren& tren = mers_->Trenuri[static_cast<std::size_t>(t)];
            const int n = zi.nrOpriri(t);
            const int s0 = zi.oprireLaPlecare(t) != 0 ? zi.oprireLaPlecare(t) : 1;
            bool primul = true, gata = false;
            std::int32_t k1 = 0;
            int i1 = 0;
            std::uint16_t g1 = 0;
            for (int i = s0; i <= n && !gata; ++i) {
                const std::uint16_t g = tren.Gari[static_cast<std::size_t>(i - 1)];
                if (g > kMaxGari) continue;
                for (std::int32_t k = primaPozitie_[g]; k != kNicaieri && !gata;
                     k = pozitiaUrmatoare_[static_cast<std::size_t>(k)]) {
                    if (primul) {
                        k1 = k;
                        i1 = i;
                        g1 = g;
                        primul = false;
                        continue;
                    }
                    const bool exceptie =
                        (zi.reguli(g) & kGaraBordei) != 0 && k + 1 < L &&
                        (zi.reguli(gari[static_cast<std::size_t>(k + 1)]) & kGaraCraiova) != 0;
                    gata = true; // decided at the first match after the first one
                    if (!((k > k1 || exceptie) && i >= i1 && g != g1)) break;
                    if (p.candidate.size() >= kMaxCandidate) {
                        oprit = true;
                        break;
                    }
                    bool ia = true;
                    if (L >= 8) {
                        int numarate = 0;
                        for (int i2 = s0; i2 <= n; ++i2) {
                            const std::uint16_t g2 = tren.Gari[static_cast<std::size_t>(i2 - 1)];
                            if (g2 <= kMaxGari && primaPozitie_[g2] != kNicaieri &&
                                (zi.reguli(g2) & kGaraPatru) != 0)
                                ++numarate;
                        }
                        if (numarate >= 2 && numarate <= 7) ia = capatPatru;
                    }
                    if (ia) p.candidate.push_back(static_cast<std::uint16_t>(t));
                }
            }
        }
        if (oprit) {
            std::fill(treneAtinse_.begin() + static_cast<std::ptrdiff_t>(cuvant),
                      treneAtinse_.end(), 0);
            break;
        }
    }
}

void ConnectionBuilder::pregatesteCandidate(Plan& p) {
    const TravelDayIndex& zi = *zi_;
    p.inceputUrcari.assign(kMaxGari + 2, 0);
    for (std::size_t j = 0; j < p.candidate.size(); ++j) {
        const int t = p.candidate[j];
        const TTren& tren = mers_->Trenuri[static_cast<std::size_t>(t)];
        const int n = zi.nrOpriri(t);
        const OpririTren o{tren, n};
        const int laSosire = zi.oprireLaSosire(t);
        // Every candidate meets the route at two stations in order.
        if (laSosire != 0) p.sosireLaDestinatie = true;
        if (!zi.treceRangul(t)) continue;
        stopDays(tren, n, stopDays_);
        const auto dayAtStop = [&](int i) {
            return static_cast<int>(stopDays_[static_cast<std::size_t>(std::min(i, n) - 1)]);
        };
        // A first leg rides the run that reaches the origin on the travel date.
        const int s = zi.oprireLaPlecare(t);
        if (s != 0 && zi.runsOnDay(t, -dayAtStop(o.Plec(s) == 0 ? s + 1 : s))) {
            p.plecareDinOrigine = true;
            p.primeEtape.emplace_back();
            p.sloturiPrimeEtape.push_back(static_cast<std::uint16_t>(j));
            continue;
        }
        TrenSchimb ts;
        ts.laSosire = static_cast<std::uint8_t>(laSosire);
        const int capat = laSosire != 0 ? laSosire - 1 : n;
        int dMax = 0;
        for (int d = 1; d <= capat; ++d) {
            const std::uint16_t g = o.G(d);
            const std::int32_t r = g <= kMaxGari ? ultimaPozitie_[g] : kNicaieri;
            if (r > ts.atinsa) {
                ts.atinsa = r;
                dMax = d;
            }
        }
        const auto tr = static_cast<std::uint16_t>(t);
        if (dMax != 0)
            ts.coborareTaiata = {o.G(dMax),
                                 o.Sos(dMax) == 0 && dMax >= 2 ? o.Sos(dMax - 1) : o.Sos(dMax), tr};
        if (laSosire != 0) {
            // The destination as the first stop keeps itself: no stop before it.
            if (o.Sos(laSosire) == 0 && laSosire >= 2)
                ts.coborareFinala = {o.G(laSosire - 1), o.Sos(laSosire - 1), tr};
            else
                ts.coborareFinala = {sosire_, o.Sos(laSosire), tr};
        }
        const auto indexSchimb = static_cast<std::uint16_t>(p.treneSchimb.size());
        p.treneSchimb.push_back(ts);
        for (int k = 1; k <= n; ++k) {
            const std::uint16_t g = o.G(k);
            if (g == plecare_ || g > kMaxGari) continue;
            const int b = o.Plec(k) == 0 && (zi.reguli(o.G(k + 1)) & kGaraCinci) != 0 ? k + 1 : k;
            Urcare u;
            u.schimb = indexSchimb;
            u.b = static_cast<std::uint8_t>(b);
            u.plecare = o.Plec(b);
            u.runDay = static_cast<std::uint8_t>(dayAtStop(b));
            u.urcareTaiata = {g, o.Plec(k) == 0 && k >= 2 ? o.Plec(k - 1) : o.Plec(k), tr};
            u.urcareFinala = {o.G(b), o.Plec(b), tr};
            p.urcari.push_back(u);
            ++p.inceputUrcari[g + 1];
        }
    }
    // Group the boardings by station, keeping candidate then stop order.
    for (std::size_t g = 1; g < p.inceputUrcari.size(); ++g)
        p.inceputUrcari[g] += p.inceputUrcari[g - 1];
    if (!p.urcari.empty()) {
        std::vector<Urcare>& sortate = urcariSortate_;
        sortate.resize(p.urcari.size());
        numarUrcari_.assign(p.inceputUrcari.begin(), p.inceputUrcari.end());
        for (const Urcare& u : p.urcari)
            sortate[numarUrcari_[u.urcareTaiata.gara]++] = u;
        p.urcari.swap(sortate);
    }
}

void ConnectionBuilder::capeteFaraTren(Plan& p) {
    const auto& gari = p.ruta.gari;
    const auto& seg = p.ruta.segmente;
    const auto cuTrenuri = [&](std::size_t s) {
        return s >= 1 && s <= 400 && mers_->SegmentCuTrenuri[s] != 0;
    };
    const auto nume = [&](std::int32_t g) -> const std::string& {
        static const std::string kGol;
        return g >= 1 && static_cast<std::size_t>(g) < retea_->NumeGari.size()
                   ? retea_->NumeGari[static_cast<std::size_t>(g)]
                   : kGol;
    };
    const bool primulFaraTren = cuTrenuri(seg.empty() ? 0 : seg.front()) && !p.plecareDinOrigine;
    const bool ultimulFaraTren = cuTrenuri(seg.empty() ? 0 : seg.back()) && !p.sosireLaDestinatie;
    if (primulFaraTren || ultimulFaraTren) {
        // DeservesteGara: stations where a candidate of the allowed ranks calls.
        ++marcaj_;
        for (const std::uint16_t t : p.candidate) {
            if (!zi_->treceRangul(t)) continue;
            const TTren& tren = mers_->Trenuri[t];
            for (int i = 0; i < zi_->nrOpriri(t); ++i)
                if (tren.Gari[static_cast<std::size_t>(i)] <= kMaxGari)
                    deservita_[tren.Gari[static_cast<std::size_t>(i)]] = marcaj_;
        }
        const auto deservita = [&](std::int32_t g) {
            return g >= 1 && static_cast<std::size_t>(g) <= kMaxGari &&
                   deservita_[static_cast<std::size_t>(g)] == marcaj_;
        };
        if (primulFaraTren)
            for (std::size_t k = 1; k < gari.size(); ++k)
                if (deservita(gari[k])) {
                    p.doarDeLa = nume(gari[k]);
                    break;
                }
        if (ultimulFaraTren)
            for (std::size_t k = gari.size(); k-- > 1;)
                if (deservita(gari[k])) {
                    p.doarPanaLa = nume(gari[k]);
                    break;
                }
        return;
    }
    for (std::size_t i = 0; i + 1 < seg.size(); ++i) {
        const std::size_t s1 = seg[i], s2 = seg[i + 1];
        if (cuTrenuri(s1) == cuTrenuri(s2)) continue;
        std::uint16_t comuna = 0;
        if (s1 < retea_->GariSegment.size() && s2 < retea_->GariSegment.size()) {
            const auto& a = retea_->GariSegment[s1];
            const auto& b = retea_->GariSegment[s2];
            for (std::size_t e1 = 1; e1 <= kGariPeSegment && comuna == 0; ++e1)
                if (a[e1] != 0 && std::find(b.begin() + 1, b.end(), a[e1]) != b.end())
                    comuna = a[e1];
        }
        if (comuna == 0) return; // no common station: no names, building goes on
        if (!cuTrenuri(s1))
            p.doarDeLa = nume(comuna);
        else
            p.doarPanaLa = nume(comuna);
        p.seOpreste = true;
        return;
    }
}

void ConnectionBuilder::primeEtape(Plan& p) {
    const TravelDayIndex& zi = *zi_;
    for (std::size_t x = 0; x < p.primeEtape.size(); ++x) {
        Partiala& c = p.primeEtape[x];
        const int t = p.candidate[p.sloturiPrimeEtape[x]];
        const TTren& tren = mers_->Trenuri[static_cast<std::size_t>(t)];
        const int n = zi.nrOpriri(t);
        const OpririTren o{tren, n};
        const auto tr = static_cast<std::uint16_t>(t);
        const bool transfer = esteTransbordare(tren.Nume.view());
        for (int s = 1; s <= std::min(n, 104) && !c.valida; ++s) {
            if (o.G(s) != plecare_) continue;
            c.poz[1] = o.Plec(s) == 0 ? PozitieLegatura{o.G(s + 1), o.Plec(s + 1), tr}
                                      : PozitieLegatura{plecare_, o.Plec(s), tr};
            for (int d = s + 1; d <= n && !c.valida; ++d) {
                const std::uint16_t g = o.G(d);
                if (g == sosire_) {
                    c.poz[2] = o.Sos(d) == 0 ? PozitieLegatura{o.G(d - 1), o.Sos(d - 1), tr}
                                             : PozitieLegatura{sosire_, o.Sos(d), tr};
                    if (!transfer) c.valida = c.directa = true;
                    continue;
                }
                const std::int32_t r = g <= kMaxGari ? ultimaPozitie_[g] : kNicaieri;
                if (r > static_cast<std::int32_t>(c.atinsa)) {
                    c.atinsa = static_cast<std::uint16_t>(r);
                    c.poz[2] = o.Sos(d) == 0 ? PozitieLegatura{o.G(d - 1), o.Sos(d - 1), tr}
                                             : PozitieLegatura{g, o.Sos(d), tr};
                }
            }
        }
    }
}

const std::vector<LegaturaConstruita>& ConnectionBuilder::executa(int plan, int W, int S) {
    Plan& p = *planuri_[static_cast<std::size_t>(plan)];
    for (int i = 0; i < p.nrExecutii; ++i) {
        Executie& e = p.executii[static_cast<std::size_t>(i)];
        if (e.W != W) continue;
        if (e.S < S) executaSchimbari(p, e, W, S);
        return e.rezultat;
    }
    if (static_cast<std::size_t>(p.nrExecutii) == p.executii.size()) p.executii.emplace_back();
    Executie& e = p.executii[static_cast<std::size_t>(p.nrExecutii++)];
    executaSchimbari(p, e, W, S);
    return e.rezultat;
}

void ConnectionBuilder::executaSchimbari(Plan& p, Executie& e, int W, int S) {
    e.W = W;
    e.S = S;
    e.rezultat.clear();
    if (p.seOpreste || !p.plecareDinOrigine || !p.sosireLaDestinatie) return;

    std::vector<Partiala>& stare = p.stare;
    stare.assign(p.primeEtape.begin(), p.primeEtape.end());
    const std::size_t nivele =
        std::min<std::size_t>(S > 0 ? static_cast<std::size_t>(S) : 0, kMaxSchimbari);
    std::vector<std::uint32_t>& active = active_;
    for (std::size_t l = 1; l <= nivele; ++l) {
        active.clear();
        for (std::size_t j = 0; j < stare.size(); ++j) {
            const Partiala& c = stare[j];
            const std::uint16_t X = c.poz[2 * l].gara;
            if (!c.valida && !c.directa && X != 0 && X != plecare_ && X <= kMaxGari)
                active.push_back(static_cast<std::uint32_t>(j));
        }
        if (active.empty()) break; // nobody can reach this leg, nor any later one
        // The day the journey reaches each active connection's change station.
        arrivalDay_.resize(stare.size());
        for (const std::uint32_t j : active)
            arrivalDay_[j] = journeyDayAt(stare[j].poz, 2 * l);
        for (int w = 1; w <= W; ++w) {
            const std::int32_t asteptareMaxima = 30 * w;
            for (const std::uint32_t j : active) {
                Partiala& c = stare[j];
                if (c.valida) continue;
                const std::uint16_t X = c.poz[2 * l].gara;
                const std::int32_t a = c.poz[2 * l].ora;
                const std::uint32_t de = p.inceputUrcari[X], la = p.inceputUrcari[X + 1];
                for (std::uint32_t u = de; u < la && !c.valida; ++u) {
                    const Urcare& urc = p.urcari[u];
                    const std::int32_t pl = urc.plecare;
                    if (!((a < pl && pl - a <= asteptareMaxima) ||
                          pl + 1440 - a <= asteptareMaxima))
                        continue;
                    // A departure not after the arrival is on the next day.
                    const int boardingDay = arrivalDay_[j] + (a < pl ? 0 : 1);
                    if (!zi_->runsOnDay(urc.urcareFinala.tren, boardingDay - urc.runDay)) continue;
                    const TrenSchimb& ts = p.treneSchimb[urc.schimb];
                    if (ts.atinsa > static_cast<std::int32_t>(c.atinsa)) {
                        c.atinsa = static_cast<std::uint16_t>(ts.atinsa);
                        c.poz[2 * l + 1] = urc.urcareTaiata;
                        c.poz[2 * l + 2] = ts.coborareTaiata;
                    }
                    if (ts.laSosire == 0) continue;
                    if (ts.laSosire >= urc.b) {
                        c.poz[2 * l + 1] = urc.urcareFinala;
                        c.poz[2 * l + 2] = ts.coborareFinala;
                        c.valida = true;
                        c.schimbari = static_cast<std::uint8_t>(l);
                    } else {
                        c.poz[2 * l + 1] = {};
                        c.poz[2 * l + 2] = {};
                    }
                }
            }
        }
    }

    const TravelDayIndex& zi = *zi_;
    for (const Partiala& c : stare) {
        if (!c.valida) continue;
        LegaturaConstruita lc;
        lc.poz = c.poz;
        lc.schimbari = c.schimbari;
        for (std::size_t q = 2; q <= 14 && !lc.inchisa; q += 2) {
            const std::uint16_t g = c.poz[q].gara;
            lc.inchisa =
                g == sosire_ || (g != 0 && g <= kMaxGari && (zi.reguli(g) & kGaraCinci) != 0);
        }
        e.rezultat.push_back(lc);
    }
}

} // namespace kalvinor
