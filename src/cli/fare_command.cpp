// kalvinor-cli fare: the first- and second-class fares of a journey of --km N
// with --ir/--ic/--ec km on Interregio, Intercity and Eurocity trains, from the
// data directory's fare table; --json prints {"price_cl1": x, "price_cl2": y}.
// Exit status 1 when the data did not load, 2 on a malformed command line.

#include "cli/cli_options.h"
#include "cli/commands.h"
#include "core/routing/fares.h"
#include "core/text/json_writer.h"

#include <charconv>
#include <cstdio>
#include <memory>
#include <string>

namespace kalvinor::cli {

namespace {

constexpr const char* kUsage =
    "usage: kalvinor-cli fare [--data DIR] --km N [--ir KM] [--ic KM] [--ec KM] [--json]\n";

// The shortest decimal text that reads back as the same float.
std::string textPret(float pret) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, pret);
    return std::string(buf, r.ptr);
}

} // namespace

int runFare(const Args& args) {
    std::string eroare;
    const auto optiuni = parseCliOptions(args, eroare);
    if (!optiuni) {
        std::fprintf(stderr, "kalvinor-cli fare: %s\n%s", eroare.c_str(), kUsage);
        return 2;
    }
    std::size_t cunoscute = 0;
    long km[4] = {0, 0, 0, 0};
    const char* nume[4] = {"km", "ir", "ic", "ec"};
    for (int i = 0; i < 4; ++i) {
        const auto v = optiuni->getInt(nume[i], eroare);
        if (!eroare.empty()) break;
        if (!v) continue;
        ++cunoscute;
        if (*v < 0 || *v > 65535) eroare = std::string("--") + nume[i] + ": km must be 0..65535";
        km[i] = *v;
    }
    if (!eroare.empty() || !optiuni->has("km") || cunoscute != optiuni->values.size() ||
        !optiuni->positional.empty()) {
        if (!eroare.empty()) std::fprintf(stderr, "kalvinor-cli fare: %s\n", eroare.c_str());
        std::fputs(kUsage, stderr);
        return 2;
    }

    auto data = std::make_unique<LoadedData>();
    if (loadData(*optiuni, *data).error) return 1;
    const PreturiCalatorie pret = pretCalatorie(
        data->Preturi, static_cast<std::int32_t>(km[0]), static_cast<std::int32_t>(km[1]),
        static_cast<std::int32_t>(km[2]), static_cast<std::int32_t>(km[3]));
    if (optiuni->json) {
        JsonWriter j;
        j.beginObject()
            .field("price_cl1", pret.PretCl1)
            .field("price_cl2", pret.PretCl2)
            .endObject();
        std::printf("%s\n", j.str().c_str());
    } else {
        std::printf("distance: %ld km (band %d)\n", km[0],
                    bandaKm(static_cast<std::int32_t>(km[0])));
        std::printf("Interregio: %ld km, Intercity: %ld km, Eurocity: %ld km\n", km[1], km[2],
                    km[3]);
        std::printf("Cl.1: %s lei\nCl.2: %s lei\n", textPret(pret.PretCl1).c_str(),
                    textPret(pret.PretCl2).c_str());
    }
    return 0;
}

} // namespace kalvinor::cli
