#include "core/routing/connection_search.h"

#include "core/data/calendar.h"
#include "core/routing/connection_builder.h"
#include "core/routing/leg_distance.h"
#include "core/routing/route_distance.h"
#include "core/routing/search_rules.h"
#include "core/routing/shortest_path.h"
#include "core/routing/travel_day_index.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace kalvinor {

namespace {

constexpr std::size_t kPozitii = kPozitiiLegatura;

// Riding plus waiting minutes, as TimpiLegatura counts them.
std::int32_t timpTotal(const PozitiiLegatura& z) {
    std::int32_t total = 0;
    std::size_t p = 1;
    while (p + 1 <= kPozitii && z[p + 1].ora != 0) {
        const std::int32_t de = z[p].ora, la = z[p + 1].ora;
        total += de < la ? la - de : la + 1440 - de;
        p += 2;
        if (p <= kPozitii && z[p].gara != 0) {
            const std::int32_t sosit = z[p - 1].ora, pleaca = z[p].ora;
            total += sosit <= pleaca ? pleaca - sosit : pleaca + 1440 - sosit;
        }
    }
    return total;
}

// The last non-zero time of a connection.
std::uint16_t ultimaOra(const PozitiiLegatura& z) {
    for (std::size_t p = kPozitii; p >= 1; --p)
        if (z[p].ora != 0) return z[p].ora;
    return 0;
}

bool statieInGraf(const Network& retea, std::uint16_t g) {
    return g >= 1 && g <= retea.NrNoduri;
}

void golesteRezultatul(const InterogareLegaturi& q) {
    for (auto& l : q.tabela.Legaturi)
        if (l.LegValida || l.LegGari[1] != 0 || l.LegDirecta) golesteLegatura(l, 101);
    q.tabela.NrLegaturi = 0;
    q.tabela.LegPePagina.fill(0);
    q.tabela.NrPagini = 1;
    q.tabela.BaraStanga = false;
    q.tabela.LegaturaOptima = q.tabela.LegaturaCurenta = 0;
    q.tabela.RegistruLegaturi.clear();
    q.stare.DoarDeLa.clear();
    q.stare.DoarPanaLa.clear();
    q.stare.TimpMinim = 0;
    q.stare.PaginaCurenta = 1;
    q.candidate.TrenuriCandidate.fill(0);
    q.candidate.NrCandidate = 0;
}

} // namespace

class ConnectionSearchEngine {
  public:
    std::int32_t cauta(const InterogareLegaturi& q, ObservatorCautare* observator);
    void uitaGraful() { km_.uita(); }

  private:
    // One slot of the table as the record list read back fills it.
    struct Slot {
        PozitiiLegatura poz;
        bool valida = false;
    };

    int planAlternativa(const InterogareLegaturi& q, int a);
    void ruleaza(const InterogareLegaturi& q, int a, int W, int s, int sMaxim);
    void citeste(const LegaturaConstruita& lc);
    int filtreaza(const InterogareLegaturi& q);
    void scrieTabela(const InterogareLegaturi& q, int N);
    int pozitiaInTren(int t, std::uint16_t gara) const;

    TravelDayIndex zi_;
    ConnectionBuilder constructor_;
    LegDistance km_;
    const Timetable* mers_ = nullptr;
    ObservatorCautare* observator_ = nullptr;

    std::array<int, 6> planuri_{}; // plan of each via alternative, -1 = not computed
    std::int32_t gasite_ = 0;      // connections completed by the builder runs
    std::int32_t citite_ = 0;      // records read back (closing lines)

    std::vector<Slot> sloturi_ = std::vector<Slot>(kNrLegaturi);
    std::vector<std::int32_t> ordine_, chei_, timpi_;
    std::vector<std::uint16_t> primaOra_, ultimaOra_;
    std::vector<std::uint8_t> directa_;
    std::vector<std::uint8_t>
        trenDirect_;                     // by train: the first train of a direct connection's name
    std::vector<std::uint64_t> perechi_; // duplicates: (first << 16 | last) + 1, open addressing
    std::vector<std::uint16_t> colectate_;
    std::vector<std::uint16_t> vii_;
    std::vector<std::int32_t> totaluriPagini_;
};

