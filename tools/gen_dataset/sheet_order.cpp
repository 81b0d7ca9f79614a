/*
 * Renumbers the network's stations and rebuilds its link list so both follow the segments.
 * Stations get new numbers in the order they are first seen along segments 1 upward, and stations
 * on no segment are numbered after them and counted in the report. Then the station vector, the
 * code map, the links and the segment station lists are all rewritten to the new numbers. Links
 * are matched to segment steps through a map keyed on old endpoint pairs, so each segment's
 * stations are renumbered only after its own lookups.
 */
#include "gen_dataset/sheet_order.h"

#include <algorithm>
#include <map>

namespace kalvinor::gen {

void numberStationsInSheetOrder(GenNetwork& net, GenReport& report) {
    const std::size_t n = static_cast<std::size_t>(net.stationCount());
    // Index 0 stays unused and marks an unnumbered station, and numbering starts at 1. With
    // segment 1 = [5, 2, 7] and segment 2 = [7, 3], old stations 5, 2, 7, 3 become 1, 2, 3, 4.
    std::vector<int> renumbered(n + 1, 0);
    int next = 0;
    for (std::size_t s = 1; s < net.segments.size(); ++s)
        for (int g : net.segments[s].stations)
            if (renumbered[static_cast<std::size_t>(g)] == 0)
                renumbered[static_cast<std::size_t>(g)] = ++next;
    int offSegments = 0;
    for (std::size_t g = 1; g <= n; ++g)
        if (renumbered[g] == 0) {
            renumbered[g] = ++next;
            ++offSegments;
        }
    if (offSegments)
        report.note("stations on no segment (lost by a station-code rebuild): " +
                    std::to_string(offSegments));

    std::vector<GenStation> stations(n + 1);
    for (std::size_t g = 1; g <= n; ++g)
        stations[static_cast<std::size_t>(renumbered[g])] = std::move(net.stations[g]);
    net.stations = std::move(stations);
    for (auto& [code, nr] : net.numberByCode)
        nr = renumbered[static_cast<std::size_t>(nr)];

    // Keyed by the ordered endpoint pair so a link matches a segment step in either direction; if
    // two links share endpoints, the later one wins.
    std::map<std::pair<int, int>, const GenLink*> linkOf;
    for (const auto& l : net.links)
        linkOf[std::minmax(l.a, l.b)] = &l;
    std::vector<GenLink> links;
    std::vector<char> used(net.links.size(), 0);
    for (std::size_t s = 1; s < net.segments.size(); ++s) {
        auto& seg = net.segments[s];
        for (std::size_t k = 1; k < seg.stations.size(); ++k) {
            const auto it = linkOf.find(std::minmax(seg.stations[k - 1], seg.stations[k]));
            // A segment step with no matching link still gets a default link carrying just its
            // ends, length and segment.
            GenLink l;
            if (it != linkOf.end()) {
                l = *it->second;
                used[static_cast<std::size_t>(it->second - net.links.data())] = 1;
            }
            l.a = renumbered[static_cast<std::size_t>(seg.stations[k - 1])];
            l.b = renumbered[static_cast<std::size_t>(seg.stations[k])];
            // The length always comes from the segment's kilometre posts, not from the matched
            // link.
            l.km = seg.km[k] - seg.km[k - 1];
            l.segment = static_cast<int>(s);
            links.push_back(l);
        }
        for (int& g : seg.stations)
            g = renumbered[static_cast<std::size_t>(g)];
    }
    // Links on no segment step keep their fields and relative order and are appended after all
    // segment links, with their endpoints renumbered.
    for (std::size_t i = 0; i < net.links.size(); ++i)
        if (!used[i]) {
            GenLink l = net.links[i];
            l.a = renumbered[static_cast<std::size_t>(l.a)];
            l.b = renumbered[static_cast<std::size_t>(l.b)];
            links.push_back(l);
        }
    net.links = std::move(links);
}

} // namespace kalvinor::gen
