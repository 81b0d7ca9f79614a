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

// Inclusive at both ends. A fresh distribution is made on each call, so the draws depend only on
// the seed and the order of calls, and each seed reproduces the same case.
int between(Rng& rng, int from, int to) {
    return std::uniform_int_distribution<int>(from, to)(rng);
}
bool chance(Rng& rng, int percent) {
    // A percent of 0 is never true and 100 is always true.
    return between(rng, 1, 100) <= percent;
}

// Names that change how routes and records are treated, among plain ones.
const char* const kSpecialNames[] = {"Bordei hc",         "Craiova",      "Bucuresti Nord",
                                     "Bucuresti Basarab", "Carpati h",    "Bucuresti Basarab h",
                                     "Bucuresti Obor",    "Titan Sud Hm", "Bucuresti Baneasa",
                                     "Bucuresti Progresu"};
// Repeated entries weight the draw: R comes up three times in eleven and IR twice.
const char* const kPrefixes[] = {"R", "R", "R", "IR", "IR", "IC", "E", "T", "P", "IRN", "EC"};

// Travel dates of every kind: a plain Wednesday, a Saturday, a Sunday, and
// holidays (Easter Monday, Christmas on a Friday, New Year's Day).
const int kDates[][3] = {{2026, 3, 4},  {2026, 3, 4},   {2026, 3, 7}, {2026, 3, 8},
                         {2026, 4, 20}, {2026, 12, 25}, {2026, 1, 1}};

// A single Rng drives both build and query, so a seed fixes the network, the timetable and every
// query that follows, in order. build sets stationCount and neighbours, which path and query then
// read.
struct Generator {
    Rng rng;
    int stationCount = 0;
    // Mirrors the links written into the Network as plain 1-based lists, for the breadth-first
    // search in path.
    std::vector<std::vector<std::uint16_t>> neighbours;
    std::vector<std::pair<int, int>> zones;            // zone pairs with via alternatives
    std::pair<std::uint16_t, std::uint16_t> turning{}; // Bordei hc, Craiova; 0 when absent

    explicit Generator(unsigned seed) : rng(seed) {}

    // A path through the graph between two random stations, or from `start`
    // (breadth first, so trains mostly follow the routes the search computes).
    std::vector<std::uint16_t> path(int start = 0) {
        // A start of 0 means a random origin; station numbers begin at 1, so 0 is free to mean
        // that.
        const int a = start != 0 ? start : between(rng, 1, stationCount);
        const int b = between(rng, 1, stationCount);
        std::vector<int> pred(static_cast<std::size_t>(stationCount) + 1, -1);
        std::queue<int> tail;
        tail.push(a);
        // Setting the origin's predecessor to itself marks it visited and ends the walk back
        // below.
        pred[static_cast<std::size_t>(a)] = a;
        while (!tail.empty()) {
            const int x = tail.front();
            tail.pop();
            auto v = neighbours[static_cast<std::size_t>(x)];
            // Shuffling each station's neighbours on every visit varies which of several equally
            // short paths is found.
            std::shuffle(v.begin(), v.end(), rng);
            for (const int y : v)
                if (pred[static_cast<std::size_t>(y)] < 0) {
                    pred[static_cast<std::size_t>(y)] = x;
                    tail.push(y);
                }
        }
        std::vector<std::uint16_t> c;
        // An unreachable b gives an empty path, which callers skip as shorter than two stations; b
        // equal to a gives the single station a.
        if (pred[static_cast<std::size_t>(b)] < 0) return c;
        // Following the predecessors from b back to a yields the path backwards, so it is reversed
        // into travel order afterwards.
        for (int x = b; x != a; x = pred[static_cast<std::size_t>(x)])
            c.push_back(static_cast<std::uint16_t>(x));
        c.push_back(static_cast<std::uint16_t>(a));
        std::reverse(c.begin(), c.end());
        return c;
    }

