#include "search_oracle.h"

#include "core/data/calendar.h"
#include "core/routing/journey_times.h"
#include "core/routing/route_distance.h"
#include "core/routing/search_rules.h"
#include "core/routing/shortest_path.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

// Positions, stops and route indices below are counted as the design counts
// them: a train's stops from 1, a connection's positions from 1, the route from 0.

namespace kalvinor::oracle {

namespace {

constexpr int kPozitii = static_cast<int>(kPozitiiLegatura);

struct Literal {
    const InterogareLegaturi& q;
    ObservatorCautare* observator;
    MascaZiData masca{};
    std::int32_t numar = 0; // connections found by the builder runs
    std::vector<int> nrOpriri;
    int L = 0;
    int folosite = static_cast<int>(
        kNrLegaturi); // slots the builder may have written since the table was last cleared
    bool PlecareDinOrigine = false;
    bool SosireLaDestinatie = false;

    Literal(const InterogareLegaturi& interogare, ObservatorCautare* obs)
        : q(interogare), observator(obs) {
        nrOpriri.assign(static_cast<std::size_t>(q.mers.NrTrenuri) + 1, 0);
        for (int t = 1; t <= q.mers.NrTrenuri; ++t) {
            int n = 0;
            while (n < static_cast<int>(kStatiiPeTren) &&
                   tren(t).Gari[static_cast<std::size_t>(n)] != 0)
                ++n;
            nrOpriri[static_cast<std::size_t>(t)] = n;
        }
    }

    const TTren& tren(int t) const { return q.mers.Trenuri[static_cast<std::size_t>(t)]; }
    int n(int t) const { return nrOpriri[static_cast<std::size_t>(t)]; }
    // A train's stops end at its first 0: beyond them station and times read 0.
    int G(int t, int i) const {
        return i >= 1 && i <= n(t) ? tren(t).Gari[static_cast<std::size_t>(i - 1)] : 0;
    }
    int Sos(int t, int i) const {
        return i >= 1 && i <= n(t) ? tren(t).Sosiri[static_cast<std::size_t>(i - 1)] : 0;
    }
    int Plec(int t, int i) const {
        return i >= 1 && i <= n(t) ? tren(t).Plecari[static_cast<std::size_t>(i - 1)] : 0;
    }
    std::string nume(int t) const { return tren(t).Nume.str(); }
    std::string numeGara(int g) const {
        return g >= 1 && static_cast<std::size_t>(g) < q.retea.NumeGari.size()
                   ? q.retea.NumeGari[static_cast<std::size_t>(g)]
                   : std::string();
    }
    // The run of train t that started `day` days after the travel date exists.
    bool runsOnDay(int t, int day) const {
        const TDate date = q.optiuni.DataCalatoriei + day;
        return circulaLaData(tren(t), date, calculMascaZi(date));
    }
    // The day of its run on which train t is at stop i (the last stop beyond it).
    int dayAtStop(int t, int i) const {
        std::vector<std::uint8_t> days(kStatiiPeTren);
        stopDays(tren(t), n(t), days);
        return n(t) == 0 ? 0 : days[static_cast<std::size_t>(std::min(i, n(t)) - 1)];
    }
    // The train has a run the search may board: one starting on the travel date
    // or the two days after, or one of the day before still under way after midnight.
    bool eligibil(int t) const {
        return runsOnDay(t, 0) || runsOnDay(t, 1) || runsOnDay(t, 2) ||
               (runsOnDay(t, -1) && n(t) > 0 && dayAtStop(t, n(t)) > 0);
    }
    // The day of the journey at position p of a connection: a time not later than
    // the one before it lies on the next day.
    static int journeyDayAt(const TLegatura& c, int p) {
        int day = 0;
        for (int k = 2; k <= p && c.LegGari[static_cast<std::size_t>(k)] != 0; ++k)
            if (c.LegOre[static_cast<std::size_t>(k)] <= c.LegOre[static_cast<std::size_t>(k - 1)])
                ++day;
        return day;
    }
    bool rang(int t) const { return treceFiltrulDeRang(tren(t).Nume.view(), q.optiuni); }
    bool segmentCuTrenuri(int s) const {
        return s >= 1 && s <= 400 && q.mers.SegmentCuTrenuri[static_cast<std::size_t>(s)] != 0;
    }
    bool opresteLa(int t, int g) const {
        for (int i = 1; i <= n(t); ++i)
            if (G(t, i) == g) return true;
        return false;
    }

