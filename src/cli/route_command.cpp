// kalvinor-cli route: the route between two stations through vias, as the
// relation dialog computes it — stations with km from the origin, the segments
// travelled and the total distance; --json prints one object. Exit status 1
// when a name is unknown, there is no route or the data did not load, 2 on a
// malformed command line.

#include "cli/cli_options.h"
#include "cli/commands.h"
#include "core/routing/route_distance.h"
#include "core/routing/station_lookup.h"
#include "core/text/json_writer.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace kalvinor::cli {

namespace {

// Printed on stderr on every malformed command line.
constexpr const char* kUsage =
    "usage: kalvinor-cli route [--data DIR] --from NAME --to NAME [--via NAME]... [--json]\n";

// Takes every "--via NAME" out of args, in order: the shared parser keeps one
// value per option name.
std::vector<std::string> extractVias(Args& args, bool& valueMissing) {
    // A "--via" at the very end sets valueMissing; every other argument is kept in order. For
    // example, "--from A --via B --to C --via D" gives vias B, D and leaves "--from A --to C".
    std::vector<std::string> vias;
    Args rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "--via") {
            rest.push_back(args[i]);
        } else if (i + 1 < args.size()) {
            vias.push_back(args[++i]);
        } else {
            valueMissing = true;
        }
    }
    args = std::move(rest);
    return vias;
}

// The station named `name`, or 0 after printing why there is none.
std::uint16_t stationByName(const Network& network, const std::string& name, const char* role) {
    // No station name is longer (30 characters, up to 3 bytes each in UTF-8): such
    // a text is refused as it is, without looking for close matches.
    if (name.size() > 100) {
        std::fprintf(stderr,
                     "kalvinor-cli route: unknown %s station: a name of %zu bytes is longer "
                     "than any station name\n",
                     role, name.size());
        return 0;
    }
    // stationFromArgument gives 0 when no station matches the text.
    const std::uint16_t station = stationFromArgument(network, name);
    if (station != 0) return station;
    std::string message =
        "kalvinor-cli route: unknown " + std::string(role) + " station \"" + name + "\"";
    // At most 10 similar names are offered.
    const auto near = stationsLike(network, name, 10);
    if (near.empty()) {
        message += "; no station has a similar name";
    } else {
        message += "; close matches:";
        for (const auto g : near)
            message += "\n  " + network.NumeGari[g];
    }
    std::fprintf(stderr, "%s\n", message.c_str());
    return 0;
}

void writeText(const Network& network, const RouteState& route) {
    std::printf("%6s  %s\n", "km", "station");
    // Index 0, the origin, is always printed; then stations are printed until the first zero
    // entry, at most kMaxRoute+1 lines.
    for (std::size_t i = 0; i <= kMaxRoute && (i == 0 || route.DrumGari[i] != 0); ++i)
        std::printf("%6d  %s\n", route.DrumKm[i],
                    network.NumeGari[static_cast<std::size_t>(route.DrumGari[i])].c_str());
    std::printf("segments:");
    // Segments are kept from index 1 to NrSegmenteDrum.
    for (std::size_t i = 1; i <= route.NrSegmenteDrum; ++i)
        std::printf(" %u", route.DrumSegmente[i]);
    std::printf("\ndistance: %d km\n", route.DistantaTotala);
}

void writeJson(const Network& network, const RouteState& route) {
    JsonWriter j;
    j.beginObject().field("km", static_cast<std::int64_t>(route.DistantaTotala));
    j.key("stations").beginArray();
    // The same station walk as writeText, each station as an object with its name and km.
    for (std::size_t i = 0; i <= kMaxRoute && (i == 0 || route.DrumGari[i] != 0); ++i) {
        j.beginObject()
            .field("name", network.NumeGari[static_cast<std::size_t>(route.DrumGari[i])])
            .field("km", static_cast<std::int64_t>(route.DrumKm[i]))
            .endObject();
    }
    j.endArray();
    j.key("segments").beginArray();
    for (std::size_t i = 1; i <= route.NrSegmenteDrum; ++i)
        j.value(static_cast<std::int64_t>(route.DrumSegmente[i]));
    j.endArray().endObject();
    std::printf("%s\n", j.str().c_str());
}

} // namespace

int runRoute(const Args& arguments) {
    Args args = arguments;
    bool viaWithoutName = false;
    const std::vector<std::string> viaNames = extractVias(args, viaWithoutName);
    std::string error;
    const auto options = parseCliOptions(args, error);
    // A --via without a name is reported instead of any parser error.
    if (!options || viaWithoutName) {
        std::fprintf(stderr, "kalvinor-cli route: %s\n%s",
                     viaWithoutName ? "--via: missing value" : error.c_str(), kUsage);
        return 2;
    }
    const auto from = options->get("from");
    const auto to = options->get("to");
    // The vias are already taken out of args, so values must hold exactly --from and --to. More
    // vias than kMaxRoute do not fit the Vii slots 1..kMaxRoute.
    if (!from || !to || !options->positional.empty() || options->values.size() != 2 ||
        viaNames.size() > kMaxRoute) {
        std::fputs(kUsage, stderr);
        return 2;
    }

    auto data = std::make_unique<LoadedData>();
    // Returns 1 when loading the data stopped on an error.
    if (loadData(*options, *data).error) return 1;
    const Network& network = data->network;

    auto route = std::make_unique<RouteState>();
    // Every name is looked up before checking the results, so each unknown name gets its own
    // message.
    route->GaraPlecare = stationByName(network, *from, "origin");
    route->GaraSosire = stationByName(network, *to, "destination");
    bool goodNames = route->GaraPlecare != 0 && route->GaraSosire != 0;
    for (std::size_t k = 0; k < viaNames.size(); ++k) {
        const std::uint16_t via = stationByName(network, viaNames[k], "via");
        goodNames = goodNames && via != 0;
        // Vias are stored from index 1, the same value in Vii and in ViiManuale.
        route->Vii[k + 1] = route->ViiManuale[k + 1] = via;
    }
    if (!goodNames) return 1;
    route->NrViiManuale = static_cast<std::int16_t>(viaNames.size());
    route->TraseuManual = !viaNames.empty();

    for (const std::uint16_t g : {route->GaraPlecare, route->GaraSosire}) {
        // A station numbered above NrNoduri is not a node of the graph and cannot be routed from
        // or to.
        if (g > network.NrNoduri) {
            std::fprintf(stderr, "kalvinor-cli route: station \"%s\" is not on the network graph\n",
                         network.NumeGari[g].c_str());
            return 1;
        }
    }
    for (std::size_t k = 1; k <= viaNames.size(); ++k) {
        if (route->Vii[k] > network.NrNoduri) {
            std::fprintf(stderr, "kalvinor-cli route: via \"%s\" is not on the network graph\n",
                         network.NumeGari[route->Vii[k]].c_str());
            return 1;
        }
    }

    ShortestPath paths;
    Calcul_Dist_Pret(network, paths, *route, StationNumber(route->GaraPlecare),
                     StationNumber(route->GaraSosire));
    // Taken as no route: zero distance and no station after the origin. Origin equal to
    // destination is excluded, because there a zero distance is the right answer.
    if (route->DistantaTotala == 0 && route->DrumGari[1] == 0 &&
        route->GaraPlecare != route->GaraSosire) {
        std::fprintf(stderr, "kalvinor-cli route: no route from \"%s\" to \"%s\"%s\n",
                     from->c_str(), to->c_str(), viaNames.empty() ? "" : " through the vias given");
        return 1;
    }
    options->json ? writeJson(network, *route) : writeText(network, *route);
    return 0;
}

} // namespace kalvinor::cli
