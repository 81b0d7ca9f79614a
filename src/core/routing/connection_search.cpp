#include "core/routing/connection_search.h"

#include "core/data/calendar.h"
#include "core/routing/connection_builder.h"
#include "core/routing/fares.h"
#include "core/routing/leg_distance.h"
#include "core/routing/route_distance.h"
#include "core/routing/search_rules.h"
#include "core/routing/shortest_path.h"
#include "core/routing/travel_day_index.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace kalvinor {

namespace {

constexpr std::size_t kPositions = kConnectionPositions;

// Riding plus waiting minutes, as TimpiLegatura counts them.
std::int32_t totalTime(const ConnectionPositions& z) {
    std::int32_t total = 0;
    std::size_t p = 1;
    while (p + 1 <= kPositions && z[p + 1].hour != 0) {
        total += minutesUntil(z[p].hour, z[p + 1].hour, false).value;
        p += 2;
        if (p <= kPositions && z[p].station != 0) {
            total += minutesUntil(z[p - 1].hour, z[p].hour, true).value;
        }
    }
    return total;
}

// The last non-zero time of a connection.
std::uint16_t lastTime(const ConnectionPositions& z) {
    for (std::size_t p = kPositions; p >= 1; --p)
        if (z[p].hour != 0) return z[p].hour;
    return 0;
}

bool stationInGraph(const Network& network, std::uint16_t g) {
    return g >= 1 && g <= network.NrNoduri;
}

void clearResult(const SearchArguments& q) {
    for (auto& l : q.table.Legaturi)
        if (l.LegValida || l.LegGari[1] != 0 || l.LegDirecta) clearConnection(l, 101);
    q.table.NrLegaturi = 0;
    q.table.LegPePagina.fill(0);
    q.table.NrPagini = 1;
    q.table.BaraStanga = false;
    q.table.LegaturaOptima = q.table.LegaturaCurenta = 0;
    q.state.DoarDeLa.clear();
    q.state.DoarPanaLa.clear();
    q.state.TimpMinim = 0;
    q.state.PaginaCurenta = 1;
}

} // namespace

int ConnectionSearch::planOfAlternative(const SearchArguments& q, int a) {
    const RouteState& d = q.route;
    const bool zonesValid =
        d.ZonaPlecare >= 1 && d.ZonaPlecare <= 100 && d.ZonaSosire >= 1 && d.ZonaSosire <= 100;
    // The user's vias serve every alternative; a missing alternative is the plain route.
    if (d.TraseuManual ||
        (a != 0 &&
         !(zonesValid && q.network.TabelaVii.at(d.ZonaPlecare, d.ZonaSosire, a).Gari[0] != 0)))
        a = 0;
    if (plans_[static_cast<std::size_t>(a)] >= 0) return plans_[static_cast<std::size_t>(a)];

    // The plan's route is the search's own: the caller's vias stay as they are.
    RouteState& r = planRoute_;
    r.GaraPlecare = d.GaraPlecare;
    r.GaraSosire = d.GaraSosire;
    r.Vii.fill(0);
    if (d.TraseuManual) {
        std::size_t n = 0;
        for (std::size_t i = 1; i <= kMaxRoute && d.ViiManuale[i] != 0; ++i)
            r.Vii[++n] = d.ViiManuale[i];
        if (d.Intoarcere)
            std::reverse(r.Vii.begin() + 1, r.Vii.begin() + 1 + static_cast<std::ptrdiff_t>(n));
    } else if (a != 0) {
        for (std::size_t i = 0; i < 4; ++i)
            r.Vii[i + 1] = q.network.TabelaVii.at(d.ZonaPlecare, d.ZonaSosire, a).Gari[i];
    }
    Calcul_Dist_Pret(q.network, paths_, r, StationNumber(r.GaraPlecare),
                     StationNumber(r.GaraSosire));
    const int plan = builder_.plan(r);
    plans_[static_cast<std::size_t>(a)] = plan;
    return plan;
}

void ConnectionSearch::run(const SearchArguments& q, int a, int W, int s, int maxS) {
    const int plan = planOfAlternative(q, a);
    if (builder_.emptyRoute(plan)) return;
    q.state.DoarDeLa = builder_.onlyFrom(plan);
    q.state.DoarPanaLa = builder_.onlyTo(plan);
    for (const BuiltConnection& lc : builder_.runPlan(plan, W, maxS)) {
        if (lc.changes > s) continue;
        ++found_;
        read(lc);
    }
}

