/*
 * Generates a synthetic national network and timetable into a LoadedData, the same for the same
 * seed. Generator carries the random source, station positions in 1024 × 768 design units, and an
 * adjacency list that mirrors the network's edge lists for its own shortest paths. Its station,
 * line, path and train methods add stations, lay halts and map segments between towns, find routes
 * by km and write timetable rows. generateNationalTimetable runs these steps in order: towns, the
 * lines joining them, their halts, trains, segment marking, via alternatives, then relations.
 */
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

constexpr int kTowns = 45;
constexpr int kTargetStations = 2000;
constexpr int kTrains = 2500;

struct Point {
    double x = 0, y = 0; // design coordinates of the 1024 × 768 map
};

struct Generator {
    std::mt19937 rng;
    LoadedData& d;
    // Indexed by station number from 1; index 0 is unused in pos, neighbours and
    // connectionSegment.
    std::vector<Point> pos;                                                       // by station
    std::vector<std::vector<std::pair<std::uint16_t, std::uint16_t>>> neighbours; // (station, km)
    std::vector<std::vector<std::uint16_t>> connectionSegment; // [a] parallel to neighbours[a]
    int stationCount = 0;
    std::uint16_t nextSegment = 1;

    Generator(unsigned seed, LoadedData& data) : rng(seed), d(data) {}

    double real(double from, double to) {
        return std::uniform_real_distribution<double>(from, to)(rng);
    }
    int whole(int from, int to) { return std::uniform_int_distribution<int>(from, to)(rng); }

    // Stations are numbered 1, 2, … in creation order, so the 45 towns get 1 to 45 and later code
    // spots them by route[i] <= kTowns; the node and station counts move together.
    std::uint16_t station(Point p, const std::string& name) {
        const auto g = static_cast<std::uint16_t>(++stationCount);
        pos.resize(static_cast<std::size_t>(stationCount) + 1);
        neighbours.resize(static_cast<std::size_t>(stationCount) + 1);
        connectionSegment.resize(static_cast<std::size_t>(stationCount) + 1);
        pos[g] = p;
        d.network.NumeGari[g] = name;
        d.network.Noduri[g].CodGara = g;
        d.network.NrNoduri = d.network.NrGari = g;
        return g;
    }

    void link(std::uint16_t a, std::uint16_t b, std::uint16_t segment) {
        const double dx = pos[a].x - pos[b].x, dy = pos[a].y - pos[b].y;
        // Track km are the straight distance times 0.9, rounded and at least 1: stations 10 design
        // units apart are 9 km apart.
        const auto km = static_cast<std::uint16_t>(
            std::max(1.0, std::round(std::sqrt(dx * dx + dy * dy) * 0.9)));
        for (const auto& [from, to] : {std::pair{a, b}, std::pair{b, a}}) {
            TMuchie m;
            m.Nod = to;
            m.Km = km;
            m.Segment = segment;
            // Each direction is pushed onto the front of the node's edge list, chained through Urm
            // from the head index Vecini, and mirrored in neighbours and connectionSegment.
            m.Urm = d.network.Noduri[from].Vecini;
            d.network.Edges.push_back(m);
            d.network.Noduri[from].Vecini = static_cast<std::int32_t>(d.network.Edges.size() - 1);
            neighbours[from].push_back({to, km});
            connectionSegment[from].push_back(segment);
        }
    }

    // A line of stations from town a to town b, drawn as segments of up to 30 stations.
    void line(std::uint16_t a, std::uint16_t b, int intermediate) {
        std::vector<std::uint16_t> stations{a};
        for (int i = 1; i <= intermediate; ++i) {
            const double f = static_cast<double>(i) / (intermediate + 1);
            // Halts sit evenly along the straight line between the towns, each nudged up to 3
            // units on either axis.
            const Point p{pos[a].x + f * (pos[b].x - pos[a].x) + real(-3, 3),
                          pos[a].y + f * (pos[b].y - pos[a].y) + real(-3, 3)};
            std::string name = "Halta " + std::to_string(stationCount + 1);
            if (a == 1 && i == 1) name = "Bucuresti Basarab";
            if (a == 2 && i == 1) name = "Bordei hc";
            stations.push_back(station(p, name));
        }
        stations.push_back(b);
        // Consecutive segments share their end station: with 30 stations per segment, 45 stations
        // (indices 0 to 44) give segments 0–29 and 29–44.
        for (std::size_t from = 0; from + 1 < stations.size(); from += kStationsPerSegment - 1) {
            const std::size_t to = std::min(stations.size() - 1, from + kStationsPerSegment - 1);
            const std::uint16_t s = nextSegment++;
            Network& r = d.network;
            const auto scale = [&](double v, float f) {
                return static_cast<std::int16_t>(std::lround(v * f));
            };
            // A segment is drawn as one straight line between its first and last station, scaled
            // to the screen.
            r.Segmente[s] = {scale(pos[stations[from]].x, d.screen.ScaraX),
                             scale(pos[stations[from]].y, d.screen.ScaraY),
                             scale(pos[stations[to]].x, d.screen.ScaraX),
                             scale(pos[stations[to]].y, d.screen.ScaraY),
                             2,
                             1,
                             0,
                             0};
            r.NrGariSegment[s] = static_cast<std::uint8_t>(to - from + 1);
            for (std::size_t k = from; k <= to; ++k)
                r.GariSegment[s][k - from + 1] = stations[k];
            for (std::size_t k = from; k < to; ++k)
                link(stations[k], stations[k + 1], s);
            r.NrSegmente = static_cast<std::int16_t>(s);
        }
    }

