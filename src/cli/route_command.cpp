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

constexpr const char* kUsage =
    "usage: kalvinor-cli route [--data DIR] --from NAME --to NAME [--via NAME]... [--json]\n";

// Takes every "--via NAME" out of args, in order: the shared parser keeps one
// value per option name.
std::vector<std::string> extrageVii(Args& args, bool& lipsaValoare) {
    std::vector<std::string> vii;
    Args rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "--via") {
            rest.push_back(args[i]);
        } else if (i + 1 < args.size()) {
            vii.push_back(args[++i]);
        } else {
            lipsaValoare = true;
        }
    }
    args = std::move(rest);
    return vii;
}

// The station named `nume`, or 0 after printing why there is none.
std::uint16_t garaDupaNume(const Network& retea, const std::string& nume, const char* rol) {
    // No station name is longer (30 characters, up to 3 bytes each in UTF-8): such
    // a text is refused as it is, without looking for close matches.
    if (nume.size() > 100) {
        std::fprintf(stderr,
                     "kalvinor-cli route: unknown %s station: a name of %zu bytes is longer "
                     "than any station name\n",
                     rol, nume.size());
        return 0;
    }
    const std::uint16_t gara = cautaGara(retea, nume);
    if (gara != 0) return gara;
    std::string mesaj =
        "kalvinor-cli route: unknown " + std::string(rol) + " station \"" + nume + "\"";
    const auto apropiate = gariAsemanatoare(retea, nume);
    if (apropiate.empty()) {
        mesaj += "; no station has a similar name";
    } else {
        mesaj += "; close matches:";
        for (const auto g : apropiate)
            mesaj += "\n  " + retea.NumeGari[g];
    }
    std::fprintf(stderr, "%s\n", mesaj.c_str());
    return 0;
}

void scrieText(const Network& retea, const RouteState& drum) {
    std::printf("%6s  %s\n", "km", "station");
    for (std::size_t i = 0; i <= kMaxDrum && (i == 0 || drum.DrumGari[i] != 0); ++i)
        std::printf("%6d  %s\n", drum.DrumKm[i],
                    retea.NumeGari[static_cast<std::size_t>(drum.DrumGari[i])].c_str());
    std::printf("segments:");
    for (std::size_t i = 1; i <= drum.NrSegmenteDrum; ++i)
        std::printf(" %u", drum.DrumSegmente[i]);
    std::printf("\ndistance: %d km\n", drum.DistantaTotala);
}

void scrieJson(const Network& retea, const RouteState& drum) {
    JsonWriter j;
    j.beginObject().field("km", static_cast<std::int64_t>(drum.DistantaTotala));
    j.key("stations").beginArray();
    for (std::size_t i = 0; i <= kMaxDrum && (i == 0 || drum.DrumGari[i] != 0); ++i) {
        j.beginObject()
            .field("name", retea.NumeGari[static_cast<std::size_t>(drum.DrumGari[i])])
            .field("km", static_cast<std::int64_t>(drum.DrumKm[i]))
            .endObject();
    }
    j.endArray();
    j.key("segments").beginArray();
    for (std::size_t i = 1; i <= drum.NrSegmenteDrum; ++i)
        j.value(static_cast<std::int64_t>(drum.DrumSegmente[i]));
    j.endArray().endObject();
    std::printf("%s\n", j.str().c_str());
}

} // namespace

int runRoute(const Args& argumente) {
    Args args = argumente;
    bool viaFaraNume = false;
    const std::vector<std::string> numeVii = extrageVii(args, viaFaraNume);
    std::string eroare;
    const auto optiuni = parseCliOptions(args, eroare);
    if (!optiuni || viaFaraNume) {
        std::fprintf(stderr, "kalvinor-cli route: %s\n%s",
                     viaFaraNume ? "--via: missing value" : eroare.c_str(), kUsage);
        return 2;
    }
    const auto deLa = optiuni->get("from");
    const auto panaLa = optiuni->get("to");
    if (!deLa || !panaLa || !optiuni->positional.empty() || optiuni->values.size() != 2 ||
        numeVii.size() > kMaxDrum) {
        std::fputs(kUsage, stderr);
        return 2;
    }

    auto data = std::make_unique<LoadedData>();
    if (loadData(*optiuni, *data).error) return 1;
    Network& retea = data->retea;

    auto drum = std::make_unique<RouteState>();
    drum->GaraPlecare = garaDupaNume(retea, *deLa, "origin");
    drum->GaraSosire = garaDupaNume(retea, *panaLa, "destination");
    bool numeBune = drum->GaraPlecare != 0 && drum->GaraSosire != 0;
    for (std::size_t k = 0; k < numeVii.size(); ++k) {
        const std::uint16_t via = garaDupaNume(retea, numeVii[k], "via");
        numeBune = numeBune && via != 0;
        drum->Vii[k + 1] = drum->ViiManuale[k + 1] = via;
    }
    if (!numeBune) return 1;
    drum->NrViiManuale = static_cast<std::int16_t>(numeVii.size());
    drum->TraseuManual = !numeVii.empty();

    for (const std::uint16_t g : {drum->GaraPlecare, drum->GaraSosire}) {
        if (g > retea.NrNoduri) {
            std::fprintf(stderr, "kalvinor-cli route: station \"%s\" is not on the network graph\n",
                         retea.NumeGari[g].c_str());
            return 1;
        }
    }
    for (std::size_t k = 1; k <= numeVii.size(); ++k) {
        if (drum->Vii[k] > retea.NrNoduri) {
            std::fprintf(stderr, "kalvinor-cli route: via \"%s\" is not on the network graph\n",
                         retea.NumeGari[drum->Vii[k]].c_str());
            return 1;
        }
    }

    drum->DrumGari[0] = drum->GaraPlecare;
    drum->DrumKm[0] = 0;
    drum->DistantaTotala = 0;
    CandidateList candidate;
    Calcul_Dist_Pret(retea, *drum, candidate, drum->GaraPlecare, drum->GaraSosire);
    if (drum->DistantaTotala == 0 && drum->DrumGari[1] == 0 &&
        drum->GaraPlecare != drum->GaraSosire) {
        std::fprintf(stderr, "kalvinor-cli route: no route from \"%s\" to \"%s\"%s\n",
                     deLa->c_str(), panaLa->c_str(),
                     numeVii.empty() ? "" : " through the vias given");
        return 1;
    }
    optiuni->json ? scrieJson(retea, *drum) : scrieText(retea, *drum);
    return 0;
}

} // namespace kalvinor::cli
