// The fast search against the literal one on many random small timetables and
// queries: every field a caller can read must agree.

#include "search_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <queue>
#include <random>

namespace kalvinor::test {
namespace {

using Rng = std::mt19937;

int intre(Rng& rng, int de, int la) {
    return std::uniform_int_distribution<int>(de, la)(rng);
}
bool sansa(Rng& rng, int procente) {
    return intre(rng, 1, 100) <= procente;
}

// Names that change how routes and records are treated, among plain ones.
const char* const kNumeSpeciale[] = {"Bordei hc",         "Craiova",      "Bucuresti Nord",
                                     "Bucuresti Basarab", "Carpati h",    "Bucuresti Basarab h",
                                     "Bucuresti Obor",    "Titan Sud Hm", "Bucuresti Baneasa",
                                     "Bucuresti Progresu"};
const char* const kPrefixe[] = {"R", "R", "R", "IR", "IR", "IC", "E", "T", "P", "IRN", "EC"};

struct Generator {
    Rng rng;
    int nrGari = 0;
    std::vector<std::vector<std::uint16_t>> vecini;

    explicit Generator(unsigned seed) : rng(seed) {}

    // A path through the graph between two random stations (breadth first, so
    // trains mostly follow the routes the search computes).
    std::vector<std::uint16_t> cale() {
        const int a = intre(rng, 1, nrGari), b = intre(rng, 1, nrGari);
        std::vector<int> pred(static_cast<std::size_t>(nrGari) + 1, -1);
        std::queue<int> coada;
        coada.push(a);
        pred[static_cast<std::size_t>(a)] = a;
        while (!coada.empty()) {
            const int x = coada.front();
            coada.pop();
            auto v = vecini[static_cast<std::size_t>(x)];
            std::shuffle(v.begin(), v.end(), rng);
            for (const int y : v)
                if (pred[static_cast<std::size_t>(y)] < 0) {
                    pred[static_cast<std::size_t>(y)] = x;
                    coada.push(y);
                }
        }
        std::vector<std::uint16_t> c;
        if (pred[static_cast<std::size_t>(b)] < 0) return c;
        for (int x = b; x != a; x = pred[static_cast<std::size_t>(x)])
            c.push_back(static_cast<std::uint16_t>(x));
        c.push_back(static_cast<std::uint16_t>(a));
        std::reverse(c.begin(), c.end());
        return c;
    }

