/*
 * Computes a connection search step by step over the caller's network, timetable, route and
 * connection table, and leaves its results in them. CalculLegaturiLiteral builds one Literal; its
 * find() checks the two stations and calls run() once per number of changes, route alternative and
 * waiting width. Each run picks candidate trains along the computed route, opens first legs from
 * the origin, and lets Schimbare add changes; every connection that reaches the destination is
 * appended to `records` as text. find() then reads the records back into the table, filters,
 * sorts, fills vias, km and pages, and rebuilds the route. Run and find both overwrite q.route, so
 * the order of these steps matters.
 */
#include "search_oracle.h"

#include "record_list.h"

#include "core/data/calendar.h"
#include "core/routing/fares.h"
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

// Signed copy of the position count, so it compares directly with derived positions such as 2 * l
// + 2.
constexpr int kPositions = static_cast<int>(kConnectionPositions);

// Everything is reached through the references in q and cand, so each run writes straight into the
// caller's route, table, state and candidate list.
struct Literal {
    const SearchArguments& q;
    CandidateList& cand;
    SearchObserver* observer;
    // Grows across all runs of one find() and is read back by readRecordList in step 11; cleared
    // at the start of find() and again before paging.
    std::vector<std::string> records; // RegistruLegaturi
    ShortestPath paths;
    TravelDayMask mask{};
    // Raised each time a connection becomes valid; find() uses it to decide whether steps 8 and 9
    // run, then resets it before reading the records.
    std::int32_t number = 0; // connections found by the builder runs
    // Indexed by train number from 1; slot 0 stays 0.
    std::vector<int> stopCount;
    // Count of leading nonzero stations in DrumGari, set in step 3 of each run; the route is read
    // at positions 0 to L-1.
    int L = 0;
    // Starts at kNrLegaturi so the first run clears every slot up to that count; afterwards each
    // run sets it to its own candidate count.
    int used = static_cast<int>(
        kNrLegaturi); // slots the builder may have written since the table was last cleared
    // Both flags are reset at the start of each run, set in steps 5 and 6, and decide in steps 7
    // and 8 whether connections are built.
    bool PlecareDinOrigine = false;
    bool SosireLaDestinatie = false;

    // Counts each train's stops once: stations up to the first 0, capped at kStopsPerTrain.
    // Example: Gari {5, 7, 9, 0, ...} gives 3, so stop 4 and beyond read as station and time 0.
    Literal(const SearchArguments& query, CandidateList& candidates, SearchObserver* obs)
        : q(query), cand(candidates), observer(obs) {
        stopCount.assign(static_cast<std::size_t>(q.timetable.NrTrenuri) + 1, 0);
        for (int t = 1; t <= q.timetable.NrTrenuri; ++t) {
            int n = 0;
            while (n < static_cast<int>(kStopsPerTrain) &&
                   train(t).Gari[static_cast<std::size_t>(n)] != 0)
                ++n;
            stopCount[static_cast<std::size_t>(t)] = n;
        }
    }

    const TTren& train(int t) const { return q.timetable.Trenuri[static_cast<std::size_t>(t)]; }
    int n(int t) const { return stopCount[static_cast<std::size_t>(t)]; }
    // A train's stops end at its first 0: beyond them station and times read 0.
    int G(int t, int i) const {
        return i >= 1 && i <= n(t) ? train(t).Gari[static_cast<std::size_t>(i - 1)] : 0;
    }
    int Sos(int t, int i) const {
        return i >= 1 && i <= n(t) ? train(t).Sosiri[static_cast<std::size_t>(i - 1)] : 0;
    }
    int Dep(int t, int i) const {
        return i >= 1 && i <= n(t) ? train(t).Plecari[static_cast<std::size_t>(i - 1)] : 0;
    }
    std::string name(int t) const { return train(t).Nume.str(); }
    // Node 0 and out-of-range nodes give an empty name, so the name checks below (the Bucharest
    // rules, the "Bordei hc" pair) are false for them.
    std::string stationName(int g) const {
        return g >= 1 && static_cast<std::size_t>(g) < q.network.NumeGari.size()
                   ? q.network.NumeGari[static_cast<std::size_t>(g)]
                   : std::string();
    }
    // The run of train t that started `day` days after the travel date exists.
    bool runsOnDay(int t, int day) const {
        // The day may be negative (-1 in eligible), and the day mask is computed for the shifted
        // date, not for the travel date.
        const TDate date = q.options.DataCalatoriei + day;
        return runsOnDate(train(t), date, computeDayMask(date));
    }
    // The day of its run on which train t is at stop i (the last stop beyond it).
    int dayAtStop(int t, int i) const {
        // Uses the per-stop day offsets from stopDays; i is clamped to the last stop, and a train
        // with no stops gives day 0.
        std::vector<std::uint8_t> days(kStopsPerTrain);
        stopDays(train(t), n(t), days);
        return n(t) == 0 ? 0 : days[static_cast<std::size_t>(std::min(i, n(t)) - 1)];
    }
    // The train has a run the search may board: one starting on the travel date
    // or the two days after, or one of the day before still under way after midnight.
    bool eligible(int t) const {
        // A run from the day before counts only when its last stop lies on a later day of that
        // run. Example: a train that runs only the day before is eligible when stopDays puts its
        // last stop on day 1, not when it puts it on day 0.
        return runsOnDay(t, 0) || runsOnDay(t, 1) || runsOnDay(t, 2) ||
               (runsOnDay(t, -1) && n(t) > 0 && dayAtStop(t, n(t)) > 0);
    }
    // The day of the journey at position p of a connection: a time not later than
    // the one before it lies on the next day.
    static int journeyDayAt(const TLegatura& c, int p) {
        // Stops at the first position whose station is 0, and an equal time counts as the next
        // day. Example: times 1380, 60, 120 at positions 1 to 3 give day 0 at position 1 and day 1
        // at positions 2 and 3.
        int day = 0;
        for (int k = 2; k <= p && c.LegGari[static_cast<std::size_t>(k)] != 0; ++k)
            if (c.LegOre[static_cast<std::size_t>(k)] <= c.LegOre[static_cast<std::size_t>(k - 1)])
                ++day;
        return day;
    }
    bool rank(int t) const { return passesRankFilter(train(t).Nume.view(), q.options); }
    bool segmentWithTrains(int s) const {
        // Segment numbers outside 1 to 400 count as carrying no trains.
        return s >= 1 && s <= 400 && q.timetable.SegmentCuTrenuri[static_cast<std::size_t>(s)] != 0;
    }
    bool stopAt(int t, int g) const {
        for (int i = 1; i <= n(t); ++i)
            if (G(t, i) == g) return true;
        return false;
    }

