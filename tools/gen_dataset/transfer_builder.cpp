/*
 * Builds timed transfer records between Bucuresti Nord and the stations listed in
 * bucharestTransfers, working from the train records already built. For every train that stops at
 * one of those stations but not at Nord, one record reaches the station in time for the train's
 * departure and another leaves after its arrival. Each direction of a link gets one route from the
 * RouteModel, and the records are named "T n" with one counter running over all links.
 */
#include "gen_dataset/transfer_builder.h"

#include <algorithm>
#include <set>

namespace kalvinor::gen {

namespace {

// Minutes of the day, never 0 (a 0 marks a missing time in the records).
int dayMinute(int m) {
    // Wraps any minute, whether negative or beyond a day, into 0..1439 and moves midnight to 1.
    // For example, −5 gives 1435 and 1440 gives 1.
    m = ((m % 1440) + 1440) % 1440;
    return m == 0 ? 1 : m;
}

} // namespace

const std::vector<TransferLink>& bucharestTransfers() {
    static const std::vector<TransferLink> links = {{"Titan Sud Hm", 45},
                                                    {"Bucuresti Progresu", 40},
                                                    {"Bucuresti Obor", 30},
                                                    {"Bucuresti Baneasa", 30}};
    return links;
}

std::vector<GenTrain> buildTransfers(const GenNetwork& net, const std::vector<GenTrain>& trains,
                                     RouteModel& routes, Validity v, GenReport& report) {
    std::vector<GenTrain> out;
    const int nord = net.stationByName("Bucuresti Nord");
    // A zero station number ends the build with no records and no note.
    if (!nord) return out;
    int next = 1;
    std::string summary;
    for (const auto& link : bucharestTransfers()) {
        const int other = net.stationByName(link.station);
        if (!other) continue;
        // (departure, arrival) pairs: towards the other station in time for
        // each train leaving it, and back after each train arriving there.
        std::set<std::pair<int, int>> toOther, toNord;
        for (const auto& t : trains) {
            if (std::find(t.stations.begin(), t.stations.end(), nord) != t.stations.end()) continue;
            for (std::size_t i = 0; i < t.stations.size(); ++i) {
                if (t.stations[i] != other) continue;
                // Example with Obor at 30 minutes: a train leaving Obor at 480 gives a record
                // leaving Nord at 440 and arriving at 470, ten minutes early. A train arriving
                // there at 480 gives a record leaving Obor at 485 and reaching Nord at 515. The
                // sets merge trains that produce the same pair of times.
                if (i + 1 < t.stations.size()) {
                    const int arr = t.departures[i] - 10;
                    toOther.insert({dayMinute(arr - link.minute), dayMinute(arr)});
                }
                if (i > 0) {
                    const int dep = t.arrivals[i] + 5;
                    toNord.insert({dayMinute(dep), dayMinute(dep + link.minute)});
                }
            }
        }
        auto add = [&](int from, int to, const std::set<std::pair<int, int>>& times) {
            const Route r = routes.route(from, to, {});
            for (const auto& [dep, arr] : times) {
                GenTrain t;
                t.transfer = true;
                // next is shared by all links and both directions, so names run T 1, T 2 and so on
                // across the whole result.
                t.name = "T " + std::to_string(next++);
                t.stations = {from, to};
                // Arrival and departure are equal at each end. After wrapping, the arrival minute
                // can be lower than the departure when the transfer crosses midnight.
                t.arrivals = {dep, arr};
                t.departures = {dep, arr};
                // Every record covers the whole validity period, with days set to 0.
                t.periods = {{v.from, v.to}};
                t.days = 0;
                t.relation = {from, to};
                t.routeSegments = r.segments;
                out.push_back(std::move(t));
            }
        };
        add(nord, other, toOther);
        add(other, nord, toNord);
        summary += std::string(summary.empty() ? "" : ", ") + link.station + " " +
                   std::to_string(toOther.size()) + "+" + std::to_string(toNord.size());
    }
    report.note("transfers: " + std::to_string(out.size()) +
                " T records between Bucuresti Nord and " + summary + " (to + from)");
    return out;
}

} // namespace kalvinor::gen