CautareLegaturi::CautareLegaturi() : motor_(std::make_unique<ConnectionSearchEngine>()) {}
CautareLegaturi::~CautareLegaturi() = default;
std::int32_t CautareLegaturi::CalculLegaturi(const InterogareLegaturi& q,
                                             ObservatorCautare* observator) {
    return motor_->cauta(q, observator);
}
void CautareLegaturi::uitaGraful() {
    motor_->uitaGraful();
}

int ConnectionSearchEngine::planAlternativa(const InterogareLegaturi& q, int a) {
    RouteState& d = q.drum;
    const bool zoneBune =
        d.ZonaPlecare >= 1 && d.ZonaPlecare <= 100 && d.ZonaSosire >= 1 && d.ZonaSosire <= 100;
    // The user's vias serve every alternative; a missing alternative is the plain route.
    if (d.TraseuManual ||
        (a != 0 &&
         !(zoneBune && q.retea.TabelaVii.at(d.ZonaPlecare, d.ZonaSosire, a).Gari[0] != 0)))
        a = 0;
    if (planuri_[static_cast<std::size_t>(a)] >= 0) return planuri_[static_cast<std::size_t>(a)];

    if (d.TraseuManual) {
        std::array<std::uint16_t, kMaxDrum + 1> vii{};
        std::size_t n = 0;
        for (std::size_t i = 1; i <= kMaxDrum && d.ViiManuale[i] != 0; ++i)
            vii[n++] = d.ViiManuale[i];
        if (d.Intoarcere) std::reverse(vii.begin(), vii.begin() + static_cast<std::ptrdiff_t>(n));
        for (std::size_t i = 1; i <= kMaxDrum; ++i)
            d.Vii[i] = i <= n ? vii[i - 1] : 0;
    } else {
        Initializare(d, q.candidate, false, 0, 1.0f);
        for (std::size_t i = 1; i <= 4; ++i)
            d.Vii[i] = 0;
        if (a != 0)
            for (std::size_t i = 0; i < 4; ++i)
                d.Vii[i + 1] = q.retea.TabelaVii.at(d.ZonaPlecare, d.ZonaSosire, a).Gari[i];
    }
    d.DrumGari[0] = d.GaraPlecare;
    d.DrumKm[0] = 0;
    d.DistantaTotala = 0;
    Calcul_Dist_Pret(q.retea, d, q.candidate, d.GaraPlecare, d.GaraSosire);
    const int plan = constructor_.plan(d);
    planuri_[static_cast<std::size_t>(a)] = plan;
    return plan;
}

void ConnectionSearchEngine::ruleaza(const InterogareLegaturi& q, int a, int W, int s, int sMaxim) {
    const int plan = planAlternativa(q, a);
    if (constructor_.rutaGoala(plan)) return;
    q.stare.DoarDeLa = constructor_.doarDeLa(plan);
    q.stare.DoarPanaLa = constructor_.doarPanaLa(plan);
    for (const LegaturaConstruita& lc : constructor_.executa(plan, W, sMaxim)) {
        if (lc.schimbari > s) continue;
        ++gasite_;
        citeste(lc);
    }
}

// The record of one connection as the read-back of the record list stores it:
// the slot at index = records counted so far, its positions replaced by the
// filled ones; only a closing line counts the record.
void ConnectionSearchEngine::citeste(const LegaturaConstruita& lc) {
    const auto slot = static_cast<std::size_t>(citite_);
    if (slot < kNrLegaturi) {
        Slot& s = sloturi_[slot];
        std::size_t p = 1;
        for (; p <= kPozitii && lc.poz[p].gara != 0; ++p)
            s.poz[p] = lc.poz[p];
        if (p > 1) s.valida = true;
        for (; p <= kPozitii; ++p)
            s.poz[p] = {};
    }
    if (!lc.inchisa) return;
    ++citite_;
    if (citite_ > 800 && observator_ != nullptr)
        observator_->preaMulteLegaturi(citite_, "Eroare legaturi calculate >800 ! " +
                                                    std::to_string(citite_));
}

int ConnectionSearchEngine::pozitiaInTren(int t, std::uint16_t gara) const {
    const TTren& tren = mers_->Trenuri[static_cast<std::size_t>(t)];
    for (int i = 0; i < zi_.nrOpriri(t); ++i)
        if (tren.Gari[static_cast<std::size_t>(i)] == gara) return i + 1;
    return 0;
}