    TLegatura& leg(int j) { return q.tabela.Legaturi[static_cast<std::size_t>(j)]; }
    int candidat(int j) const { return q.candidate.TrenuriCandidate[static_cast<std::size_t>(j)]; }
    int nrCandidate() const { return q.candidate.NrCandidate; }
    int drum(int k) const {
        return k >= 0 && k <= static_cast<int>(kMaxDrum)
                   ? q.drum.DrumGari[static_cast<std::size_t>(k)]
                   : 0;
    }
    int GP() const { return q.drum.GaraPlecare; }
    int GS() const { return q.drum.GaraSosire; }

    bool peRuta(int g) const {
        for (int k = 0; k < L; ++k)
            if (drum(k) == g) return true;
        return false;
    }

    bool DeservesteGara(int g) const {
        for (int j = 0; j < nrCandidate(); ++j) {
            const int t = candidat(j);
            if (eligibil(t) && rang(t) && opresteLa(t, g)) return true;
        }
        return false;
    }

    bool existaAlternativa(int a) const {
        const int zp = q.drum.ZonaPlecare, zs = q.drum.ZonaSosire;
        if (zp < 1 || zp > 100 || zs < 1 || zs > 100) return false;
        return q.retea.TabelaVii.at(zp, zs, a).Gari[0] != 0;
    }

    // ---- the builder run ----