// The record of one connection as the read-back of the record list stores it:
// the slot at index = records counted so far, its positions replaced by the
// filled ones; only a closing line counts the record.
void ConnectionSearch::read(const BuiltConnection& lc) {
    const auto slot = static_cast<std::size_t>(read_);
    if (slot < kNrLegaturi) {
        Slot& s = slots_[slot];
        std::size_t p = 1;
        for (; p <= kPositions && lc.pos[p].station != 0; ++p)
            s.pos[p] = lc.pos[p];
        if (p > 1) s.valid = true;
        for (; p <= kPositions; ++p)
            s.pos[p] = {};
    }
    if (!lc.closed) return;
    ++read_;
    if (read_ > 800 && observer_ != nullptr)
        observer_->tooManyConnections(read_,
                                      "Eroare legaturi calculate >800 ! " + std::to_string(read_));
}

int ConnectionSearch::positionInTrain(int t, std::uint16_t station) const {
    const TTren& train = timetable_->Trenuri[static_cast<std::size_t>(t)];
    for (int i = 0; i < day_.stopCount(t); ++i)
        if (train.Gari[static_cast<std::size_t>(i)] == station) return i + 1;
    return 0;
}

// The rules that drop connections, in order, on the records read back; then the
// kept ones compacted, the fastest up to the number asked for, in departure
// order. Leaves the kept slots in order_ and returns their number.
int ConnectionSearch::filter(const SearchArguments& q) {
    const auto n = static_cast<std::size_t>(
        std::min<std::int32_t>(read_, static_cast<std::int32_t>(kNrLegaturi)));
    dropOutsideTheTimeWindow(q.options, n);
    timeTransfersByOtherMeans(n);
    noteFirstAndLastTimes(n);
    dropRepeatedDepartureAndArrival(n);
    markDirectConnections(n);
    dropChangesAfterARiddenDirectTrain(n);
    dropChangesMeetingADirectConnection(n);
    dropFarSlowerJourneys(n);
    dropLegsAgainstTheirTrain(n);
    return keepFastestInDepartureOrder(q.options.NrLegaturiAfisate, n);
}

// A connection must leave after PlecareDupa and arrive before SosireInainte (0
// read as 23:59), judged on the times as built.
void ConnectionSearch::dropOutsideTheTimeWindow(const TOptiuni& o, std::size_t n) {
    const std::int32_t arrivalBefore = o.SosireInainte == 0 ? 1439 : o.SosireInainte;
    for (std::size_t i = 0; i < n; ++i) {
        Slot& s = slots_[i];
        if (s.valid && (s.pos[1].hour <= o.PlecareDupa || lastTime(s.pos) >= arrivalBefore))
            s.valid = false;
    }
}

// A transfer by other means (a "train" named T...) is timed 5 minutes off the
// trains next to it: it starts 5 minutes before the next train leaves when it
// begins the journey, else 5 minutes after the train before it arrives, and ends
// 5 minutes before the next train leaves.
void ConnectionSearch::timeTransfersByOtherMeans(std::size_t n) {
    const auto isT = [&](std::uint16_t t) {
        return t != 0 && isTransfer(timetable_->Trenuri[t].Nume.view());
    };
    const auto fiveBefore = [](std::int32_t hour) {
        const std::int32_t v = hour - 5;
        return static_cast<std::uint16_t>(v <= 0 ? v + kMinutesPerDay : v);
    };
    for (std::size_t i = 0; i < n; ++i) {
        Slot& s = slots_[i];
        if (!s.valid) continue;
        auto& z = s.pos;
        for (std::size_t p = 2; p <= kPositions; ++p) {
            if (!isT(z[p].train)) continue;
            if (p == 2)
                z[2].hour = fiveBefore(z[3].hour);
            else if (p % 2 == 1)
                z[p].hour = static_cast<std::uint16_t>(z[p - 1].hour + 5);
            else if (p + 1 <= kPositions && z[p + 1].hour > 0)
                z[p].hour = fiveBefore(z[p + 1].hour);
        }
    }
}

void ConnectionSearch::noteFirstAndLastTimes(std::size_t n) {
    firstTime_.resize(n);
    lastTime_.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        firstTime_[i] = slots_[i].pos[1].hour;
        lastTime_[i] = lastTime(slots_[i].pos);
    }
}

// Of the connections with the same departure and the same arrival time only
// the first stays.
void ConnectionSearch::dropRepeatedDepartureAndArrival(std::size_t n) {
    pairs_.assign(2048, 0);
    for (std::size_t i = 0; i < n; ++i) {
        if (!slots_[i].valid) continue;
        const std::uint64_t key = ((std::uint64_t{firstTime_[i]} << 16) | lastTime_[i]) + 1;
        std::size_t h = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 53);
        while (pairs_[h] != 0 && pairs_[h] != key)
            h = (h + 1) & 2047;
        if (pairs_[h] == key)
            slots_[i].valid = false;
        else
            pairs_[h] = key;
    }
}