// Filters a-h, compaction, fastest first and departure order; leaves the kept
// slots in ordine_ and returns their number.
int ConnectionSearchEngine::filtreaza(const InterogareLegaturi& q) {
    const int N = std::min<std::int32_t>(citite_, static_cast<std::int32_t>(kNrLegaturi));
    const auto n = static_cast<std::size_t>(N);
    const TOptiuni& o = q.optiuni;
    const auto esteT = [&](std::uint16_t t) {
        return t != 0 && esteTransbordare(mers_->Trenuri[t].Nume.view());
    };

    // a: the time window, on the times as built.
    const std::int32_t sosireInainte = o.SosireInainte == 0 ? 1439 : o.SosireInainte;
    for (std::size_t i = 0; i < n; ++i) {
        Slot& s = sloturi_[i];
        if (s.valida && (s.poz[1].ora <= o.PlecareDupa || ultimaOra(s.poz) >= sosireInainte))
            s.valida = false;
    }
    // b: transfers by other means get times 5 minutes off the neighbouring trains.
    for (std::size_t i = 0; i < n; ++i) {
        Slot& s = sloturi_[i];
        if (!s.valida) continue;
        auto& z = s.poz;
        for (std::size_t p = 2; p <= kPozitii; ++p) {
            if (!esteT(z[p].tren)) continue;
            if (p == 2) {
                const std::int32_t v = z[3].ora - 5;
                z[2].ora = static_cast<std::uint16_t>(v <= 0 ? v + 1440 : v);
            } else if (p % 2 == 1) {
                z[p].ora = static_cast<std::uint16_t>(z[p - 1].ora + 5);
            } else if (p + 1 <= kPozitii && z[p + 1].ora > 0) {
                const std::int32_t v = z[p + 1].ora - 5;
                z[p].ora = static_cast<std::uint16_t>(v <= 0 ? v + 1440 : v);
            }
        }
    }
    primaOra_.resize(n);
    ultimaOra_.resize(n);
    directa_.assign(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        primaOra_[i] = sloturi_[i].poz[1].ora;
        ultimaOra_[i] = ultimaOra(sloturi_[i].poz);
    }
    // c: of connections with the same departure and arrival the first stays.
    perechi_.assign(2048, 0);
    for (std::size_t i = 0; i < n; ++i) {
        if (!sloturi_[i].valida) continue;
        const std::uint64_t cheie = ((std::uint64_t{primaOra_[i]} << 16) | ultimaOra_[i]) + 1;
        std::size_t h = static_cast<std::size_t>((cheie * 0x9E3779B97F4A7C15ull) >> 53);
        while (perechi_[h] != 0 && perechi_[h] != cheie)
            h = (h + 1) & 2047;
        if (perechi_[h] == cheie)
            sloturi_[i].valida = false;
        else
            perechi_[h] = cheie;
    }
    // d: direct connections; e: a journey with changes riding a direct train
    // drops every later journey with changes.
    trenDirect_.assign(static_cast<std::size_t>(std::max<int>(mers_->NrTrenuri, 0)) + 1, 0);
    for (std::size_t i = 0; i < n; ++i)
        if (sloturi_[i].valida && sloturi_[i].poz[3].gara == 0) {
            directa_[i] = 1;
            if (sloturi_[i].poz[1].tren != 0)
                trenDirect_[zi_.primulCuNumele(sloturi_[i].poz[1].tren)] = 1;
        }
    for (std::size_t i = 0; i < n; ++i) {
        if (!sloturi_[i].valida || directa_[i]) continue;
        bool peDirect = false;
        for (std::size_t p = 1; p <= kPozitii && !peDirect; ++p) {
            const std::uint16_t t = sloturi_[i].poz[p].tren;
            peDirect = t != 0 && trenDirect_[zi_.primulCuNumele(t)] != 0;
        }
        if (!peDirect) continue;
        for (std::size_t m = i + 1; m < n; ++m)
            if (!directa_[m]) sloturi_[m].valida = false;
        break;
    }
    // f: a journey with changes leaving or arriving with a direct train goes.
    for (std::size_t i = 0; i < n; ++i) {
        if (!directa_[i]) continue;
        for (std::size_t m = 0; m < n; ++m)
            if (!directa_[m] && (primaOra_[m] == primaOra_[i] || ultimaOra_[m] == ultimaOra_[i]))
                sloturi_[m].valida = false;
    }
    // g: far slower journeys with changes go when even the fastest is long.
    timpi_.resize(n);
    std::int32_t timpMinim = 0x7FFFFFFF;
    for (std::size_t i = 0; i < n; ++i)
        if (sloturi_[i].valida) {
            timpi_[i] = timpTotal(sloturi_[i].poz);
            timpMinim = std::min(timpMinim, timpi_[i]);
        }
    if (timpMinim > 600)
        for (std::size_t i = 0; i < n; ++i)
            if (sloturi_[i].valida && sloturi_[i].poz[3].ora != 0 && timpi_[i] >= 2 * timpMinim)
                sloturi_[i].valida = false;
    // h: a leg ridden against its train's direction.
    for (std::size_t i = 0; i < n; ++i) {
        Slot& s = sloturi_[i];
        if (!s.valida || directa_[i]) continue;
        for (std::size_t k = 1; k <= 8 && s.poz[2 * k - 1].gara != 0; ++k) {
            const std::uint16_t t = s.poz[2 * k - 1].tren;
            if (t == 0) continue;
            const int tren = zi_.primulCuNumele(t);
            const int pb = pozitiaInTren(tren, s.poz[2 * k - 1].gara);
            const int pl = pozitiaInTren(tren, s.poz[2 * k].gara);
            if (pb != 0 && pl != 0 && pb > pl) {
                s.valida = false;
                break;
            }
        }
    }
    // Compaction keeps the order.
    ordine_.clear();
    for (std::size_t i = 0; i < n; ++i)
        if (sloturi_[i].valida) ordine_.push_back(static_cast<std::int32_t>(i));
    int kept = static_cast<int>(ordine_.size());
    // Fastest first (the exchange sort decides ties), then the number asked for.
    if (kept > o.NrLegaturiAfisate) {
        chei_.resize(ordine_.size());
        for (std::size_t i = 0; i < ordine_.size(); ++i)
            chei_[i] = timpi_[static_cast<std::size_t>(ordine_[i])];
        for (std::size_t i = 0; i < ordine_.size(); ++i)
            for (std::size_t j = i + 1; j < ordine_.size(); ++j)
                if (chei_[i] > chei_[j]) {
                    std::swap(chei_[i], chei_[j]);
                    std::swap(ordine_[i], ordine_[j]);
                }
        kept = o.NrLegaturiAfisate;
        ordine_.resize(static_cast<std::size_t>(kept));
    }
    // Departure order.
    chei_.resize(ordine_.size());
    for (std::size_t i = 0; i < ordine_.size(); ++i)
        chei_[i] = primaOra_[static_cast<std::size_t>(ordine_[i])];
    for (std::size_t i = 0; i < ordine_.size(); ++i)
        for (std::size_t j = i + 1; j < ordine_.size(); ++j)
            if (chei_[i] > chei_[j]) {
                std::swap(chei_[i], chei_[j]);
                std::swap(ordine_[i], ordine_[j]);
            }
    return kept;
}