    void build(SearchState& s) {
        Network& r = s.network;
        // Mostly small networks; some long lines, for trains of many stops.
        const bool line = chance(rng, 15);
        turning = {};
        // Mostly 4 to 16 stations; a line network has 30 to 80, for trains with many stops.
        stationCount = line ? between(rng, 30, 80) : between(rng, 4, 16);
        neighbours.assign(static_cast<std::size_t>(stationCount) + 1, {});
        for (int g = 1; g <= stationCount; ++g) {
            r.Noduri[static_cast<std::size_t>(g)].CodGara = static_cast<std::uint16_t>(g);
            r.NumeGari[static_cast<std::size_t>(g)] =
                chance(rng, 25) ? kSpecialNames[between(rng, 0, 9)] : "G" + std::to_string(g);
        }
        r.NrNoduri = r.NrGari = static_cast<std::uint16_t>(stationCount);
        const int segmentCount = between(rng, 1, 5);
        // Draws one segment and one km for both directions, and pushes each edge onto the head of
        // its node's Vecini chain, with Urm keeping the previous head.
        const auto link = [&](int a, int b) {
            const auto seg = static_cast<std::uint16_t>(between(rng, 1, segmentCount));
            const auto km = static_cast<std::uint16_t>(between(rng, 1, 30));
            for (const auto& [from, to] : {std::pair{a, b}, std::pair{b, a}}) {
                TMuchie m;
                m.Nod = static_cast<std::uint16_t>(to);
                m.Km = km;
                m.Segment = seg;
                m.Urm = r.Noduri[static_cast<std::size_t>(from)].Vecini;
                r.Edges.push_back(m);
                r.Noduri[static_cast<std::size_t>(from)].Vecini =
                    static_cast<std::int32_t>(r.Edges.size() - 1);
            }
            neighbours[static_cast<std::size_t>(a)].push_back(static_cast<std::uint16_t>(b));
            neighbours[static_cast<std::size_t>(b)].push_back(static_cast<std::uint16_t>(a));
            // Each endpoint joins its segment's 1-based station list once; once
            // kStationsPerSegment is reached, further stations are not listed.
            for (const int g : {a, b}) {
                auto& n = r.NrGariSegment[seg];
                if (n < kStationsPerSegment &&
                    std::find(r.GariSegment[seg].begin() + 1, r.GariSegment[seg].begin() + 1 + n,
                              g) == r.GariSegment[seg].begin() + 1 + n)
                    r.GariSegment[seg][++n] = static_cast<std::uint16_t>(g);
            }
        };
        // Each station links to an earlier one, so the base graph is a tree in which every station
        // can be reached; on a line it is mostly the previous station.
        for (int g = 2; g <= stationCount; ++g)
            link(g, line && chance(rng, 90) ? g - 1 : between(rng, 1, g - 1));
        // "Bordei hc" just before "Craiova" somewhere: trains that turn there
        // meet the route in reverse order and are still candidates.
        if (chance(rng, 20) && stationCount >= 3) {
            // Station bordei is at least 2, so its link to an earlier station was pushed into
            // neighbours first; front() therefore names the station it was attached to.
            const int bordei = between(rng, 2, stationCount);
            const std::uint16_t craiova = neighbours[static_cast<std::size_t>(bordei)].front();
            r.NumeGari[static_cast<std::size_t>(bordei)] = "Bordei hc";
            r.NumeGari[craiova] = "Craiova";
            turning = {static_cast<std::uint16_t>(bordei), craiova};
        }
        // Up to stationCount/2 extra links add cycles and alternative routes; self-links are
        // skipped, but a link may repeat an existing one.
        for (int e = between(rng, 0, stationCount / 2); e > 0; --e) {
            const int a = between(rng, 1, stationCount), b = between(rng, 1, stationCount);
            if (a != b) link(a, b);
        }
        // About one segment in twenty is left marked as having no trains.
        for (int sg = 1; sg <= segmentCount; ++sg)
            s.timetable.SegmentCuTrenuri[static_cast<std::size_t>(sg)] = chance(rng, 95);

        // The pair (1,1) is always present, so query always has a zone pair to draw.
        zones = {{1, 1}};
        for (int z = between(rng, 0, 3); z > 0; --z)
            zones.emplace_back(between(rng, 1, 100), between(rng, 1, 100));
        for (const auto& [from, to] : zones)
            for (int a = 1; a <= 5; ++a) {
                // Via slot 1 is filled more often than slots 2 to 5. In a filled slot the first
                // station is always set and the others are set with a 30% chance; about one draw
                // in ten may give 0.
                if (!chance(rng, a == 1 ? 60 : 40)) continue;
                TVia& via = r.TabelaVii.at(from, to, a);
                for (std::size_t i = 0; i < 4; ++i)
                    if (i == 0 || chance(rng, 30))
                        via.Gari[i] = static_cast<std::uint16_t>(
                            between(rng, chance(rng, 10) ? 0 : 1, stationCount));
            }

        // The same Wednesday appears twice, so a plain weekday comes up twice as often as each
        // other date.
        const auto& date = kDates[between(rng, 0, 6)];
        const TDate data = dateFromYmd(date[0], date[1], date[2]);
        s.options = optionsAtStartup(data);
        Timetable& m = s.timetable;
        // Trenuri[1] is the header entry, with a period wide enough to cover every generated
        // train; real trains start at index 2, which is why trains are drawn from 2 on.
        m.Trenuri[1].Perioade[0] = {data - 100, data + 100};
        m.NrTrenuri = 1;
        const int trainCount = line ? between(rng, 30, 80) : between(rng, 2, 60);
        for (int k = 0; k < trainCount; ++k) {
            // Another train at the same times on the same stops (or the first of them).
            if (m.NrTrenuri >= 2 && chance(rng, 8)) {
                // The duplicate copies an existing real train with its stops and times, and is
                // renamed with a number from 26 to 40, outside the 1 to 25 used for new trains.
                TTren& t = m.Trenuri[static_cast<std::size_t>(m.NrTrenuri + 1)];
                t = m.Trenuri[static_cast<std::size_t>(between(rng, 2, m.NrTrenuri))];
                ++m.NrTrenuri;
                t.Nume.set(std::string(kPrefixes[between(rng, 0, 10)]) + " " +
                           std::to_string(between(rng, 26, 40)));
                if (chance(rng, 50)) { // only its first stops
                    std::size_t n = 0;
                    // n counts the stops up to the first zero station.
                    while (n < kStopsPerTrain && t.Gari[n] != 0)
                        ++n;
                    if (n > 2) {
                        // At least two stops are kept and at least one dropped. For n = 5, keep is
                        // 2 to 4; stop keep-1 loses its departure so the train ends there.
                        const auto keep =
                            static_cast<std::size_t>(between(rng, 2, static_cast<int>(n) - 1));
                        for (std::size_t i = keep; i < n; ++i)
                            t.Gari[i] = t.Sosiri[i] = t.Plecari[i] = 0;
                        t.Plecari[keep - 1] = 0;
                    }
                }
                continue;
            }
            std::vector<std::uint16_t> c = path();
            // A long train: on from its last station, back and forth.
            while (chance(rng, 20) && c.size() > 1 && c.size() < kStopsPerTrain) {
                const std::vector<std::uint16_t> more = path(c.back());
                if (more.size() < 2) break;
                c.insert(c.end(), more.begin() + 1, more.end());
            }
            // A turning train replaces the path: Craiova, then Bordei hc, then the first neighbour
            // of Bordei hc other than Craiova; without such a neighbour it has just the two
            // stations.
            if (turning.first != 0 && chance(rng, 15)) {
                // Turning at Craiova: Craiova, Bordei hc, then on from Bordei hc.
                c = {turning.second, turning.first};
                for (const std::uint16_t g : neighbours[turning.first])
                    if (g != turning.second) {
                        c.push_back(g);
                        break;
                    }
            }
            if (c.size() < 2) continue;
            if (chance(rng, 10)) std::reverse(c.begin(), c.end());
            // Appending a station that is already on the path makes a train call at the same
            // station twice; c has at least two stations here, so the index range is valid.
            if (chance(rng, 10))
                c.push_back(
                    c[static_cast<std::size_t>(between(rng, 0, static_cast<int>(c.size()) - 1))]);
            std::vector<std::uint16_t> stops;
            // The first station and, while there is room, the last are always kept, and each
            // station between them is kept with a 70% chance; at kStopsPerTrain the rest of c is
            // cut off.
            for (std::size_t i = 0; i < c.size() && stops.size() < kStopsPerTrain; ++i)
                if (i == 0 || i + 1 == c.size() || chance(rng, 70)) stops.push_back(c[i]);
            TTren& t = m.Trenuri[static_cast<std::size_t>(++m.NrTrenuri)];
            // About one train in twenty gets Stare 0 rather than 1.
            t.Stare = chance(rng, 95) ? 1 : 0;
            std::string name = std::string(kPrefixes[between(rng, 0, 10)]) + " " +
                               std::to_string(between(rng, 1, 25));
            if (chance(rng, 5)) name += "-" + std::to_string(between(rng, 1, 9));
            t.Nume.set(name);
            // Some trains run only from the day after, some only until the day before.
            const int period = between(rng, 1, 100);
            t.Perioade[0] = period <= 88   ? RunningPeriod{data - 10, data + 10}
                            : period <= 94 ? RunningPeriod{data + 1, data + 20}
                                           : RunningPeriod{data - 20, data - 1};
            if (chance(rng, 20)) t.Perioade[1] = {data, data};
            // Zile takes any value that fits in nine bits.
            if (chance(rng, 15)) t.Zile = static_cast<std::uint16_t>(between(rng, 0, 511));
            // Times are minutes of the day and wrap at 1440, so a train can run past midnight. The
            // first arrival and the last departure are 0, and a few other times are zeroed at
            // random.
            int clock = between(rng, 0, 1439);
            for (std::size_t i = 0; i < stops.size(); ++i) {
                t.Gari[i] = stops[i];
                if (i > 0) clock = (clock + between(rng, 0, 90)) % 1440;
                t.Sosiri[i] = i == 0 ? 0 : static_cast<std::uint16_t>(clock);
                clock = (clock + between(rng, 0, 5)) % 1440;
                t.Plecari[i] = i + 1 == stops.size() ? 0 : static_cast<std::uint16_t>(clock);
                if (chance(rng, 5)) t.Sosiri[i] = 0;
                if (chance(rng, 5)) t.Plecari[i] = 0;
            }
        }
    }

