/*
 * Matches typed station names against NumeGari after folding both with asciiCapitals. findStation
 * wants an exact match, while similarStations ranks near matches using an edit distance. Both scan
 * stations 1..NrGari in one linear pass per call.
 */
#include "core/routing/station_lookup.h"

#include "core/data/station_names.h"

#include <algorithm>
#include <string>
#include <tuple>

namespace kalvinor {

namespace {

// Levenshtein distance kept in a single row. row[j] holds the cost of a[0..i) against b[0..j), and
// diagonal holds the previous row's value at j-1. E.g. "ARAD" against "ARADU" gives 1.
std::size_t editDistance(const std::string& a, const std::string& b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t top = row[j];
            row[j] =
                std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = top;
        }
    }
    return row[b.size()];
}

} // namespace

std::uint16_t findStation(const Network& network, std::string_view name) {
    const std::string searched = asciiCapitals(name);
    if (searched.empty()) return 0;
    for (std::size_t i = 1; i <= network.NrGari && i < network.NumeGari.size(); ++i)
        if (asciiCapitals(network.NumeGari[i]) == searched) return static_cast<std::uint16_t>(i);
    return 0;
}

std::vector<std::uint16_t> similarStations(const Network& network, std::string_view name,
                                           std::size_t max) {
    const std::string searched = asciiCapitals(name);
    if (searched.empty()) return {};
    // At least 2 edits, or a quarter of the typed length; e.g. 12 letters allow 3.
    const std::size_t tolerance = std::max<std::size_t>(2, searched.size() / 4);
    // (kind: 0 starts with the text, 1 contains it, 2 a few letters off; edit distance; station)
    std::vector<std::tuple<int, std::size_t, std::uint16_t>> found;
    for (std::size_t i = 1; i <= network.NrGari && i < network.NumeGari.size(); ++i) {
        if (network.NumeGari[i].empty()) continue;
        const std::string stationName = asciiCapitals(network.NumeGari[i]);
        // Longer than the name by more than the tolerance: it can neither lie
        // inside the name nor be a few letters off, so no distance is computed.
        if (searched.size() > stationName.size() + tolerance) continue;
        const std::size_t pos = stationName.find(searched);
        const std::size_t dist = editDistance(searched, stationName);
        const auto station = static_cast<std::uint16_t>(i);
        // A name containing the text is kept whatever its edit distance, which then only orders it
        // within its kind.
        if (pos == 0)
            found.emplace_back(0, dist, station);
        else if (pos != std::string::npos)
            found.emplace_back(1, dist, station);
        else if (dist <= tolerance)
            found.emplace_back(2, dist, station);
    }
    // Order is by kind, then edit distance, then the stations' stored names compared bytewise.
    std::sort(found.begin(), found.end(), [&](const auto& a, const auto& b) {
        if (std::get<0>(a) != std::get<0>(b)) return std::get<0>(a) < std::get<0>(b);
        if (std::get<1>(a) != std::get<1>(b)) return std::get<1>(a) < std::get<1>(b);
        return network.NumeGari[std::get<2>(a)] < network.NumeGari[std::get<2>(b)];
    });
    std::vector<std::uint16_t> result;
    // A max of 0 returns an empty list even when matches exist.
    for (std::size_t i = 0; i < found.size() && result.size() < max; ++i)
        result.push_back(std::get<2>(found[i]));
    return result;
}

} // namespace kalvinor