// The kept connections into Legaturi[0..N-1], with the best one, the km and
// stops of every leg, and the page table.
void ConnectionSearchEngine::scrieTabela(const InterogareLegaturi& q, int N) {
    ConnectionTable& T = q.tabela;
    const std::uint16_t GP = q.drum.GaraPlecare, GS = q.drum.GaraSosire;
    for (std::size_t i = static_cast<std::size_t>(N); i < kNrLegaturi; ++i) {
        TLegatura& l = T.Legaturi[i];
        if (l.LegValida || l.LegGari[1] != 0 || l.LegDirecta) golesteLegatura(l, 101);
    }
    T.NrLegaturi = static_cast<std::int16_t>(N);
    T.LegaturaOptima = T.LegaturaCurenta = 0;
    std::int32_t timpMinim = 0;
    for (int i = 0; i < N; ++i) {
        const auto sursa = static_cast<std::size_t>(ordine_[static_cast<std::size_t>(i)]);
        const PozitiiLegatura& z = sloturi_[sursa].poz;
        TLegatura& l = T.Legaturi[static_cast<std::size_t>(i)];
        for (std::size_t p = 1; p <= kPozitii; ++p) {
            l.LegGari[p] = z[p].gara;
            l.LegOre[p] = z[p].ora;
            l.LegKm[p] = 0;
            if (z[p].tren == 0)
                l.LegTrenuri[p].clear();
            else
                l.LegTrenuri[p].assign(mers_->Trenuri[z[p].tren].Nume.view());
        }
        l.LegValida = true;
        l.LegDirecta = directa_[sursa] != 0;
        if (l.LegDirecta)
            l.LegTrenDirect = l.LegTrenuri[1];
        else
            l.LegTrenDirect.clear();
        l.LegPrimaEtapa = false;
        l.LegPozitieAtinsa = 0;

        const std::int32_t timp = timpTotal(z);
        if (timp < timpMinim || timpMinim == 0) {
            timpMinim = timp;
            T.LegaturaOptima = T.LegaturaCurenta = i + 1;
        }

        // Every leg's km through its train's stops, and the stops themselves.
        colectate_.clear();
        for (std::size_t k = 1; k <= 8 && z[2 * k - 1].gara != 0; ++k) {
            if (z[2 * k - 1].tren == 0) continue;
            const int t = zi_.primulCuNumele(z[2 * k - 1].tren);
            const int pb = pozitiaInTren(t, z[2 * k - 1].gara),
                      pl = pozitiaInTren(t, z[2 * k].gara);
            if (pb == 0 || pl == 0) continue;
            const TTren& tren = mers_->Trenuri[static_cast<std::size_t>(t)];
            for (int x = pb; x <= pl; ++x)
                colectate_.push_back(tren.Gari[static_cast<std::size_t>(x - 1)]);
            vii_.clear();
            for (int x = pb + 1; x <= pl; ++x)
                vii_.push_back(tren.Gari[static_cast<std::size_t>(x - 1)]);
            l.LegKm[2 * k] =
                static_cast<std::uint16_t>(km_.km(q.retea, z[2 * k - 1].gara, z[2 * k].gara, vii_));
        }
        std::fill(l.LegVii.begin(), l.LegVii.end(), 0);
        if (colectate_.size() > 2)
            for (std::size_t j = 1; j < colectate_.size() && j <= kLegViiMax; ++j) {
                const std::uint16_t g = colectate_[j];
                l.LegVii[j] = g == GP || g == GS ? 0 : g;
            }
    }
    q.stare.TimpMinim = timpMinim;

    // Pages of at most 25 lines: a connection takes a line per position, one for
    // its header, one more when it leaves its first train at the destination or a
    // closing station, and two of spacing.
    T.LegPePagina.fill(0);
    totaluriPagini_.assign(kMaxPagini + 2, 0);
    std::size_t pagina = 1;
    for (int i = 0; i < N; ++i) {
        const TLegatura& l = T.Legaturi[static_cast<std::size_t>(i)];
        int linii = 1;
        for (std::size_t p = 1; p <= kPozitii && l.LegGari[p] != 0; ++p)
            ++linii;
        if (l.LegGari[2] == GS || (zi_.reguli(l.LegGari[2]) & kGaraCinci) != 0) ++linii;
        if (totaluriPagini_[pagina] + linii + 2 < 26) {
            ++T.LegPePagina[pagina];
            totaluriPagini_[pagina] += linii + 2;
        } else {
            ++pagina;
            T.LegPePagina[pagina] = 1;
            totaluriPagini_[pagina] = linii + 2;
        }
    }
    T.NrPagini = static_cast<std::uint16_t>(pagina);
    T.BaraStanga = T.NrPagini > 1;
}