    void query(SearchState& s) {
        RouteState& d = s.route;
        // The whole route is reset, so nothing from the previous query carries over except what is
        // set deliberately below.
        d = RouteState{};
        d.GaraPlecare =
            static_cast<std::uint16_t>(between(rng, chance(rng, 3) ? 0 : 1, stationCount));
        d.GaraSosire = static_cast<std::uint16_t>(between(rng, 1, stationCount));
        // The first, random choice of stations stays for about 15% of queries, and for every query
        // when there is no real train.
        if (s.timetable.NrTrenuri >= 2 && chance(rng, 85)) {
            // Mostly between stops of the trains, so that there is something to find;
            // the second train mostly calls, after the first's boarding stop, where
            // the first train calls too, so that one could change there.
            const auto stops = [&](int train) {
                const auto& g = s.timetable.Trenuri[static_cast<std::size_t>(train)].Gari;
                return std::vector<std::uint16_t>(g.begin(),
                                                  std::find(g.begin(), g.end(), std::uint16_t{0}));
            };
            const auto anyTrain = [&] { return stops(between(rng, 2, s.timetable.NrTrenuri)); };
            const std::vector<std::uint16_t> a = anyTrain();
            std::vector<std::uint16_t> b = anyTrain();
            // i lies in the first half of a's stops, so later stops remain after it; with 7 stops,
            // i is 0 to 3.
            const int i = between(rng, 0, std::max(0, static_cast<int>(a.size()) - 1) / 2);
            int after = static_cast<int>(b.size()) / 2; // the destination from this stop on
            // Up to ten tries, each continuing with an 80% chance, look for the first stop of b
            // that a also calls at after i; when none is found, another train is drawn as b.
            // Example: a = {4,7,9}, i = 0, b = {2,9,5}: the meeting is at index 1, after = 2, and
            // the destination is 5.
            for (int tries = 0; !a.empty() && tries < 10 && chance(rng, 80); ++tries) {
                const auto meeting =
                    std::find_first_of(b.begin(), b.end(), a.begin() + i + 1, a.end());
                if (meeting != b.end()) {
                    after = static_cast<int>(meeting - b.begin()) + 1;
                    break;
                }
                b = anyTrain();
                after = static_cast<int>(b.size()) / 2;
            }
            // If either train has no stops, the stations drawn at random above remain.
            if (!a.empty() && !b.empty()) {
                const int last = static_cast<int>(b.size()) - 1;
                d.GaraPlecare = a[static_cast<std::size_t>(i)];
                // min(after, last) keeps the range valid when the meeting is at b's final stop,
                // where after equals b's size.
                d.GaraSosire =
                    b[static_cast<std::size_t>(between(rng, std::min(after, last), last))];
            }
        }
        const auto& [from, to] =
            zones[static_cast<std::size_t>(between(rng, 0, static_cast<int>(zones.size()) - 1))];
        d.ZonaPlecare = from;
        d.ZonaSosire = to;
        // Both 0 and 101 fall outside the 1 to 100 range the zone pairs are drawn from.
        if (chance(rng, 5)) d.ZonaPlecare = chance(rng, 50) ? 0 : 101; // off the table
        if (chance(rng, 15)) {
            d.TraseuManual = true;
            d.NrViiManuale = static_cast<std::int16_t>(between(rng, 1, 3));
            for (int i = 1; i <= d.NrViiManuale; ++i)
                d.ViiManuale[static_cast<std::size_t>(i)] =
                    static_cast<std::uint16_t>(between(rng, 1, stationCount));
            d.Intoarcere = chance(rng, 50);
        } else if (chance(rng, 10)) {
            d.ViiManuale[1] = static_cast<std::uint16_t>(
                between(rng, 1, stationCount)); // left over from an earlier query
            d.NrViiManuale = 1;
        }
        s.state = SearchResultState{};
        s.state.DialogRelatie = chance(rng, 20);
        // Vii[1] is sometimes filled in, as a value left from an earlier route.
        if (chance(rng, 20)) d.Vii[1] = static_cast<std::uint16_t>(between(rng, 1, stationCount));

        TOptiuni& o = s.options;
        // Half the time it is RankChoice::All; otherwise any of the values 0 to 4.
        applyRankChoice(o, chance(rng, 50) ? RankChoice::All
                                           : static_cast<RankChoice>(between(rng, 0, 4)));
        o.PlecareDupa = chance(rng, 75) ? 0 : between(rng, 0, 1439);
        o.SosireInainte = chance(rng, 75) ? 1439 : (chance(rng, 30) ? 0 : between(rng, 0, 1439));
        // 300 is listed twice so it comes up more often; the waits range from none to a full day.
        static const int kWaits[] = {0, 14, 15, 45, 75, 120, 300, 300, 600, 1440};
        o.AsteptareMaxima = static_cast<std::uint16_t>(kWaits[between(rng, 0, 9)]);
        o.NrMaximSchimbari = static_cast<std::int16_t>(between(rng, 0, 6));
        static const int kShown[] = {0, 1, 3, 5, 20, 20, 255};
        o.NrLegaturiAfisate = static_cast<std::uint8_t>(kShown[between(rng, 0, 6)]);
    }
};

