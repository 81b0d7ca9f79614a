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
std::string priceText(float price) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, price);
    return std::string(buf, r.ptr);
}

} // namespace

int runFare(const Args& args) {
    std::string error;
    const auto options = parseCliOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "kalvinor-cli fare: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    std::size_t known = 0;
    long km[4] = {0, 0, 0, 0};
    const char* name[4] = {"km", "ir", "ic", "ec"};
    for (int i = 0; i < 4; ++i) {
        const auto v = options->getInt(name[i], error);
        if (!error.empty()) break;
        if (!v) continue;
        ++known;
        if (*v < 0 || *v > 65535) error = std::string("--") + name[i] + ": km must be 0..65535";
        km[i] = *v;
    }
    if (!error.empty() || !options->has("km") || known != options->values.size() ||
        !options->positional.empty()) {
        if (!error.empty()) std::fprintf(stderr, "kalvinor-cli fare: %s\n", error.c_str());
        std::fputs(kUsage, stderr);
        return 2;
    }

    auto data = std::make_unique<LoadedData>();
    if (loadData(*options, *data).error) return 1;
    const JourneyFares price = journeyPrice(
        data->Preturi, static_cast<std::int32_t>(km[0]), static_cast<std::int32_t>(km[1]),
        static_cast<std::int32_t>(km[2]), static_cast<std::int32_t>(km[3]));
    if (options->json) {
        JsonWriter j;
        j.beginObject()
            .field("price_cl1", price.PretCl1)
            .field("price_cl2", price.PretCl2)
            .endObject();
        std::printf("%s\n", j.str().c_str());
    } else {
        std::printf("distance: %ld km (band %d)\n", km[0],
                    kmBand(static_cast<std::int32_t>(km[0])));
        std::printf("Interregio: %ld km, Intercity: %ld km, Eurocity: %ld km\n", km[1], km[2],
                    km[3]);
        std::printf("Cl.1: %s lei\nCl.2: %s lei\n", priceText(price.PretCl1).c_str(),
                    priceText(price.PretCl2).c_str());
    }
    return 0;
}

} // namespace kalvinor::cli