std::int32_t ConnectionSearchEngine::cauta(const InterogareLegaturi& q,
                                           ObservatorCautare* observator) {
    observator_ = observator;
    mers_ = &q.mers;
    if (observator) observator->cautareIncepe();
    const auto viiAnterioare = q.drum.Vii;
    const std::uint16_t GP = q.drum.GaraPlecare, GS = q.drum.GaraSosire;
    if (!statieInGraf(q.retea, GP) || !statieInGraf(q.retea, GS)) {
        golesteRezultatul(q);
        if (observator) observator->cautareSeTermina();
        return 0;
    }

    q.tabela.RegistruLegaturi.clear();
    const MascaZiData masca = calculMascaZi(q.optiuni.DataCalatoriei);
    zi_.construieste(q.mers, q.retea, q.optiuni, masca, GP, GS);
    km_.pentruGraful(q.retea);
    constructor_.incepeCautare(q.retea, q.mers, zi_, GP, GS);
    planuri_.fill(-1);
    gasite_ = citite_ = 0;
    for (Slot& s : sloturi_)
        s.valida = false;

    // W: 30-minute wait steps, the maximum wait rounded half to even.
    const int A = q.optiuni.AsteptareMaxima;
    int W = A / 30;
    if (2 * (A % 30) > 30 || (2 * (A % 30) == 30 && W % 2 == 1)) ++W;
    const int nrMaxim = q.optiuni.NrMaximSchimbari;
    const RouteState& d = q.drum;
    const auto exista = [&](int a) {
        return d.ZonaPlecare >= 1 && d.ZonaPlecare <= 100 && d.ZonaSosire >= 1 &&
               d.ZonaSosire <= 100 &&
               q.retea.TabelaVii.at(d.ZonaPlecare, d.ZonaSosire, a).Gari[0] != 0;
    };

    // First pass: up to the allowed changes, the via alternatives of the zones.
    for (int s = 0; s <= nrMaxim; ++s) {
        if (d.TraseuManual) {
            ruleaza(q, 0, 2 * W, s, nrMaxim);
        } else if (exista(1)) {
            ruleaza(q, 0, W, s, nrMaxim);
            for (int a = 1; a <= 5; ++a)
                ruleaza(q, a, W, s, nrMaxim);
        } else {
            ruleaza(q, 0, W, s, nrMaxim);
        }
    }
    // Fewer than 5: more changes and longer waits.
    const auto treceDin = [&](int sDe, int Wp) {
        for (int s = sDe; s <= 5; ++s) {
            ruleaza(q, 0, Wp, s, 5);
            if (exista(1))
                for (int a = 1; a <= 5; ++a)
                    if (exista(a)) ruleaza(q, a, Wp, s, 5);
        }
    };
    if (gasite_ < 5) treceDin(nrMaxim + 1, 2 * W);
    // Still nothing: waits of up to 48 hours.
    if (gasite_ == 0) treceDin(1, 96);

    const int N = filtreaza(q);
    scrieTabela(q, N);

    q.candidate.TrenuriCandidate.fill(0);
    q.candidate.NrCandidate = 0;
    q.tabela.RegistruLegaturi.clear();
    if (!d.TraseuManual && q.stare.DialogRelatie) q.drum.Vii = viiAnterioare;
    TraseuLegaturaCurenta(q);
    if (observator) observator->cautareSeTermina();
    observator_ = nullptr;
    return N;
}

