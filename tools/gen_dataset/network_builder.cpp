/*
 * Turns the source stations, links and trips into the numbered GenNetwork. Served stations are
 * merged or renamed by their normalised name, and links come from the adjacent table. Links from
 * the all-pairs table are added only to join components that trips cross, plus one transfer link.
 * The link graph is cut into chains between breakpoints. Stations are then numbered breadth-first
 * from Bucharest North, and each chain is cut into straight segments at the smallest tolerance
 * that fits the segment limit. Chains are oriented so segment ends carry the dots, and the link
 * list follows. Temporary ids index `tmp` until `number` maps them to 1-based station numbers, and
 * slot 0 of both stations and segments stays empty.
 */
#include "gen_dataset/network_builder.h"

#include "core/data/screen.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <map>
#include <numeric>
#include <set>
#include <sstream>
#include <stdexcept>

namespace kalvinor::gen {

namespace {

struct Edge {
    // The km is rounded to at least 1; `transfer` marks the link that is not a railway.
    int u = 0, v = 0; // temporary station ids
    int km = 0;
    bool transfer = false;
};

struct Chain {
    std::vector<int> nodes; // temporary ids, breakpoint to breakpoint
};

std::string withoutKindSuffix(const std::string& name) {
    // The first matching suffix is removed, with " hcv" tested before " hc" and " h". The name
    // must be longer than the suffix.
    for (const char* suf : {" hcv", " hc", " Hm", " h"}) {
        const std::string x(suf);
        if (name.size() > x.size() && name.compare(name.size() - x.size(), x.size(), x) == 0)
            return name.substr(0, name.size() - x.size());
    }
    return name;
}

// The station code a stop id gives ("09410" is 9410); 0 when it is no number.
std::int32_t stationCode(const std::string& id) {
    // At most 9 digits, so the value always fits in std::int32_t.
    if (id.empty() || id.size() > 9 || id.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    return static_cast<std::int32_t>(std::stol(id));
}

int roundKm(double km) {
    // For example 0.3 gives 1 and 2.5 gives 3, since lround rounds halves away from zero.
    return std::max(1, static_cast<int>(std::lround(km)));
}

struct UnionFind {
    std::vector<int> parent;
    explicit UnionFind(std::size_t n) : parent(n) { std::iota(parent.begin(), parent.end(), 0); }
    // Path halving: each step links x to its grandparent. joined() puts a's root under b's root,
    // without ranks.
    int find(int x) {
        while (parent[static_cast<std::size_t>(x)] != x)
            x = parent[static_cast<std::size_t>(x)] =
                parent[static_cast<std::size_t>(parent[static_cast<std::size_t>(x)])];
        return x;
    }
    void joined(int a, int b) { parent[static_cast<std::size_t>(find(a))] = find(b); }
};

// The worst distance between a station's real position and the place the map
// gives it when the stations of a piece are spaced evenly between its ends.
double pieceError(const std::vector<DesignPoint>& pos, std::size_t i, std::size_t j) {
    // The ends are rounded as the segment end points are. Callers pass j > i + 1, so the division
    // is never by zero.
    const double ax = std::round(pos[i].x), ay = std::round(pos[i].y);
    const double bx = std::round(pos[j].x), by = std::round(pos[j].y);
    double worst = 0;
    for (std::size_t k = i; k <= j; ++k) {
        const double t = static_cast<double>(k - i) / static_cast<double>(j - i);
        const double ex = ax + t * (bx - ax), ey = ay + t * (by - ay);
        worst = std::max(worst, std::hypot(ex - pos[k].x, ey - pos[k].y));
    }
    return worst;
}

// Cut points of one chain: the fewest pieces whose error stays within tol.
std::vector<std::size_t> splitChain(const std::vector<DesignPoint>& pos, double tol,
                                    std::size_t maxLinks) {
    const std::size_t m = pos.size() - 1;
    // best[j] is the fewest pieces covering points 0..j, and from[j] is where the last piece
    // starts. A piece spans at most maxLinks links, and a one-link piece is always allowed, so
    // every j can be reached. Because i rises and only strictly fewer pieces replace a value, the
    // longest last piece among the optimal ones is kept.
    std::vector<std::size_t> best(m + 1, SIZE_MAX), from(m + 1, 0);
    best[0] = 0;
    for (std::size_t j = 1; j <= m; ++j) {
        for (std::size_t i = (j > maxLinks ? j - maxLinks : 0); i < j; ++i) {
            if (best[i] == SIZE_MAX || best[i] + 1 >= best[j]) continue;
            if (j - i > 1 && pieceError(pos, i, j) > tol) continue;
            best[j] = best[i] + 1;
            from[j] = i;
        }
    }
    // The cuts are listed ascending from 0 to m, and there is one piece fewer than there are cuts.
    std::vector<std::size_t> cuts{m};
    for (std::size_t j = m; j > 0; j = from[j])
        cuts.push_back(from[j]);
    std::reverse(cuts.begin(), cuts.end());
    return cuts; // 0 = first, …, m = last
}

} // namespace

std::uint8_t directionForSegment(int x1, int y1, int x2, int y2) {
    const Screen screen;
    const int bx1 = roundHalfEven(x1 * static_cast<double>(screen.ScaraX));
    const int by1 = roundHalfEven(y1 * static_cast<double>(screen.ScaraY));
    const int bx2 = roundHalfEven(x2 * static_cast<double>(screen.ScaraX));
    const int by2 = roundHalfEven(y2 * static_cast<double>(screen.ScaraY));
    // Compared in default-screen pixels. For steep or vertical segments the result is 1 when the
    // start lies lower (larger y); otherwise it is 1 when the start lies to the right. For example
    // (0,0)-(10,100) is steep and gives 0.
    const bool vertical = bx1 == bx2;
    const bool steep = std::abs(bx1 - bx2) < std::abs(by1 - by2);
    const bool startIsReference = (vertical || steep) ? by1 > by2 : bx1 > bx2;
    return startIsReference ? 1 : 0;
}

int GenNetwork::stationByName(const std::string& plain) const {
    // Station numbers start at 1, so 0 means not found.
    for (std::size_t i = 1; i < stations.size(); ++i)
        if (stations[i].name.plain == plain) return static_cast<int>(i);
    return 0;
}

GenNetwork buildNetwork(const SourceData& src, const std::vector<const SourceTrip*>& trips,
                        const Projection& projection, GenReport& report, NetworkLimits limits) {
    // Stations served by the timetable; two served entries with the same final
    // name (the platform groups of Bucharest North) become one station.
    struct Tmp {
        GenStation st;
        std::string code;
    };
    std::vector<Tmp> tmp;
    std::map<std::string, int> tmpByCode;
    std::map<std::string, int> tmpByName;
    {
        std::vector<const SourceStation*> served;
        for (const auto& s : src.stations)
            if (s.inFeed) served.push_back(&s);
        // The busiest entry of a merged group gives the station its code and place.
        std::stable_sort(served.begin(), served.end(),
                         [](const SourceStation* a, const SourceStation* b) {
                             return a->trainsStopping > b->trainsStopping;
                         });
        std::vector<std::pair<std::string, std::string>> merged;
        // Every served entry's cleaned name is collected before any name is normalised, because
        // normalizeStationName takes the whole set.
        std::set<std::string> cleaned;
        for (const SourceStation* s : served)
            cleaned.insert(cleanedAsciiName(s->nameAscii));
        for (const SourceStation* s : served) {
            StationName name = normalizeStationName(s->nameComma, s->nameAscii, cleaned);
            auto it = tmpByName.find(name.plain);
            // A name clash that normalisation did not produce means a different place: the name
            // gets a number. A clash caused by renaming merges the two entries.
            if (it != tmpByName.end() && !name.renamed) {
                // Two places with one name: the less busy one gets a number
                // before its kind suffix ("Viisoara 2 h").
                const std::string plain = name.plain;
                // Each try is built from the original name: "Viisoara h" becomes "Viisoara 2 h",
                // then "Viisoara 3 h" if that is taken too.
                for (int k = 2; tmpByName.count(name.plain); ++k) {
                    const std::string base = withoutKindSuffix(plain);
                    const std::string suffix = plain.substr(base.size());
                    name.plain = base + " " + std::to_string(k) + suffix;
                    const std::u16string diaBase =
                        name.dia.substr(0, name.dia.size() - suffix.size());
                    name.dia = diaBase + utf8ToUtf16(" " + std::to_string(k)) + utf8ToUtf16(suffix);
                }
                report.note("station renamed to tell two places apart: '" + plain + "' (code " +
                            s->code + ") is '" + name.plain + "'");
                // Clearing the match makes the renamed entry a new station below.
                it = tmpByName.end();
            }
            // Entries come sorted by traffic, so the station already kept is the busier one; this
            // entry only adds its code and its trains.
            if (it != tmpByName.end()) {
                tmpByCode[s->code] = it->second;
                tmp[static_cast<std::size_t>(it->second)].st.trainsStopping += s->trainsStopping;
                merged.push_back({s->nameAscii, name.plain});
                continue;
            }
            if (name.shortened)
                report.note("name shortened to 25 characters: '" + s->nameAscii + "' is '" +
                            name.plain + "'");
            else if (name.renamed)
                report.note("name the rules spell: '" + s->nameAscii + "' is '" + name.plain + "'");
            Tmp t;
            t.code = s->code;
            t.st.code = stationCode(s->code);
            if (t.st.code == 0) {
                // Index-based codes are distinct from one another.
                t.st.code = 900000 + static_cast<std::int32_t>(tmp.size());
                report.warn("station code that is no number: '" + s->code + "' (" + s->nameAscii +
                            ") numbered " + std::to_string(t.st.code));
            }
            t.st.name = std::move(name);
            t.st.geo = {s->lon, s->lat};
            t.st.pos = projection.project(t.st.geo);
            t.st.trainsStopping = s->trainsStopping;
            const auto& main = mainStationNames();
            t.st.main = std::find(main.begin(), main.end(), t.st.name.plain) != main.end();
            tmpByName[t.st.name.plain] = static_cast<int>(tmp.size());
            tmpByCode[s->code] = static_cast<int>(tmp.size());
            tmp.push_back(std::move(t));
        }
        for (const auto& [from, to] : merged)
            report.note("station merged: '" + from + "' into '" + to + "'");
    }
    const std::size_t n = tmp.size();
    auto idOf = [&](const std::string& code) {
        const auto it = tmpByCode.find(code);
        // -1 marks a code that is not served, and addEdge ignores it.
        return it == tmpByCode.end() ? -1 : it->second;
    };

    // Links between neighbouring stations.
    std::vector<Edge> edges;
    std::map<std::pair<int, int>, std::size_t> edgeByPair;
    auto addEdge = [&](int u, int v, double km, bool transfer) {
        // Links with unknown ends, loops onto one station and any second link for the same
        // unordered pair are refused, so the first km wins.
        if (u < 0 || v < 0 || u == v) return false;
        const auto key = std::minmax(u, v);
        if (edgeByPair.count(key)) return false;
        edgeByPair[key] = edges.size();
        edges.push_back({u, v, roundKm(km), transfer});
        return true;
    };
    for (const auto& l : src.adjacentLinks)
        addEdge(idOf(l.codeA), idOf(l.codeB), l.km, false);

    UnionFind uf(n);
    for (const auto& e : edges)
        uf.joined(e.u, e.v);
    std::map<std::pair<int, int>, const SourceLink*> allByPair;
    for (const auto& l : src.allLinks) {
        const int u = idOf(l.codeA), v = idOf(l.codeB);
        if (u >= 0 && v >= 0 && u != v) allByPair.emplace(std::minmax(u, v), &l);
    }
    // Consecutive stops already in one component are skipped. A pair from the all-pairs table is
    // added only where it joins two components.
    for (const SourceTrip* t : trips) {
        for (std::size_t i = 0; i + 1 < t->stops.size(); ++i) {
            const int u = idOf(t->stops[i].stopId), v = idOf(t->stops[i + 1].stopId);
            if (u < 0 || v < 0 || uf.find(u) == uf.find(v)) continue;
            const auto it = allByPair.find(std::minmax(u, v));
            if (it == allByPair.end()) continue;
            addEdge(u, v, it->second->km, false);
            uf.joined(u, v);
            report.note(
                "link added from the table of all stop pairs (the adjacent table lost it): " +
                tmp[static_cast<std::size_t>(u)].st.name.plain + " - " +
                tmp[static_cast<std::size_t>(v)].st.name.plain + ", " +
                std::to_string(roundKm(it->second->km)) + " km");
        }
    }
    // The Oltenita line starts at Titan Sud, which no passenger railway joins
    // to the rest of the network: travellers change there from Bucharest North
    // by metro or taxi. A transfer link keeps the two parts routable.
    {
        const auto nord = tmpByName.find("Bucuresti Nord");
        const auto titan = tmpByName.find("Titan Sud Hm");
        if (nord != tmpByName.end() && titan != tmpByName.end() &&
            uf.find(nord->second) != uf.find(titan->second)) {
            // The straight-line distance, lengthened by 5 percent.
            const double km = distanceKm(tmp[static_cast<std::size_t>(nord->second)].st.geo,
                                         tmp[static_cast<std::size_t>(titan->second)].st.geo) *
                              1.05;
            addEdge(nord->second, titan->second, km, true);
            uf.joined(nord->second, titan->second);
            report.note("transfer link added: Bucuresti Nord - Titan Sud Hm, " +
                        std::to_string(roundKm(km)) + " km");
        }
    }

    std::vector<std::vector<std::size_t>> incident(n);
    for (std::size_t e = 0; e < edges.size(); ++e) {
        incident[static_cast<std::size_t>(edges[e].u)].push_back(e);
        incident[static_cast<std::size_t>(edges[e].v)].push_back(e);
    }
    auto other = [&](std::size_t e, int x) { return edges[e].u == x ? edges[e].v : edges[e].u; };
    for (std::size_t i = 0; i < n; ++i)
        std::sort(incident[i].begin(), incident[i].end(), [&](std::size_t a, std::size_t b) {
            return tmp[static_cast<std::size_t>(other(a, static_cast<int>(i)))].st.code <
                   tmp[static_cast<std::size_t>(other(b, static_cast<int>(i)))].st.code;
        });

    // Chains of links between breakpoints: junctions, line ends, main stations
    // and the ends of a transfer link.
    std::vector<char> breakpoint(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        // Stations of degree other than 2, main stations and transfer ends are breakpoints.
        breakpoint[i] = incident[i].size() != 2 || tmp[i].st.main;
        for (std::size_t e : incident[i])
            if (edges[e].transfer) breakpoint[i] = 1;
    }
    std::vector<Chain> chains;
    std::vector<char> used(edges.size(), 0);
    // The walk follows unused links until it reaches a breakpoint. A station between breakpoints
    // has degree 2, so at most one unused link leaves it.
    auto walk = [&](int start, std::size_t firstEdge) {
        Chain c;
        c.nodes.push_back(start);
        int cur = start;
        std::size_t e = firstEdge;
        for (;;) {
            used[e] = 1;
            cur = other(e, cur);
            c.nodes.push_back(cur);
            if (breakpoint[static_cast<std::size_t>(cur)]) break;
            std::size_t next = SIZE_MAX;
            for (std::size_t f : incident[static_cast<std::size_t>(cur)])
                if (!used[f]) next = f;
            if (next == SIZE_MAX) break;
            e = next;
        }
        chains.push_back(std::move(c));
    };
    for (;;) {
        for (std::size_t i = 0; i < n; ++i)
            if (breakpoint[i])
                for (std::size_t e : incident[i])
                    if (!used[e]) walk(static_cast<int>(i), e);
        // A loop without any breakpoint gets one at its lowest code.
        int loopStart = -1;
        // Edges still unused lie on loops with no breakpoint. The lowest code among them becomes a
        // breakpoint, the next pass walks the loop, and the search ends once every edge is used.
        for (std::size_t e = 0; e < edges.size(); ++e)
            if (!used[e])
                for (int x : {edges[e].u, edges[e].v})
                    if (loopStart < 0 || tmp[static_cast<std::size_t>(x)].st.code <
                                             tmp[static_cast<std::size_t>(loopStart)].st.code)
                        loopStart = x;
        if (loopStart < 0) break;
        breakpoint[static_cast<std::size_t>(loopStart)] = 1;
    }

    // Station numbers in the order the link file introduces them, starting at
    // Bucharest North and spreading along the chains.
    std::vector<std::vector<std::size_t>> chainsAt(n);
    for (std::size_t c = 0; c < chains.size(); ++c) {
        chainsAt[static_cast<std::size_t>(chains[c].nodes.front())].push_back(c);
        // A loop chain that starts and ends at one station is listed there once.
        if (chains[c].nodes.back() != chains[c].nodes.front())
            chainsAt[static_cast<std::size_t>(chains[c].nodes.back())].push_back(c);
    }
    std::vector<int> number(n, 0);
    int nextNumber = 1;
    std::vector<Chain> emitted;
    std::vector<char> chainDone(chains.size(), 0);
    std::deque<int> queue;
    auto numberNode = [&](int x) {
        if (number[static_cast<std::size_t>(x)] != 0) return false;
        number[static_cast<std::size_t>(x)] = nextNumber++;
        return true;
    };
    auto nearCode = [&](std::size_t c, int at) {
        const auto& v = chains[c].nodes;
        // The code of the chain's neighbour next to `at`, used to order chains at a junction.
        const int near = v.front() == at ? v[1] : v[v.size() - 2];
        return tmp[static_cast<std::size_t>(near)].st.code;
    };
    // Without Bucuresti Nord, numbering starts from temporary id 0.
    const int start = tmpByName.count("Bucuresti Nord") ? tmpByName["Bucuresti Nord"] : 0;
    numberNode(start);
    queue.push_back(start);
    for (;;) {
        while (!queue.empty()) {
            const int j = queue.front();
            queue.pop_front();
            // Chains at j are ordered by neighbour code, then chain index, and oriented to start
            // at j. Their stations are numbered along the way, and newly numbered breakpoints join
            // the queue.
            auto list = chainsAt[static_cast<std::size_t>(j)];
            std::sort(list.begin(), list.end(), [&](std::size_t a, std::size_t b) {
                return std::make_pair(nearCode(a, j), a) < std::make_pair(nearCode(b, j), b);
            });
            for (std::size_t c : list) {
                if (chainDone[c]) continue;
                chainDone[c] = 1;
                Chain oriented = chains[c];
                if (oriented.nodes.front() != j)
                    std::reverse(oriented.nodes.begin(), oriented.nodes.end());
                for (std::size_t k = 1; k < oriented.nodes.size(); ++k) {
                    const int x = oriented.nodes[k];
                    if (numberNode(x) && breakpoint[static_cast<std::size_t>(x)])
                        queue.push_back(x);
                }
                emitted.push_back(std::move(oriented));
            }
        }
        // Once the queue is empty, the lowest-code unnumbered breakpoint with chains starts the
        // next component.
        int next = -1;
        for (std::size_t i = 0; i < n; ++i)
            if (number[i] == 0 && breakpoint[i] && !chainsAt[i].empty() &&
                (next < 0 || tmp[i].st.code < tmp[static_cast<std::size_t>(next)].st.code))
                next = static_cast<int>(i);
        if (next < 0) break;
        numberNode(next);
        queue.push_back(next);
    }
    // Stations without links get the last numbers.
    for (std::size_t i = 0; i < n; ++i)
        if (number[i] == 0) {
            numberNode(static_cast<int>(i));
            report.note("station without links: " + tmp[i].st.name.plain);
        }

    GenNetwork net;
    net.stations.resize(n + 1);
    for (std::size_t i = 0; i < n; ++i)
        net.stations[static_cast<std::size_t>(number[i])] = tmp[i].st;
    for (const auto& [code, id] : tmpByCode)
        net.numberByCode[code] = number[static_cast<std::size_t>(id)];
    std::map<std::pair<int, int>, const Edge*> edgeOf;
    for (const auto& e : edges)
        edgeOf[std::minmax(e.u, e.v)] = &e;

    // Segments: each chain cut into the fewest straight pieces whose stations
    // stay within a tolerance of their real positions, with one tolerance for
    // the whole map, the smallest that keeps within the segment limit.
    const std::size_t maxLinks = static_cast<std::size_t>(limits.maxStationsPerSegment - 1);
    std::vector<std::vector<DesignPoint>> chainPos;
    for (const auto& c : emitted) {
        std::vector<DesignPoint> p;
        for (int x : c.nodes)
            p.push_back(tmp[static_cast<std::size_t>(x)].st.pos);
        chainPos.push_back(std::move(p));
    }
    auto countPieces = [&](double tol) {
        std::size_t total = 0;
        for (const auto& p : chainPos)
            total += splitChain(p, tol, maxLinks).size() - 1;
        return total;
    };
    // countPieces is treated as falling with the tolerance, and hi = 400 is known to fit. Fifty
    // halvings leave an interval of 400 / 2^50, and tol = hi always fits.
    double lo = 0, hi = 400;
    if (countPieces(hi) > static_cast<std::size_t>(limits.maxSegments))
        throw std::runtime_error(
            "the network needs more than the segment limit even without bends");
    for (int it = 0; it < 50; ++it) {
        const double mid = (lo + hi) / 2;
        (countPieces(mid) <= static_cast<std::size_t>(limits.maxSegments) ? hi : lo) = mid;
    }
    const double tol = hi;
    {
        std::ostringstream os;
        os.precision(2);
        os << std::fixed << "segments: " << emitted.size() << " chains cut into "
           << countPieces(tol) << " straight segments; a station lies at most " << tol
           << " design px from its real place";
        report.note(os.str());
    }

    // Dots are drawn at segment end points: each chain runs towards the end
    // that needs a dot (a line end first, then an end without one yet).
    std::vector<int> dotCount(n, 0);
    std::vector<char> reversed(emitted.size(), 0);
    auto endsAt = [&](std::size_t c) {
        return reversed[c] ? emitted[c].nodes.front() : emitted[c].nodes.back();
    };
    auto startsAt = [&](std::size_t c) {
        return reversed[c] ? emitted[c].nodes.back() : emitted[c].nodes.front();
    };
    auto degree = [&](int x) { return incident[static_cast<std::size_t>(x)].size(); };
    std::vector<char> oriented(emitted.size(), 0);
    for (std::size_t c = 0; c < emitted.size(); ++c) {
        const int f = emitted[c].nodes.front(), b = emitted[c].nodes.back();
        // mapDots draws a dot at each segment's end. Chains with a line end point towards it
        // first, with the back end preferred.
        if (degree(b) == 1)
            oriented[c] = 1;
        else if (degree(f) == 1)
            reversed[c] = oriented[c] = 1;
        if (oriented[c]) ++dotCount[static_cast<std::size_t>(endsAt(c))];
    }
    auto weight = [&](int x) {
        const auto& s = tmp[static_cast<std::size_t>(x)].st;
        return std::make_tuple(s.main ? 1 : 0, degree(x), s.trainsStopping);
    };
    for (std::size_t c = 0; c < emitted.size(); ++c) {
        if (oriented[c]) continue;
        const int f = emitted[c].nodes.front(), b = emitted[c].nodes.back();
        const int df = dotCount[static_cast<std::size_t>(f)],
                  db = dotCount[static_cast<std::size_t>(b)];
        // The chain is reversed to end at its front when the front has no dot yet, and the back
        // already has one or the front weighs more (main first, then degree, then trains).
        if (df == 0 && (db > 0 || weight(f) > weight(b))) reversed[c] = 1;
        ++dotCount[static_cast<std::size_t>(endsAt(c))];
    }
    for (std::size_t c = 0; c < emitted.size(); ++c) {
        const int s = startsAt(c), e = endsAt(c);
        // A chain whose start has no dot and whose end is shared by other dots, but is not a line
        // end, flips to give its start a dot.
        if (dotCount[static_cast<std::size_t>(s)] == 0 &&
            dotCount[static_cast<std::size_t>(e)] > 1 && degree(e) != 1) {
            reversed[c] = !reversed[c];
            --dotCount[static_cast<std::size_t>(e)];
            ++dotCount[static_cast<std::size_t>(s)];
        }
    }
    std::string withoutDot;
    for (std::size_t i = 0; i < n; ++i)
        if (breakpoint[i] && dotCount[i] == 0)
            withoutDot += (withoutDot.empty() ? "" : ", ") + tmp[i].st.name.plain;
    if (!withoutDot.empty())
        report.note("junctions or line ends drawn without a dot: " + withoutDot);

    // Slot 0 stays empty; segments are numbered from 1.
    net.segments.resize(1);
    for (std::size_t c = 0; c < emitted.size(); ++c) {
        const auto cuts = splitChain(chainPos[c], tol, maxLinks);
        std::vector<std::pair<std::size_t, std::size_t>> pieces;
        for (std::size_t k = 0; k + 1 < cuts.size(); ++k)
            pieces.push_back({cuts[k], cuts[k + 1]});
        // Both the piece order and each piece's stations are reversed, so the last segment ends at
        // the station chosen for the dot.
        if (reversed[c]) std::reverse(pieces.begin(), pieces.end());
        for (auto [i, j] : pieces) {
            GenSegment seg;
            std::vector<int> ids(emitted[c].nodes.begin() + static_cast<std::ptrdiff_t>(i),
                                 emitted[c].nodes.begin() + static_cast<std::ptrdiff_t>(j) + 1);
            if (reversed[c]) std::reverse(ids.begin(), ids.end());
            // km is cumulative from the piece's start, and the segment is a transfer when any of
            // its links is.
            int km = 0;
            for (std::size_t k = 0; k < ids.size(); ++k) {
                if (k > 0) {
                    const Edge* e = edgeOf.at(std::minmax(ids[k - 1], ids[k]));
                    km += e->km;
                    seg.transfer = seg.transfer || e->transfer;
                }
                seg.stations.push_back(number[static_cast<std::size_t>(ids[k])]);
                seg.km.push_back(km);
            }
            const auto& a = tmp[static_cast<std::size_t>(ids.front())].st.pos;
            const auto& b = tmp[static_cast<std::size_t>(ids.back())].st.pos;
            seg.x1 = static_cast<int>(std::lround(a.x));
            seg.y1 = static_cast<int>(std::lround(a.y));
            seg.x2 = static_cast<int>(std::lround(b.x));
            seg.y2 = static_cast<int>(std::lround(b.y));
            seg.direction = directionForSegment(seg.x1, seg.y1, seg.x2, seg.y2);
            const int endId = ids.back();
            const auto& endSt = tmp[static_cast<std::size_t>(endId)].st;
            // Main stations get 10, junctions of degree 3 or more get 5, line ends get 3, and
            // others get 0.
            seg.dot = endSt.main ? 10 : degree(endId) >= 3 ? 5 : degree(endId) == 1 ? 3 : 0;
            net.segments.push_back(std::move(seg));
        }
    }
    // Near 45° a segment rising to the right is steep on some screens and not
    // on others, and the hover rule then counts its stations from the other end.
    {
        const Screen e;
        int ambiguous = 0;
        for (std::size_t k = 1; k < net.segments.size(); ++k) {
            const auto& g = net.segments[k];
            const int dx = roundHalfEven(g.x2 * static_cast<double>(e.ScaraX)) -
                           roundHalfEven(g.x1 * static_cast<double>(e.ScaraX));
            const int dy = roundHalfEven(g.y2 * static_cast<double>(e.ScaraY)) -
                           roundHalfEven(g.y1 * static_cast<double>(e.ScaraY));
            // Screen dx and dy with opposite signs, and magnitudes within 2 px of each other, are
            // counted.
            if (dx != 0 && dy != 0 && (dx > 0) != (dy > 0) &&
                std::abs(std::abs(dx) - std::abs(dy)) <= 2)
                ++ambiguous;
        }
        if (ambiguous)
            report.note("segments rising at about 45 degrees (station lookup may count from the "
                        "other end on other screens): " +
                        std::to_string(ambiguous));
    }
    // The link file: the chains in the order they were numbered, each link
    // written from its already known end.
    std::map<std::pair<int, int>, int> segmentOfLink;
    for (std::size_t s = 1; s < net.segments.size(); ++s) {
        const auto& g = net.segments[s].stations;
        for (std::size_t k = 0; k + 1 < g.size(); ++k)
            segmentOfLink[std::minmax(g[k], g[k + 1])] = static_cast<int>(s);
    }
    // Links follow the numbering order of the chains; every chain link lies in some segment, so
    // the at() below finds it.
    for (const auto& c : emitted) {
        for (std::size_t k = 0; k + 1 < c.nodes.size(); ++k) {
            const Edge* e = edgeOf.at(std::minmax(c.nodes[k], c.nodes[k + 1]));
            GenLink l;
            l.a = number[static_cast<std::size_t>(c.nodes[k])];
            l.b = number[static_cast<std::size_t>(c.nodes[k + 1])];
            l.km = e->km;
            l.transfer = e->transfer;
            l.segment = segmentOfLink.at(std::minmax(l.a, l.b));
            net.links.push_back(l);
        }
    }
    return net;
}

} // namespace kalvinor::gen