    void ruleaza(int a, int W, int S) {
        // 1
        q.candidate.TrenuriCandidate.fill(0);
        q.candidate.NrCandidate = 0;
        // Only slots an earlier run used can hold anything (kept fast for the tests).
        for (int j = 0; j < folosite; ++j)
            golesteLegatura(leg(j), 101);
        folosite = 0;
        PlecareDinOrigine = SosireLaDestinatie = false;

        // 2
        if (q.drum.TraseuManual) {
            std::vector<std::uint16_t> vii;
            for (std::size_t i = 1; i <= kMaxDrum && q.drum.ViiManuale[i] != 0; ++i)
                vii.push_back(q.drum.ViiManuale[i]);
            if (q.drum.Intoarcere) std::reverse(vii.begin(), vii.end());
            for (std::size_t i = 1; i <= kMaxDrum; ++i)
                q.drum.Vii[i] = 0;
            for (std::size_t i = 0; i < vii.size(); ++i)
                q.drum.Vii[i + 1] = vii[i];
        } else {
            Initializare(q.drum, q.candidate, false, 0, 1.0f);
            for (std::size_t i = 1; i <= 4; ++i)
                q.drum.Vii[i] = 0;
            const int zp = q.drum.ZonaPlecare, zs = q.drum.ZonaSosire;
            if (a != 0 && zp >= 1 && zp <= 100 && zs >= 1 && zs <= 100) {
                const TVia& via = q.retea.TabelaVii.at(q.drum.ZonaPlecare, q.drum.ZonaSosire, a);
                for (std::size_t i = 0; i < 4; ++i)
                    q.drum.Vii[i + 1] = via.Gari[i];
            }
        }

        // 3
        q.drum.DrumGari[0] = GP();
        q.drum.DrumKm[0] = 0;
        q.drum.DistantaTotala = 0;
        Calcul_Dist_Pret(q.retea, q.drum, q.candidate, q.drum.GaraPlecare, q.drum.GaraSosire);
        L = 0;
        while (L <= static_cast<int>(kMaxDrum) && drum(L) != 0)
            ++L;
        if (L == 0) return;

        // 4
        bool oprit = false;
        for (int t = 1; t <= q.mers.NrTrenuri && !oprit; ++t) {
            if (!eligibil(t)) continue;
            int s0 = 1;
            for (int i = 1; i <= n(t); ++i)
                if (G(t, i) == GP()) {
                    s0 = i;
                    break;
                }
            bool primul = true, gata = false;
            int k1 = 0, i1 = 0, g1 = 0;
            for (int i = s0; i <= n(t) && !gata; ++i) {
                for (int k = 0; k < L && !gata; ++k) {
                    if (drum(k) != G(t, i)) continue;
                    if (primul) {
                        k1 = k;
                        i1 = i;
                        g1 = G(t, i);
                        primul = false;
                        continue;
                    }
                    const bool exceptie =
                        numeGara(drum(k)) == "Bordei hc" && numeGara(drum(k + 1)) == "Craiova";
                    const bool inOrdine = (k > k1 || exceptie) && i >= i1 && G(t, i) != g1;
                    if (!inOrdine) {
                        gata = true;
                        break;
                    }
                    if (nrCandidate() >= 800) {
                        oprit = true;
                        gata = true;
                        break;
                    }
                    bool ia = true;
                    if (L >= 8) {
                        int numarate = 0;
                        for (int i2 = s0; i2 <= n(t); ++i2)
                            if (peRuta(G(t, i2)) && esteGaraBucurestiPatru(numeGara(G(t, i2))))
                                ++numarate;
                        if (numarate >= 2 && numarate <= 7)
                            ia = esteGaraBucurestiPatru(numeGara(GP())) ||
                                 esteGaraBucurestiPatru(numeGara(GS()));
                    }
                    // A train refused by the Bucharest rule is never taken.
                    gata = true;
                    if (ia)
                        q.candidate
                            .TrenuriCandidate[static_cast<std::size_t>(q.candidate.NrCandidate++)] =
                            static_cast<std::uint16_t>(t);
                }
            }
        }

        folosite = nrCandidate();
        // 5
        for (int j = 0; j < nrCandidate(); ++j) {
            const int t = candidat(j);
            if (!(eligibil(t) && rang(t) && opresteLa(t, GP()))) continue;
            int s = 0;
            for (int i = 1; i <= n(t); ++i)
                if (G(t, i) == GP()) {
                    s = i;
                    break;
                }
            // Its run that reaches the origin on the travel date.
            if (!runsOnDay(t, -dayAtStop(t, Plec(t, s) == 0 ? s + 1 : s))) continue;
            int ref = 0, kref = -1;
            for (int k = 0; k < L && ref == 0; ++k)
                for (int i = 1; i <= n(t); ++i)
                    if (G(t, i) == drum(k)) {
                        ref = i;
                        kref = k;
                        break;
                    }
            int e = 0;
            for (int k = kref + 1; k < L && e == 0; ++k)
                for (int i = ref + 1; i <= n(t); ++i)
                    if (G(t, i) == drum(k)) {
                        e = i;
                        break;
                    }
            leg(j).LegGari[1] = static_cast<std::uint16_t>(GP());
            leg(j).LegOre[1] = static_cast<std::uint16_t>(Plec(t, s));
            if (e != 0) {
                leg(j).LegGari[2] = static_cast<std::uint16_t>(G(t, e));
                leg(j).LegOre[2] = static_cast<std::uint16_t>(Sos(t, e));
            }
            leg(j).LegPrimaEtapa = true;
            PlecareDinOrigine = true;
        }

        // 6
        for (int j = 0; j < nrCandidate(); ++j) {
            const int t = candidat(j);
            if (!eligibil(t) || !opresteLa(t, GS())) continue;
            bool doua = false;
            for (int i = 1; i <= n(t) && !doua; ++i)
                for (int i2 = i + 1; i2 <= n(t) && !doua; ++i2)
                    if (peRuta(G(t, i)) && peRuta(G(t, i2)) && G(t, i) != G(t, i2)) doua = true;
            if (doua) SosireLaDestinatie = true;
        }

        // 7
        q.stare.DoarDeLa.clear();
        q.stare.DoarPanaLa.clear();
        const bool primulFaraTren = segmentCuTrenuri(q.drum.DrumSegmente[1]) && !PlecareDinOrigine;
        const bool ultimulFaraTren =
            segmentCuTrenuri(q.drum.DrumSegmente[q.drum.NrSegmenteDrum]) && !SosireLaDestinatie;
        if (primulFaraTren)
            for (int k = 1; k < L; ++k)
                if (DeservesteGara(drum(k))) {
                    q.stare.DoarDeLa = numeGara(drum(k));
                    break;
                }
        if (ultimulFaraTren)
            for (int k = static_cast<int>(kMaxDrum); k >= 1; --k)
                if (drum(k) != 0 && DeservesteGara(drum(k))) {
                    q.stare.DoarPanaLa = numeGara(drum(k));
                    break;
                }
        if (!primulFaraTren && !ultimulFaraTren) {
            for (int i = 1; i < q.drum.NrSegmenteDrum; ++i) {
                const int s1 = q.drum.DrumSegmente[static_cast<std::size_t>(i)];
                const int s2 = q.drum.DrumSegmente[static_cast<std::size_t>(i + 1)];
                if (segmentCuTrenuri(s1) == segmentCuTrenuri(s2)) continue;
                int comuna = 0;
                for (std::size_t e1 = 1; e1 <= kGariPeSegment && comuna == 0; ++e1) {
                    const int g = q.retea.GariSegment[static_cast<std::size_t>(s1)][e1];
                    if (g == 0) continue;
                    for (std::size_t e2 = 1; e2 <= kGariPeSegment; ++e2)
                        if (q.retea.GariSegment[static_cast<std::size_t>(s2)][e2] == g) {
                            comuna = g;
                            break;
                        }
                }
                if (comuna == 0) break; // no common station: no names, building goes on
                if (!segmentCuTrenuri(s1))
                    q.stare.DoarDeLa = numeGara(comuna);
                else
                    q.stare.DoarPanaLa = numeGara(comuna);
                return;
            }
        }

        // 8
        if (PlecareDinOrigine && SosireLaDestinatie) {
            for (int j = 0; j < nrCandidate(); ++j)
                leg(j).LegValida = false;
            for (int j = 0; j < nrCandidate(); ++j) {
                if (!leg(j).LegPrimaEtapa) continue;
                const int t = candidat(j);
                const std::string numeT = nume(t);
                TLegatura& c = leg(j);
                for (int s = 1; s <= 104 && !c.LegValida; ++s) {
                    if (G(t, s) != GP()) continue;
                    c.LegTrenuri[1] = numeT;
                    if (Plec(t, s) == 0) {
                        c.LegGari[1] = static_cast<std::uint16_t>(G(t, s + 1));
                        c.LegOre[1] = static_cast<std::uint16_t>(Plec(t, s + 1));
                    } else {
                        c.LegGari[1] = static_cast<std::uint16_t>(GP());
                        c.LegOre[1] = static_cast<std::uint16_t>(Plec(t, s));
                    }
                    for (int d = s + 1; d <= n(t) && !c.LegValida; ++d) {
                        if (G(t, d) == GS()) {
                            c.LegTrenuri[2] = numeT;
                            if (Sos(t, d) == 0) {
                                c.LegGari[2] = static_cast<std::uint16_t>(G(t, d - 1));
                                c.LegOre[2] = static_cast<std::uint16_t>(Sos(t, d - 1));
                            } else {
                                c.LegGari[2] = static_cast<std::uint16_t>(GS());
                                c.LegOre[2] = static_cast<std::uint16_t>(Sos(t, d));
                            }
                            if (numeT.empty() || numeT[0] != 'T') {
                                c.LegValida = true;
                                c.LegDirecta = true;
                                ++numar;
                            }
                        } else {
                            for (int r = 0; r < L; ++r) {
                                if (drum(r) != G(t, d) || r <= c.LegPozitieAtinsa) continue;
                                c.LegPozitieAtinsa = static_cast<std::uint16_t>(r);
                                c.LegTrenuri[2] = numeT;
                                if (Sos(t, d) == 0) {
                                    c.LegGari[2] = static_cast<std::uint16_t>(G(t, d - 1));
                                    c.LegOre[2] = static_cast<std::uint16_t>(Sos(t, d - 1));
                                } else {
                                    c.LegGari[2] = static_cast<std::uint16_t>(G(t, d));
                                    c.LegOre[2] = static_cast<std::uint16_t>(Sos(t, d));
                                }
                            }
                        }
                    }
                }
            }
            for (int l = 1; l <= S; ++l)
                for (int w = 1; w <= W; ++w)
                    Schimbare(l, 30 * w);
        }

        // 9
        for (int j = 0; j < nrCandidate(); ++j)
            if (leg(j).LegValida)
                scrieInregistrare(q.tabela.RegistruLegaturi, leg(j),
                                  areLinieDeInchidere(leg(j), q.drum.GaraSosire, q.retea), a);
    }

