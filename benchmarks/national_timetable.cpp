#include "national_timetable.h"

#include "core/data/calendar.h"
#include "core/data/train_loader.h"
#include "core/dialogs/relation_query.h"

#include <algorithm>
#include <cmath>
#include <queue>
#include <random>

namespace kalvinor::bench {

namespace {

constexpr int kOrase = 45;
constexpr int kGariTinta = 2000;
constexpr int kTrenuri = 2500;

struct Punct {
    double x = 0, y = 0; // design coordinates of the 1024 × 768 map
};

struct Generator {
    std::mt19937 rng;
    LoadedData& d;
    std::vector<Punct> poz;                                                   // by station
    std::vector<std::vector<std::pair<std::uint16_t, std::uint16_t>>> vecini; // (station, km)
    std::vector<std::vector<std::uint16_t>> segmentLegatura; // [a] parallel to vecini[a]
    int nrGari = 0;
    std::uint16_t segmentUrmator = 1;

    Generator(unsigned seed, LoadedData& data) : rng(seed), d(data) {}

    double real(double de, double la) {
        return std::uniform_real_distribution<double>(de, la)(rng);
    }
    int intreg(int de, int la) { return std::uniform_int_distribution<int>(de, la)(rng); }

    std::uint16_t gara(Punct p, const std::string& nume) {
        const auto g = static_cast<std::uint16_t>(++nrGari);
        poz.resize(static_cast<std::size_t>(nrGari) + 1);
        vecini.resize(static_cast<std::size_t>(nrGari) + 1);
        segmentLegatura.resize(static_cast<std::size_t>(nrGari) + 1);
        poz[g] = p;
        d.retea.NumeGari[g] = nume;
        d.retea.Noduri[g].CodGara = g;
        d.retea.NrNoduri = d.retea.NrGari = g;
        return g;
    }

    void leaga(std::uint16_t a, std::uint16_t b, std::uint16_t segment) {
        const double dx = poz[a].x - poz[b].x, dy = poz[a].y - poz[b].y;
        const auto km = static_cast<std::uint16_t>(
            std::max(1.0, std::round(std::sqrt(dx * dx + dy * dy) * 0.9)));
        for (const auto& [de, la] : {std::pair{a, b}, std::pair{b, a}}) {
            TMuchie m;
            m.Nod = la;
            m.Km = km;
            m.Segment = segment;
            m.Urm = d.retea.Noduri[de].Vecini;
            d.retea.Muchii.push_back(m);
            d.retea.Noduri[de].Vecini = static_cast<std::int32_t>(d.retea.Muchii.size() - 1);
            vecini[de].push_back({la, km});
            segmentLegatura[de].push_back(segment);
        }
    }

    // A line of stations from town a to town b, drawn as segments of up to 30 stations.
    void linie(std::uint16_t a, std::uint16_t b, int intermediare) {
        std::vector<std::uint16_t> gari{a};
        for (int i = 1; i <= intermediare; ++i) {
            const double f = static_cast<double>(i) / (intermediare + 1);
            const Punct p{poz[a].x + f * (poz[b].x - poz[a].x) + real(-3, 3),
                          poz[a].y + f * (poz[b].y - poz[a].y) + real(-3, 3)};
            std::string nume = "Halta " + std::to_string(nrGari + 1);
            if (a == 1 && i == 1) nume = "Bucuresti Basarab";
            if (a == 2 && i == 1) nume = "Bordei hc";
            gari.push_back(gara(p, nume));
        }
        gari.push_back(b);
        for (std::size_t de = 0; de + 1 < gari.size(); de += kGariPeSegment - 1) {
            const std::size_t la = std::min(gari.size() - 1, de + kGariPeSegment - 1);
            const std::uint16_t s = segmentUrmator++;
            Network& r = d.retea;
            const auto scala = [&](double v, float f) {
                return static_cast<std::int16_t>(std::lround(v * f));
            };
            r.Segmente[s] = {scala(poz[gari[de]].x, d.ecran.ScaraX),
                             scala(poz[gari[de]].y, d.ecran.ScaraY),
                             scala(poz[gari[la]].x, d.ecran.ScaraX),
                             scala(poz[gari[la]].y, d.ecran.ScaraY),
                             2,
                             1,
                             0,
                             0};
            r.NrGariSegment[s] = static_cast<std::uint8_t>(la - de + 1);
            for (std::size_t k = de; k <= la; ++k)
                r.GariSegment[s][k - de + 1] = gari[k];
            for (std::size_t k = de; k < la; ++k)
                leaga(gari[k], gari[k + 1], s);
            r.NrSegmente = static_cast<std::int16_t>(s);
        }
    }