// A connection of one leg is direct; its train (the first train of that name)
// is a direct train.
void ConnectionSearch::markDirectConnections(std::size_t n) {
    direct_.assign(n, 0);
    directTrain_.assign(static_cast<std::size_t>(std::max<int>(timetable_->NrTrenuri, 0)) + 1, 0);
    for (std::size_t i = 0; i < n; ++i)
        if (slots_[i].valid && slots_[i].pos[3].station == 0) {
            direct_[i] = 1;
            if (slots_[i].pos[1].train != 0)
                directTrain_[day_.firstWithName(slots_[i].pos[1].train)] = 1;
        }
}

// Once a journey with changes rides a direct train, every later journey with
// changes goes.
void ConnectionSearch::dropChangesAfterARiddenDirectTrain(std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        if (!slots_[i].valid || direct_[i]) continue;
        bool onDirect = false;
        for (std::size_t p = 1; p <= kPositions && !onDirect; ++p) {
            const std::uint16_t t = slots_[i].pos[p].train;
            onDirect = t != 0 && directTrain_[day_.firstWithName(t)] != 0;
        }
        if (!onDirect) continue;
        for (std::size_t m = i + 1; m < n; ++m)
            if (!direct_[m]) slots_[m].valid = false;
        break;
    }
}

// A journey with changes that leaves or arrives at the same time as a direct
// connection goes.
void ConnectionSearch::dropChangesMeetingADirectConnection(std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        if (!direct_[i]) continue;
        for (std::size_t m = 0; m < n; ++m)
            if (!direct_[m] && (firstTime_[m] == firstTime_[i] || lastTime_[m] == lastTime_[i]))
                slots_[m].valid = false;
    }
}

// When even the fastest journey takes more than ten hours, a journey with
// changes that takes at least twice as long goes.
void ConnectionSearch::dropFarSlowerJourneys(std::size_t n) {
    times_.resize(n);
    std::int32_t minTime = 0x7FFFFFFF;
    for (std::size_t i = 0; i < n; ++i)
        if (slots_[i].valid) {
            times_[i] = totalTime(slots_[i].pos);
            minTime = std::min(minTime, times_[i]);
        }
    if (minTime > 600)
        for (std::size_t i = 0; i < n; ++i)
            if (slots_[i].valid && slots_[i].pos[3].hour != 0 && times_[i] >= 2 * minTime)
                slots_[i].valid = false;
}

// A journey with changes that rides a leg against its train's direction (the
// leg's boarding stop later in the train than its leaving stop) goes.
void ConnectionSearch::dropLegsAgainstTheirTrain(std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        Slot& s = slots_[i];
        if (!s.valid || direct_[i]) continue;
        for (std::size_t k = 1; k <= 8 && s.pos[2 * k - 1].station != 0; ++k) {
            const std::uint16_t t = s.pos[2 * k - 1].train;
            if (t == 0) continue;
            const int train = day_.firstWithName(t);
            const int pb = positionInTrain(train, s.pos[2 * k - 1].station);
            const int pl = positionInTrain(train, s.pos[2 * k].station);
            if (pb != 0 && pl != 0 && pb > pl) {
                s.valid = false;
                break;
            }
        }
    }
}

// The kept slots in their order; when there are more than `count`, the fastest
// `count` of them (an exchange sort, which decides ties); then in departure order.
int ConnectionSearch::keepFastestInDepartureOrder(int count, std::size_t n) {
    order_.clear();
    for (std::size_t i = 0; i < n; ++i)
        if (slots_[i].valid) order_.push_back(static_cast<std::int32_t>(i));
    const auto exchangeSort = [this] {
        for (std::size_t i = 0; i < order_.size(); ++i)
            for (std::size_t j = i + 1; j < order_.size(); ++j)
                if (keys_[i] > keys_[j]) {
                    std::swap(keys_[i], keys_[j]);
                    std::swap(order_[i], order_[j]);
                }
    };
    int kept = static_cast<int>(order_.size());
    if (kept > count) {
        keys_.resize(order_.size());
        for (std::size_t i = 0; i < order_.size(); ++i)
            keys_[i] = times_[static_cast<std::size_t>(order_[i])];
        exchangeSort();
        kept = count;
        order_.resize(static_cast<std::size_t>(kept));
    }
    keys_.resize(order_.size());
    for (std::size_t i = 0; i < order_.size(); ++i)
        keys_[i] = firstTime_[static_cast<std::size_t>(order_[i])];
    exchangeSort();
    return kept;
}