    void Schimbare(int l, int asteptareMaxima) {
        const auto P = [](int p) { return static_cast<std::size_t>(p); };
        if (2 * l + 2 > kPozitii) return; // no room for another leg
        for (int j = 0; j < nrCandidate(); ++j) {
            TLegatura& c = leg(j);
            if (c.LegDirecta || c.LegValida) continue;
            const int X = c.LegGari[P(2 * l)];
            if (X == 0) continue;
            for (int m = 0; m < nrCandidate() && !c.LegValida; ++m) {
                if (m == j || leg(m).LegDirecta || leg(m).LegPrimaEtapa || leg(m).LegValida)
                    continue;
                const int t = candidat(m);
                if (!rang(t)) continue;
                const std::string numeT = nume(t);
                for (int k = 1; k <= n(t) && !c.LegValida; ++k) {
                    if (G(t, k) != X || X == GP()) continue;
                    const int b = (Plec(t, k) == 0 && esteGaraBucurestiCinci(numeGara(G(t, k + 1))))
                                      ? k + 1
                                      : k;
                    const int a = c.LegOre[P(2 * l)];
                    const int p = Plec(t, b);
                    const bool permis =
                        (a < p && p - a <= asteptareMaxima) || (p + 1440 - a <= asteptareMaxima);
                    if (!permis) continue;
                    const int day = journeyDayAt(c, 2 * l) + (a < p ? 0 : 1);
                    if (!runsOnDay(t, day - dayAtStop(t, b))) continue;
                    for (int d = 1; d <= n(t) && !c.LegValida; ++d) {
                        if (G(t, d) == GS()) {
                            if (d >= b) {
                                c.LegGari[P(2 * l + 1)] = static_cast<std::uint16_t>(G(t, b));
                                c.LegOre[P(2 * l + 1)] = static_cast<std::uint16_t>(Plec(t, b));
                                c.LegTrenuri[P(2 * l + 1)] = numeT;
                                c.LegTrenuri[P(2 * l + 2)] = numeT;
                                // The destination as the first stop keeps itself: no stop before
                                // it.
                                if (Sos(t, d) == 0 && d >= 2) {
                                    c.LegGari[P(2 * l + 2)] =
                                        static_cast<std::uint16_t>(G(t, d - 1));
                                    c.LegOre[P(2 * l + 2)] =
                                        static_cast<std::uint16_t>(Sos(t, d - 1));
                                } else {
                                    c.LegGari[P(2 * l + 2)] = static_cast<std::uint16_t>(GS());
                                    c.LegOre[P(2 * l + 2)] = static_cast<std::uint16_t>(Sos(t, d));
                                }
                                c.LegValida = true;
                                ++numar;
                            } else {
                                for (int p2 : {2 * l + 1, 2 * l + 2}) {
                                    c.LegGari[P(p2)] = 0;
                                    c.LegOre[P(p2)] = 0;
                                    c.LegTrenuri[P(p2)].clear();
                                }
                                for (std::size_t v = 1; v <= 100; ++v)
                                    c.LegVii[v] = 0;
                                c.LegValida = false;
                                c.LegDirecta = false;
                                break; // next stop k
                            }
                        } else {
                            for (int r = 0; r < L; ++r) {
                                if (drum(r) != G(t, d) || r <= c.LegPozitieAtinsa) continue;
                                c.LegPozitieAtinsa = static_cast<std::uint16_t>(r);
                                c.LegGari[P(2 * l + 1)] = static_cast<std::uint16_t>(G(t, k));
                                c.LegOre[P(2 * l + 1)] = static_cast<std::uint16_t>(
                                    Plec(t, k) == 0 && k >= 2 ? Plec(t, k - 1) : Plec(t, k));
                                c.LegTrenuri[P(2 * l + 1)] = numeT;
                                c.LegTrenuri[P(2 * l + 2)] = numeT;
                                c.LegGari[P(2 * l + 2)] = static_cast<std::uint16_t>(G(t, d));
                                c.LegOre[P(2 * l + 2)] = static_cast<std::uint16_t>(
                                    Sos(t, d) == 0 && d >= 2 ? Sos(t, d - 1) : Sos(t, d));
                            }
                        }
                    }
                }
            }
        }
    }

