/*
 * Derives the table of alternative vias that the search uses for each pair of screen zones, so
 * that computed routes follow the corridors of direct trains between main stations and of the
 * given journeys. buildVias collects corridors from the train records and computes each station
 * pair's plain route. It also finds the zones a query for that pair falls in, through the relation
 * dialog (dialogZones) and through a map click (mapZoneOf). It then greedily picks up to
 * kAlternativeVia via lists per zone pair, and finally replays the search's route choice and
 * candidate rules (candidateOnRoute) to report what stays unserved. segmentTables converts the
 * network into the screen-scaled segment tables that dialogZones reads.
 */
#include "gen_dataset/via_builder.h"

#include "core/data/screen.h"
#include "core/map/station_position.h"
#include "gen_dataset/train_builder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>

namespace kalvinor::gen {

namespace {

struct BaseSegment {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// Each coordinate is multiplied by the Screen scale for its axis and rounded half to even.
BaseSegment baseOf(const GenSegment& s) {
    const Screen e;
    return {roundHalfEven(s.x1 * static_cast<double>(e.ScaraX)),
            roundHalfEven(s.y1 * static_cast<double>(e.ScaraY)),
            roundHalfEven(s.x2 * static_cast<double>(e.ScaraX)),
            roundHalfEven(s.y2 * static_cast<double>(e.ScaraY))};
}

// Numbers the cells of a 10×10 grid of w×h cells, with the column taken from x and the tens from
// y; both x and y count from 1. Example: w=64, h=48, x=130 and y=50 give 129/64=2 and 49/48=1, so
// the zone is 2+10+1=13.
int zoneOf(int x, int y, int w, int h) {
    return (x - 1) / w + 10 * ((y - 1) / h) + 1;
}

const char* const kBucurestiName[] = {"Carpati h", "Bucuresti Basarab h", "Bucuresti Basarab",
                                      "Bucuresti Nord"};

// Compares the plain name, without diacritics, exactly against the four names in kBucurestiName.
bool isBucharestName(const GenNetwork& net, int station) {
    const auto& n = net.stations[static_cast<std::size_t>(station)].name.plain;
    return std::any_of(std::begin(kBucurestiName), std::end(kBucurestiName),
                       [&](const char* b) { return n == b; });
}

// Whether the search's candidate selection takes the train for a route from
// its stop `from` (the origin), and if not, why.
enum class Exclusion { None, NotOnRoute, BucharestRule };
// A train is on the route when any stop after from, other than the origin station, appears in the
// route after its first station; the order of those stops is not checked. On a route of 8 or more
// stations, a train is excluded when 2 to 7 of its stops from from onward bear one of the four
// Bucharest names and lie on the route. That exclusion does not apply when the origin or
// destination bears such a name.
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

// The arrays are filled from index 1, with at most kMaxSegments segments of at most
// kStationsPerSegment stations each; each segment's station list also starts at index 1.
// NrGariSegment and NrSegmente store the full counts.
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

// Calcul_CoXY places the departure on the route's first segment at its first station, and the
// arrival on the last segment at its last station. Both points are turned into zones of a grid
// whose cells are one tenth of the screen in each direction. A route with no segments gives a
// default-constructed ZonePair.
ZonePair dialogZones(const Network& segments, const Route& route) {
    if (route.segments.empty()) return {};
    const Screen e;
    const int w = e.LatimeEcran / 10, h = e.InaltimeEcran / 10;
    std::int32_t x = 0, y = 0;
    ZonePair z;
    Calcul_CoXY(segments, SegmentNumber(static_cast<std::uint16_t>(route.segments.front())),
                StationNumber(static_cast<std::uint16_t>(route.stations.front())), x, y);
    z.departure = zoneOf(x, y, w, h);
    Calcul_CoXY(segments, SegmentNumber(static_cast<std::uint16_t>(route.segments.back())),
                StationNumber(static_cast<std::uint16_t>(route.stations.back())), x, y);
    z.arrival = zoneOf(x, y, w, h);
    return z;
}

int mapZoneOf(const GenNetwork& net, int station) {
    const Screen e;
    // The map grid is 30 units narrower and shorter than the screen, so its zones differ from the
    // dialog's zones.
    const int w = (e.LatimeEcran - 30) / 10, h = (e.InaltimeEcran - 30) / 10;
    // Where the map draws the station: its share of the line of the first
    // segment holding it (the end point when it ends there).
    for (int s = 1; s <= net.segmentCount(); ++s) {
        const auto& seg = net.segments[static_cast<std::size_t>(s)];
        const auto it = std::find(seg.stations.begin(), seg.stations.end(), station);
        if (it == seg.stations.end()) continue;
        const BaseSegment b = baseOf(seg);
        // Example: a station at index 2 of a 5-station segment gets t=0.5, the segment's midpoint,
        // while the only station of a one-station segment goes to the end point.
        const double t = seg.stations.size() > 1 ? static_cast<double>(it - seg.stations.begin()) /
                                                       static_cast<double>(seg.stations.size() - 1)
                                                 : 1;
        return zoneOf(roundHalfEven(b.x1 + t * (b.x2 - b.x1)),
                      roundHalfEven(b.y1 + t * (b.y2 - b.y1)), w, h);
    }
    // A station that lies on no segment falls in zone 1.
    return zoneOf(1, 1, w, h);
}

ZonePair mapZones(const GenNetwork& net, int origin, int destination) {
    return {mapZoneOf(net, origin), mapZoneOf(net, destination)};
}

// Takes every main station, plus the two other stations in each map zone with the most trains
// stopping; a station where no train stops is never picked. The stable sort keeps the lower
// station number first on ties, because each list was filled in ascending order. The result is
// sorted by station number.
std::vector<int> journeyStations(const GenNetwork& net) {
    std::map<int, std::vector<int>> byZone;
    std::vector<int> out;
    for (int g = 1; g <= net.stationCount(); ++g) {
        const GenStation& st = net.stations[static_cast<std::size_t>(g)];
        if (st.main)
            out.push_back(g);
        else if (st.trainsStopping > 0)
            byZone[mapZoneOf(net, g)].push_back(g);
    }
    for (auto& [zone, list] : byZone) {
        std::stable_sort(list.begin(), list.end(), [&](int a, int b) {
            return net.stations[static_cast<std::size_t>(a)].trainsStopping >
                   net.stations[static_cast<std::size_t>(b)].trainsStopping;
        });
        for (std::size_t i = 0; i < list.size() && i < 2; ++i)
            out.push_back(list[i]);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// vias holds the stations of the forcing vias even when the result is false. Success needs at most
// 4 vias and a route through them that holds the whole corridor.
bool viasForCorridor(RouteModel& routes, const std::vector<int>& corridor, std::vector<int>& vias) {
    vias.clear();
    for (std::size_t i : forcingVias(routes, corridor))
        vias.push_back(corridor[i]);
    return vias.size() <= 4 &&
           routeHoldsStops(routes.route(corridor.front(), corridor.back(), vias).stations,
                           corridor);
}

namespace {

// One corridor a zone pair's routes should follow.
struct Demand {
    int a = 0, b = 0;
    std::vector<int> stops;
    std::vector<int> vias; // the vias that make the route hold it; empty when none do
    bool reachable = false;
    bool direct = false; // a direct train between main stations (served first)
    // Holds the number of direct trains sharing the corridor for a corridor demand, or the
    // journey's own weight for a journey demand; the greedy gain adds these up.
    int weight = 0;
    std::vector<std::pair<const GenTrain*, std::size_t>> legs; // journeys only
};

std::string corridorName(const GenNetwork& net, int a, int b, const std::string& how) {
    return net.stations[static_cast<std::size_t>(a)].name.plain + "-" +
           net.stations[static_cast<std::size_t>(b)].name.plain + " (" + how + ")";
}

} // namespace

ViaTable buildVias(const GenNetwork& net, const std::vector<GenTrain>& trains, RouteModel& routes,
                   const std::vector<JourneyCorridor>& journeys, GenReport& report) {
    // Main stations absent from the network are skipped.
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
    // Corridors are keyed by the exact stop sequence, so trains with the same stops between two
    // main stations share one corridor, and a different stop pattern between the same two stations
    // makes another. Every pair of a train's main-station stops makes a corridor, not only
    // neighbouring ones. Two calls at the same main station make no corridor between them.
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
    // Journey end points join the pairs so that their plain routes and zones are computed too.
    for (const auto& j : journeys)
        pairs.insert({j.a, j.b});

    // The zones a query between two stations falls in, by the relation dialog
    // and by a click on the map.
    std::map<std::pair<int, int>, Route> plain;
    std::map<std::pair<int, int>, std::vector<ZonePair>> zonesOf;
    const Network segments = segmentTables(net);
    std::vector<int> mapZone(static_cast<std::size_t>(net.stationCount()) + 1, 0);
    for (int g = 1; g <= net.stationCount(); ++g)
        mapZone[static_cast<std::size_t>(g)] = mapZoneOf(net, g);
    // Each pair keeps at most two zone pairs, one from the dialog and one from the map. A zone
    // pair is kept only when both of its zones lie within 1..100 and it differs from the one
    // already kept. A pair left with none places no demand anywhere.
    for (const auto& [a, b] : pairs) {
        plain[{a, b}] = routes.route(a, b, {});
        const ZonePair dz = dialogZones(segments, plain[{a, b}]);
        const ZonePair mz{mapZone[static_cast<std::size_t>(a)],
                          mapZone[static_cast<std::size_t>(b)]};
        std::vector<ZonePair> z;
        for (const ZonePair& x : {dz, mz})
            if (x.departure >= 1 && x.departure <= 100 && x.arrival >= 1 && x.arrival <= 100 &&
                std::find(z.begin(), z.end(), x) == z.end())
                z.push_back(x);
        zonesOf[{a, b}] = z;
    }

    // Whether the route lets the search follow a corridor: it holds every
    // station, and the search takes each train of a journey as a candidate.
    const auto follows = [&](const Demand& d, const std::vector<int>& route) {
        if (!routeHoldsStops(route, d.stops)) return false;
        for (const auto& [t, from] : d.legs) {
            const auto at = std::find(t->stations.begin(), t->stations.end(), d.a);
            const std::size_t s0 =
                at == t->stations.end() ? 0 : static_cast<std::size_t>(at - t->stations.begin());
            if (candidateOnRoute(net, *t, s0, route, d.a, d.b) != Exclusion::None) return false;
        }
        return true;
    };

    // What each zone pair needs beyond its plain routes.
    std::map<ZonePair, std::vector<Demand>> wanted;
    int onShortest = 0, needVias = 0, impossible = 0;
    std::vector<std::string> impossibleList;
    for (const auto& [key, c] : corridors) {
        // A corridor that the plain route already holds needs no alternative and never enters
        // wanted.
        if (routeHoldsStops(plain[{c.a, c.b}].stations, c.stops)) {
            ++onShortest;
            continue;
        }
        Demand d;
        d.a = c.a;
        d.b = c.b;
        d.stops = c.stops;
        d.direct = true;
        d.weight = static_cast<int>(c.trains.size());
        // Unreachable corridors still enter wanted. They bring no candidate of their own, but a
        // candidate from another demand can still serve them.
        d.reachable = viasForCorridor(routes, c.stops, d.vias);
        if (!d.reachable) {
            ++impossible;
            impossibleList.push_back(corridorName(net, c.a, c.b, c.trains.front()));
        } else {
            ++needVias;
        }
        for (const ZonePair& z : zonesOf[{c.a, c.b}])
            wanted[z].push_back(d);
    }
    std::array<int, 3> journeysByChanges{}, journeysPlain{};
    for (const auto& j : journeys) {
        // Journeys with more than two changes are counted with those of two.
        const std::size_t ch = static_cast<std::size_t>(std::min(j.changes, 2));
        ++journeysByChanges[ch];
        Demand d;
        d.a = j.a;
        d.b = j.b;
        d.stops = j.stops;
        d.legs = j.legs;
        d.weight = j.weight;
        // Besides checking that the route holds the stops, follows also applies the candidate
        // rules to each leg.
        if (follows(d, plain[{j.a, j.b}].stations)) {
            ++journeysPlain[ch];
            continue;
        }
        d.reachable = viasForCorridor(routes, d.stops, d.vias);
        for (const ZonePair& z : zonesOf[{j.a, j.b}])
            wanted[z].push_back(d);
    }

    // Per zone pair, the alternative serving the most direct trains, then the
    // most journeys, until five are chosen or none serves anything more.
    ViaTable table;
    int derived = 0, zonePairs = 0, directLeftOut = 0;
    // Candidates are the distinct via lists of reachable demands. A gain is the pair (direct
    // weight, journey weight), compared as a pair, so any gain in direct trains beats any journey
    // gain: (3,0) wins over (2,50). Each round takes the best unused candidate and marks the
    // demands it serves as held so they no longer count. Rounds stop when nothing adds gain or
    // kAlternativeVia are chosen, and ties keep the earlier candidate.
    for (auto& [z, demands] : wanted) {
        std::vector<std::vector<int>> candidates;
        for (const Demand& d : demands)
            if (d.reachable && !d.vias.empty() &&
                std::find(candidates.begin(), candidates.end(), d.vias) == candidates.end())
                candidates.push_back(d.vias);
        // follows[c][d]: the route of demand d through candidate c follows it.
        std::vector<std::vector<char>> serves(candidates.size(),
                                              std::vector<char>(demands.size(), 0));
        for (std::size_t c = 0; c < candidates.size(); ++c)
            for (std::size_t d = 0; d < demands.size(); ++d) {
                const Demand& x = demands[d];
                // A direct demand is served by its own vias without rerouting, since
                // viasForCorridor already checked that route. Every other case is checked by
                // routing through the candidate.
                serves[c][d] = (x.vias == candidates[c] && x.direct) ||
                               follows(x, routes.route(x.a, x.b, candidates[c]).stations);
            }
        std::vector<char> held(demands.size(), 0);
        std::vector<char> used(candidates.size(), 0);
        int chosen = 0;
        while (chosen < static_cast<int>(kAlternativeVia)) {
            std::size_t best = candidates.size();
            std::pair<int, int> bestGain{0, 0};
            for (std::size_t c = 0; c < candidates.size(); ++c) {
                if (used[c]) continue;
                std::pair<int, int> gain{0, 0};
                for (std::size_t d = 0; d < demands.size(); ++d)
                    if (!held[d] && serves[c][d])
                        (demands[d].direct ? gain.first : gain.second) += demands[d].weight;
                if (gain > bestGain) {
                    bestGain = gain;
                    best = c;
                }
            }
            if (best == candidates.size()) break;
            used[best] = 1;
            for (std::size_t d = 0; d < demands.size(); ++d)
                if (serves[best][d]) held[d] = 1;
            // Slots are numbered from 1 within each zone pair, in the order chosen. At most four
            // stations of a candidate are stored.
            TVia& via = table.at(z.departure, z.arrival, ++chosen);
            for (std::size_t k = 0; k < candidates[best].size() && k < 4; ++k)
                via.Gari[k] = static_cast<std::uint16_t>(candidates[best][k]);
            ++derived;
        }
        if (chosen > 0) ++zonePairs;
        for (std::size_t d = 0; d < demands.size(); ++d)
            directLeftOut += demands[d].direct && demands[d].reachable && !held[d];
    }

    // The route a query between two stations may take: the plain one and those
    // through the alternatives of its zone pairs.
    const auto routesTried = [&](int a, int b, const ZonePair& z) {
        std::vector<std::vector<int>> tried{plain[{a, b}].stations};
        for (int other = 1; other <= 5; ++other) {
            const TVia& via = table.at(z.departure, z.arrival, other);
            if (via.Gari[0] == 0) continue;
            tried.push_back(
                routes.route(a, b, std::vector<int>(via.Gari.begin(), via.Gari.end())).stations);
        }
        return tried;
    };

    // Check: every corridor is held by the plain route or one alternative of
    // the zone pair (either way of choosing the relation).
    int held = 0, notHeld = 0;
    std::vector<std::string> notHeldList;
    std::vector<std::string> excluded;
    // A corridor with no valid zone pair counts as held, because the inner loop never runs.
    // Otherwise every one of its zone pairs needs a tried route that holds it.
    for (const auto& [key, c] : corridors) {
        bool ok = true;
        for (const ZonePair& z : zonesOf[{c.a, c.b}]) {
            bool any = false;
            for (const auto& r : routesTried(c.a, c.b, z))
                any = any || routeHoldsStops(r, c.stops);
            ok = ok && any;
        }
        if (ok)
            ++held;
        else {
            ++notHeld;
            notHeldList.push_back(corridorName(net, c.a, c.b, c.trains.front()));
        }
        // The search's own rules: a train is a candidate on a route only when it
        // passes them on at least one route the search tries.
        for (const auto& [t, from] : c.uses) {
            bool candidate = false;
            Exclusion why = Exclusion::NotOnRoute;
            const auto& zs = zonesOf[{c.a, c.b}];
            const auto tried = zs.empty()
                                   ? std::vector<std::vector<int>>{plain[{c.a, c.b}].stations}
                                   : routesTried(c.a, c.b, zs.front());
            for (const auto& r : tried) {
                const Exclusion e = candidateOnRoute(net, *t, from, r, c.a, c.b);
                if (e == Exclusion::None)
                    candidate = true;
                else
                    why = e;
            }
            // This is the index of the corridor's last stop within the train, since the corridor
            // is the train's stops from from onward. Arrivals are already reduced to 0..1439, so
            // 1439 means 23:59.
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
    // Journeys: followed by a route the search tries for their relation.
    std::array<int, 3> journeysFollowed{};
    int journeysTotal = 0, journeysFollowedTotal = 0;
    for (const auto& j : journeys) {
        const std::size_t ch = static_cast<std::size_t>(std::min(j.changes, 2));
        Demand d;
        d.a = j.a;
        d.b = j.b;
        d.stops = j.stops;
        d.legs = j.legs;
        // Unlike a corridor, a journey with no valid zone pair counts as not followed.
        bool ok = !zonesOf[{j.a, j.b}].empty();
        for (const ZonePair& z : zonesOf[{j.a, j.b}]) {
            bool any = false;
            for (const auto& r : routesTried(j.a, j.b, z))
                any = any || follows(d, r);
            ok = ok && any;
        }
        ++journeysTotal;
        if (ok) ++journeysFollowed[ch], ++journeysFollowedTotal;
    }
    report.note("vias: " + std::to_string(pairs.size()) + " station pairs, " +
                std::to_string(corridors.size()) +
                " direct-train corridors between main stations (" + std::to_string(onShortest) +
                " on the shortest path, " + std::to_string(needVias) + " need vias, " +
                std::to_string(impossible) + " not reachable with 4 vias); " +
                std::to_string(derived) + " via alternatives in " + std::to_string(zonePairs) +
                " zone pairs" +
                (directLeftOut ? ", " + std::to_string(directLeftOut) +
                                     " direct-train corridors left out of full zone pairs"
                               : ""));
    report.note("vias check: " + std::to_string(held) + " corridors held by a computed route, " +
                std::to_string(notHeld) + " not");
    // snprintf cuts the text to fit the buffer, keeping at most 319 characters.
    char buf[320];
    std::snprintf(buf, sizeof buf,
                  "journeys: %d fastest journeys (direct %d, 1 change %d, 2 changes %d); the "
                  "plain route follows %d/%d/%d, a route the search tries %d/%d/%d (%d of %d)",
                  journeysTotal, journeysByChanges[0], journeysByChanges[1], journeysByChanges[2],
                  journeysPlain[0], journeysPlain[1], journeysPlain[2], journeysFollowed[0],
                  journeysFollowed[1], journeysFollowed[2], journeysFollowedTotal, journeysTotal);
    report.note(buf);
    for (const auto& s : impossibleList)
        report.note("  corridor needing more than 4 vias: " + s);
    for (const auto& s : notHeldList)
        report.note("  corridor not held: " + s);
    for (const auto& s : excluded)
        report.note("  direct train the search's rules exclude: " + s);
    return table;
}

} // namespace kalvinor::gen
