#include "gen_dataset/via_builder.h"

#include "core/data/screen.h"
#include "core/map/station_position.h"
#include "gen_dataset/train_builder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>

namespace kalvinor::gen {

namespace {

struct BaseSegment {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

BaseSegment baseOf(const GenSegment& s) {
    const Screen e;
    return {roundHalfEven(s.x1 * static_cast<double>(e.ScaraX)),
            roundHalfEven(s.y1 * static_cast<double>(e.ScaraY)),
            roundHalfEven(s.x2 * static_cast<double>(e.ScaraX)),
            roundHalfEven(s.y2 * static_cast<double>(e.ScaraY))};
}

int zoneOf(int x, int y, int w, int h) {
    return (x - 1) / w + 10 * ((y - 1) / h) + 1;
}

const char* const kBucurestiName[] = {"Carpati h", "Bucuresti Basarab h", "Bucuresti Basarab",
                                      "Bucuresti Nord"};

bool isBucharestName(const GenNetwork& net, int station) {
    const auto& n = net.stations[static_cast<std::size_t>(station)].name.plain;
    return std::any_of(std::begin(kBucurestiName), std::end(kBucurestiName),
                       [&](const char* b) { return n == b; });
}

// Whether the search's candidate selection takes the train for a route from
// its stop `from` (the origin), and if not, why.
enum class Exclusion { None, NotOnRoute, BucharestRule };
Exclusion candidateOnRoute(const GenNetwork& net, const GenTrain& t, std::size_t from,
                           const std::vector<int>& route, int origin, int destination) {
    const std::size_t L = route.size();
    bool matched = false;
    for (std::size_t i = from + 1; i < t.stations.size() && !matched; ++i)
        for (std::size_t k = 1; k < L; ++k)
            if (route[k] == t.stations[i] && t.stations[i] != origin) {
                matched = true;
                break;
            }
    if (!matched) return Exclusion::NotOnRoute;
    if (L >= 8) {
        int count = 0;
        for (std::size_t i = from; i < t.stations.size(); ++i)
            if (isBucharestName(net, t.stations[i]) &&
                std::find(route.begin(), route.end(), t.stations[i]) != route.end())
                ++count;
        if (count >= 2 && count <= 7 && !isBucharestName(net, origin) &&
            !isBucharestName(net, destination))
            return Exclusion::BucharestRule;
    }
    return Exclusion::None;
}

} // namespace

Network segmentTables(const GenNetwork& net) {
    Network core;
    for (int s = 1; s <= net.segmentCount() && s <= static_cast<int>(kMaxSegments); ++s) {
        const auto& seg = net.segments[static_cast<std::size_t>(s)];
        const BaseSegment b = baseOf(seg);
        auto& d = core.Segmente[static_cast<std::size_t>(s)];
        d.X1 = static_cast<std::int16_t>(b.x1);
        d.Y1 = static_cast<std::int16_t>(b.y1);
        d.X2 = static_cast<std::int16_t>(b.x2);
        d.Y2 = static_cast<std::int16_t>(b.y2);
        core.NrGariSegment[static_cast<std::size_t>(s)] =
            static_cast<std::uint8_t>(seg.stations.size());
        for (std::size_t k = 0; k < seg.stations.size() && k < kStationsPerSegment; ++k)
            core.GariSegment[static_cast<std::size_t>(s)][k + 1] =
                static_cast<std::uint16_t>(seg.stations[k]);
    }
    core.NrSegmente = static_cast<std::int16_t>(net.segmentCount());
    return core;
}

ZonePair dialogZones(const Network& segments, const Route& route) {
    if (route.segments.empty()) return {};
    const Screen e;
    const int w = e.LatimeEcran / 10, h = e.InaltimeEcran / 10;
    std::int32_t x = 0, y = 0;
    ZonePair z;
    Calcul_CoXY(segments, static_cast<std::uint16_t>(route.segments.front()),
                static_cast<std::uint16_t>(route.stations.front()), x, y);
    z.departure = zoneOf(x, y, w, h);
    Calcul_CoXY(segments, static_cast<std::uint16_t>(route.segments.back()),
                static_cast<std::uint16_t>(route.stations.back()), x, y);
    z.arrival = zoneOf(x, y, w, h);
    return z;
}

ZonePair mapZones(const GenNetwork& net, int origin, int destination) {
    const Screen e;
    const int w = (e.LatimeEcran - 30) / 10, h = (e.InaltimeEcran - 30) / 10;
    // Where the map draws the station: the end point of a segment ending there,
    // else its share of the line of the first segment holding it.
    auto place = [&](int st, int& x, int& y) {
        for (int s = 1; s <= net.segmentCount(); ++s) {
            const auto& seg = net.segments[static_cast<std::size_t>(s)];
            const auto it = std::find(seg.stations.begin(), seg.stations.end(), st);
            if (it == seg.stations.end()) continue;
            const BaseSegment b = baseOf(seg);
            const double t = seg.stations.size() > 1
                                 ? static_cast<double>(it - seg.stations.begin()) /
                                       static_cast<double>(seg.stations.size() - 1)
                                 : 1;
            x = roundHalfEven(b.x1 + t * (b.x2 - b.x1));
            y = roundHalfEven(b.y1 + t * (b.y2 - b.y1));
            return;
        }
        x = y = 1;
    };
    int x = 0, y = 0;
    ZonePair z;
    place(origin, x, y);
    z.departure = zoneOf(x, y, w, h);
    place(destination, x, y);
    z.arrival = zoneOf(x, y, w, h);
    return z;
}

bool viasForCorridor(RouteModel& routes, const std::vector<int>& corridor, std::vector<int>& vias) {
    vias.clear();
    for (std::size_t i : forcingVias(routes, corridor))
        vias.push_back(corridor[i]);
    return vias.size() <= 4 &&
           routeHoldsStops(routes.route(corridor.front(), corridor.back(), vias).stations,
                           corridor);
}

ViaTable buildVias(const GenNetwork& net, const std::vector<GenTrain>& trains, RouteModel& routes,
                   GenReport& report) {
    std::vector<int> main;
    for (const auto& name : mainStationNames()) {
        const int st = net.stationByName(name);
        if (st) main.push_back(st);
    }
    // Corridors between main stations linked by a direct train.
    struct Corridor {
        int a = 0, b = 0;
        std::vector<int> stops;
        std::vector<std::string> trains;
        std::vector<std::pair<const GenTrain*, std::size_t>> uses; // train and index of a
    };
    std::map<std::vector<int>, Corridor> corridors;
    std::set<std::pair<int, int>> pairs;
    for (const auto& t : trains) {
        for (std::size_t i = 0; i < t.stations.size(); ++i) {
            if (std::find(main.begin(), main.end(), t.stations[i]) == main.end()) continue;
            for (std::size_t j = i + 1; j < t.stations.size(); ++j) {
                if (std::find(main.begin(), main.end(), t.stations[j]) == main.end()) continue;
                if (t.stations[j] == t.stations[i]) continue;
                std::vector<int> stops(t.stations.begin() + static_cast<std::ptrdiff_t>(i),
                                       t.stations.begin() + static_cast<std::ptrdiff_t>(j) + 1);
                auto& c = corridors[stops];
                c.a = t.stations[i];
                c.b = t.stations[j];
                c.stops = stops;
                c.trains.push_back(t.name);
                c.uses.push_back({&t, i});
                pairs.insert({c.a, c.b});
            }
        }
    }
    // Alternatives needed per zone pair, weighted by the trains that need them.
    std::map<ZonePair, std::map<std::vector<int>, int>> wanted;
    std::map<std::pair<int, int>, Route> plain;
    std::map<std::pair<int, int>, std::vector<ZonePair>> zonesOf;
    const Network segments = segmentTables(net);
    for (const auto& [a, b] : pairs) {
        plain[{a, b}] = routes.route(a, b, {});
        const ZonePair dz = dialogZones(segments, plain[{a, b}]);
        const ZonePair mz = mapZones(net, a, b);
        zonesOf[{a, b}] = dz == mz ? std::vector<ZonePair>{dz} : std::vector<ZonePair>{dz, mz};
    }
    int onShortest = 0, needVias = 0, impossible = 0;
    std::vector<std::string> impossibleList;
    for (const auto& [key, c] : corridors) {
        if (routeHoldsStops(plain[{c.a, c.b}].stations, c.stops)) {
            ++onShortest;
            continue;
        }
        std::vector<int> vias;
        if (!viasForCorridor(routes, c.stops, vias)) {
            ++impossible;
            impossibleList.push_back(net.stations[static_cast<std::size_t>(c.a)].name.plain + "-" +
                                     net.stations[static_cast<std::size_t>(c.b)].name.plain + " (" +
                                     c.trains.front() + ")");
            continue;
        }
        ++needVias;
        for (const ZonePair& z : zonesOf[{c.a, c.b}])
            wanted[z][vias] += static_cast<int>(c.trains.size());
    }
    ViaTable table;
    int derived = 0, zonePairs = 0, dropped = 0;
    for (const auto& [z, alts] : wanted) {
        if (z.departure < 1 || z.departure > 100 || z.arrival < 1 || z.arrival > 100) continue;
        std::vector<std::pair<int, std::vector<int>>> order;
        for (const auto& [v, w] : alts)
            order.push_back({w, v});
        std::stable_sort(order.begin(), order.end(),
                         [](const auto& x, const auto& y) { return x.first > y.first; });
        ++zonePairs;
        for (std::size_t k = 0; k < order.size(); ++k) {
            if (k >= kAlternativeVia) {
                ++dropped;
                continue;
            }
            TVia& via = table.at(z.departure, z.arrival, static_cast<int>(k) + 1);
            for (std::size_t s = 0; s < order[k].second.size(); ++s)
                via.Gari[s] = static_cast<std::uint16_t>(order[k].second[s]);
            ++derived;
        }
    }
    // Check: every corridor is held by the plain route or one alternative of
    // the zone pair (either way of choosing the relation).
    int held = 0, notHeld = 0;
    std::vector<std::string> notHeldList;
    std::vector<std::string> excluded;
    for (const auto& [key, c] : corridors) {
        bool ok = true;
        for (const ZonePair& z : zonesOf[{c.a, c.b}]) {
            bool any = routeHoldsStops(plain[{c.a, c.b}].stations, c.stops);
            for (int a = 1; a <= 5 && !any && z.departure >= 1 && z.departure <= 100 &&
                            z.arrival >= 1 && z.arrival <= 100;
                 ++a) {
                const TVia& via = table.at(z.departure, z.arrival, a);
                if (via.Gari[0] == 0) continue;
                std::vector<int> v(via.Gari.begin(), via.Gari.end());
                any = routeHoldsStops(routes.route(c.a, c.b, v).stations, c.stops);
            }
            ok = ok && any;
        }
        if (ok)
            ++held;
        else {
            ++notHeld;
            notHeldList.push_back(net.stations[static_cast<std::size_t>(c.a)].name.plain + "-" +
                                  net.stations[static_cast<std::size_t>(c.b)].name.plain + " (" +
                                  c.trains.front() + ")");
        }
        // The search's own rules: a train is a candidate on a route only when it
        // passes them on at least one route the search tries.
        for (const auto& [t, from] : c.uses) {
            bool candidate = false;
            Exclusion why = Exclusion::NotOnRoute;
            std::vector<std::vector<int>> tried{plain[{c.a, c.b}].stations};
            const ZonePair z = zonesOf[{c.a, c.b}].front();
            if (z.departure >= 1 && z.departure <= 100 && z.arrival >= 1 && z.arrival <= 100)
                for (int a = 1; a <= 5; ++a) {
                    const TVia& via = table.at(z.departure, z.arrival, a);
                    if (via.Gari[0] == 0) continue;
                    tried.push_back(
                        routes.route(c.a, c.b, std::vector<int>(via.Gari.begin(), via.Gari.end()))
                            .stations);
                }
            for (const auto& r : tried) {
                const Exclusion e = candidateOnRoute(net, *t, from, r, c.a, c.b);
                if (e == Exclusion::None)
                    candidate = true;
                else
                    why = e;
            }
            const std::size_t j = from + c.stops.size() - 1;
            const bool arrivesTooLate = t->arrivals[j] >= 1439;
            if (!candidate || arrivesTooLate)
                excluded.push_back(
                    t->name + " " + net.stations[static_cast<std::size_t>(c.a)].name.plain + "-" +
                    net.stations[static_cast<std::size_t>(c.b)].name.plain +
                    (arrivesTooLate ? " [arrival 23:59 is outside the search's time window]"
                     : why == Exclusion::BucharestRule
                         ? " [two or more stops named Carpati h / Bucuresti Basarab / Bucuresti "
                           "Nord on a route of 8+ stations]"
                         : " [not on the route]"));
        }
    }
    report.note(
        "vias: " + std::to_string(pairs.size()) + " main-station pairs with a direct train, " +
        std::to_string(corridors.size()) + " corridors (" + std::to_string(onShortest) +
        " on the shortest path, " + std::to_string(needVias) + " need vias, " +
        std::to_string(impossible) + " not reachable with 4 vias); " + std::to_string(derived) +
        " via alternatives in " + std::to_string(zonePairs) + " zone pairs" +
        (dropped ? ", " + std::to_string(dropped) + " alternatives beyond 5 per zone pair left out"
                 : ""));
    report.note("vias check: " + std::to_string(held) + " corridors held by a computed route, " +
                std::to_string(notHeld) + " not");
    for (const auto& s : impossibleList)
        report.note("  corridor needing more than 4 vias: " + s);
    for (const auto& s : notHeldList)
        report.note("  corridor not held: " + s);
    for (const auto& s : excluded)
        report.note("  direct train the search's rules exclude: " + s);
    return table;
}

} // namespace kalvinor::gen