    // Slot j of the table belongs to candidate j, so a candidate's connection is always built in
    // the slot with its own index.
    TLegatura& leg(int j) { return q.table.Legaturi[static_cast<std::size_t>(j)]; }
    // Initializare clears the first 501 candidate slots with the route output.
    void clearCandidates() {
        // Only slots 0 to 500 are cleared; any later slots keep their trains.
        for (std::size_t i = 0; i <= 500; ++i)
            cand.TrenuriCandidate[i] = 0;
    }
    // The candidate list is cleared before the route is computed; callers set DrumGari[0],
    // DrumKm[0] and DistantaTotala first, and in step 17 also Vii.
    void routeDistance(std::uint16_t origin, std::uint16_t destination) {
        clearCandidates();
        Calcul_Dist_Pret(q.network, paths, q.route, StationNumber(origin),
                         StationNumber(destination));
    }
    int candidate(int j) const { return cand.TrenuriCandidate[static_cast<std::size_t>(j)]; }
    int candidateCount() const { return cand.NrCandidate; }
    // Positions outside 0 to kMaxRoute read as 0, which ends the scans that stop at a zero
    // station.
    int route(int k) const {
        return k >= 0 && k <= static_cast<int>(kMaxRoute)
                   ? q.route.DrumGari[static_cast<std::size_t>(k)]
                   : 0;
    }
    int GP() const { return q.route.GaraPlecare; }
    int GS() const { return q.route.GaraSosire; }

    bool onRoute(int g) const {
        for (int k = 0; k < L; ++k)
            if (route(k) == g) return true;
        return false;
    }

    // True when some candidate of the current run is eligible, passes the rank filter and stops at
    // g; used only to name where the train part starts or ends.
    bool DeservesteGara(int g) const {
        for (int j = 0; j < candidateCount(); ++j) {
            const int t = candidate(j);
            if (eligible(t) && rank(t) && stopAt(t, g)) return true;
        }
        return false;
    }

    // Zones must lie in 1 to 100; alternative a exists when its first via station is nonzero.
    bool alternativeExists(int a) const {
        const int zp = q.route.ZonaPlecare, zs = q.route.ZonaSosire;
        if (zp < 1 || zp > 100 || zs < 1 || zs > 100) return false;
        return q.network.TabelaVii.at(zp, zs, a).Gari[0] != 0;
    }

    // ---- the builder run ----

