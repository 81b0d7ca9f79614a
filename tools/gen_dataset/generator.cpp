#include "gen_dataset/generator.h"
#include "gen_dataset/master_sheet.h"
#include "gen_dataset/sheet_order.h"

#include "core/data/cell_index.h"
#include "core/data/screen.h"
#include "gen_dataset/fare_builder.h"
#include "gen_dataset/map_builder.h"
#include "gen_dataset/master_sheet.h"
#include "gen_dataset/message_builder.h"
#include "gen_dataset/network_builder.h"
#include "gen_dataset/route_model.h"
#include "gen_dataset/sheet_order.h"
#include "gen_dataset/running_days.h"
#include "gen_dataset/source_data.h"
#include "gen_dataset/train_builder.h"
#include "gen_dataset/transfer_builder.h"
#include "gen_dataset/via_builder.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

namespace kalvinor::gen {

namespace {

// The next timetable repeats the current one 364 days later (52 weeks: the
// weekdays stay).
constexpr int kNextShift = 364;

int categoryRank(const std::string& name) {
    const std::string cat = name.substr(0, name.find(' '));
    static const std::vector<std::string> order = {"IC",  "ICN", "IR",  "IRN",
                                                   "R-E", "R",   "R-M", "T"};
    const auto it = std::find(order.begin(), order.end(), cat);
    return static_cast<int>(it - order.begin());
}

long numberOf(const std::string& name) {
    const auto sp = name.find(' ');
    try {
        return std::stol(name.substr(sp + 1));
    } catch (...) {
        return 0;
    }
}

// Line width by trains per day and colour by the highest rank using the
// segment (graphic model 4): InterCity green, InterRegio red, Regio blue,
// no train grey.
void styleSegments(GenNetwork& net, const std::vector<GenTrain>& trains, Validity v,
                   GenReport& report) {
    const std::size_t n = net.segments.size();
    std::vector<double> trainDays(n, 0);
    std::vector<int> rank(n, 0); // 0 none, 1 Regio, 2 InterRegio, 3 InterCity
    for (const auto& t : trains) {
        const int r = t.name.rfind("IC", 0) == 0 ? 3 : t.name.rfind("IR", 0) == 0 ? 2 : 1;
        for (int s : std::set<int>(t.routeSegments.begin(), t.routeSegments.end())) {
            trainDays[static_cast<std::size_t>(s)] += static_cast<double>(t.runDays.size());
            rank[static_cast<std::size_t>(s)] = std::max(rank[static_cast<std::size_t>(s)], r);
        }
    }
    const double days = v.to - v.from + 1;
    std::array<int, 5> widths{};
    for (std::size_t s = 1; s < n; ++s) {
        auto& seg = net.segments[s];
        const double perDay = trainDays[s] / days;
        seg.thickness = perDay < 6 ? 1 : perDay < 20 ? 2 : perDay < 50 ? 3 : 4;
        static const std::uint8_t kColour[4] = {8, 1, 4, 2};
        seg.colour = kColour[rank[s]];
        if (seg.transfer) {
            seg.thickness = 1;
            seg.colour = 8;
        }
        ++widths[seg.thickness];
    }
    char buf[160];
    std::snprintf(
        buf, sizeof buf,
        "segment widths by trains per day: 1 (<6) %d, 2 (6-19) %d, 3 (20-49) %d, 4 (50+) %d",
        widths[1], widths[2], widths[3], widths[4]);
    report.note(buf);
}

CellIndex cellIndexOf(const GenNetwork& net, GenReport& report) {
    const Screen screen;
    std::vector<DrawingSegment> seg(static_cast<std::size_t>(net.segmentCount()) + 1);
    for (int s = 1; s <= net.segmentCount(); ++s) {
        const auto& g = net.segments[static_cast<std::size_t>(s)];
        auto& d = seg[static_cast<std::size_t>(s)];
        d.X1 = static_cast<std::int16_t>(roundHalfEven(g.x1 * static_cast<double>(screen.ScaraX)));
        d.Y1 = static_cast<std::int16_t>(roundHalfEven(g.y1 * static_cast<double>(screen.ScaraY)));
        d.X2 = static_cast<std::int16_t>(roundHalfEven(g.x2 * static_cast<double>(screen.ScaraX)));
        d.Y2 = static_cast<std::int16_t>(roundHalfEven(g.y2 * static_cast<double>(screen.ScaraY)));
    }
    const auto r =
        computeCellIndex(seg, cellSizeForWindow(screen.LatimeEcran, screen.InaltimeEcran));
    int fullest = 0;
    for (std::size_t c = 1; c <= kCells; ++c)
        fullest = std::max<int>(fullest, r.index.NrSegmenteCelula[c]);
    report.note("map cells: at most " + std::to_string(fullest) + " segments in one cell" +
                (r.omittedSegments
                     ? ", " + std::to_string(r.omittedSegments) + " left out of full cells"
                     : ""));
    return r.index;
}

} // namespace

GeneratedDataset generateDataset(const std::filesystem::path& sources) {
    GeneratedDataset out;
    GenReport& report = out.report;
    const SourceData src = loadSources(sources);

    Validity v{INT32_MAX, INT32_MIN};
    for (const auto& [id, s] : src.services) {
        v.from = std::min(v.from, s.startDay);
        v.to = std::max(v.to, s.endDay);
    }
    const Validity next{v.from + kNextShift, v.to + kNextShift};

    const auto trips = shippedTrips(src, v, report);
    std::vector<GeoPoint> extent = src.border;
    for (const auto& s : src.stations)
        if (s.inFeed) extent.push_back({s.lon, s.lat});
    const Projection projection(extent);

    GenNetwork net = buildNetwork(src, trips, projection, report);
    numberStationsInSheetOrder(net, report);
    RouteModel routes(net.links);
    std::vector<GenTrain> trains = buildTrains(trips, src, net, routes, v, programHoliday, report);
    std::stable_sort(trains.begin(), trains.end(), [](const GenTrain& a, const GenTrain& b) {
        return std::make_tuple(categoryRank(a.name), numberOf(a.name), a.name) <
               std::make_tuple(categoryRank(b.name), numberOf(b.name), b.name);
    });
    styleSegments(net, trains, v, report);
    // Running days: how many train-days the records get wrong.
    {
        std::size_t wrongDays = 0, wrongTrains = 0, totalDays = 0;
        for (const auto& t : trains) {
            const std::size_t w = t.wrongDaysNo.size() + t.wrongDaysYes.size();
            wrongDays += w;
            wrongTrains += w > 0;
            totalDays += t.runDays.size();
        }
        std::string list;
        for (const auto& t : trains) {
            const std::size_t w = t.wrongDaysNo.size() + t.wrongDaysYes.size();
            if (w == 0) continue;
            list += (list.empty() ? "" : ", ") + t.name + " (" + std::to_string(w) + ")";
        }
        if (!list.empty()) report.note("trains with wrong days: " + list);
        report.note("running days: " + std::to_string(wrongDays) + " train-days of " +
                    std::to_string(totalDays) + " wrong in " + std::to_string(wrongTrains) +
                    " of " + std::to_string(trains.size()) + " trains");
    }

    ViaTable vias = buildVias(net, trains, routes, report);
    // Transfers follow the trains in the train files.
    const std::size_t realTrainCount = trains.size();
    for (auto& t : buildTransfers(net, trains, routes, v, report))
        trains.push_back(std::move(t));

    CellIndex cells = cellIndexOf(net, report);
    const auto labels = buildLabels(net, report);
    const auto border = buildBorder(src.border, projection);
    const auto sea = buildSea(src.seaCoast, projection);
    report.note("outline points: border " + std::to_string(border.size()) + ", sea " +
                std::to_string(sea.size()));

    // Messages of the current and of the next timetable (dates moved a year on).
    std::vector<std::vector<std::string>> textsNow, textsNext;
    std::vector<GenTrain> nextTrains = trains;
    for (auto& t : nextTrains) {
        if (t.transfer) {
            for (auto& p : t.periods)
                p.from += kNextShift, p.to += kNextShift;
            continue;
        }
        DayEncoding enc;
        enc.periods = t.periods;
        for (auto& p : enc.periods)
            p.from += kNextShift, p.to += kNextShift;
        enc.days = t.days;
        std::vector<int> days = t.runDays;
        for (auto& d : days)
            d += kNextShift;
        listWrongDays(enc, days, next.from, next.to, programHoliday);
        t.periods = enc.periods;
        t.wrongDaysNo = enc.withoutRunning;
        t.wrongDaysYes = enc.withRunning;
    }
    for (const auto& t : trains)
        textsNow.push_back(trainMessages(t, v));
    for (const auto& t : nextTrains)
        textsNext.push_back(trainMessages(t, next));
    const MessageTable now = buildMessageTable(textsNow, report, "MESAJE1.DAT");
    const MessageTable later = buildMessageTable(textsNext, report, "MESAJE1N.DAT");

    auto& f = out.files;
    f["NUMGSIRUESN.DAT"] = encodeStations(net);
    f[kMasterSheetFile] = encodeMasterSheet(net);
    f["FISGARIS.DAT"] = encodeSegments(net);
    f["GARA.DAT"] = encodeEditedSegments(net);
    f["GARAA.DAT"] = encodeLinks(net);
    encodeCells(cells, f["SEG.DAT"], f["NRGSEG.DAT"]);
    f["VII.DAT"] = encodeVias(vias);
    f["VIIS.DAT"] = encodeViasWithCodes(vias, net);
    f["COOTEXD1DIA.DAT"] = encodeLabels(labels);
    f["CONTURCFR.DAT"] = encodeLines(border);
    f["MAREAR.DAT"] = encodeLines(sea);
    f["PRETURI.DAT"] = encodeFares(buildFareTable());
    encodeTrains(trains, now.numbers, 0, {"ORAR 2025-26", v.from, v.to}, net, f["TREN1.DAT"],
                 f["TREN1S.DAT"]);
    FileBytes unusedS;
    encodeTrains(nextTrains, later.numbers, 0, {"ORAR 2026-27", next.from, next.to}, net,
                 f["TREN1N.DAT"], unusedS);
    f["MESAJE1.DAT"] = encodeMessages(now.texts);
    f["MESAJE1N.DAT"] = encodeMessages(later.texts);

    report.note("stations " + std::to_string(net.stationCount()) + ", links " +
                std::to_string(net.links.size()) + ", segments " +
                std::to_string(net.segmentCount()) + ", trains " + std::to_string(realTrainCount) +
                ", transfers " + std::to_string(trains.size() - realTrainCount));
    return out;
}

} // namespace kalvinor::gen