    void construieste(SearchState& s) {
        Network& r = s.retea;
        nrGari = intre(rng, 4, 16);
        vecini.assign(static_cast<std::size_t>(nrGari) + 1, {});
        for (int g = 1; g <= nrGari; ++g) {
            r.Noduri[static_cast<std::size_t>(g)].CodGara = static_cast<std::uint16_t>(g);
            r.NumeGari[static_cast<std::size_t>(g)] =
                sansa(rng, 25) ? kNumeSpeciale[intre(rng, 0, 9)] : "G" + std::to_string(g);
        }
        r.NrNoduri = r.NrGari = static_cast<std::uint16_t>(nrGari);
        const int nrSegmente = intre(rng, 1, 5);
        const auto leaga = [&](int a, int b) {
            const auto seg = static_cast<std::uint16_t>(intre(rng, 1, nrSegmente));
            const auto km = static_cast<std::uint16_t>(intre(rng, 1, 30));
            for (const auto& [de, la] : {std::pair{a, b}, std::pair{b, a}}) {
                TMuchie m;
                m.Nod = static_cast<std::uint16_t>(la);
                m.Km = km;
                m.Segment = seg;
                m.Urm = r.Noduri[static_cast<std::size_t>(de)].Vecini;
                r.Muchii.push_back(m);
                r.Noduri[static_cast<std::size_t>(de)].Vecini =
                    static_cast<std::int32_t>(r.Muchii.size() - 1);
            }
            vecini[static_cast<std::size_t>(a)].push_back(static_cast<std::uint16_t>(b));
            vecini[static_cast<std::size_t>(b)].push_back(static_cast<std::uint16_t>(a));
            for (const int g : {a, b}) {
                auto& n = r.NrGariSegment[seg];
                if (n < kGariPeSegment &&
                    std::find(r.GariSegment[seg].begin() + 1, r.GariSegment[seg].begin() + 1 + n,
                              g) == r.GariSegment[seg].begin() + 1 + n)
                    r.GariSegment[seg][++n] = static_cast<std::uint16_t>(g);
            }
        };
        for (int g = 2; g <= nrGari; ++g)
            leaga(g, intre(rng, 1, g - 1));
        for (int e = intre(rng, 0, nrGari / 2); e > 0; --e) {
            const int a = intre(rng, 1, nrGari), b = intre(rng, 1, nrGari);
            if (a != b) leaga(a, b);
        }
        for (int sg = 1; sg <= nrSegmente; ++sg)
            s.mers.SegmentCuTrenuri[static_cast<std::size_t>(sg)] = sansa(rng, 95);

        for (int a = 1; a <= 5; ++a) {
            if (!sansa(rng, a == 1 ? 60 : 40)) continue;
            TVia& via = r.TabelaVii.at(1, 1, a);
            for (std::size_t i = 0; i < 4; ++i)
                if (i == 0 || sansa(rng, 30))
                    via.Gari[i] =
                        static_cast<std::uint16_t>(intre(rng, sansa(rng, 10) ? 0 : 1, nrGari));
        }

        const TDate data =
            dateFromYmd(SearchFixture::kAn, SearchFixture::kLuna, SearchFixture::kZi);
        s.optiuni = optiuniLaPornire(data);
        Timetable& m = s.mers;
        m.Trenuri[1].Perioade[0] = {data - 100, data + 100};
        m.NrTrenuri = 1;
        const int nrTrenuri = intre(rng, 2, 60);
        for (int k = 0; k < nrTrenuri; ++k) {
            std::vector<std::uint16_t> c = cale();
            if (c.size() < 2) continue;
            if (sansa(rng, 10)) std::reverse(c.begin(), c.end());
            if (sansa(rng, 10))
                c.push_back(
                    c[static_cast<std::size_t>(intre(rng, 0, static_cast<int>(c.size()) - 1))]);
            std::vector<std::uint16_t> opriri;
            for (std::size_t i = 0; i < c.size() && opriri.size() < kStatiiPeTren; ++i)
                if (i == 0 || i + 1 == c.size() || sansa(rng, 70)) opriri.push_back(c[i]);
            TTren& t = m.Trenuri[static_cast<std::size_t>(++m.NrTrenuri)];
            t.Stare = sansa(rng, 95) ? 1 : 0;
            std::string nume =
                std::string(kPrefixe[intre(rng, 0, 10)]) + " " + std::to_string(intre(rng, 1, 25));
            if (sansa(rng, 5)) nume += "-" + std::to_string(intre(rng, 1, 9));
            t.Nume.set(nume);
            // Some trains run only from the day after, some only until the day before.
            const int perioada = intre(rng, 1, 100);
            t.Perioade[0] = perioada <= 88   ? TPerioada{data - 10, data + 10}
                            : perioada <= 94 ? TPerioada{data + 1, data + 20}
                                             : TPerioada{data - 20, data - 1};
            if (sansa(rng, 20)) t.Perioade[1] = {data, data};
            if (sansa(rng, 15)) t.Zile = static_cast<std::uint16_t>(intre(rng, 0, 511));
            int ceas = intre(rng, 0, 1439);
            for (std::size_t i = 0; i < opriri.size(); ++i) {
                t.Gari[i] = opriri[i];
                if (i > 0) ceas = (ceas + intre(rng, 0, 90)) % 1440;
                t.Sosiri[i] = i == 0 ? 0 : static_cast<std::uint16_t>(ceas);
                ceas = (ceas + intre(rng, 0, 5)) % 1440;
                t.Plecari[i] = i + 1 == opriri.size() ? 0 : static_cast<std::uint16_t>(ceas);
                if (sansa(rng, 5)) t.Sosiri[i] = 0;
                if (sansa(rng, 5)) t.Plecari[i] = 0;
            }
        }
    }

