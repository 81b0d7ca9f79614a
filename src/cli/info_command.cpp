// kalvinor-cli info: runs the start-up sequence on the data directory and reports
// what loaded, as text or (--json) as one JSON object. Exit status 1 when start-up
// stopped on an error, 2 on a malformed command line.

#include "cli/cli_options.h"
#include "cli/commands.h"
#include "core/data/calendar.h"
#include "core/text/json_writer.h"
#include "core/text/title_text.h"

#include <cstdio>
#include <memory>

namespace kalvinor::cli {

namespace {

// The counts shown by both output forms; long matches the %ld formats of writeText.
struct Summary {
    long stations, nodes, segments, trains, messages, labels, outlinePoints, seaPoints;
};

// Slots of messages and labels are numbered from 1 to their count, and only used slots are
// counted.
Summary count(const LoadedData& d) {
    Summary s{};
    s.stations = d.network.NrGari;
    s.nodes = d.network.NrNoduri;
    s.segments = d.network.NrSegmente;
    s.trains = d.timetable.NrTrenuri;
    for (std::size_t k = 1; k <= kMessagesCount; ++k)
        if (d.timetable.Mesaje[k].length() > 3) ++s.messages; // 3 characters or less: a free slot
    for (std::size_t k = 1; k <= kLabelsCount; ++k)
        if (!d.map.Etichete[k].TextEticheta.empty()) ++s.labels;
    s.outlinePoints = d.map.OutlineLineCount;
    s.seaPoints = d.map.SeaLineCount;
    return s;
}

void writeJson(const LoadedData& d, const StartupReport& r) {
    const Summary s = count(d);
    // Validity dates are given only when at least one train loaded; otherwise JSON has null and
    // the text form skips both title lines.
    const bool hasValidity = d.timetable.NrTrenuri > 0;
    JsonWriter j;
    j.beginObject()
        .field("stations", s.stations)
        .field("nodes", s.nodes)
        .field("segments", s.segments)
        .field("trains", s.trains)
        .field("messages", s.messages)
        .field("labels", s.labels)
        .field("outline_points", s.outlinePoints)
        .field("sea_points", s.seaPoints);
    j.key("valid_from");
    hasValidity ? j.value(formatIsoDate(d.timetable.ValabilDeLa)) : j.null();
    j.key("valid_to");
    hasValidity ? j.value(formatIsoDate(d.timetable.ValabilPanaLa)) : j.null();
    j.field("swapped", r.swapped);
    j.key("warnings").beginArray();
    for (const auto& w : r.warnings)
        j.value(w);
    j.endArray();
    j.key("error");
    // null when start-up finished without an error.
    r.error ? j.value(r.error->text()) : j.null();
    j.endObject();
    std::printf("%s\n", j.str().c_str());
}

void writeText(const LoadedData& d, const StartupReport& r) {
    const Summary s = count(d);
    std::printf("data directory: %s\n", d.CaleDate.string().c_str());
    if (d.timetable.NrTrenuri > 0) {
        // The same validity dates printed twice, with false and then true as windowTitleText's
        // last argument.
        std::printf(
            "%s\n",
            windowTitleText(d.timetable.ValabilDeLa, d.timetable.ValabilPanaLa, false).c_str());
        std::printf(
            "%s\n",
            windowTitleText(d.timetable.ValabilDeLa, d.timetable.ValabilPanaLa, true).c_str());
    }
    std::printf(
        "stations: %ld\nnodes: %ld\nsegments: %ld\ntrains: %ld\nmessages: %ld\nlabels: %ld\n"
        "outline points: %ld\nsea points: %ld\n",
        s.stations, s.nodes, s.segments, s.trains, s.messages, s.labels, s.outlinePoints,
        s.seaPoints);
    if (r.swapped) std::printf("current and next timetable swapped\n");
    for (const auto& w : r.warnings)
        std::printf("warning: %s\n", w.c_str());
}

} // namespace

// Takes no positional arguments and no valued options besides those the shared parser handles
// itself. Prints the report even when loading stopped on an error, then returns 1.
int runInfo(const Args& args) {
    std::string error;
    const auto options = parseCliOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "kalvinor-cli info: %s\n", error.c_str());
        return 2;
    }
    if (!options->positional.empty() || !options->values.empty()) {
        std::fprintf(stderr,
                     "usage: kalvinor-cli info [--data DIR] [--today YYYY-MM-DD] [--json]\n");
        return 2;
    }
    auto data = std::make_unique<LoadedData>();
    const StartupReport report = loadData(*options, *data);
    options->json ? writeJson(*data, report) : writeText(*data, report);
    return report.error ? 1 : 0;
}

} // namespace kalvinor::cli
