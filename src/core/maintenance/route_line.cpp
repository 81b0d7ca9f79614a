#include "core/maintenance/route_line.h"

#include "core/maintenance/train_editor_texts.h"
#include "core/maintenance/train_form.h"
#include "core/routing/route_distance.h"
#include "core/routing/route_state.h"

#include <algorithm>
#include <memory>

namespace kalvinor {

namespace {

// The first station number in 1..last whose name is exactly `name`; 0 when
// none is, or when the name is empty.
std::uint16_t stationNamed(const Network& network, std::string_view name, std::size_t last) {
    if (name.empty()) return 0;
    last = std::min(last, network.NumeGari.size() - 1);
    for (std::size_t n = 1; n <= last; ++n)
        if (network.NumeGari[n] == name) return static_cast<std::uint16_t>(n);
    return 0;
}

} // namespace

RouteLineResult analyseRouteLine(const Network& network, std::string_view text) {
    // Station names may contain "-" themselves ("G-ral. ..."): each name is the
    // longest run of "-"-separated pieces that names a station.
    std::vector<std::string_view> pieces;
    for (std::size_t from = 0;;) {
        const std::size_t dash = text.find('-', from);
        pieces.push_back(text.substr(from, dash == std::string_view::npos ? dash : dash - from));
        if (dash == std::string_view::npos) break;
        from = dash + 1;
    }
    // The text of pieces [first, last], and of pieces [first, end).
    auto joined = [&](std::size_t first, std::size_t last) {
        const std::size_t begin = static_cast<std::size_t>(pieces[first].data() - text.data());
        const std::size_t stop =
            static_cast<std::size_t>(pieces[last].data() - text.data()) + pieces[last].size();
        return text.substr(begin, stop - begin);
    };
    // The longest run of pieces from `first` (ending before `limit`) that names a station.
    auto longestName = [&](std::size_t first, std::size_t limit, std::size_t lastStation,
                           std::size_t& next) -> std::uint16_t {
        for (std::size_t last = limit; last-- > first;)
            if (const std::uint16_t n = stationNamed(network, joined(first, last), lastStation)) {
                next = last + 1;
                return n;
            }
        return 0;
    };

    RouteLineResult r;
    RouteLine line;
    const std::size_t end = pieces.size();
    std::size_t at = 0;
    line.origin = end < 2 ? 0 : longestName(0, end - 1, kMaxStations - 1, at);
    if (line.origin == 0) {
        r.error = texts::badOrigin(text);
        return r;
    }
    for (;;) {
        const std::string_view rest = joined(at, end - 1);
        if ((line.destination = stationNamed(network, rest, kMaxStations - 1)) != 0) break;
        std::size_t next = at;
        const std::uint16_t via = at + 1 < end ? longestName(at, end - 1, kMaxStations, next) : 0;
        if (at + 1 == end) {
            r.error = texts::badDestination(rest);
            return r;
        }
        // A via must be a node of the link graph.
        if (via == 0 || via > network.NrNoduri) {
            r.error = texts::badVia(rest);
            return r;
        }
        if (line.vias.size() + 2 >= kRouteLineNames) {
            r.error = texts::kTooManyRouteNames;
            return r;
        }
        line.vias.push_back(via);
        at = next;
    }
    if (line.origin == line.destination) {
        r.error = texts::kOriginIsDestination;
        return r;
    }
    r.line = std::move(line);
    return r;
}

std::optional<TrainRoute> computeTrainRoute(const Network& network, const RouteLine& line) {
    auto state = std::make_unique<RouteState>();
    for (std::size_t k = 0; k < line.vias.size() && k < kMaxRoute; ++k)
        state->Vii[k + 1] = line.vias[k];
    ShortestPath paths;
    Calcul_Dist_Pret(network, paths, *state, StationNumber(line.origin),
                     StationNumber(line.destination));
    if (state->DrumGari[1] == 0) return std::nullopt;
    TrainRoute route;
    route.stations.push_back(line.origin);
    for (std::size_t i = 1; i <= kMaxRoute && state->DrumGari[i] != 0; ++i)
        route.stations.push_back(static_cast<std::uint16_t>(state->DrumGari[i]));
    for (std::size_t i = 1; i <= kMaxRoute && state->DrumSegmente[i] != 0; ++i)
        route.segments.push_back(state->DrumSegmente[i]);
    return route;
}

} // namespace kalvinor