    // Shortest path by km (stations in travel order), or empty.
    std::vector<std::uint16_t> path(std::uint16_t a, std::uint16_t b) {
        // Dijkstra with lazy deletion: 1 << 30 marks an unreached station, and popped entries
        // whose distance is stale are skipped.
        std::vector<int> dist(static_cast<std::size_t>(stationCount) + 1, 1 << 30),
            pred(static_cast<std::size_t>(stationCount) + 1, 0);
        using E = std::pair<int, std::uint16_t>;
        std::priority_queue<E, std::vector<E>, std::greater<>> tail;
        dist[a] = 0;
        tail.push({0, a});
        while (!tail.empty()) {
            const auto [dd, x] = tail.top();
            tail.pop();
            if (dd != dist[x]) continue;
            // Stopping once b leaves the queue is enough, because its distance is final by then.
            if (x == b) break;
            for (const auto& [y, km] : neighbours[x])
                if (dd + km < dist[y]) {
                    dist[y] = dd + km;
                    pred[y] = x;
                    tail.push({dist[y], y});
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

    // Returns the segment of the first edge from a to b, or 0 when they are not neighbours;
    // kmBetween falls back to 1 km instead.
    std::uint16_t segmentBetween(std::uint16_t a, std::uint16_t b) const {
        for (std::size_t i = 0; i < neighbours[a].size(); ++i)
            if (neighbours[a][i].first == b) return connectionSegment[a][i];
        return 0;
    }
    std::uint16_t kmBetween(std::uint16_t a, std::uint16_t b) const {
        for (const auto& [y, km] : neighbours[a])
            if (y == b) return km;
        return 1;
    }

    // stops must be route's stations in the same order, starting at route[0]. The run to each stop
    // adds the km of every route edge up to it.
    void train(TTren& t, const std::string& name, const std::vector<std::uint16_t>& stops,
               const std::vector<std::uint16_t>& route, double minutesPerKm, int stopping) {
        t.Stare = 1;
        t.Nume.set(name);
        // A period of 200 days either side of the travel date always covers it.
        t.Perioade[0] = {d.DataCalatoriei - 200, d.DataCalatoriei + 200};
        // One train in ten, by a further coin, skips Sundays or both weekend days.
        if (whole(1, 10) == 1) t.Zile = whole(0, 1) ? kNotSunday : kNotSaturday | kNotSunday;
        // The departure from the first stop falls between 240 and 1380 minutes after midnight.
        int clock = whole(240, 1380);
        std::size_t k = 0; // position in route
        for (std::size_t i = 0; i < stops.size(); ++i) {
            if (i > 0) {
                int km = 0;
                while (route[k] != stops[i]) {
                    km += kmBetween(route[k], route[k + 1]);
                    ++k;
                }
                // Run time is km × minutesPerKm, rounded and at least one minute, and times are
                // stored mod 1440: clock 1430 plus 20 km at 0.8 gives 1446, stored as arrival 6.
                clock += std::max(1, static_cast<int>(std::lround(km * minutesPerKm)));
            }
            t.Gari[i] = stops[i];
            t.Sosiri[i] = i == 0 ? 0 : static_cast<std::uint16_t>(clock % 1440);
            if (i > 0) clock += stopping;
            t.Plecari[i] = i + 1 == stops.size() ? 0 : static_cast<std::uint16_t>(clock % 1440);
        }
        std::size_t s = 0;
        for (std::size_t i = 0; i + 1 < route.size() && s < kStopsPerTrain; ++i) {
            const std::uint16_t seg = segmentBetween(route[i], route[i + 1]);
            // Lists the route's segments in order with consecutive repeats collapsed, at most
            // kStopsPerTrain of them.
            if (s == 0 || t.SegmenteTraseu[s - 1] != seg) t.SegmenteTraseu[s++] = seg;
        }
    }
};

} // namespace

NationalTimetable generateNationalTimetable(unsigned seed, int relationCount) {
    NationalTimetable m;
    LoadedData& d = *m.data;
    d.screen = screenFromMetrics(1024, 768);
    m.day = dateFromYmd(2026, 3, 4);
    d.DataCalatoriei = m.day;
    Generator g(seed, d);

    // Towns, joined by a spanning tree of nearest neighbours and a few more lines.
    const char* specialNames[] = {"Bucuresti Nord", "Craiova", "Brasov",
                                  "Cluj Napoca",    "Iasi",    "Constanta"};
    for (int i = 0; i < kTowns; ++i)
        g.station({g.real(40, 980), g.real(40, 720)},
                  i < 6 ? specialNames[i] : "Oras " + std::to_string(i + 1));
    std::vector<std::pair<std::uint16_t, std::uint16_t>> lines;
    std::vector<bool> inTree(kTowns + 1, false);
    // Prim's algorithm from town 1: each of the 44 rounds adds the shortest line from a joined
    // town to an unjoined one, so all 45 towns connect.
    inTree[1] = true;
    const auto distance = [&](int a, int b) {
        return std::hypot(g.pos[a].x - g.pos[b].x, g.pos[a].y - g.pos[b].y);
    };
    for (int n = 1; n < kTowns; ++n) {
        int bestA = 0, bestB = 0;
        double best = 1e18;
        for (int a = 1; a <= kTowns; ++a)
            for (int b = 1; b <= kTowns; ++b)
                if (inTree[a] && !inTree[b] && distance(a, b) < best)
                    best = distance(a, b), bestA = a, bestB = b;
        inTree[static_cast<std::size_t>(bestB)] = true;
        lines.push_back({static_cast<std::uint16_t>(bestA), static_cast<std::uint16_t>(bestB)});
    }
    // Makes 25 tries at an extra line from a random town to its nearest town within 260 units that
    // is not yet joined to it in either direction; a try with no such town adds nothing.
    for (int extra = 0; extra < 25; ++extra) {
        const int a = g.whole(1, kTowns);
        int b = 0;
        double best = 1e18;
        for (int c = 1; c <= kTowns; ++c) {
            const bool exists =
                std::find(lines.begin(), lines.end(),
                          std::pair<std::uint16_t, std::uint16_t>(a, c)) != lines.end() ||
                std::find(lines.begin(), lines.end(),
                          std::pair<std::uint16_t, std::uint16_t>(c, a)) != lines.end();
            if (c != a && !exists && distance(a, c) < best && distance(a, c) < 260)
                best = distance(a, c), b = c;
        }
        if (b != 0) lines.push_back({static_cast<std::uint16_t>(a), static_cast<std::uint16_t>(b)});
    }
    double length = 0;
    for (const auto& [a, b] : lines)
        length += distance(a, b);
    // Spreads about kTargetStations − kTowns = 1955 halts over the lines by length. Each line gets
    // its length divided by step, truncated, but at least one halt.
    const double step = length / (kTargetStations - kTowns);
    for (const auto& [a, b] : lines)
        g.line(a, b, std::max(1, static_cast<int>(distance(a, b) / step)));

    // Trains: regional trains calling everywhere on up to 60 stations, long-distance
    // trains between towns stopping at towns and some halts, at most 105 stops.
    Timetable& timetable = d.timetable;
    // Train 1 carries only a period; generated trains take numbers 2 up to kTrains, 2499 of them,
    // and the relations below draw only from those.
    timetable.Trenuri[1].Perioade[0] = {m.day - 200, m.day + 200};
    timetable.NrTrenuri = 1;
    while (timetable.NrTrenuri < kTrains) {
        const bool regional = g.whole(1, 100) <= 65;
        std::vector<std::uint16_t> route, stops;
        if (regional) {
            const auto a = static_cast<std::uint16_t>(g.whole(1, g.stationCount));
            const auto b = static_cast<std::uint16_t>(g.whole(1, g.stationCount));
            route = g.path(a, b);
            // Regional trains need a path of at least 6 stations, then keep its first 8 to 60
            // stations and call at every one.
            if (route.size() < 6) continue;
            route.resize(
                std::min<std::size_t>(route.size(), static_cast<std::size_t>(g.whole(8, 60))));
            stops = route;
        } else {
            const auto a = static_cast<std::uint16_t>(g.whole(1, kTowns));
            const auto b = static_cast<std::uint16_t>(g.whole(1, kTowns));
            if (a == b) continue;
            route = g.path(a, b);
            if (route.size() < 3) continue;
            // Keeps both ends and the towns, and each halt with probability 0.6 × min(1, 100/route
            // size): a 250-station route keeps each halt with probability 0.24.
            const double kept = std::min(1.0, 100.0 / static_cast<double>(route.size()));
            for (std::size_t i = 0; i < route.size(); ++i)
                if (i == 0 || i + 1 == route.size() || route[i] <= kTowns ||
                    g.real(0, 1) < kept * 0.6)
                    if (stops.size() < kStopsPerTrain - 1 || i + 1 == route.size())
                        stops.push_back(route[i]);
        }
        // Reversing both keeps stops a subsequence of route in travel order, as train needs.
        if (g.whole(1, 2) == 1) {
            std::reverse(route.begin(), route.end());
            std::reverse(stops.begin(), stops.end());
        }
        const int nr = timetable.NrTrenuri;
        // Long-distance prefixes are IC one time in four, EC one time in ten of the rest,
        // otherwise IR.
        const char* prefix =
            regional ? "R " : (g.whole(1, 4) == 1 ? "IC " : (g.whole(1, 10) == 1 ? "EC " : "IR "));
        TTren& t = timetable.Trenuri[static_cast<std::size_t>(++timetable.NrTrenuri)];
        // The number after the prefix is 1000 plus the train count before this one. Regional
        // trains run 1.3 min/km with 1-minute stops, the others 0.8 min/km with 2-minute stops.
        g.train(t, prefix + std::to_string(1000 + nr), stops, route, regional ? 1.3 : 0.8,
                regional ? 1 : 2);
    }
    computeSegmentsWithTrains(timetable);

    // Via alternatives between the towns' zones: the town nearest the middle.
    for (int a = 1; a <= kTowns; ++a)
        for (int b = 1; b <= kTowns; ++b) {
            if (a == b) continue;
            const auto zone = [&](int s) {
                return positionZone(static_cast<std::int32_t>(g.pos[s].x * d.screen.ScaraX),
                                    static_cast<std::int32_t>(g.pos[s].y * d.screen.ScaraY), 1024,
                                    768);
            };
            const int za = zone(a), zb = zone(b);
            // Zones outside 1..100 are skipped, and so is a zone pair whose first alternative is
            // already set, so the first town pair met for a zone pair decides it.
            if (za < 1 || za > 100 || zb < 1 || zb > 100 ||
                d.network.TabelaVii.at(za, zb, 1).Gari[0] != 0)
                continue;
            if (g.whole(1, 10) > 6) continue;
            const Point middle{(g.pos[a].x + g.pos[b].x) / 2, (g.pos[a].y + g.pos[b].y) / 2};
            std::vector<std::pair<double, int>> near;
            for (int c = 1; c <= kTowns; ++c)
                if (c != a && c != b)
                    near.push_back({std::hypot(g.pos[c].x - middle.x, g.pos[c].y - middle.y), c});
            std::sort(near.begin(), near.end());
            // The via is the town nearest the pair's midpoint, other than a and b; half the time
            // the second nearest becomes the second alternative.
            d.network.TabelaVii.at(za, zb, 1).Gari[0] = static_cast<std::uint16_t>(near[0].second);
            if (g.whole(1, 2) == 1)
                d.network.TabelaVii.at(za, zb, 2).Gari[0] =
                    static_cast<std::uint16_t>(near[1].second);
        }

    // Relations: half between towns, half between stops of the trains.
    while (static_cast<int>(m.relations.size()) < relationCount) {
        std::uint16_t a = 0, b = 0;
        // Even positions pair two random towns. Odd ones join a stop from the first third of one
        // random generated train to a stop from the last third of another.
        if (m.relations.size() % 2 == 0) {
            a = static_cast<std::uint16_t>(g.whole(1, kTowns));
            b = static_cast<std::uint16_t>(g.whole(1, kTowns));
        } else {
            const auto stop = [&](bool first) {
                const TTren& t =
                    timetable.Trenuri[static_cast<std::size_t>(g.whole(2, timetable.NrTrenuri))];
                int n = 0;
                while (n < static_cast<int>(kStopsPerTrain) &&
                       t.Gari[static_cast<std::size_t>(n)] != 0)
                    ++n;
                // With 30 stops, the first pick lies in 0..10 and the second in 20..29.
                return t.Gari[static_cast<std::size_t>(first ? g.whole(0, n / 3)
                                                             : g.whole(2 * n / 3, n - 1))];
            };
            a = stop(true);
            b = stop(false);
        }
        // Equal ends are dropped and redrawn at the same position, so the two kinds of relation
        // alternate strictly.
        if (a != b) m.relations.push_back({d.network.NumeGari[a], d.network.NumeGari[b]});
    }
    return m;
}

} // namespace kalvinor::bench