    // Shortest path by km (stations in travel order), or empty.
    std::vector<std::uint16_t> cale(std::uint16_t a, std::uint16_t b) {
        std::vector<int> dist(static_cast<std::size_t>(nrGari) + 1, 1 << 30),
            pred(static_cast<std::size_t>(nrGari) + 1, 0);
        using E = std::pair<int, std::uint16_t>;
        std::priority_queue<E, std::vector<E>, std::greater<>> coada;
        dist[a] = 0;
        coada.push({0, a});
        while (!coada.empty()) {
            const auto [dd, x] = coada.top();
            coada.pop();
            if (dd != dist[x]) continue;
            if (x == b) break;
            for (const auto& [y, km] : vecini[x])
                if (dd + km < dist[y]) {
                    dist[y] = dd + km;
                    pred[y] = x;
                    coada.push({dist[y], y});
                }
        }
        std::vector<std::uint16_t> c;
        if (dist[b] == (1 << 30)) return c;
        for (std::uint16_t x = b; x != a; x = static_cast<std::uint16_t>(pred[x]))
            c.push_back(x);
        c.push_back(a);
        std::reverse(c.begin(), c.end());
        return c;
    }

    std::uint16_t segmentIntre(std::uint16_t a, std::uint16_t b) const {
        for (std::size_t i = 0; i < vecini[a].size(); ++i)
            if (vecini[a][i].first == b) return segmentLegatura[a][i];
        return 0;
    }
    std::uint16_t kmIntre(std::uint16_t a, std::uint16_t b) const {
        for (const auto& [y, km] : vecini[a])
            if (y == b) return km;
        return 1;
    }