    // ---- the search ----

    static int ultimaOra(const TLegatura& c) {
        int u = 0;
        for (std::size_t p = 1; p <= kPozitiiLegatura; ++p)
            if (c.LegOre[p] != 0) u = c.LegOre[p];
        return u;
    }
    static int timp(const TLegatura& c) {
        const auto t = TimpiLegatura(c);
        return t.TimpMers + t.TimpAsteptare;
    }
    // The first train of the timetable with this name; 0 when none.
    int trenDupaNume(const std::string& numeT) const {
        for (int t = 1; t <= q.mers.NrTrenuri; ++t)
            if (nume(t) == numeT) return t;
        return 0;
    }
    int pozitie(int t, int g) const {
        for (int i = 1; i <= n(t); ++i)
            if (G(t, i) == g) return i;
        return 0;
    }
    // Moves the connection itself (positions and the direct marks) from slot m to n.
    static void muta(TLegatura& la, TLegatura& de) {
        la.LegGari = de.LegGari;
        la.LegOre = de.LegOre;
        la.LegTrenuri = de.LegTrenuri;
        la.LegDirecta = de.LegDirecta;
        la.LegTrenDirect = de.LegTrenDirect;
    }
    static void schimba(TLegatura& x, TLegatura& y) {
        std::swap(x.LegGari, y.LegGari);
        std::swap(x.LegOre, y.LegOre);
        std::swap(x.LegTrenuri, y.LegTrenuri);
        std::swap(x.LegDirecta, y.LegDirecta);
        std::swap(x.LegTrenDirect, y.LegTrenDirect);
    }