// The kept connections into Legaturi[0..N-1], with the best one, the km and
// stops of every leg, and the page table.
void ConnectionSearch::writeTable(const SearchArguments& q, int N) {
    ConnectionTable& T = q.table;
    const std::uint16_t GP = q.route.GaraPlecare, GS = q.route.GaraSosire;
    for (std::size_t i = static_cast<std::size_t>(N); i < kNrLegaturi; ++i) {
        TLegatura& l = T.Legaturi[i];
        if (l.LegValida || l.LegGari[1] != 0 || l.LegDirecta) clearConnection(l, 101);
    }
    T.NrLegaturi = static_cast<std::int16_t>(N);
    T.LegaturaOptima = T.LegaturaCurenta = 0;
    std::int32_t minTime = 0;
    for (int i = 0; i < N; ++i) {
        const auto source = static_cast<std::size_t>(order_[static_cast<std::size_t>(i)]);
        const ConnectionPositions& z = slots_[source].pos;
        TLegatura& l = T.Legaturi[static_cast<std::size_t>(i)];
        for (std::size_t p = 1; p <= kPositions; ++p) {
            l.LegGari[p] = z[p].station;
            l.LegOre[p] = z[p].hour;
            l.LegKm[p] = 0;
            if (z[p].train == 0)
                l.LegTrenuri[p].clear();
            else
                l.LegTrenuri[p].assign(timetable_->Trenuri[z[p].train].Nume.view());
        }
        l.LegValida = true;
        l.LegDirecta = direct_[source] != 0;
        if (l.LegDirecta)
            l.LegTrenDirect = l.LegTrenuri[1];
        else
            l.LegTrenDirect.clear();
        l.LegPrimaEtapa = false;
        l.LegPozitieAtinsa = 0;

        const std::int32_t time = totalTime(z);
        if (time < minTime || minTime == 0) {
            minTime = time;
            T.LegaturaOptima = T.LegaturaCurenta = i + 1;
        }

        // Every leg's km through its train's stops, and the stops themselves.
        collected_.clear();
        for (std::size_t k = 1; k <= 8 && z[2 * k - 1].station != 0; ++k) {
            if (z[2 * k - 1].train == 0) continue;
            const int t = day_.firstWithName(z[2 * k - 1].train);
            const int pb = positionInTrain(t, z[2 * k - 1].station),
                      pl = positionInTrain(t, z[2 * k].station);
            if (pb == 0 || pl == 0) continue;
            const TTren& train = timetable_->Trenuri[static_cast<std::size_t>(t)];
            for (int x = pb; x <= pl; ++x)
                collected_.push_back(train.Gari[static_cast<std::size_t>(x - 1)]);
            vias_.clear();
            for (int x = pb + 1; x <= pl; ++x)
                vias_.push_back(train.Gari[static_cast<std::size_t>(x - 1)]);
            l.LegKm[2 * k] =
                static_cast<std::uint16_t>(km_.km(q.network, StationNumber(z[2 * k - 1].station),
                                                  StationNumber(z[2 * k].station), vias_));
        }
        std::fill(l.LegVii.begin(), l.LegVii.end(), 0);
        if (collected_.size() > 2)
            for (std::size_t j = 1; j < collected_.size() && j <= kLegViiMax; ++j) {
                const std::uint16_t g = collected_[j];
                l.LegVii[j] = g == GP || g == GS ? 0 : g;
            }
    }
    q.state.TimpMinim = minTime;

    // Pages of at most 25 lines: a connection takes a line per position, one for
    // its header, one more when it leaves its first train at the destination or a
    // closing station, and two of spacing.
    T.LegPePagina.fill(0);
    pagesTotals_.assign(kMaxPages + 2, 0);
    std::size_t page = 1;
    for (int i = 0; i < N; ++i) {
        const TLegatura& l = T.Legaturi[static_cast<std::size_t>(i)];
        int lines = 1;
        for (std::size_t p = 1; p <= kPositions && l.LegGari[p] != 0; ++p)
            ++lines;
        if (l.LegGari[2] == GS || (day_.rules(l.LegGari[2]) & kStationFive) != 0) ++lines;
        if (pagesTotals_[page] + lines + 2 < 26) {
            ++T.LegPePagina[page];
            pagesTotals_[page] += lines + 2;
        } else {
            ++page;
            T.LegPePagina[page] = 1;
            pagesTotals_[page] = lines + 2;
        }
    }
    T.NrPagini = static_cast<std::uint16_t>(page);
    T.BaraStanga = T.NrPagini > 1;
}