    void run(int a, int W, int S) {
        // 1
        cand.TrenuriCandidate.fill(0);
        // Step 1: the candidate list is emptied for this run.
        cand.NrCandidate = 0;
        // Only slots an earlier run used can hold anything (kept fast for the tests).
        for (int j = 0; j < used; ++j)
            clearConnection(leg(j), 101);
        // Set again after step 4 to this run's candidate count, so the next run clears exactly the
        // slots this run could write.
        used = 0;
        PlecareDinOrigine = SosireLaDestinatie = false;

        // 2
        if (q.route.TraseuManual) {
            // Manual route: the manual vias up to the first 0, reversed on the return trip, become
            // Vii from index 1 and the rest is zeroed. Example: ViiManuale {_, 4, 7, 0} with
            // Intoarcere gives Vii {_, 7, 4, 0, ...}.
            std::vector<std::uint16_t> vias;
            for (std::size_t i = 1; i <= kMaxRoute && q.route.ViiManuale[i] != 0; ++i)
                vias.push_back(q.route.ViiManuale[i]);
            if (q.route.Intoarcere) std::reverse(vias.begin(), vias.end());
            for (std::size_t i = 1; i <= kMaxRoute; ++i)
                q.route.Vii[i] = 0;
            for (std::size_t i = 0; i < vias.size(); ++i)
                q.route.Vii[i + 1] = vias[i];
        } else {
            // Initializare without keeping the vias, but for the user's manual
            // vias: a search leaves those as the caller set them.
            Initializare(q.route, true, 0, 1.0f);
            // Initializare's route output fills the candidate slots, so they are cleared again.
            clearCandidates();
            q.route.Vii.fill(0);
            for (std::size_t i = 1; i <= 4; ++i)
                q.route.Vii[i] = 0;
            // Alternative a's four via stations become Vii[1..4]; with a == 0 or a zone outside 1
            // to 100 the route has no vias.
            const int zp = q.route.ZonaPlecare, zs = q.route.ZonaSosire;
            if (a != 0 && zp >= 1 && zp <= 100 && zs >= 1 && zs <= 100) {
                const TVia& via =
                    q.network.TabelaVii.at(q.route.ZonaPlecare, q.route.ZonaSosire, a);
                for (std::size_t i = 0; i < 4; ++i)
                    q.route.Vii[i + 1] = via.Gari[i];
            }
        }

        // 3
        q.route.DrumGari[0] = GP();
        q.route.DrumKm[0] = 0;
        q.route.DistantaTotala = 0;
        // Step 3: the route from origin to destination is computed afresh for every run, with the
        // vias just set.
        routeDistance(q.route.GaraPlecare, q.route.GaraSosire);
        L = 0;
        while (L <= static_cast<int>(kMaxRoute) && route(L) != 0)
            ++L;
        // An empty route ends the run: no candidates, no records, both flags false.
        if (L == 0) return;

        // 4
        bool stopped = false;
        // Step 4: trains are scanned in timetable order; reaching 800 candidates stops the whole
        // scan, and the train that hit the cap is not added.
        for (int t = 1; t <= q.timetable.NrTrenuri && !stopped; ++t) {
            if (!eligible(t)) continue;
            // Scanning starts at the train's first stop at the origin, or at stop 1 when it never
            // stops there.
            int s0 = 1;
            for (int i = 1; i <= n(t); ++i)
                if (G(t, i) == GP()) {
                    s0 = i;
                    break;
                }
            // The first stop on the route becomes the reference (k1, i1, g1); the next match
            // decides. Example: route 3, 5, 8 and a train 3, 5, 8 match at k 0 then 1, so it is
            // taken; a train 8, 5, 3 starts at its stop 3 and has no second match, so it is not.
            bool first = true, ready = false;
            int k1 = 0, i1 = 0, g1 = 0;
            for (int i = s0; i <= n(t) && !ready; ++i) {
                for (int k = 0; k < L && !ready; ++k) {
                    if (route(k) != G(t, i)) continue;
                    if (first) {
                        k1 = k;
                        i1 = i;
                        g1 = G(t, i);
                        first = false;
                        continue;
                    }
                    // For this one pair of names the second match may lie at or before the
                    // reference on the route; route(k + 1) past the end reads 0 and so has no
                    // name.
                    const bool exception = stationName(route(k)) == "Bordei hc" &&
                                           stationName(route(k + 1)) == "Craiova";
                    const bool inOrder = (k > k1 || exception) && i >= i1 && G(t, i) != g1;
                    // A second match out of route order ends this train without adding it.
                    if (!inOrder) {
                        ready = true;
                        break;
                    }
                    if (candidateCount() >= 800) {
                        stopped = true;
                        ready = true;
                        break;
                    }
                    bool ia = true;
                    // Only on routes of 8 or more stations: when 2 to 7 of the train's stops from
                    // s0 are on the route and pass isBucurestiStationFour, the train is taken only
                    // if the origin or the destination passes it too.
                    if (L >= 8) {
                        int counted = 0;
                        for (int i2 = s0; i2 <= n(t); ++i2)
                            if (onRoute(G(t, i2)) && isBucurestiStationFour(stationName(G(t, i2))))
                                ++counted;
                        if (counted >= 2 && counted <= 7)
                            ia = isBucurestiStationFour(stationName(GP())) ||
                                 isBucurestiStationFour(stationName(GS()));
                    }
                    // A train refused by the Bucharest rule is never taken.
                    ready = true;
                    // ready is set either way, so each train is added at most once.
                    if (ia)
                        cand.TrenuriCandidate[static_cast<std::size_t>(cand.NrCandidate++)] =
                            static_cast<std::uint16_t>(t);
                }
            }
        }

        used = candidateCount();
        // 5
        for (int j = 0; j < candidateCount(); ++j) {
            const int t = candidate(j);
            if (!(eligible(t) && rank(t) && stopAt(t, GP()))) continue;
            // Step 5: s is the train's first stop at the origin; the run checked next is the one
            // that is at the origin on the travel date, using the next stop's day when the origin
            // has no departure.
            int s = 0;
            for (int i = 1; i <= n(t); ++i)
                if (G(t, i) == GP()) {
                    s = i;
                    break;
                }
            // Its run that reaches the origin on the travel date.
            if (!runsOnDay(t, -dayAtStop(t, Dep(t, s) == 0 ? s + 1 : s))) continue;
            // ref is the train's stop at the earliest route position it serves, e its first later
            // stop at a later route position; position 2 is written only when such a stop exists.
            int ref = 0, kref = -1;
            for (int k = 0; k < L && ref == 0; ++k)
                for (int i = 1; i <= n(t); ++i)
                    if (G(t, i) == route(k)) {
                        ref = i;
                        kref = k;
                        break;
                    }
            int e = 0;
            for (int k = kref + 1; k < L && e == 0; ++k)
                for (int i = ref + 1; i <= n(t); ++i)
                    if (G(t, i) == route(k)) {
                        e = i;
                        break;
                    }
            leg(j).LegGari[1] = static_cast<std::uint16_t>(GP());
            leg(j).LegOre[1] = static_cast<std::uint16_t>(Dep(t, s));
            if (e != 0) {
                leg(j).LegGari[2] = static_cast<std::uint16_t>(G(t, e));
                leg(j).LegOre[2] = static_cast<std::uint16_t>(Sos(t, e));
            }
            // Marks the slot as a first leg: step 8 builds only from these, and Schimbare never
            // uses them as changes.
            leg(j).LegPrimaEtapa = true;
            PlecareDinOrigine = true;
        }

        // 6
        for (int j = 0; j < candidateCount(); ++j) {
            // Step 6: the destination counts as reached when some eligible candidate stops there
            // and has two distinct stops on the route; no rank check is made here.
            const int t = candidate(j);
            if (!eligible(t) || !stopAt(t, GS())) continue;
            bool two = false;
            for (int i = 1; i <= n(t) && !two; ++i)
                for (int i2 = i + 1; i2 <= n(t) && !two; ++i2)
                    if (onRoute(G(t, i)) && onRoute(G(t, i2)) && G(t, i) != G(t, i2)) two = true;
            if (two) SosireLaDestinatie = true;
        }

        // 7
        q.state.DoarDeLa.clear();
        // Step 7: the names are cleared on every run, so a run that does not set them leaves them
        // empty.
        q.state.DoarPanaLa.clear();
        // The first segment carries trains but no first leg was found: DoarDeLa becomes the first
        // route station after the origin that a candidate serves.
        const bool firstWithoutTrain =
            segmentWithTrains(q.route.DrumSegmente[1]) && !PlecareDinOrigine;
        // Likewise at the end: DoarPanaLa is the last route station, scanned from kMaxRoute down
        // past zeros, that a candidate serves.
        const bool lastWithoutTrain =
            segmentWithTrains(q.route.DrumSegmente[q.route.NrSegmenteDrum]) && !SosireLaDestinatie;
        if (firstWithoutTrain)
            for (int k = 1; k < L; ++k)
                if (DeservesteGara(route(k))) {
                    q.state.DoarDeLa = stationName(route(k));
                    break;
                }
        if (lastWithoutTrain)
            for (int k = static_cast<int>(kMaxRoute); k >= 1; --k)
                if (route(k) != 0 && DeservesteGara(route(k))) {
                    q.state.DoarPanaLa = stationName(route(k));
                    break;
                }
        // Otherwise the first pair of adjacent route segments where one carries trains and the
        // other does not names their common station. Example: a segment without trains, then one
        // with trains, sharing station 12, gives DoarDeLa the name of 12 and ends the run with no
        // records.
        if (!firstWithoutTrain && !lastWithoutTrain) {
            for (int i = 1; i < q.route.NrSegmenteDrum; ++i) {
                const int s1 = q.route.DrumSegmente[static_cast<std::size_t>(i)];
                const int s2 = q.route.DrumSegmente[static_cast<std::size_t>(i + 1)];
                if (segmentWithTrains(s1) == segmentWithTrains(s2)) continue;
                int common = 0;
                for (std::size_t e1 = 1; e1 <= kStationsPerSegment && common == 0; ++e1) {
                    const int g = q.network.GariSegment[static_cast<std::size_t>(s1)][e1];
                    if (g == 0) continue;
                    for (std::size_t e2 = 1; e2 <= kStationsPerSegment; ++e2)
                        if (q.network.GariSegment[static_cast<std::size_t>(s2)][e2] == g) {
                            common = g;
                            break;
                        }
                }
                if (common == 0) break; // no common station: no names, building goes on
                if (!segmentWithTrains(s1))
                    q.state.DoarDeLa = stationName(common);
                else
                    q.state.DoarPanaLa = stationName(common);
                return;
            }
        }

        // 8
        if (PlecareDinOrigine && SosireLaDestinatie) {
            // Step 8 runs only when both ends are reached; every candidate slot starts invalid.
            for (int j = 0; j < candidateCount(); ++j)
                leg(j).LegValida = false;
            // For each first leg, position 1 is the origin with its departure, or the next stop
            // when the origin has no departure; later stops then fill position 2.
            for (int j = 0; j < candidateCount(); ++j) {
                if (!leg(j).LegPrimaEtapa) continue;
                const int t = candidate(j);
                const std::string transferName = name(t);
                TLegatura& c = leg(j);
                for (int s = 1; s <= 104 && !c.LegValida; ++s) {
                    if (G(t, s) != GP()) continue;
                    c.LegTrenuri[1] = transferName;
                    if (Dep(t, s) == 0) {
                        c.LegGari[1] = static_cast<std::uint16_t>(G(t, s + 1));
                        c.LegOre[1] = static_cast<std::uint16_t>(Dep(t, s + 1));
                    } else {
                        c.LegGari[1] = static_cast<std::uint16_t>(GP());
                        c.LegOre[1] = static_cast<std::uint16_t>(Dep(t, s));
                    }
                    // Reaching the destination sets position 2 there, or at the stop before it
                    // when it has no arrival time; a train whose name starts with 'T' keeps that
                    // leg but stays invalid.
                    for (int d = s + 1; d <= n(t) && !c.LegValida; ++d) {
                        if (G(t, d) == GS()) {
                            c.LegTrenuri[2] = transferName;
                            if (Sos(t, d) == 0) {
                                c.LegGari[2] = static_cast<std::uint16_t>(G(t, d - 1));
                                c.LegOre[2] = static_cast<std::uint16_t>(Sos(t, d - 1));
                            } else {
                                c.LegGari[2] = static_cast<std::uint16_t>(GS());
                                c.LegOre[2] = static_cast<std::uint16_t>(Sos(t, d));
                            }
                            if (transferName.empty() || transferName[0] != 'T') {
                                c.LegValida = true;
                                c.LegDirecta = true;
                                ++number;
                            }
                        } else {
                            // A stop further along the route than LegPozitieAtinsa moves position
                            // 2 there, so an open leg ends at the train's last stop that advanced
                            // along the route.
                            for (int r = 0; r < L; ++r) {
                                if (route(r) != G(t, d) || r <= c.LegPozitieAtinsa) continue;
                                c.LegPozitieAtinsa = static_cast<std::uint16_t>(r);
                                c.LegTrenuri[2] = transferName;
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
            // Each change count l from 1 to S is tried with widths of 30 to 30W minutes. Example:
            // W = 2, S = 1 calls Schimbare(1, 30) and Schimbare(1, 60).
            for (int l = 1; l <= S; ++l)
                for (int w = 1; w <= W; ++w)
                    Schimbare(l, 30 * w);
        }

        // 9
        for (int j = 0; j < candidateCount(); ++j)
            if (leg(j).LegValida)
                test::writeRecord(records, leg(j),
                                  test::hasClosingLine(leg(j), q.route.GaraSosire, q.network), a);
    }

    // Extends every open connection (not direct, not valid) whose leg l ends at X = position 2l,
    // using another candidate slot that is not a first leg, not direct and not valid; the new leg
    // goes to positions 2l + 1 and 2l + 2.
    void Schimbare(int l, int maxWait) {
        const auto P = [](int p) { return static_cast<std::size_t>(p); };
        // With kPositions positions, change l needs 2l + 2 of them.
        if (2 * l + 2 > kPositions) return; // no room for another leg
        for (int j = 0; j < candidateCount(); ++j) {
            TLegatura& c = leg(j);
            if (c.LegDirecta || c.LegValida) continue;
            const int X = c.LegGari[P(2 * l)];
            if (X == 0) continue;
            for (int m = 0; m < candidateCount() && !c.LegValida; ++m) {
                if (m == j || leg(m).LegDirecta || leg(m).LegPrimaEtapa || leg(m).LegValida)
                    continue;
                const int t = candidate(m);
                if (!rank(t)) continue;
                const std::string transferName = name(t);
                for (int k = 1; k <= n(t) && !c.LegValida; ++k) {
                    if (G(t, k) != X || X == GP()) continue;
                    // The train is boarded at the stop after k when k has no departure and that
                    // next stop passes isBucurestiStationFive.
                    const int b =
                        (Dep(t, k) == 0 && isBucurestiStationFive(stationName(G(t, k + 1)))) ? k + 1
                                                                                             : k;
                    const int a = c.LegOre[P(2 * l)];
                    const int p = Dep(t, b);
                    // Waits cross midnight when the departure is not after the arrival. Example:
                    // arrival 1420, departure 10: 10 + 1440 - 1420 = 30, allowed for maxWait 30,
                    // on the next day; equal times mean a 1440 wait.
                    const bool allowed = (a < p && p - a <= maxWait) || (p + 1440 - a <= maxWait);
                    if (!allowed) continue;
                    const int day = journeyDayAt(c, 2 * l) + (a < p ? 0 : 1);
                    // The run checked is the one that reaches stop b on the journey's day at
                    // position 2l.
                    if (!runsOnDay(t, day - dayAtStop(t, b))) continue;
                    for (int d = 1; d <= n(t) && !c.LegValida; ++d) {
                        if (G(t, d) == GS()) {
                            // The destination at or after the boarding stop completes the
                            // connection; its final stop falls back to the stop before when the
                            // destination has no arrival.
                            if (d >= b) {
                                c.LegGari[P(2 * l + 1)] = static_cast<std::uint16_t>(G(t, b));
                                c.LegOre[P(2 * l + 1)] = static_cast<std::uint16_t>(Dep(t, b));
                                c.LegTrenuri[P(2 * l + 1)] = transferName;
                                c.LegTrenuri[P(2 * l + 2)] = transferName;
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
                                ++number;
                            } else {
                                // A destination before the boarding stop undoes this leg, clears
                                // LegVii and tries the next stop at X.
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
                            // Any other stop further along the route than LegPozitieAtinsa leaves
                            // an open leg ending there, which a later change count can extend.
                            for (int r = 0; r < L; ++r) {
                                if (route(r) != G(t, d) || r <= c.LegPozitieAtinsa) continue;
                                c.LegPozitieAtinsa = static_cast<std::uint16_t>(r);
                                c.LegGari[P(2 * l + 1)] = static_cast<std::uint16_t>(G(t, k));
                                c.LegOre[P(2 * l + 1)] = static_cast<std::uint16_t>(
                                    Dep(t, k) == 0 && k >= 2 ? Dep(t, k - 1) : Dep(t, k));
                                c.LegTrenuri[P(2 * l + 1)] = transferName;
                                c.LegTrenuri[P(2 * l + 2)] = transferName;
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

    static int lastTime(const TLegatura& c) {
        // The last nonzero time over all positions, read as the arrival; 0 when no time is set.
        int u = 0;
        for (std::size_t p = 1; p <= kConnectionPositions; ++p)
            if (c.LegOre[p] != 0) u = c.LegOre[p];
        return u;
    }
    static int time(const TLegatura& c) {
        const auto t = TimpiLegatura(c);
        return t.total().value;
    }
    // The first train of the timetable with this name; 0 when none.
    int trainByName(const std::string& transferName) const {
        for (int t = 1; t <= q.timetable.NrTrenuri; ++t)
            if (name(t) == transferName) return t;
        return 0;
    }
    int position(int t, int g) const {
        for (int i = 1; i <= n(t); ++i)
            if (G(t, i) == g) return i;
        return 0;
    }
    // Moves the connection itself (positions and the direct marks) from slot m to n.
    static void move(TLegatura& to, TLegatura& from) {
        to.LegGari = from.LegGari;
        to.LegOre = from.LegOre;
        to.LegTrenuri = from.LegTrenuri;
        to.LegDirecta = from.LegDirecta;
        to.LegTrenDirect = from.LegTrenDirect;
    }
    // LegValida is not swapped; steps 14 and 15 swap only within the valid prefix that step 13
    // builds, so every swapped slot is valid.
    static void change(TLegatura& x, TLegatura& y) {
        std::swap(x.LegGari, y.LegGari);
        std::swap(x.LegOre, y.LegOre);
        std::swap(x.LegTrenuri, y.LegTrenuri);
        std::swap(x.LegDirecta, y.LegDirecta);
        std::swap(x.LegTrenDirect, y.LegTrenDirect);
    }

    // Returns the number of connections kept; the observer gets start and end on every path.
    std::int32_t find() {
        if (observer) observer->searchStarted();
        auto& T = q.table;
        // Saved before the runs overwrite Vii, restored in step 22 for the relation dialog.
        const auto oldVias = q.route.Vii;
        const auto validStation = [&](int g) { return g >= 1 && g <= q.network.NrNoduri; };
        // An origin or destination outside 1 to NrNoduri clears the table, names, candidates and
        // records, leaves one empty page and returns 0.
        if (!validStation(GP()) || !validStation(GS())) {
            for (auto& l : T.Legaturi)
                clearConnection(l);
            T.NrLegaturi = 0;
            T.LegPePagina.fill(0);
            T.NrPagini = 1;
            T.BaraStanga = false;
            T.LegaturaOptima = T.LegaturaCurenta = 0;
            records.clear();
            q.state.DoarDeLa.clear();
            q.state.DoarPanaLa.clear();
            q.state.TimpMinim = 0;
            q.state.PaginaCurenta = 1;
            cand.TrenuriCandidate.fill(0);
            cand.NrCandidate = 0;
            if (observer) observer->searchFinished();
            return 0;
        }

        // 2-4
        records.clear();
        mask = computeDayMask(q.options.DataCalatoriei);
        // 5-6
        number = 0;
        const int A = q.options.AsteptareMaxima;
        int W = A / 30;
        const int rest = A % 30;
        if (2 * rest > 30 || (2 * rest == 30 && (W % 2) == 1)) ++W;
        const int maxChanges = q.options.NrMaximSchimbari;
        // 7
        for (int s = 0; s <= maxChanges; ++s) {
            if (q.route.TraseuManual) {
                run(0, 2 * W, s);
            } else if (alternativeExists(1)) {
                run(0, W, s);
                for (int a = 1; a <= 5; ++a)
                    run(a, W, s);
            } else {
                run(0, W, s);
            }
        }
        // 8
        if (number < 5)
            for (int s = maxChanges + 1; s <= 5; ++s) {
                // Fewer than 5 connections found: change counts up to 5 are tried with twice the
                // width, and only alternatives that exist.
                run(0, 2 * W, s);
                if (alternativeExists(1))
                    for (int a = 1; a <= 5; ++a)
                        if (alternativeExists(a)) run(a, 2 * W, s);
            }
        // 9
        if (number == 0)
            for (int s = 1; s <= 5; ++s) {
                // Nothing found: change counts 1 to 5 with waits up to 96 × 30 minutes.
                run(0, 96, s);
                if (alternativeExists(1))
                    for (int a = 1; a <= 5; ++a)
                        if (alternativeExists(a)) run(a, 96, s);
            }
        // 10
        cand.TrenuriCandidate.fill(0);
        // After all runs the candidates and the table are cleared, so only the records carry
        // results into step 11.
        cand.NrCandidate = 0;
        for (auto& l : T.Legaturi)
            clearConnection(l, 101);
        number = 0;
        // 11
        const test::RecordListReading reading = test::readRecordList(records, T);
        // Each warning from reading the records is reported with a number counted from 801.
        if (observer) {
            std::int32_t k = 800;
            for (const auto& message : reading.warnings)
                observer->tooManyConnections(++k, message);
        }
        int N = T.NrLegaturi;
        auto& Lg = T.Legaturi;
        const auto C = [&](int i) -> TLegatura& { return Lg[static_cast<std::size_t>(i)]; };

        // 12 a
        const int arrivalBefore = q.options.SosireInainte == 0 ? 1439 : q.options.SosireInainte;
        // Step 12 a: dropped when departing at or before PlecareDupa or arriving at or after
        // SosireInainte (0 means 1439). Example: PlecareDupa 360 removes a departure at 06:00.
        for (int i = 0; i < N; ++i)
            if (C(i).LegValida &&
                (C(i).LegOre[1] <= q.options.PlecareDupa || lastTime(C(i)) >= arrivalBefore))
                C(i).LegValida = false;
        // b
        for (int i = 0; i < N; ++i) {
            // Step b: times beside legs of trains whose name starts with 'T' are set 5 minutes
            // from their neighbours; positions are visited in order, so an odd one uses the
            // already adjusted one before it. Example: o[3] = 3 gives o[2] = 3 - 5 + 1440 = 1438.
            if (!C(i).LegValida) continue;
            auto& o = C(i).LegOre;
            for (int p = 2; p <= kPositions; ++p) {
                const std::string& nt = C(i).LegTrenuri[static_cast<std::size_t>(p)];
                if (nt.empty() || nt[0] != 'T') continue;
                const auto P = [](int x) { return static_cast<std::size_t>(x); };
                if (p == 2) {
                    int v = o[3] - 5;
                    if (v <= 0) v += 1440;
                    o[2] = static_cast<std::uint16_t>(v);
                } else if (p % 2 == 1) {
                    o[P(p)] = static_cast<std::uint16_t>(o[P(p - 1)] + 5);
                } else if (p + 1 <= kPositions && o[P(p + 1)] > 0) {
                    int v = o[P(p + 1)] - 5;
                    if (v <= 0) v += 1440;
                    o[P(p)] = static_cast<std::uint16_t>(v);
                }
            }
        }
        // c
        for (int i = 0; i < N; ++i) {
            // Step c: of connections with the same departure and last time only the first valid
            // one stays.
            if (!C(i).LegValida) continue;
            for (int m = i + 1; m < N; ++m)
                if (C(m).LegValida && C(m).LegOre[1] == C(i).LegOre[1] &&
                    lastTime(C(m)) == lastTime(C(i)))
                    C(m).LegValida = false;
        }
        // d
        for (int i = 0; i < N; ++i) {
            // Step d: a valid connection with no third station is direct and records its train;
            // every other slot loses both marks.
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
            // Step e: when a valid connection with changes uses some direct connection's train,
            // every later valid one with changes is dropped; it stays itself.
            if (!C(i).LegValida || C(i).LegDirecta) continue;
            bool onDirect = false;
            for (std::size_t p = 1; p <= kConnectionPositions && !onDirect; ++p) {
                const std::string& nt = C(i).LegTrenuri[p];
                if (nt.empty()) continue;
                for (int x = 0; x < N; ++x)
                    if (!C(x).LegTrenDirect.empty() && C(x).LegTrenDirect == nt) {
                        onDirect = true;
                        break;
                    }
            }
            if (!onDirect) continue;
            for (int m = i + 1; m < N; ++m)
                if (C(m).LegValida && !C(m).LegDirecta) C(m).LegValida = false;
        }
        // f
        for (int i = 0; i < N; ++i) {
            // Step f: connections with changes that depart, or below arrive, at the same time as a
            // direct one are dropped.
            if (!C(i).LegDirecta) continue;
            for (int m = 0; m < N; ++m)
                if (C(m).LegValida && !C(m).LegDirecta && C(m).LegOre[1] == C(i).LegOre[1])
                    C(m).LegValida = false;
        }
        for (int i = 0; i < N; ++i) {
            if (!C(i).LegDirecta) continue;
            for (int m = 0; m < N; ++m)
                if (C(m).LegValida && !C(m).LegDirecta && lastTime(C(m)) == lastTime(C(i)))
                    C(m).LegValida = false;
        }
        // g
        int minTime = 0x7FFFFFFF;
        // Step g: when even the quickest valid connection takes over 600, connections with a
        // change taking at least twice that are dropped. Example: quickest 700 drops those of 1400
        // or more.
        for (int i = 0; i < N; ++i)
            if (C(i).LegValida) minTime = std::min(minTime, time(C(i)));
        if (minTime > 600)
            for (int i = 0; i < N; ++i)
                if (C(i).LegValida && C(i).LegOre[3] != 0 && time(C(i)) >= 2 * minTime)
                    C(i).LegValida = false;
        // h
        for (int i = 0; i < N; ++i) {
            // Step h: a leg whose train reaches the boarding station later than the alighting one
            // is dropped; an unknown train name or a station not on the train skips the check.
            if (!C(i).LegValida || C(i).LegDirecta) continue;
            for (int k = 1; k <= 8 && C(i).LegGari[static_cast<std::size_t>(2 * k - 1)] != 0; ++k) {
                const int t = trainByName(C(i).LegTrenuri[static_cast<std::size_t>(2 * k - 1)]);
                if (t == 0) continue;
                const int pb = position(t, C(i).LegGari[static_cast<std::size_t>(2 * k - 1)]);
                const int pl = position(t, C(i).LegGari[static_cast<std::size_t>(2 * k)]);
                if (pb != 0 && pl != 0 && pb > pl) {
                    C(i).LegValida = false;
                    break;
                }
            }
        }
        // 13
        for (int i = 0; i < N; ++i) {
            // Step 13: each invalid slot takes the next valid one after it, so the valid
            // connections end as a prefix in their order.
            if (C(i).LegValida) continue;
            for (int m = i + 1; m < N; ++m)
                if (C(m).LegValida) {
                    move(C(i), C(m));
                    C(i).LegValida = true;
                    C(m).LegValida = false;
                    break;
                }
        }
        int kept = 0;
        for (int i = 0; i < N; ++i)
            if (C(i).LegValida) ++kept;
        N = kept;
        // 14
        if (N > q.options.NrLegaturiAfisate) {
            // Step 14: only when more are kept than NrLegaturiAfisate are they ordered by total
            // time and cut to that count.
            for (int i = 0; i < N; ++i)
                for (int j = i + 1; j < N; ++j)
                    if (time(C(i)) > time(C(j))) change(C(i), C(j));
            N = q.options.NrLegaturiAfisate;
        }
        // 15
        for (int i = 0; i < N; ++i)
            for (int j = i + 1; j < N; ++j)
                if (C(i).LegOre[1] > C(j).LegOre[1]) change(C(i), C(j));
        // Step 15 leaves them ordered by departure time.
        T.NrLegaturi = static_cast<std::int16_t>(N);
        // 16
        int minTimeSeen = 0;
        // The quickest connection, first in departure order on ties, counted from 1; both stay 0
        // and TimpMinim 0 when none is kept.
        T.LegaturaOptima = 0;
        T.LegaturaCurenta = 0;
        for (int i = 0; i < N; ++i) {
            const int ti = time(C(i));
            if (ti < minTimeSeen || minTimeSeen == 0) {
                minTimeSeen = ti;
                T.LegaturaOptima = T.LegaturaCurenta = i + 1;
            }
        }
        q.state.TimpMinim = minTimeSeen;
        // 17
        for (int i = 0; i < N; ++i) {
            // Step 17: each leg's train stops from boarding to alighting are collected, become the
            // route's vias, and the route distance between its two stations is stored as that
            // leg's km at its even position.
            TLegatura& c = C(i);
            for (std::size_t v = 1; v <= kLegViiMax; ++v)
                c.LegVii[v] = 0;
            std::vector<int> collected;
            for (int k = 1; k <= 8 && c.LegGari[static_cast<std::size_t>(2 * k - 1)] != 0; ++k) {
                const int boarding = c.LegGari[static_cast<std::size_t>(2 * k - 1)];
                const int alighting = c.LegGari[static_cast<std::size_t>(2 * k)];
                const int t = trainByName(c.LegTrenuri[static_cast<std::size_t>(2 * k - 1)]);
                if (t == 0) continue;
                const int pb = position(t, boarding), pl = position(t, alighting);
                if (pb == 0 || pl == 0) continue;
                for (int x = pb; x <= pl; ++x)
                    collected.push_back(G(t, x));
                for (std::size_t v = 0; v <= kMaxRoute; ++v)
                    q.route.Vii[v] = 0;
                std::size_t nv = 1;
                for (int x = pb + 1; x <= pl; ++x)
                    q.route.Vii[nv++] = static_cast<std::uint16_t>(G(t, x));
                q.route.DrumGari[0] = boarding;
                q.route.DrumKm[0] = 0;
                q.route.DistantaTotala = 0;
                routeDistance(static_cast<std::uint16_t>(boarding),
                              static_cast<std::uint16_t>(alighting));
                c.LegKm[static_cast<std::size_t>(2 * k)] =
                    static_cast<std::uint16_t>(q.route.DistantaTotala);
            }
            // Every collected stop but the first goes to LegVii, with the origin and destination
            // written as 0. Example: collected 3, 5, 8, 9 with origin 3 and destination 9 gives
            // LegVii 5, 8, 0.
            if (collected.size() > 2)
                for (std::size_t j = 1; j + 1 <= collected.size() && j <= kLegViiMax; ++j) {
                    const int g = collected[j];
                    c.LegVii[j] = (g == GP() || g == GS()) ? 0 : static_cast<std::uint16_t>(g);
                }
        }
        // 18
        records.clear();
        // Step 18: each connection takes 1 line plus one per position, plus one when position 2 is
        // the destination or passes isBucurestiStationFive, plus 2; a page holds under 26.
        // Example: entries of 6 lines fit four to a page (24), and the fifth starts page 2.
        T.LegPePagina.fill(0);
        std::vector<int> totals(kMaxPages + 2, 0);
        int page = 1;
        for (int i = 0; i < N; ++i) {
            int lines = 1;
            for (std::size_t p = 1; p <= kConnectionPositions && C(i).LegGari[p] != 0; ++p)
                ++lines;
            const int g2 = C(i).LegGari[2];
            if (g2 == GS() || isBucurestiStationFive(stationName(g2))) ++lines;
            if (totals[static_cast<std::size_t>(page)] + lines + 2 < 26) {
                ++T.LegPePagina[static_cast<std::size_t>(page)];
                totals[static_cast<std::size_t>(page)] += lines + 2;
            } else {
                ++page;
                T.LegPePagina[static_cast<std::size_t>(page)] = 1;
                totals[static_cast<std::size_t>(page)] = lines + 2;
            }
        }
        // With no connections this stays 1 page.
        T.NrPagini = static_cast<std::uint16_t>(page);
        // 19
        T.BaraStanga = T.NrPagini > 1;

        // 20-22
        q.state.PaginaCurenta = 1;
        // Steps 20-22: an automatic route outside the relation dialog takes its vias from the
        // current connection; a manual route rebuilds them from the manual vias; otherwise the
        // vias saved at the start return. The route is then recomputed from origin to destination.
        if (!q.route.TraseuManual && !q.state.DialogRelatie) {
            q.route.NrViiManuale = 0;
            q.route.Vii.fill(0);
            if (T.LegaturaCurenta >= 1)
                for (std::size_t v = 1; v <= kMaxRoute && C(T.LegaturaCurenta - 1).LegVii[v] != 0;
                     ++v)
                    q.route.Vii[v] = C(T.LegaturaCurenta - 1).LegVii[v];
        } else if (q.route.TraseuManual) {
            std::vector<std::uint16_t> vias;
            for (std::size_t v = 1; v <= kMaxRoute; ++v)
                if (q.route.ViiManuale[v] != 0) vias.push_back(q.route.ViiManuale[v]);
            if (q.route.Intoarcere) std::reverse(vias.begin(), vias.end());
            q.route.Vii.fill(0);
            for (std::size_t v = 0; v < vias.size(); ++v)
                q.route.Vii[v + 1] = vias[v];
        } else {
            q.route.Vii = oldVias; // the relation dialog's vias
        }
        q.route.DrumGari[0] = GP();
        q.route.DrumKm[0] = 0;
        q.route.DistantaTotala = 0;
        routeDistance(q.route.GaraPlecare, q.route.GaraSosire);
        // The prices, km and times stored with the result.
        priceConnections(T, q.fares, q.route.GaraSosire);
        // 23
        if (observer) observer->searchFinished();
        // Step 23: the count kept after steps 13 and 14.
        return N;
    }
};

} // namespace

// A fresh Literal per call reads the stop counts of the timetable as it is at this moment.
std::int32_t CalculLegaturiLiteral(const SearchArguments& q, CandidateList& candidates,
                                   SearchObserver* observer) {
    Literal literal(q, candidates, observer);
    return literal.find();
}

} // namespace kalvinor::oracle
