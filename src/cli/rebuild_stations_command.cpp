// kalvinor-cli rebuild-stations: renumbers the stations from the master
// spreadsheet and regenerates the network files, the trains and the vias of the
// data directory (all files put in place together, or none). The map-cell index
// is computed for --screen WxH (default 1024x768).
// Exit status 0 when done, 1 when the rebuild stopped (nothing changed), 2 on a
// malformed command line.

#include "cli/cli_options.h"
#include "cli/commands.h"
#include "core/maintenance/station_rebuild.h"
#include "core/text/json_writer.h"

#include <cstdio>
#include <string>

namespace kalvinor::cli {

namespace {

constexpr const char* kUsage =
    "usage: kalvinor-cli rebuild-stations [--data DIR] [--sheet FILE] [--screen WxH] [--json]\n";

bool parseScreen(const std::string& text, int& w, int& h) {
    const auto x = text.find('x');
    if (x == std::string::npos || x == 0 || x > 5 || text.size() - x - 1 > 5 ||
        text.size() - x - 1 == 0 || text.find_first_not_of("0123456789") != x ||
        text.find_first_not_of("0123456789", x + 1) != std::string::npos)
        return false;
    w = std::stoi(text.substr(0, x));
    h = std::stoi(text.substr(x + 1));
    return w >= 100 && h >= 100 && w <= 16384 && h <= 16384;
}

} // namespace

int runRebuildStations(const Args& args) {
    std::string error;
    const auto options = parseCliOptions(args, error);
    std::size_t known = 0;
    int width = 1024, height = 768;
    if (options) {
        for (const char* name : {"sheet", "screen"})
            known += options->has(name) ? 1 : 0;
        if (const auto s = options->get("screen"); s && !parseScreen(*s, width, height))
            error = "--screen: WIDTHxHEIGHT between 100x100 and 16384x16384 pixels: " + *s;
        else if (known != options->values.size() || !options->positional.empty())
            error = "unknown option";
    }
    if (!options || !error.empty()) {
        std::fprintf(stderr, "kalvinor-cli rebuild-stations: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    std::optional<std::filesystem::path> sheet;
    if (const auto s = options->get("sheet")) sheet = *s;

    const auto run = runStationRebuild(options->dataDir, sheet, screenFromMetrics(width, height));
    if (options->json) {
        JsonWriter j;
        j.beginObject();
        j.field("stations", run.result.stations);
        j.field("segments", run.result.segments);
        j.field("links", run.result.links);
        j.field("stops_removed", run.result.stopsRemoved);
        j.field("message", run.error ? std::string() : run.message);
        j.key("error");
        if (run.error)
            j.value(*run.error);
        else
            j.null();
        j.endObject();
        std::puts(j.str().c_str());
    } else if (!run.error) {
        std::printf("%s\nstations: %d, segments: %d, links: %d, train stops removed: %d\n",
                    run.message.c_str(), run.result.stations, run.result.segments, run.result.links,
                    run.result.stopsRemoved);
    }
    if (run.error) {
        std::fprintf(stderr, "kalvinor-cli rebuild-stations: %s\n", run.error->c_str());
        return 1;
    }
    return 0;
}

} // namespace kalvinor::cli
