/*
 * Builds train connections along one route between the search's origin and destination, as a plan
 * per distinct route plus a cached execution per plan and number of wait steps. beginSearch stores
 * the network, timetable and day index and discards earlier plans. plan turns the RouteState into
 * a ConstructionRoute and either reuses an equal route's plan or builds a new one: candidates
 * meeting the route twice in order, first legs leaving the origin, change trains with boardings
 * grouped by station, and any point where the train part must start or end. runPlan then extends
 * the open first legs one change at a time. The by-station scratch arrays are shared and restored
 * after each plan, so plans are built one at a time.
 */
#include "core/routing/connection_builder.h"

#include "core/data/indices.h"
#include "core/routing/search_rules.h"

#include <algorithm>
#include <bit>

namespace kalvinor {

namespace {

// Each leg fills two positions, the first leg 1 and 2, so the change at level l writes 2l+1 and
// 2l+2.
constexpr std::size_t kMaxChanges =
    (kConnectionPositions - 2) / 2; // 7: the last leg ends at position 16
constexpr std::int32_t kNowhere = -1;

// The day of the journey (0 = the travel date) at position p of a connection: a
// time not later than the one before it lies on the next day.
int journeyDayAt(const ConnectionPositions& pos, std::size_t p) {
    int day = 0;
    // Equal times also count as a new day, and the walk stops at the first empty station;
    // departure 1380 at position 1 then arrival 45 at position 2 puts position 2 on day 1.
    for (std::size_t q = 2; q <= p && pos[q].station != 0; ++q)
        if (pos[q].hour <= pos[q - 1].hour) ++day;
    return day;
}

// A train's stops counted from 1 to n, as the builder walks them; 0 outside.
struct TrainStops {
    const TTren& train;
    int n;
    // Indices outside 1..n read as 0, so o.G(k + 1) at the last stop or o.Sos(d - 1) at the first
    // give station 0 and time 0.
    std::uint16_t G(int i) const { return i >= 1 && i <= n ? train.Gari[idx(i)] : 0; }
    std::uint16_t Sos(int i) const { return i >= 1 && i <= n ? train.Sosiri[idx(i)] : 0; }
    std::uint16_t Dep(int i) const { return i >= 1 && i <= n ? train.Plecari[idx(i)] : 0; }
    static std::size_t idx(int i) { return static_cast<std::size_t>(i - 1); }
};

} // namespace

// The partial connection started by one first-leg candidate.
struct ConnectionBuilder::Partial {
    ConnectionPositions pos;
    // Starts at 0 and is raised only by a strictly larger last route position, so the leg that
    // gets furthest along the route is kept.
    std::uint16_t reached = 0; // furthest route position reached (LegPozitieAtinsa)
    // valid marks a leg that reached the destination; direct marks one that did so on its first
    // train.
    bool valid = false;
    bool direct = false;
    std::uint8_t changes = 0;
};

// A candidate without a first leg that may be boarded at a change.
struct ConnectionBuilder::ChangeTrain {
    // First stop at the destination (1-based); 0 when the train does not call there.
    std::uint8_t atArrival = 0;
    // Furthest route position among the stops before that (or all stops), -1 if
    // none lies on the route, and where a leg cut there is left.
    std::int32_t reached = kNowhere;
    // Stop dMax with its arrival, or the previous stop's arrival when that stop has none.
    ConnectionPosition cutAlighting;
    // Where a leg that reaches the destination is left.
    ConnectionPosition finalAlighting;
};

// Boarding a change train at a station: stop k, or the next stop b when the
// train has no departure at k and b is one of the five Bucharest stations.
struct ConnectionBuilder::Boarding {
    std::uint16_t change = 0; // index into Plan::changeTrains
    std::uint8_t b = 0;
    std::uint16_t departure = 0;      // departure at b, tested against the wait
    std::uint8_t runDay = 0;          // the day of its run on which the train leaves b
    ConnectionPosition cutBoarding;   // stop k with its departure (the one before when 0)
    ConnectionPosition finalBoarding; // stop b with its departure
};

struct ConnectionBuilder::Run {
    int W = 0, S = 0;
    std::vector<BuiltConnection> result;
};

struct ConnectionBuilder::Plan {
    ConstructionRoute buildRoute;
    std::vector<std::uint16_t> candidate; // trains of candidate slots 0..
    bool departureFromOrigin = false, arrivalAtDestination = false;
    bool stopsHere = false; // a stretch without trains ends every run here
    std::string onlyFrom, onlyTo;
    std::vector<Partial> firstStages;           // in candidate order
    std::vector<std::uint16_t> firstStageSlots; // their candidate slots
    std::vector<ChangeTrain> changeTrains;
    std::vector<std::uint32_t> boardingsStart; // by station g: [g, g + 1) into boardings
    std::vector<Boarding> boardings;
    std::vector<Run> runs;
    int runCount = 0;
    std::vector<Partial> state; // working copy of firstStages during an execution
};

ConnectionBuilder::ConnectionBuilder() = default;
ConnectionBuilder::~ConnectionBuilder() = default;

void ConnectionBuilder::beginSearch(const Network& network, const Timetable& timetable,
                                    const TravelDayIndex& day, std::uint16_t departureStation,
                                    std::uint16_t arrivalStation) {
    // Only pointers are kept, so the network, timetable and day index must outlive every plan and
    // run of the search.
    network_ = &network;
    timetable_ = &timetable;
    day_ = &day;
    departure_ = departureStation;
    arrival_ = arrivalStation;
    // Resetting the count discards earlier plans, while plans_ keeps their storage for reuse.
    planCount_ = 0;
    // Sized once so a station number indexes them directly; between plans they hold -1 and 0.
    if (firstPosition_.empty()) {
        firstPosition_.assign(kMaxStations + 1, kNowhere);
        lastPosition_.assign(kMaxStations + 1, kNowhere);
        served_.assign(kMaxStations + 1, 0);
        boardingCount_.assign(kMaxStations + 2, 0);
    }
    // One bit per train index: 130 trains need 130 >> 6 = 2 words plus one, so 3.
    reachedTrains_.assign(
        (static_cast<std::size_t>(std::max<int>(timetable.NrTrenuri, 0)) >> 6) + 1, 0);
}

int ConnectionBuilder::plan(const RouteState& route) {
    ConstructionRoute buildRoute;
    // The route ends at the first zero station; segments are taken from 1 to NrSegmenteDrum.
    for (std::size_t k = 0; k <= kMaxRoute && route.DrumGari[k] != 0; ++k)
        buildRoute.stations.push_back(route.DrumGari[k]);
    for (std::size_t i = 1; i <= route.NrSegmenteDrum && i <= kMaxRoute; ++i)
        buildRoute.segments.push_back(route.DrumSegmente[i]);
    // A linear scan for an equal route lets a repeated route reuse its plan and its cached runs.
    for (int i = 0; i < planCount_; ++i)
        if (plans_[static_cast<std::size_t>(i)]->buildRoute == buildRoute) return i;
    if (static_cast<std::size_t>(planCount_) == plans_.size())
        plans_.push_back(std::make_unique<Plan>());
    Plan& p = *plans_[static_cast<std::size_t>(planCount_)];
    p.buildRoute = std::move(buildRoute);
    buildPlan(p);
    return planCount_++;
}

const std::string& ConnectionBuilder::onlyFrom(int plan) const {
    return plans_[static_cast<std::size_t>(plan)]->onlyFrom;
}
const std::string& ConnectionBuilder::onlyTo(int plan) const {
    return plans_[static_cast<std::size_t>(plan)]->onlyTo;
}
bool ConnectionBuilder::emptyRoute(int plan) const {
    return plans_[static_cast<std::size_t>(plan)]->buildRoute.stations.empty();
}

void ConnectionBuilder::buildPlan(Plan& p) {
    p.candidate.clear();
    p.firstStages.clear();
    p.firstStageSlots.clear();
    p.changeTrains.clear();
    p.boardings.clear();
    p.runCount = 0;
    p.departureFromOrigin = p.arrivalAtDestination = p.stopsHere = false;
    p.onlyFrom.clear();
    p.onlyTo.clear();
    // An empty route leaves every flag false and no candidates, so its runs return nothing.
    if (p.buildRoute.stations.empty()) return;

    const auto& stations = p.buildRoute.stations;
    const std::size_t L = stations.size();
    nextPosition_.resize(L);
    // Walking down from the last position links each station's route positions in ascending order:
    // for stations [5, 7, 5], firstPosition_[5] ends at 0, nextPosition_[0] is 2, and
    // lastPosition_[5] keeps 2, set on the first visit.
    for (std::size_t k = L; k-- > 0;) {
        const auto g = static_cast<std::size_t>(stations[k]);
        if (g > kMaxStations) {
            nextPosition_[k] = kNowhere;
            continue;
        }
        nextPosition_[k] = firstPosition_[g];
        firstPosition_[g] = static_cast<std::int32_t>(k);
        if (lastPosition_[g] == kNowhere) lastPosition_[g] = static_cast<std::int32_t>(k);
    }

    // Order matters: chooseCandidate walks the position chains, prepareCandidate sets the flags
    // that endsWithoutTrain and firstStages depend on, and firstStages reads lastPosition_ before
    // it is reset below.
    chooseCandidate(p);
    prepareCandidate(p);
    endsWithoutTrain(p);
    if (!p.stopsHere && p.departureFromOrigin && p.arrivalAtDestination) firstStages(p);

    // Only the entries this route touched go back to -1, readying the shared arrays for the next
    // plan without a full clear.
    for (const std::int32_t g : stations)
        if (g >= 0 && static_cast<std::size_t>(g) <= kMaxStations)
            firstPosition_[static_cast<std::size_t>(g)] =
                lastPosition_[static_cast<std::size_t>(g)] = kNowhere;
}

void ConnectionBuilder::chooseCandidate(Plan& p) {
    const auto& stations = p.buildRoute.stations;
    const auto L = static_cast<std::int32_t>(stations.size());
    const TravelDayIndex& day = *day_;

    // Only trains that call somewhere on the route can meet it twice.
    for (std::int32_t k = 0; k < L; ++k) {
        // Each station's stops are read once, at its first route position.
        const std::int32_t g = stations[static_cast<std::size_t>(k)];
        if (g < 1 || static_cast<std::size_t>(g) > kMaxStations ||
            firstPosition_[static_cast<std::size_t>(g)] != k)
            continue;
        for (const TrainStop& o : day.stops(g))
            reachedTrains_[o.train >> 6] |= std::uint64_t{1} << (o.train & 63);
    }

    const bool fourEnd =
        (day.rules(departure_) & kStationFour) != 0 || (day.rules(arrival_) & kStationFour) != 0;
    bool stopped = false;
    // Bits are read in ascending train order and each word is zeroed as read, leaving
    // reachedTrains_ clear for the next plan; bits &= bits - 1 drops the lowest bit, so 0b1010 in
    // word 1 yields trains 65 and 67.
    for (std::size_t word = 0; word < reachedTrains_.size(); ++word) {
        std::uint64_t bits = reachedTrains_[word];
        reachedTrains_[word] = 0;
        while (bits != 0 && !stopped) {
            const int t =
                static_cast<int>(word * 64 + static_cast<std::size_t>(std::countr_zero(bits)));
            bits &= bits - 1;
            const TTren& train = timetable_->Trenuri[static_cast<std::size_t>(t)];
            const int n = day.stopCount(t);
            // Scanning starts at the train's stop at the origin when it has one, else at its first
            // stop.
            const int s0 = day.stopAtDeparture(t) != 0 ? day.stopAtDeparture(t) : 1;
            bool first = true, ready = false;
            std::int32_t k1 = 0;
            int i1 = 0;
            std::uint16_t g1 = 0;
            for (int i = s0; i <= n && !ready; ++i) {
                const std::uint16_t g = train.Gari[static_cast<std::size_t>(i - 1)];
                if (g > kMaxStations) continue;
                for (std::int32_t k = firstPosition_[g]; k != kNowhere && !ready;
                     k = nextPosition_[static_cast<std::size_t>(k)]) {
                    // The first stop found on the route, at its lowest route position, is
                    // remembered; the next match decides the train.
                    if (first) {
                        k1 = k;
                        i1 = i;
                        g1 = g;
                        first = false;
                        continue;
                    }
                    const bool exception = (day.rules(g) & kBordeiStation) != 0 && k + 1 < L &&
                                           (day.rules(stations[static_cast<std::size_t>(k + 1)]) &
                                            kCraiovaStation) != 0;
                    ready = true; // decided at the first match after the first one
                    // Kept only if the second meeting is later on the route, or the kBordeiStation
                    // exception applies, and at another station: meeting positions 2 then 5 keeps
                    // the train, 5 then 2 does not.
                    if (!((k > k1 || exception) && i >= i1 && g != g1)) break;
                    // Reaching kMaxCandidate ends the whole selection, not only this train.
                    if (p.candidate.size() >= kMaxCandidate) {
                        stopped = true;
                        break;
                    }
                    bool ia = true;
                    // On routes of eight or more stations, a train with two to seven route stops
                    // carrying kStationFour is kept only if the origin or destination also carries
                    // it; three such stops with neither end marked drops it.
                    if (L >= 8) {
                        int counted = 0;
                        for (int i2 = s0; i2 <= n; ++i2) {
                            const std::uint16_t g2 = train.Gari[static_cast<std::size_t>(i2 - 1)];
                            if (g2 <= kMaxStations && firstPosition_[g2] != kNowhere &&
                                (day.rules(g2) & kStationFour) != 0)
                                ++counted;
                        }
                        if (counted >= 2 && counted <= 7) ia = fourEnd;
                    }
                    if (ia) p.candidate.push_back(static_cast<std::uint16_t>(t));
                }
            }
        }
        // The words from here on were not zeroed by the loop, so they are cleared before leaving.
        if (stopped) {
            std::fill(reachedTrains_.begin() + static_cast<std::ptrdiff_t>(word),
                      reachedTrains_.end(), 0);
            break;
        }
    }
}

void ConnectionBuilder::prepareCandidate(Plan& p) {
    const TravelDayIndex& day = *day_;
    // One extra entry so counts can sit at g + 1 and become offsets by a prefix sum.
    p.boardingsStart.assign(kMaxStations + 2, 0);
    for (std::size_t j = 0; j < p.candidate.size(); ++j) {
        const int t = p.candidate[j];
        const TTren& train = timetable_->Trenuri[static_cast<std::size_t>(t)];
        const int n = day.stopCount(t);
        const TrainStops o{train, n};
        const int atArrival = day.stopAtArrival(t);
        // Every candidate meets the route at two stations in order.
        if (atArrival != 0) p.arrivalAtDestination = true;
        if (!day.passesRank(t)) continue;
        stopDays(train, n, stopDays_);
        // The index is clamped to n, so the stop after the last reads the last stop's entry.
        const auto dayAtStop = [&](int i) {
            return static_cast<int>(stopDays_[static_cast<std::size_t>(std::min(i, n) - 1)]);
        };
        // A first leg rides the run that reaches the origin on the travel date.
        const int s = day.stopAtDeparture(t);
        // With no departure at the origin stop the next stop's entry is used; the day passed is
        // minus that entry, so an entry of 1 is tested at day -1.
        if (s != 0 && day.runsOnDay(t, -dayAtStop(o.Dep(s) == 0 ? s + 1 : s))) {
            p.departureFromOrigin = true;
            p.firstStages.emplace_back();
            p.firstStageSlots.push_back(static_cast<std::uint16_t>(j));
            continue;
        }
        ChangeTrain ts;
        ts.atArrival = static_cast<std::uint8_t>(atArrival);
        const int end = atArrival != 0 ? atArrival - 1 : n;
        int dMax = 0;
        // Strict > keeps the earliest stop on a tie: last positions -1, 3, 6, 6 give reached 6 at
        // dMax 3.
        for (int d = 1; d <= end; ++d) {
            const std::uint16_t g = o.G(d);
            const std::int32_t r = g <= kMaxStations ? lastPosition_[g] : kNowhere;
            if (r > ts.reached) {
                ts.reached = r;
                dMax = d;
            }
        }
        const auto tr = static_cast<std::uint16_t>(t);
        // cutAlighting stays empty when no stop before the destination lies on the route.
        if (dMax != 0)
            ts.cutAlighting = {o.G(dMax),
                               o.Sos(dMax) == 0 && dMax >= 2 ? o.Sos(dMax - 1) : o.Sos(dMax), tr};
        if (atArrival != 0) {
            // The destination as the first stop keeps itself: no stop before it.
            if (o.Sos(atArrival) == 0 && atArrival >= 2)
                ts.finalAlighting = {o.G(atArrival - 1), o.Sos(atArrival - 1), tr};
            else
                ts.finalAlighting = {arrival_, o.Sos(atArrival), tr};
        }
        const auto changeIndex = static_cast<std::uint16_t>(p.changeTrains.size());
        p.changeTrains.push_back(ts);
        for (int k = 1; k <= n; ++k) {
            const std::uint16_t g = o.G(k);
            // No boarding is made at the origin.
            if (g == departure_ || g > kMaxStations) continue;
            // A stop without departure moves boarding to the next stop only when that one carries
            // kStationFive; otherwise the departure read is 0.
            const int b = o.Dep(k) == 0 && (day.rules(o.G(k + 1)) & kStationFive) != 0 ? k + 1 : k;
            Boarding u;
            u.change = changeIndex;
            u.b = static_cast<std::uint8_t>(b);
            u.departure = o.Dep(b);
            u.runDay = static_cast<std::uint8_t>(dayAtStop(b));
            u.cutBoarding = {g, o.Dep(k) == 0 && k >= 2 ? o.Dep(k - 1) : o.Dep(k), tr};
            u.finalBoarding = {o.G(b), o.Dep(b), tr};
            p.boardings.push_back(u);
            ++p.boardingsStart[g + 1];
        }
    }
    // Group the boardings by station, keeping candidate then stop order.
    for (std::size_t g = 1; g < p.boardingsStart.size(); ++g)
        p.boardingsStart[g] += p.boardingsStart[g - 1];
    if (!p.boardings.empty()) {
        std::vector<Boarding>& sorted = sortedBoardings_;
        sorted.resize(p.boardings.size());
        boardingCount_.assign(p.boardingsStart.begin(), p.boardingsStart.end());
        // A stable counting sort by station keeps candidate then stop order within a station; the
        // swap hands the old storage to sortedBoardings_ for the next plan.
        for (const Boarding& u : p.boardings)
            sorted[boardingCount_[u.cutBoarding.station]++] = u;
        p.boardings.swap(sorted);
    }
}

void ConnectionBuilder::endsWithoutTrain(Plan& p) {
    const auto& stations = p.buildRoute.stations;
    const auto& seg = p.buildRoute.segments;
    const auto withTrains = [&](std::size_t s) {
        return s >= 1 && s <= 400 && timetable_->SegmentCuTrenuri[s] != 0;
    };
    const auto name = [&](std::int32_t g) -> const std::string& {
        static const std::string kEmpty;
        return g >= 1 && static_cast<std::size_t>(g) < network_->NumeGari.size()
                   ? network_->NumeGari[static_cast<std::size_t>(g)]
                   : kEmpty;
    };
    // True when the end segment has trains yet no candidate leaves the origin, or below, reaches
    // the destination, on the date.
    const bool firstWithoutTrain =
        withTrains(seg.empty() ? 0 : seg.front()) && !p.departureFromOrigin;
    const bool lastWithoutTrain =
        withTrains(seg.empty() ? 0 : seg.back()) && !p.arrivalAtDestination;
    if (firstWithoutTrain || lastWithoutTrain) {
        // DeservesteGara: stations where a candidate of the allowed ranks calls.
        ++marker_;
        for (const std::uint16_t t : p.candidate) {
            if (!day_->passesRank(t)) continue;
            const TTren& train = timetable_->Trenuri[t];
            for (int i = 0; i < day_->stopCount(t); ++i)
                if (train.Gari[static_cast<std::size_t>(i)] <= kMaxStations)
                    served_[train.Gari[static_cast<std::size_t>(i)]] = marker_;
        }
        const auto served = [&](std::int32_t g) {
            return g >= 1 && static_cast<std::size_t>(g) <= kMaxStations &&
                   served_[static_cast<std::size_t>(g)] == marker_;
        };
        if (firstWithoutTrain)
            for (std::size_t k = 1; k < stations.size(); ++k)
                if (served(stations[k])) {
                    p.onlyFrom = name(stations[k]);
                    break;
                }
        if (lastWithoutTrain)
            for (std::size_t k = stations.size(); k-- > 1;)
                if (served(stations[k])) {
                    p.onlyTo = name(stations[k]);
                    break;
                }
        // This path leaves stopsHere false, so runs still go ahead.
        return;
    }
    // The first boundary between a segment with trains and one without decides; the station the
    // two share, searched in GariSegment from entry 1, is where trains must start or end.
    for (std::size_t i = 0; i + 1 < seg.size(); ++i) {
        const std::size_t s1 = seg[i], s2 = seg[i + 1];
        if (withTrains(s1) == withTrains(s2)) continue;
        std::uint16_t common = 0;
        if (s1 < network_->GariSegment.size() && s2 < network_->GariSegment.size()) {
            const auto& a = network_->GariSegment[s1];
            const auto& b = network_->GariSegment[s2];
            for (std::size_t e1 = 1; e1 <= kStationsPerSegment && common == 0; ++e1)
                if (a[e1] != 0 && std::find(b.begin() + 1, b.end(), a[e1]) != b.end())
                    common = a[e1];
        }
        if (common == 0) return; // no common station: no names, building goes on
        // A train-less stretch first means trains can only start at the common station, otherwise
        // they can only end there.
        if (!withTrains(s1))
            p.onlyFrom = name(common);
        else
            p.onlyTo = name(common);
        // stopsHere makes firstStages and every run of this plan skip building.
        p.stopsHere = true;
        return;
    }
}

void ConnectionBuilder::firstStages(Plan& p) {
    const TravelDayIndex& day = *day_;
    for (std::size_t x = 0; x < p.firstStages.size(); ++x) {
        Partial& c = p.firstStages[x];
        const int t = p.candidate[p.firstStageSlots[x]];
        const TTren& train = timetable_->Trenuri[static_cast<std::size_t>(t)];
        const int n = day.stopCount(t);
        const TrainStops o{train, n};
        const auto tr = static_cast<std::uint16_t>(t);
        const bool transfer = isTransfer(train.Nume.view());
        // Only the first 104 stops are searched for the origin; a later origin stop overwrites
        // pos[1] while no valid leg has been found.
        for (int s = 1; s <= std::min(n, 104) && !c.valid; ++s) {
            if (o.G(s) != departure_) continue;
            c.pos[1] = o.Dep(s) == 0 ? ConnectionPosition{o.G(s + 1), o.Dep(s + 1), tr}
                                     : ConnectionPosition{departure_, o.Dep(s), tr};
            for (int d = s + 1; d <= n && !c.valid; ++d) {
                const std::uint16_t g = o.G(d);
                if (g == arrival_) {
                    c.pos[2] = o.Sos(d) == 0 ? ConnectionPosition{o.G(d - 1), o.Sos(d - 1), tr}
                                             : ConnectionPosition{arrival_, o.Sos(d), tr};
                    // A train whose name isTransfer reaches the destination but stays open, with
                    // pos[2] at the destination.
                    if (!transfer) c.valid = c.direct = true;
                    continue;
                }
                const std::int32_t r = g <= kMaxStations ? lastPosition_[g] : kNowhere;
                // pos[2] follows the stop reaching furthest along the route; a later stop at the
                // same last position does not move it.
                if (r > static_cast<std::int32_t>(c.reached)) {
                    c.reached = static_cast<std::uint16_t>(r);
                    c.pos[2] = o.Sos(d) == 0 ? ConnectionPosition{o.G(d - 1), o.Sos(d - 1), tr}
                                             : ConnectionPosition{g, o.Sos(d), tr};
                }
            }
        }
    }
}

const std::vector<BuiltConnection>& ConnectionBuilder::runPlan(int plan, int W, int S) {
    Plan& p = *plans_[static_cast<std::size_t>(plan)];
    // A run with the same W is reused: it already covers S when built with at least S changes,
    // else it is recomputed with S.
    for (int i = 0; i < p.runCount; ++i) {
        Run& e = p.runs[static_cast<std::size_t>(i)];
        if (e.W != W) continue;
        if (e.S < S) runChanges(p, e, W, S);
        return e.result;
    }
    if (static_cast<std::size_t>(p.runCount) == p.runs.size()) p.runs.emplace_back();
    Run& e = p.runs[static_cast<std::size_t>(p.runCount++)];
    runChanges(p, e, W, S);
    return e.result;
}

void ConnectionBuilder::runChanges(Plan& p, Run& e, int W, int S) {
    e.W = W;
    e.S = S;
    e.result.clear();
    if (p.stopsHere || !p.departureFromOrigin || !p.arrivalAtDestination) return;

    std::vector<Partial>& state = p.state;
    // Each execution starts from a fresh copy of the first legs, so runs with different W do not
    // see each other's changes.
    state.assign(p.firstStages.begin(), p.firstStages.end());
    // Negative S gives no changes and S above kMaxChanges is capped, so S 9 runs 7 levels.
    const std::size_t levels =
        std::min<std::size_t>(S > 0 ? static_cast<std::size_t>(S) : 0, kMaxChanges);
    std::vector<std::uint32_t>& active = active_;
    for (std::size_t l = 1; l <= levels; ++l) {
        active.clear();
        for (std::size_t j = 0; j < state.size(); ++j) {
            const Partial& c = state[j];
            const std::uint16_t X = c.pos[2 * l].station;
            // A leg that found nothing at the previous level has station 0 at position 2l and
            // drops out.
            if (!c.valid && !c.direct && X != 0 && X != departure_ && X <= kMaxStations)
                active.push_back(static_cast<std::uint32_t>(j));
        }
        if (active.empty()) break; // nobody can reach this leg, nor any later one
        // The day the journey reaches each active connection's change station.
        arrivalDay_.resize(state.size());
        for (const std::uint32_t j : active)
            arrivalDay_[j] = journeyDayAt(state[j].pos, 2 * l);
        // Each wait step rescans the boardings with a window 30 minutes longer; completed legs are
        // skipped, so each keeps its shortest wait.
        for (int w = 1; w <= W; ++w) {
            const std::int32_t maxWait = 30 * w;
            for (const std::uint32_t j : active) {
                Partial& c = state[j];
                if (c.valid) continue;
                const std::uint16_t X = c.pos[2 * l].station;
                const std::int32_t a = c.pos[2 * l].hour;
                const std::uint32_t from = p.boardingsStart[X], to = p.boardingsStart[X + 1];
                for (std::uint32_t u = from; u < to && !c.valid; ++u) {
                    const Boarding& board = p.boardings[u];
                    const std::int32_t pl = board.departure;
                    // A later departure is waited for the same day, one not after the arrival
                    // across midnight: arrival 600 and departure 620 pass with one step, as 20 is
                    // at most 30.
                    if (!((a < pl && pl - a <= maxWait) || pl + kMinutesPerDay - a <= maxWait))
                        continue;
                    // A departure not after the arrival is on the next day.
                    const int boardingDay = arrivalDay_[j] + (a < pl ? 0 : 1);
                    // The day passed is the boarding day minus the boarding stop's day entry, as
                    // for first legs.
                    if (!day_->runsOnDay(board.finalBoarding.train, boardingDay - board.runDay))
                        continue;
                    const ChangeTrain& ts = p.changeTrains[board.change];
                    // A change train that gets further along the route replaces the cut leg; its
                    // alighting becomes position 2(l+1), the change station of the next level.
                    if (ts.reached > static_cast<std::int32_t>(c.reached)) {
                        c.reached = static_cast<std::uint16_t>(ts.reached);
                        c.pos[2 * l + 1] = board.cutBoarding;
                        c.pos[2 * l + 2] = ts.cutAlighting;
                    }
                    if (ts.atArrival == 0) continue;
                    // The destination stop must not precede the boarding stop b; otherwise both
                    // positions are emptied while c.reached keeps its raised value.
                    if (ts.atArrival >= board.b) {
                        c.pos[2 * l + 1] = board.finalBoarding;
                        c.pos[2 * l + 2] = ts.finalAlighting;
                        c.valid = true;
                        c.changes = static_cast<std::uint8_t>(l);
                    } else {
                        c.pos[2 * l + 1] = {};
                        c.pos[2 * l + 2] = {};
                    }
                }
            }
        }
    }

    const TravelDayIndex& day = *day_;
    for (const Partial& c : state) {
        if (!c.valid) continue;
        BuiltConnection lc;
        lc.pos = c.pos;
        lc.changes = c.changes;
        // closed is set when an even position up to 14 is the destination or a kStationFive
        // station, stopping at the first such one.
        for (std::size_t q = 2; q <= 14 && !lc.closed; q += 2) {
            const std::uint16_t g = c.pos[q].station;
            lc.closed = g == arrival_ ||
                        (g != 0 && g <= kMaxStations && (day.rules(g) & kStationFive) != 0);
        }
        // Results follow first-leg order; a cached run may hold connections with more changes than
        // a later, smaller S asks for, so callers filter by changes.
        e.result.push_back(lc);
    }
}

} // namespace kalvinor