std::int32_t ConnectionSearch::CalculLegaturi(const SearchArguments& q, SearchObserver* observer) {
    observer_ = observer;
    timetable_ = &q.timetable;
    if (observer) observer->searchStarted();
    const std::uint16_t GP = q.route.GaraPlecare, GS = q.route.GaraSosire;
    if (!stationInGraph(q.network, GP) || !stationInGraph(q.network, GS)) {
        clearResult(q);
        if (observer) observer->searchFinished();
        return 0;
    }

    const TravelDayMask mask = computeDayMask(q.options.DataCalatoriei);
    day_.build(q.timetable, q.network, q.options, mask, GP, GS);
    km_.forGraph(q.network);
    builder_.beginSearch(q.network, q.timetable, day_, GP, GS);
    plans_.fill(-1);
    found_ = read_ = 0;
    for (Slot& s : slots_)
        s.valid = false;

    // W: 30-minute wait steps, the maximum wait rounded half to even.
    const int A = q.options.AsteptareMaxima;
    int W = A / 30;
    if (2 * (A % 30) > 30 || (2 * (A % 30) == 30 && W % 2 == 1)) ++W;
    const int maxChanges = q.options.NrMaximSchimbari;
    const RouteState& d = q.route;
    const auto exists = [&](int a) {
        return d.ZonaPlecare >= 1 && d.ZonaPlecare <= 100 && d.ZonaSosire >= 1 &&
               d.ZonaSosire <= 100 &&
               q.network.TabelaVii.at(d.ZonaPlecare, d.ZonaSosire, a).Gari[0] != 0;
    };

    // First pass: up to the allowed changes, the via alternatives of the zones.
    for (int s = 0; s <= maxChanges; ++s) {
        if (d.TraseuManual) {
            run(q, 0, 2 * W, s, maxChanges);
        } else if (exists(1)) {
            run(q, 0, W, s, maxChanges);
            for (int a = 1; a <= 5; ++a)
                run(q, a, W, s, maxChanges);
        } else {
            run(q, 0, W, s, maxChanges);
        }
    }
    // Fewer than 5: more changes and longer waits.
    const auto passFrom = [&](int fromChanges, int Wp) {
        for (int s = fromChanges; s <= 5; ++s) {
            run(q, 0, Wp, s, 5);
            if (exists(1))
                for (int a = 1; a <= 5; ++a)
                    if (exists(a)) run(q, a, Wp, s, 5);
        }
    };
    if (found_ < 5) passFrom(maxChanges + 1, 2 * W);
    // Still nothing: waits of up to 48 hours.
    if (found_ == 0) passFrom(1, 96);

    const int N = filter(q);
    writeTable(q, N);
    priceConnections(q.table, q.fares, q.route.GaraSosire);

    RouteOfCurrentConnection(q);
    if (observer) observer->searchFinished();
    observer_ = nullptr;
    return N;
}

void ConnectionSearch::RouteOfCurrentConnection(const SearchArguments& q) {
    RouteState& d = q.route;
    const ConnectionTable& T = q.table;
    q.state.PaginaCurenta = 1;
    if (!d.TraseuManual && !q.state.DialogRelatie) {
        d.NrViiManuale = 0;
        d.Vii.fill(0);
        if (T.LegaturaCurenta >= 1 && T.LegaturaCurenta <= T.NrLegaturi) {
            const TLegatura& l = T.Legaturi[static_cast<std::size_t>(T.LegaturaCurenta - 1)];
            for (std::size_t v = 1; v <= kMaxRoute && l.LegVii[v] != 0; ++v)
                d.Vii[v] = l.LegVii[v];
        }
    } else if (d.TraseuManual) {
        std::array<std::uint16_t, kMaxRoute + 1> vias{};
        std::size_t n = 0;
        for (std::size_t v = 1; v <= kMaxRoute; ++v)
            if (d.ViiManuale[v] != 0) vias[n++] = d.ViiManuale[v];
        if (d.Intoarcere) std::reverse(vias.begin(), vias.begin() + static_cast<std::ptrdiff_t>(n));
        d.Vii.fill(0);
        for (std::size_t v = 0; v < n; ++v)
            d.Vii[v + 1] = vias[v];
    }
    Calcul_Dist_Pret(q.network, paths_, d, StationNumber(d.GaraPlecare),
                     StationNumber(d.GaraSosire));
}

} // namespace kalvinor