    std::int32_t cauta() {
        if (observator) observator->cautareIncepe();
        auto& T = q.tabela;
        const auto vechiVii = q.drum.Vii;
        const auto validaStatie = [&](int g) { return g >= 1 && g <= q.retea.NrNoduri; };
        if (!validaStatie(GP()) || !validaStatie(GS())) {
            for (auto& l : T.Legaturi)
                golesteLegatura(l);
            T.NrLegaturi = 0;
            T.LegPePagina.fill(0);
            T.NrPagini = 1;
            T.BaraStanga = false;
            T.LegaturaOptima = T.LegaturaCurenta = 0;
            T.RegistruLegaturi.clear();
            q.stare.DoarDeLa.clear();
            q.stare.DoarPanaLa.clear();
            q.stare.TimpMinim = 0;
            q.stare.PaginaCurenta = 1;
            q.candidate.TrenuriCandidate.fill(0);
            q.candidate.NrCandidate = 0;
            if (observator) observator->cautareSeTermina();
            return 0;
        }

        // 2-4
        T.RegistruLegaturi.clear();
        masca = calculMascaZi(q.optiuni.DataCalatoriei);
        // 5-6
        numar = 0;
        const int A = q.optiuni.AsteptareMaxima;
        int W = A / 30;
        const int rest = A % 30;
        if (2 * rest > 30 || (2 * rest == 30 && (W % 2) == 1)) ++W;
        const int NrMax = q.optiuni.NrMaximSchimbari;
        // 7
        for (int s = 0; s <= NrMax; ++s) {
            if (q.drum.TraseuManual) {
                ruleaza(0, 2 * W, s);
            } else if (existaAlternativa(1)) {
                ruleaza(0, W, s);
                for (int a = 1; a <= 5; ++a)
                    ruleaza(a, W, s);
            } else {
                ruleaza(0, W, s);
            }
        }
        // 8
        if (numar < 5)
            for (int s = NrMax + 1; s <= 5; ++s) {
                ruleaza(0, 2 * W, s);
                if (existaAlternativa(1))
                    for (int a = 1; a <= 5; ++a)
                        if (existaAlternativa(a)) ruleaza(a, 2 * W, s);
            }
        // 9
        if (numar == 0)
            for (int s = 1; s <= 5; ++s) {
                ruleaza(0, 96, s);
                if (existaAlternativa(1))
                    for (int a = 1; a <= 5; ++a)
                        if (existaAlternativa(a)) ruleaza(a, 96, s);
            }
        // 10
        q.candidate.TrenuriCandidate.fill(0);
        q.candidate.NrCandidate = 0;
        for (auto& l : T.Legaturi)
            golesteLegatura(l, 101);
        numar = 0;
        // 11
        const CitireRegistru citire = citesteRegistruLegaturi(T.RegistruLegaturi, T);
        if (observator) {
            std::int32_t k = 800;
            for (const auto& mesaj : citire.avertismente)
                observator->preaMulteLegaturi(++k, mesaj);
        }
        int N = T.NrLegaturi;
        auto& Lg = T.Legaturi;
        const auto C = [&](int i) -> TLegatura& { return Lg[static_cast<std::size_t>(i)]; };

        // 12 a
        const int sosireInainte = q.optiuni.SosireInainte == 0 ? 1439 : q.optiuni.SosireInainte;
        for (int i = 0; i < N; ++i)
            if (C(i).LegValida &&
                (C(i).LegOre[1] <= q.optiuni.PlecareDupa || ultimaOra(C(i)) >= sosireInainte))
                C(i).LegValida = false;
        // b
        for (int i = 0; i < N; ++i) {
            if (!C(i).LegValida) continue;
            auto& o = C(i).LegOre;
            for (int p = 2; p <= kPozitii; ++p) {
                const std::string& nt = C(i).LegTrenuri[static_cast<std::size_t>(p)];
                if (nt.empty() || nt[0] != 'T') continue;
                const auto P = [](int x) { return static_cast<std::size_t>(x); };
                if (p == 2) {
                    int v = o[3] - 5;
                    if (v <= 0) v += 1440;
                    o[2] = static_cast<std::uint16_t>(v);
                } else if (p % 2 == 1) {
                    o[P(p)] = static_cast<std::uint16_t>(o[P(p - 1)] + 5);
                } else if (p + 1 <= kPozitii && o[P(p + 1)] > 0) {
                    int v = o[P(p + 1)] - 5;
                    if (v <= 0) v += 1440;
                    o[P(p)] = static_cast<std::uint16_t>(v);
                }
            }
        }
        // c
        for (int i = 0; i < N; ++i) {
            if (!C(i).LegValida) continue;
            for (int m = i + 1; m < N; ++m)
                if (C(m).LegValida && C(m).LegOre[1] == C(i).LegOre[1] &&
                    ultimaOra(C(m)) == ultimaOra(C(i)))
                    C(m).LegValida = false;
        }
        // d
        for (int i = 0; i < N; ++i) {
            if (C(i).LegValida && C(i).LegGari[3] == 0) {
                C(i).LegDirecta = true;
                C(i).LegTrenDirect = C(i).LegTrenuri[1];
            } else {
                C(i).LegDirecta = false;
                C(i).LegTrenDirect.clear();
            }
        }
        // e
        for (int i = 0; i < N; ++i) {
            if (!C(i).LegValida || C(i).LegDirecta) continue;
            bool peDirect = false;
            for (std::size_t p = 1; p <= kPozitiiLegatura && !peDirect; ++p) {
                const std::string& nt = C(i).LegTrenuri[p];
                if (nt.empty()) continue;
                for (int x = 0; x < N; ++x)
                    if (!C(x).LegTrenDirect.empty() && C(x).LegTrenDirect == nt) {
                        peDirect = true;
                        break;
                    }
            }
            if (!peDirect) continue;
            for (int m = i + 1; m < N; ++m)
                if (C(m).LegValida && !C(m).LegDirecta) C(m).LegValida = false;
        }
        // f
        for (int i = 0; i < N; ++i) {
            if (!C(i).LegDirecta) continue;
            for (int m = 0; m < N; ++m)
                if (C(m).LegValida && !C(m).LegDirecta && C(m).LegOre[1] == C(i).LegOre[1])
                    C(m).LegValida = false;
        }
        for (int i = 0; i < N; ++i) {
            if (!C(i).LegDirecta) continue;
            for (int m = 0; m < N; ++m)
                if (C(m).LegValida && !C(m).LegDirecta && ultimaOra(C(m)) == ultimaOra(C(i)))
                    C(m).LegValida = false;
        }
        // g
        int timpMinim = 0x7FFFFFFF;
        for (int i = 0; i < N; ++i)
            if (C(i).LegValida) timpMinim = std::min(timpMinim, timp(C(i)));
        if (timpMinim > 600)
            for (int i = 0; i < N; ++i)
                if (C(i).LegValida && C(i).LegOre[3] != 0 && timp(C(i)) >= 2 * timpMinim)
                    C(i).LegValida = false;
        // h
        for (int i = 0; i < N; ++i) {
            if (!C(i).LegValida || C(i).LegDirecta) continue;
            for (int k = 1; k <= 8 && C(i).LegGari[static_cast<std::size_t>(2 * k - 1)] != 0; ++k) {
                const int t = trenDupaNume(C(i).LegTrenuri[static_cast<std::size_t>(2 * k - 1)]);
                if (t == 0) continue;
                const int pb = pozitie(t, C(i).LegGari[static_cast<std::size_t>(2 * k - 1)]);
                const int pl = pozitie(t, C(i).LegGari[static_cast<std::size_t>(2 * k)]);
                if (pb != 0 && pl != 0 && pb > pl) {
                    C(i).LegValida = false;
                    break;
                }
            }
        }
        // 13
        for (int i = 0; i < N; ++i) {
            if (C(i).LegValida) continue;
            for (int m = i + 1; m < N; ++m)
                if (C(m).LegValida) {
                    muta(C(i), C(m));
                    C(i).LegValida = true;
                    C(m).LegValida = false;
                    break;
                }
        }
        int pastrate = 0;
        for (int i = 0; i < N; ++i)
            if (C(i).LegValida) ++pastrate;
        N = pastrate;
        // 14
        if (N > q.optiuni.NrLegaturiAfisate) {
            for (int i = 0; i < N; ++i)
                for (int j = i + 1; j < N; ++j)
                    if (timp(C(i)) > timp(C(j))) schimba(C(i), C(j));
            N = q.optiuni.NrLegaturiAfisate;
        }
        // 15
        for (int i = 0; i < N; ++i)
            for (int j = i + 1; j < N; ++j)
                if (C(i).LegOre[1] > C(j).LegOre[1]) schimba(C(i), C(j));
        T.NrLegaturi = static_cast<std::int16_t>(N);
        // 16
        int timpMin = 0;
        T.LegaturaOptima = 0;
        T.LegaturaCurenta = 0;
        for (int i = 0; i < N; ++i) {
            const int ti = timp(C(i));
            if (ti < timpMin || timpMin == 0) {
                timpMin = ti;
                T.LegaturaOptima = T.LegaturaCurenta = i + 1;
            }
        }
        q.stare.TimpMinim = timpMin;
        // 17
        for (int i = 0; i < N; ++i) {
            TLegatura& c = C(i);
            for (std::size_t v = 1; v <= kLegViiMax; ++v)
                c.LegVii[v] = 0;
            std::vector<int> colectate;
            for (int k = 1; k <= 8 && c.LegGari[static_cast<std::size_t>(2 * k - 1)] != 0; ++k) {
                const int urcare = c.LegGari[static_cast<std::size_t>(2 * k - 1)];
                const int coborare = c.LegGari[static_cast<std::size_t>(2 * k)];
                const int t = trenDupaNume(c.LegTrenuri[static_cast<std::size_t>(2 * k - 1)]);
                if (t == 0) continue;
                const int pb = pozitie(t, urcare), pl = pozitie(t, coborare);
                if (pb == 0 || pl == 0) continue;
                for (int x = pb; x <= pl; ++x)
                    colectate.push_back(G(t, x));
                for (std::size_t v = 0; v <= kMaxDrum; ++v)
                    q.drum.Vii[v] = 0;
                std::size_t nv = 1;
                for (int x = pb + 1; x <= pl; ++x)
                    q.drum.Vii[nv++] = static_cast<std::uint16_t>(G(t, x));
                q.drum.DrumGari[0] = urcare;
                q.drum.DrumKm[0] = 0;
                q.drum.DistantaTotala = 0;
                Calcul_Dist_Pret(q.retea, q.drum, q.candidate, static_cast<std::uint16_t>(urcare),
                                 static_cast<std::uint16_t>(coborare));
                c.LegKm[static_cast<std::size_t>(2 * k)] =
                    static_cast<std::uint16_t>(q.drum.DistantaTotala);
            }
            if (colectate.size() > 2)
                for (std::size_t j = 1; j + 1 <= colectate.size() && j <= kLegViiMax; ++j) {
                    const int g = colectate[j];
                    c.LegVii[j] = (g == GP() || g == GS()) ? 0 : static_cast<std::uint16_t>(g);
                }
        }
        // 18
        T.RegistruLegaturi.clear();
        T.LegPePagina.fill(0);
        std::vector<int> totaluri(kMaxPagini + 2, 0);
        int pagina = 1;
        for (int i = 0; i < N; ++i) {
            int linii = 1;
            for (std::size_t p = 1; p <= kPozitiiLegatura && C(i).LegGari[p] != 0; ++p)
                ++linii;
            const int g2 = C(i).LegGari[2];
            if (g2 == GS() || esteGaraBucurestiCinci(numeGara(g2))) ++linii;
            if (totaluri[static_cast<std::size_t>(pagina)] + linii + 2 < 26) {
                ++T.LegPePagina[static_cast<std::size_t>(pagina)];
                totaluri[static_cast<std::size_t>(pagina)] += linii + 2;
            } else {
                ++pagina;
                T.LegPePagina[static_cast<std::size_t>(pagina)] = 1;
                totaluri[static_cast<std::size_t>(pagina)] = linii + 2;
            }
        }
        T.NrPagini = static_cast<std::uint16_t>(pagina);
        // 19
        T.BaraStanga = T.NrPagini > 1;

        // 20-22
        q.stare.PaginaCurenta = 1;
        if (!q.drum.TraseuManual && !q.stare.DialogRelatie) {
            q.drum.NrViiManuale = 0;
            q.drum.Vii.fill(0);
            if (T.LegaturaCurenta >= 1)
                for (std::size_t v = 1; v <= kMaxDrum && C(T.LegaturaCurenta - 1).LegVii[v] != 0;
                     ++v)
                    q.drum.Vii[v] = C(T.LegaturaCurenta - 1).LegVii[v];
        } else if (q.drum.TraseuManual) {
            std::vector<std::uint16_t> vii;
            for (std::size_t v = 1; v <= kMaxDrum; ++v)
                if (q.drum.ViiManuale[v] != 0) vii.push_back(q.drum.ViiManuale[v]);
            if (q.drum.Intoarcere) std::reverse(vii.begin(), vii.end());
            q.drum.Vii.fill(0);
            for (std::size_t v = 0; v < vii.size(); ++v)
                q.drum.Vii[v + 1] = vii[v];
        } else {
            q.drum.Vii = vechiVii; // the relation dialog's vias
        }
        q.drum.DrumGari[0] = GP();
        q.drum.DrumKm[0] = 0;
        q.drum.DistantaTotala = 0;
        Calcul_Dist_Pret(q.retea, q.drum, q.candidate, q.drum.GaraPlecare, q.drum.GaraSosire);
        // 23
        if (observator) observator->cautareSeTermina();
        return N;
    }
};

} // namespace

std::int32_t CalculLegaturiLiteral(const InterogareLegaturi& q, ObservatorCautare* observator) {
    Literal literal(q, observator);
    return literal.cauta();
}

} // namespace kalvinor::oracle