    void tren(TTren& t, const std::string& nume, const std::vector<std::uint16_t>& opriri,
              const std::vector<std::uint16_t>& drum, double minutePeKm, int stationare) {
        t.Stare = 1;
        t.Nume.set(nume);
        t.Perioade[0] = {d.DataCalatoriei - 200, d.DataCalatoriei + 200};
        if (intreg(1, 10) == 1) t.Zile = intreg(0, 1) ? kNuDuminica : kNuSambata | kNuDuminica;
        int ceas = intreg(240, 1380);
        std::size_t k = 0; // position in drum
        for (std::size_t i = 0; i < opriri.size(); ++i) {
            if (i > 0) {
                int km = 0;
                while (drum[k] != opriri[i]) {
                    km += kmIntre(drum[k], drum[k + 1]);
                    ++k;
                }
                ceas += std::max(1, static_cast<int>(std::lround(km * minutePeKm)));
            }
            t.Gari[i] = opriri[i];
            t.Sosiri[i] = i == 0 ? 0 : static_cast<std::uint16_t>(ceas % 1440);
            if (i > 0) ceas += stationare;
            t.Plecari[i] = i + 1 == opriri.size() ? 0 : static_cast<std::uint16_t>(ceas % 1440);
        }
        std::size_t s = 0;
        for (std::size_t i = 0; i + 1 < drum.size() && s < kStatiiPeTren; ++i) {
            const std::uint16_t seg = segmentIntre(drum[i], drum[i + 1]);
            if (s == 0 || t.SegmenteTraseu[s - 1] != seg) t.SegmenteTraseu[s++] = seg;
        }
    }
};

} // namespace

MersNational genereazaMersNational(unsigned seed, int nrRelatii) {
    MersNational m;
    LoadedData& d = *m.data;
    d.ecran = screenFromMetrics(1024, 768);
    m.zi = dateFromYmd(2026, 3, 4);
    d.DataCalatoriei = m.zi;
    Generator g(seed, d);

    // Towns, joined by a spanning tree of nearest neighbours and a few more lines.
    const char* numeSpeciale[] = {"Bucuresti Nord", "Craiova", "Brasov",
                                  "Cluj Napoca",    "Iasi",    "Constanta"};
    for (int i = 0; i < kOrase; ++i)
        g.gara({g.real(40, 980), g.real(40, 720)},
               i < 6 ? numeSpeciale[i] : "Oras " + std::to_string(i + 1));
    std::vector<std::pair<std::uint16_t, std::uint16_t>> linii;
    std::vector<bool> inArbore(kOrase + 1, false);
    inArbore[1] = true;
    const auto distanta = [&](int a, int b) {
        return std::hypot(g.poz[a].x - g.poz[b].x, g.poz[a].y - g.poz[b].y);
    };
    for (int n = 1; n < kOrase; ++n) {
        int bestA = 0, bestB = 0;
        double best = 1e18;
        for (int a = 1; a <= kOrase; ++a)
            for (int b = 1; b <= kOrase; ++b)
                if (inArbore[a] && !inArbore[b] && distanta(a, b) < best)
                    best = distanta(a, b), bestA = a, bestB = b;
        inArbore[static_cast<std::size_t>(bestB)] = true;
        linii.push_back({static_cast<std::uint16_t>(bestA), static_cast<std::uint16_t>(bestB)});
    }
    for (int extra = 0; extra < 25; ++extra) {
        const int a = g.intreg(1, kOrase);
        int b = 0;
        double best = 1e18;
        for (int c = 1; c <= kOrase; ++c) {
            const bool exista =
                std::find(linii.begin(), linii.end(),
                          std::pair<std::uint16_t, std::uint16_t>(a, c)) != linii.end() ||
                std::find(linii.begin(), linii.end(),
                          std::pair<std::uint16_t, std::uint16_t>(c, a)) != linii.end();
            if (c != a && !exista && distanta(a, c) < best && distanta(a, c) < 260)
                best = distanta(a, c), b = c;
        }
        if (b != 0) linii.push_back({static_cast<std::uint16_t>(a), static_cast<std::uint16_t>(b)});
    }
    double lungime = 0;
    for (const auto& [a, b] : linii)
        lungime += distanta(a, b);
    const double pas = lungime / (kGariTinta - kOrase);
    for (const auto& [a, b] : linii)
        g.linie(a, b, std::max(1, static_cast<int>(distanta(a, b) / pas)));

    // Trains: regional trains calling everywhere on up to 60 stations, long-distance
    // trains between towns stopping at towns and some halts, at most 105 stops.
    Timetable& mers = d.mers;
    mers.Trenuri[1].Perioade[0] = {m.zi - 200, m.zi + 200};
    mers.NrTrenuri = 1;
    while (mers.NrTrenuri < kTrenuri) {
        const bool regional = g.intreg(1, 100) <= 65;
        std::vector<std::uint16_t> drum, opriri;
        if (regional) {
            const auto a = static_cast<std::uint16_t>(g.intreg(1, g.nrGari));
            const auto b = static_cast<std::uint16_t>(g.intreg(1, g.nrGari));
            drum = g.cale(a, b);
            if (drum.size() < 6) continue;
            drum.resize(
                std::min<std::size_t>(drum.size(), static_cast<std::size_t>(g.intreg(8, 60))));
            opriri = drum;
        } else {
            const auto a = static_cast<std::uint16_t>(g.intreg(1, kOrase));
            const auto b = static_cast<std::uint16_t>(g.intreg(1, kOrase));
            if (a == b) continue;
            drum = g.cale(a, b);
            if (drum.size() < 3) continue;
            const double pastrate = std::min(1.0, 100.0 / static_cast<double>(drum.size()));
            for (std::size_t i = 0; i < drum.size(); ++i)
                if (i == 0 || i + 1 == drum.size() || drum[i] <= kOrase ||
                    g.real(0, 1) < pastrate * 0.6)
                    if (opriri.size() < kStatiiPeTren - 1 || i + 1 == drum.size())
                        opriri.push_back(drum[i]);
        }
        if (g.intreg(1, 2) == 1) {
            std::reverse(drum.begin(), drum.end());
            std::reverse(opriri.begin(), opriri.end());
        }
        const int nr = mers.NrTrenuri;
        const char* prefix =
            regional ? "R "
                     : (g.intreg(1, 4) == 1 ? "IC " : (g.intreg(1, 10) == 1 ? "EC " : "IR "));
        TTren& t = mers.Trenuri[static_cast<std::size_t>(++mers.NrTrenuri)];
        g.tren(t, prefix + std::to_string(1000 + nr), opriri, drum, regional ? 1.3 : 0.8,
               regional ? 1 : 2);
    }
    calculSegmentCuTrenuri(mers);

    // Via alternatives between the towns' zones: the town nearest the middle.
    for (int a = 1; a <= kOrase; ++a)
        for (int b = 1; b <= kOrase; ++b) {
            if (a == b) continue;
            const auto zona = [&](int s) {
                return zonaPozitiei(static_cast<std::int32_t>(g.poz[s].x * d.ecran.ScaraX),
                                 static_cast<std::int32_t>(g.poz[s].y * d.ecran.ScaraY), 1024, 768);
            };
            const int za = zona(a), zb = zona(b);
            if (za < 1 || za > 100 || zb < 1 || zb > 100 ||
                d.retea.TabelaVii.at(za, zb, 1).Gari[0] != 0)
                continue;
            if (g.intreg(1, 10) > 6) continue;
            const Punct mijloc{(g.poz[a].x + g.poz[b].x) / 2, (g.poz[a].y + g.poz[b].y) / 2};
            std::vector<std::pair<double, int>> aproape;
            for (int c = 1; c <= kOrase; ++c)
                if (c != a && c != b)
                    aproape.push_back(
                        {std::hypot(g.poz[c].x - mijloc.x, g.poz[c].y - mijloc.y), c});
            std::sort(aproape.begin(), aproape.end());
            d.retea.TabelaVii.at(za, zb, 1).Gari[0] = static_cast<std::uint16_t>(aproape[0].second);
            if (g.intreg(1, 2) == 1)
                d.retea.TabelaVii.at(za, zb, 2).Gari[0] =
                    static_cast<std::uint16_t>(aproape[1].second);
        }

    // Relations: half between towns, half between stops of the trains.
    while (static_cast<int>(m.relatii.size()) < nrRelatii) {
        std::uint16_t a = 0, b = 0;
        if (m.relatii.size() % 2 == 0) {
            a = static_cast<std::uint16_t>(g.intreg(1, kOrase));
            b = static_cast<std::uint16_t>(g.intreg(1, kOrase));
        } else {
            const auto oprire = [&](bool prima) {
                const TTren& t =
                    mers.Trenuri[static_cast<std::size_t>(g.intreg(2, mers.NrTrenuri))];
                int n = 0;
                while (n < static_cast<int>(kStatiiPeTren) &&
                       t.Gari[static_cast<std::size_t>(n)] != 0)
                    ++n;
                return t.Gari[static_cast<std::size_t>(prima ? g.intreg(0, n / 3)
                                                             : g.intreg(2 * n / 3, n - 1))];
            };
            a = oprire(true);
            b = oprire(false);
        }
        if (a != b) m.relatii.push_back({d.retea.NumeGari[a], d.retea.NumeGari[b]});
    }
    return m;
}

} // namespace kalvinor::bench