    void interogare(SearchState& s) {
        RouteState& d = s.drum;
        d = RouteState{};
        d.GaraPlecare = static_cast<std::uint16_t>(intre(rng, sansa(rng, 3) ? 0 : 1, nrGari));
        d.GaraSosire = static_cast<std::uint16_t>(intre(rng, 1, nrGari));
        if (s.mers.NrTrenuri >= 2 && sansa(rng, 85)) {
            // Mostly between stops of the trains, so that there is something to find.
            const auto oprire = [&](bool tarziu) {
                const TTren& t =
                    s.mers.Trenuri[static_cast<std::size_t>(intre(rng, 2, s.mers.NrTrenuri))];
                int n = 0;
                while (n < static_cast<int>(kStatiiPeTren) &&
                       t.Gari[static_cast<std::size_t>(n)] != 0)
                    ++n;
                const int i = tarziu ? intre(rng, n / 2, n - 1) : intre(rng, 0, (n - 1) / 2);
                return t.Gari[static_cast<std::size_t>(i)];
            };
            d.GaraPlecare = oprire(false);
            d.GaraSosire = oprire(true);
        }
        d.ZonaPlecare = d.ZonaSosire = sansa(rng, 95) ? 1 : 0;
        if (sansa(rng, 15)) {
            d.TraseuManual = true;
            d.NrViiManuale = static_cast<std::int16_t>(intre(rng, 1, 3));
            for (int i = 1; i <= d.NrViiManuale; ++i)
                d.ViiManuale[static_cast<std::size_t>(i)] =
                    static_cast<std::uint16_t>(intre(rng, 1, nrGari));
            d.Intoarcere = sansa(rng, 50);
        } else if (sansa(rng, 10)) {
            d.ViiManuale[1] = static_cast<std::uint16_t>(
                intre(rng, 1, nrGari)); // left over from an earlier query
            d.NrViiManuale = 1;
        }
        s.stare = StareCautare{};
        s.stare.DialogRelatie = sansa(rng, 20);
        if (sansa(rng, 20)) d.Vii[1] = static_cast<std::uint16_t>(intre(rng, 1, nrGari));

        TOptiuni& o = s.optiuni;
        aplicaAlegereRang(o, sansa(rng, 50) ? AlegereRang::Toate
                                            : static_cast<AlegereRang>(intre(rng, 0, 4)));
        o.PlecareDupa = sansa(rng, 75) ? 0 : intre(rng, 0, 1439);
        o.SosireInainte = sansa(rng, 75) ? 1439 : (sansa(rng, 30) ? 0 : intre(rng, 0, 1439));
        static const int kAsteptari[] = {0, 14, 15, 45, 75, 120, 300, 300, 600, 1440};
        o.AsteptareMaxima = static_cast<std::uint16_t>(kAsteptari[intre(rng, 0, 9)]);
        o.NrMaximSchimbari = static_cast<std::int16_t>(intre(rng, 0, 6));
        static const int kAfisate[] = {0, 1, 3, 5, 20, 20, 255};
        o.NrLegaturiAfisate = static_cast<std::uint8_t>(kAfisate[intre(rng, 0, 6)]);
    }
};

TEST(CalculLegaturiDiferential, FastSearchAgreesWithTheLiteralOneOnRandomTimetables) {
    // One engine and one result table for each side over every case, as an
    // application keeps them from search to search.
    CautareLegaturi cautare;
    auto rapid = std::make_unique<SearchState>();
    auto literal = std::make_unique<SearchState>();
    int cuLegaturi = 0, cuSchimbari = 0, total = 0;
    const char* doar = std::getenv("KALVINOR_SEED"); // to look at one case
    for (unsigned seed = 1; seed <= 300; ++seed) {
        if (doar && std::to_string(seed) != doar) continue;
        Generator gen(seed);
        rapid->retea = Network{};
        rapid->mers = Timetable{};
        gen.construieste(*rapid);
        literal->retea = rapid->retea;
        literal->mers = rapid->mers;
        for (int k = 0; k < 5; ++k) {
            gen.interogare(*rapid);
            literal->optiuni = rapid->optiuni;
            literal->drum = rapid->drum;
            literal->stare = rapid->stare;
            Jurnal jr, jl;
            cautare.CalculLegaturi(rapid->interogare(), &jr);
            oracle::CalculLegaturiLiteral(literal->interogare(), &jl);
            ASSERT_EQ(diferente(*rapid, *literal), "")
                << "seed " << seed << " query " << k << "\nfast:\n"
                << descrie(*rapid) << "literal:\n"
                << descrie(*literal);
            ASSERT_EQ(jr.evenimente, jl.evenimente);
            ++total;
            if (rapid->tabela.NrLegaturi > 0) ++cuLegaturi;
            for (int n = 0; n < rapid->tabela.NrLegaturi; ++n)
                if (rapid->tabela.Legaturi[static_cast<std::size_t>(n)].LegGari[3] != 0) {
                    ++cuSchimbari;
                    break;
                }
        }
    }
    // The random timetables must exercise the search, not only its empty answer.
    if (!doar) {
        EXPECT_GT(cuLegaturi, total * 4 / 10);
        EXPECT_GT(cuSchimbari, total / 10);
    }
    std::printf("%d queries, %d with connections, %d with changes\n", total, cuLegaturi,
                cuSchimbari);
}

} // namespace
} // namespace kalvinor::test