void TraseuLegaturaCurenta(const InterogareLegaturi& q) {
    RouteState& d = q.drum;
    const ConnectionTable& T = q.tabela;
    q.stare.PaginaCurenta = 1;
    if (!d.TraseuManual && !q.stare.DialogRelatie) {
        d.NrViiManuale = 0;
        d.Vii.fill(0);
        if (T.LegaturaCurenta >= 1 && T.LegaturaCurenta <= T.NrLegaturi) {
            const TLegatura& l = T.Legaturi[static_cast<std::size_t>(T.LegaturaCurenta - 1)];
            for (std::size_t v = 1; v <= kMaxDrum && l.LegVii[v] != 0; ++v)
                d.Vii[v] = l.LegVii[v];
        }
    } else if (d.TraseuManual) {
        std::array<std::uint16_t, kMaxDrum + 1> vii{};
        std::size_t n = 0;
        for (std::size_t v = 1; v <= kMaxDrum; ++v)
            if (d.ViiManuale[v] != 0) vii[n++] = d.ViiManuale[v];
        if (d.Intoarcere) std::reverse(vii.begin(), vii.begin() + static_cast<std::ptrdiff_t>(n));
        d.Vii.fill(0);
        for (std::size_t v = 0; v < n; ++v)
            d.Vii[v + 1] = vii[v];
    }
    d.DrumGari[0] = d.GaraPlecare;
    d.DrumKm[0] = 0;
    d.DistantaTotala = 0;
    Calcul_Dist_Pret(q.retea, d, q.candidate, d.GaraPlecare, d.GaraSosire);
}

} // namespace kalvinor