TEST(CalculLegaturiDifferential, FastSearchAgreesWithTheLiteralOneOnRandomTimetables) {
    // One engine and one result table for each side over every case, as an
    // application keeps them from search to search.
    ConnectionSearch search;
    auto fast = std::make_unique<SearchState>();
    auto literal = std::make_unique<SearchState>();
    int withConnections = 0, withChanges = 0, total = 0;
    // Setting KALVINOR_SEED runs only that seed, and the coverage checks at the end are then
    // skipped.
    const char* only = std::getenv("KALVINOR_SEED"); // to look at one case
    for (unsigned seed = 1; seed <= 300; ++seed) {
        if (only && std::to_string(seed) != only) continue;
        Generator gen(seed);
        // Network and timetable are reset before each build, because build writes only the
        // stations and trains it generates and would otherwise leave earlier ones in place.
        fast->network = Network{};
        fast->timetable = Timetable{};
        gen.build(*fast);
        literal->network = fast->network;
        literal->timetable = fast->timetable;
        for (int k = 0; k < 5; ++k) {
            gen.query(*fast);
            // The literal side receives options, route and state only after query has written them
            // to the fast side, so both searches start from identical inputs.
            literal->options = fast->options;
            literal->route = fast->route;
            literal->state = fast->state;
            Log jr, jl;
            // Both logs must hold the same events in the same order; ASSERT stops at the first
            // disagreeing case, whose seed and query index the message prints.
            search.CalculLegaturi(fast->query(), &jr);
            oracle::CalculLegaturiLiteral(literal->query(), literal->candidate, &jl);
            ASSERT_EQ(differences(*fast, *literal), "")
                << "seed " << seed << " query " << k << "\nfast:\n"
                << describe(*fast) << "literal:\n"
                << describe(*literal);
            ASSERT_EQ(jr.events, jl.events);
            ++total;
            if (fast->table.NrLegaturi > 0) ++withConnections;
            // A connection with a change has a boarding station at position 3, the start of its
            // second leg.
            for (int n = 0; n < fast->table.NrLegaturi; ++n)
                if (fast->table.Legaturi[static_cast<std::size_t>(n)].LegGari[3] != 0) {
                    ++withChanges;
                    break;
                }
        }
    }
    // The random timetables must exercise the search, not only its empty answer.
    if (!only) {
        // More than 35% of the queries must have connections and more than 10% must have changes,
        // computed with integer division over the total.
        EXPECT_GT(withConnections, total * 35 / 100);
        EXPECT_GT(withChanges, total / 10);
    }
    std::printf("%d queries, %d with connections, %d with changes\n", total, withConnections,
                withChanges);
}

} // namespace
} // namespace kalvinor::test
