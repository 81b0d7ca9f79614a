/*
 * Builds, in memory, the whole set of data files from the source data and its GTFS feed. It can
 * also build only the next timetable's train and message files on top of an existing data
 * directory. generateDataset runs fixed stages: validity, network and station numbering, trains
 * and coaches, segment styles, transfers, journeys and vias, map, messages for the current
 * timetable and for the next one 364 days on, then encoding into a name-to-bytes map.
 * generateNextTimetable reuses the record, transfer and message steps, with stations and links
 * read from NUMGSIRUESN.DAT and GARAA.DAT.
 */
#include "gen_dataset/generator.h"
#include "gen_dataset/master_sheet.h"
#include "gen_dataset/sheet_order.h"

#include "core/data/cell_index.h"
#include "core/data/screen.h"
#include "core/data/segment_record.h"
#include "core/data/station_record.h"
#include "core/data/timetable.h"
#include "gen_dataset/day_numbers.h"
#include "gen_dataset/fare_builder.h"
#include "gen_dataset/feed_network.h"
#include "gen_dataset/journey_planner.h"
#include "gen_dataset/map_builder.h"
#include "gen_dataset/master_sheet.h"
#include "gen_dataset/message_builder.h"
#include "gen_dataset/network_builder.h"
#include "gen_dataset/route_model.h"
#include "gen_dataset/running_days.h"
#include "gen_dataset/sheet_order.h"
#include "gen_dataset/source_data.h"
#include "gen_dataset/train_builder.h"
#include "gen_dataset/transfer_builder.h"
#include "gen_dataset/via_builder.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <stdexcept>
#include <tuple>

namespace kalvinor::gen {

namespace {

// The next timetable repeats the current one 364 days later (52 weeks: the
// weekdays stay).
constexpr int kNextShift = 364;
// Two years and a little: the longest calendar a feed may span.
constexpr int kLongestValidity = 800;

// The rank is the category's index in order, so "IR 1621" gives 2. A category not listed gets
// order.size(), 8, and sorts after "T".
int categoryRank(const std::string& name) {
    const std::string cat = name.substr(0, name.find(' '));
    static const std::vector<std::string> order = {"IC",  "ICN", "IR",  "IRN",
                                                   "R-E", "R",   "R-M", "T"};
    const auto it = std::find(order.begin(), order.end(), cat);
    return static_cast<int>(it - order.begin());
}

// Parses what follows the first space, and std::stol stops at the first non-digit, so "IR 1621"
// gives 1621. With no space, sp + 1 wraps to 0 and the whole name is tried. A failed parse gives
// 0.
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
        // The rank comes from the name's prefix: "IC" (ICN too) gives 3, "IR" (IRN too) gives 2,
        // and anything else gives 1. kColour below maps ranks 0 to 3 to grey, blue, red and green.
        const int r = t.name.rfind("IC", 0) == 0 ? 3 : t.name.rfind("IR", 0) == 0 ? 2 : 1;
        // The set counts each segment once per train, even when the train's route uses it twice.
        for (int s : std::set<int>(t.routeSegments.begin(), t.routeSegments.end())) {
            // Summing run days makes trainDays[s] / days the mean trains per day. For example,
            // 3650 train-days over a 365-day validity give 10 per day, and so width 2.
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
        // Transfer segments are always thin and grey, whatever trains use them.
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
    // Slot 0 stays unused, as in net.segments, so index s matches segment s.
    std::vector<DrawingSegment> seg(static_cast<std::size_t>(net.segmentCount()) + 1);
    for (int s = 1; s <= net.segmentCount(); ++s) {
        const auto& g = net.segments[static_cast<std::size_t>(s)];
        auto& d = seg[static_cast<std::size_t>(s)];
        // Design coordinates are scaled by the screen's factors and rounded half to even before
        // narrowing to int16.
        d.X1 = static_cast<std::int16_t>(roundHalfEven(g.x1 * static_cast<double>(screen.ScaraX)));
        d.Y1 = static_cast<std::int16_t>(roundHalfEven(g.y1 * static_cast<double>(screen.ScaraY)));
        d.X2 = static_cast<std::int16_t>(roundHalfEven(g.x2 * static_cast<double>(screen.ScaraX)));
        d.Y2 = static_cast<std::int16_t>(roundHalfEven(g.y2 * static_cast<double>(screen.ScaraY)));
    }
    const auto r =
        computeCellIndex(seg, cellSizeForWindow(screen.LatimeEcran, screen.InaltimeEcran));
    int fullest = 0;
    // Cells are numbered from 1 to kCells; the note reports the fullest one.
    for (std::size_t c = 1; c <= kCells; ++c)
        fullest = std::max<int>(fullest, r.index.NrSegmenteCelula[c]);
    report.note("map cells: at most " + std::to_string(fullest) + " segments in one cell" +
                (r.omittedSegments
                     ? ", " + std::to_string(r.omittedSegments) + " left out of full cells"
                     : ""));
    return r.index;
}

// The days whose fastest journeys the via table follows: a Tuesday and the
// Saturday after it a quarter into the validity, and a Wednesday in its middle
// (a public holiday moves a week on); fewer when the validity is short.
std::vector<int> representativeDays(Validity v) {
    // Returns the first day from `from` on the given weekday that is not a holiday. When none
    // exists within the validity, it returns v.to + 1, which the caller drops.
    const auto next = [&](int from, int weekday) {
        int d = from;
        while (d <= v.to && (weekdayOfDay(d) != weekday || programHoliday(d)))
            ++d;
        return d;
    };
    // For a validity of days 0 to 363, the Tuesday search starts at day 90 and the Wednesday
    // search at day 181.
    const int tuesday = next(v.from + (v.to - v.from) / 4, 2);
    std::vector<int> days;
    // The Saturday is sought from the Tuesday. Days past v.to and duplicates are dropped, and
    // v.from is used if nothing is left.
    for (const int d : {tuesday, next(tuesday, 6), next(v.from + (v.to - v.from) / 2, 3)})
        if (d <= v.to && std::find(days.begin(), days.end(), d) == days.end()) days.push_back(d);
    if (days.empty()) days.push_back(v.from);
    return days;
}

// The fastest journeys, with up to two changes of at least 5 minutes, between
// the stations the via table serves, on the representative days.
std::vector<JourneyCorridor> journeyCorridors(const GenNetwork& net,
                                              const std::vector<GenTrain>& all, Validity v,
                                              GenReport& report) {
    JourneyPlanner planner(all, net.stationCount(), 5);
    const std::vector<int> stations = journeyStations(net);
    const std::vector<int> days = representativeDays(v);
    std::vector<JourneyCorridor> out;
    // Journeys are keyed by origin, destination and corridor stops. The same journey found again,
    // on another day or from another start, raises the weight of the first entry instead of adding
    // a new one.
    std::map<std::tuple<int, int, std::vector<int>>, std::size_t> seen;
    for (const int day : days)
        for (const int a : stations)
            for (const PlannedJourney& j : planner.fastestFrom(a, day, stations, 2)) {
                std::vector<int> stops = planner.corridor(j);
                const auto key = std::make_tuple(j.origin, j.destination, stops);
                const auto it = seen.find(key);
                if (it != seen.end()) {
                    ++out[it->second].weight;
                    continue;
                }
                seen[key] = out.size();
                JourneyCorridor c;
                c.a = j.origin;
                c.b = j.destination;
                c.stops = std::move(stops);
                for (const PlannedLeg& l : j.legs)
                    c.legs.push_back({&all[l.train], l.from});
                c.changes = static_cast<int>(j.legs.size()) - 1;
                out.push_back(std::move(c));
            }
    std::string list;
    for (const int d : days)
        list += (list.empty() ? "" : ", ") + formatDayRo(d);
    report.note("journeys planned between " + std::to_string(stations.size()) +
                " stations (the main ones and the two busiest of each map zone) on " + list + ": " +
                std::to_string(out.size()) + " distinct fastest journeys");
    return out;
}

// The timetable's validity: from the first to the last day of the feed's
// services; a feed whose calendar spans more than two years is refused.
Validity validityOf(const SourceData& src) {
    // Starting from the extremes lets any service narrow them. With no services, from stays above
    // to and the next line throws.
    Validity v{INT32_MAX, INT32_MIN};
    for (const auto& [id, s] : src.services) {
        v.from = std::min(v.from, s.startDay);
        v.to = std::max(v.to, s.endDay);
    }
    if (v.from > v.to) throw std::runtime_error("the feed has no service with a running day");
    // Days more than 800 apart are refused.
    if (v.to - v.from > kLongestValidity)
        throw std::runtime_error("the feed's calendar runs from " + formatDayRo(v.from) + " to " +
                                 formatDayRo(v.to) + ": a timetable covers at most two years");
    return v;
}

// "ORAR 2025-26" for a timetable from 2025 into 2026.
std::string timetableName(Validity v) {
    const int from = ymdFromDay(v.from).an, to = ymdFromDay(v.to).an;
    char buf[32];
    // to % 100 keeps two digits: 2025 into 2026 gives "ORAR 2025-26".
    std::snprintf(buf, sizeof buf, "ORAR %04d-%02d", from, to % 100);
    return buf;
}

// The trains and the coaches of the feed, in the order of the train file.
struct Records {
    std::vector<GenTrain> trains, coaches;
};
Records buildRecords(const SourceData& src, const std::vector<const SourceTrip*>& trips,
                     const GenNetwork& net, RouteModel& routes, Validity v, GenReport& report) {
    Records r;
    r.trains = buildTrains(trips, src, net, routes, v, programHoliday, report);
    // Trains sort by category rank, then number, then full name, and stable_sort keeps feed order
    // among equal keys. Coaches below sort by number alone.
    std::stable_sort(r.trains.begin(), r.trains.end(), [](const GenTrain& a, const GenTrain& b) {
        return std::make_tuple(categoryRank(a.name), numberOf(a.name), a.name) <
               std::make_tuple(categoryRank(b.name), numberOf(b.name), b.name);
    });
    r.coaches = buildTrains(shippedTrips(src, v, true, report), src, net, routes, v, programHoliday,
                            report, true);
    std::stable_sort(r.coaches.begin(), r.coaches.end(), [](const GenTrain& a, const GenTrain& b) {
        return std::make_pair(numberOf(a.name), a.name) < std::make_pair(numberOf(b.name), b.name);
    });
    // The check comes after the coaches are built, so a feed with coaches but no trains still
    // fails.
    if (r.trains.empty()) throw std::runtime_error("the feed has no train that runs");
    return r;
}

// How many train-days the records get wrong.
RunningDaysSummary wrongDaysOf(const std::vector<GenTrain>& list, const std::string& what,
                               GenReport& report) {
    RunningDaysSummary r;
    std::string names;
    for (const auto& t : list) {
        // Wrong days count both ways: days the encoding marks as running that the feed does not
        // run, and the reverse.
        const std::size_t w = t.wrongDaysNo.size() + t.wrongDaysYes.size();
        r.wrongDays += w;
        r.totalDays += t.runDays.size();
        if (w == 0) continue;
        ++r.wrongTrains;
        names += (names.empty() ? "" : ", ") + t.name + " (" + std::to_string(w) + ")";
    }
    r.records = list.size();
    if (!names.empty()) report.note(what + " with wrong days: " + names);
    report.note("running days of the " + what + ": " + std::to_string(r.wrongDays) + " of " +
                std::to_string(r.totalDays) + " days wrong in " + std::to_string(r.wrongTrains) +
                " of " + std::to_string(r.records));
    return r;
}

void checkTrainCapacity(std::size_t records) {
    // The header record takes one place in the train file, so trains, transfers and coaches
    // together may fill at most kMaxTrains - 1.
    if (records + 1 > kMaxTrains)
        throw std::runtime_error("the feed gives " + std::to_string(records) +
                                 " trains, transfers and coaches; the train file holds at most " +
                                 std::to_string(kMaxTrains - 1));
}

void step(const Progress& progress, std::string_view what) {
    // Progress is optional; an empty function is simply not called.
    if (progress) progress(what);
}

} // namespace

GeneratedDataset generateDataset(const std::filesystem::path& sources) {
    return generateDataset(loadSources(sources));
}

GeneratedDataset generateDataset(const SourceData& src, const Progress& progress) {
    GeneratedDataset out;
    GenReport& report = out.report;

    const Validity v = validityOf(src);
    // The next timetable covers the same span 364 days later, so every weekday stays the same.
    const Validity next{v.from + kNextShift, v.to + kNextShift};

    step(progress, "stations and network");
    const auto trips = shippedTrips(src, v, false, report);
    // The projection is fitted to the border points plus the feed's stations, so both fall inside
    // the map.
    std::vector<GeoPoint> extent = src.border;
    for (const auto& s : src.stations)
        if (s.inFeed) extent.push_back({s.lon, s.lat});
    const Projection projection(extent);

    GenNetwork net = buildNetwork(src, trips, projection, report);
    // The station limit is checked before numbering and before any record is built.
    if (static_cast<std::size_t>(net.stationCount()) > kMaxStations)
        throw std::runtime_error("the feed has " + std::to_string(net.stationCount()) +
                                 " stations; the station file holds at most " +
                                 std::to_string(kMaxStations));
    numberStationsInSheetOrder(net, report);
    ViaTable vias;
    RouteModel routes(net.links);
    step(progress, "trains");
    Records records = buildRecords(src, trips, net, routes, v, report);
    // leftOut is the number of shipped trips that produced no train record.
    out.leftOut = trips.size() - records.trains.size();
    std::vector<GenTrain>& trains = records.trains;
    std::vector<GenTrain>& coaches = records.coaches;
    styleSegments(net, trains, v, report);
    out.trains = wrongDaysOf(trains, "trains", report);
    out.coaches = wrongDaysOf(coaches, "replacement coaches", report);

    // Transfers and replacement coaches follow the trains in the train files.
    std::vector<GenTrain> transfers = buildTransfers(net, trains, routes, v, report);
    // The capacity is checked before the costly journey planning.
    checkTrainCapacity(trains.size() + transfers.size() + coaches.size());
    const std::size_t realTrainCount = trains.size();
    step(progress, "journeys and vias");
    {
        // `all` holds copies in train-file order (trains, transfers, coaches), because trains gets
        // the transfers and coaches appended only after the vias are built from the trains alone.
        std::vector<GenTrain> all = trains;
        all.insert(all.end(), transfers.begin(), transfers.end());
        all.insert(all.end(), coaches.begin(), coaches.end());
        const std::vector<JourneyCorridor> journeys = journeyCorridors(net, all, v, report);
        vias = buildVias(net, trains, routes, journeys, report);
    }
    out.transfers = transfers.size();
    // After the vias, transfers and then coaches are moved to the end of trains. Moved-from
    // elements still count in transfers.size(), so transferCount stays right.
    for (auto& t : transfers)
        trains.push_back(std::move(t));
    const std::size_t transferCount = transfers.size();
    for (auto& t : coaches)
        trains.push_back(std::move(t));

    step(progress, "map");
    CellIndex cells = cellIndexOf(net, report);
    const auto labels = buildLabels(net, report);
    const auto border = buildBorder(src.border, projection);
    const auto sea = buildSea(src.seaCoast, projection);
    report.note("outline points: border " + std::to_string(border.size()) + ", sea " +
                std::to_string(sea.size()));

    step(progress, "messages and files");
    // Messages of the current and of the next timetable (dates moved a year on).
    std::vector<std::vector<std::string>> textsNow, textsNext;
    // A copy of every record, re-encoded for the next timetable.
    std::vector<GenTrain> nextTrains = trains;
    for (auto& t : nextTrains) {
        // Transfers only have their periods shifted. Trains also have their wrong days recomputed,
        // since holidays checked by programHoliday for the shifted days need not match those 364
        // days earlier.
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
        // listWrongDays compares the shifted encoding with the shifted run days over the next
        // validity. It fills withoutRunning and withRunning, and may adjust periods, which are
        // copied back next.
        listWrongDays(enc, days, next.from, next.to, programHoliday);
        t.periods = enc.periods;
        t.wrongDaysNo = enc.withoutRunning;
        t.wrongDaysYes = enc.withRunning;
    }
    for (const auto& t : trains)
        textsNow.push_back(trainMessages(t, v));
    for (const auto& t : nextTrains)
        textsNext.push_back(trainMessages(t, next));
    // Each message file gets its own numbering, since the texts of the two timetables differ by
    // their dates.
    const MessageTable now = buildMessageTable(textsNow, report, "MESAJE1.DAT");
    const MessageTable later = buildMessageTable(textsNext, report, "MESAJE1N.DAT");

    auto& f = out.files;
    f["NUMGSIRUESN.DAT"] = encodeStations(net);
    f[kMasterSheetFile] = encodeMasterSheet(net);
    f["FISGARIS.DAT"] = encodeSegments(net);
    f["GARA.DAT"] = encodeEditedSegments(net);
    f["GARAA.DAT"] = encodeLinks(net);
    // One cell index yields two files, written through references into the map.
    encodeCells(cells, f["SEG.DAT"], f["NRGSEG.DAT"]);
    f["VII.DAT"] = encodeVias(vias);
    f["VIIS.DAT"] = encodeViasWithCodes(vias, net);
    f["COOTEXD1DIA.DAT"] = encodeLabels(labels);
    f["CONTURCFR.DAT"] = encodeLines(border);
    f["MAREAR.DAT"] = encodeLines(sea);
    f["PRETURI.DAT"] = encodeFares(buildFareTable());
    // dayShift is 0 for both timetables, because nextTrains already carries shifted days.
    encodeTrains(trains, now.numbers, 0, {timetableName(v), v.from, v.to}, net, f["TREN1.DAT"],
                 f["TREN1S.DAT"]);
    // Only TREN1N.DAT is kept for the next timetable; the companion bytes written into unusedS are
    // discarded.
    FileBytes unusedS;
    encodeTrains(nextTrains, later.numbers, 0, {timetableName(next), next.from, next.to}, net,
                 f["TREN1N.DAT"], unusedS);
    f["MESAJE1.DAT"] = encodeMessages(now.texts);
    f["MESAJE1N.DAT"] = encodeMessages(later.texts);

    out.stations = static_cast<std::size_t>(net.stationCount());
    report.note("stations " + std::to_string(net.stationCount()) + ", links " +
                std::to_string(net.links.size()) + ", segments " +
                std::to_string(net.segmentCount()) + ", trains " + std::to_string(realTrainCount) +
                ", transfers " + std::to_string(transferCount) + ", replacement coaches " +
                std::to_string(trains.size() - realTrainCount - transferCount));
    return out;
}

namespace {

// The stations and the link graph of an existing data directory, as the
// generator's network: enough to place the feed's trains on it.
GenNetwork networkOf(const std::filesystem::path& dataDir, const SourceData& feed,
                     GenReport& report) {
    // Reads a file whole and throws, naming it, when it cannot be opened or holds fewer than
    // `least` bytes.
    const auto read = [&](const std::string& name, std::size_t least) {
        std::ifstream in(dataDir / name, std::ios::binary);
        if (!in) throw std::runtime_error((dataDir / name).string() + ": cannot be read");
        FileBytes bytes{std::istreambuf_iterator<char>(in), {}};
        if (bytes.size() < least)
            throw std::runtime_error((dataDir / name).string() + ": file too short");
        return bytes;
    };
    GenNetwork net;
    // Slot 0 stays unused, as GenNetwork expects.
    net.stations.resize(1);
    const auto& main = mainStationNames();
    std::map<std::int32_t, int> byCode;
    for (const TGara& g : decodeStationFile(read("NUMGSIRUESN.DAT", kStationFileSize))) {
        // Records with an empty name or a number outside 1 to kMaxStations are skipped. Numbers
        // that never appear leave default stations in their slots.
        if (g.NumeSimplu.view().empty() || g.NrGara < 1 ||
            g.NrGara > static_cast<int>(kMaxStations))
            continue;
        // The vector grows to the highest station number met, so records may come in any order.
        if (static_cast<std::size_t>(g.NrGara) >= net.stations.size())
            net.stations.resize(static_cast<std::size_t>(g.NrGara) + 1);
        GenStation& s = net.stations[static_cast<std::size_t>(g.NrGara)];
        s.code = g.CodSirues;
        s.name.plain = g.NumeSimplu.str();
        s.main = std::find(main.begin(), main.end(), s.name.plain) != main.end();
        // emplace keeps the first station when two records share a code.
        byCode.emplace(g.CodSirues, g.NrGara);
    }
    const FileBytes links = read("GARAA.DAT", TTronson::kSize);
    // Links are read as fixed-size records; a partial record at the end is ignored.
    for (std::size_t off = 0; off + TTronson::kSize <= links.size(); off += TTronson::kSize) {
        const TTronson t = decodeTTronson(Bytes(links).subspan(off, TTronson::kSize));
        // Links to station 0, or to a number beyond the stations read, are skipped.
        if (t.GaraA == 0 || t.GaraB == 0 || t.GaraA >= net.stations.size() ||
            t.GaraB >= net.stations.size())
            continue;
        // The link record gives no transfer flag here, so every link is taken as railway.
        net.links.push_back({t.GaraA, t.GaraB, t.Km, t.Segment, false});
    }
    // The feed's stops by code, else by the name the generator gives them.
    std::set<std::string> unknown;
    for (const FeedStop& f : feed.feedStops) {
        int nr = 0;
        // Only an all-digit id of one to nine digits is tried as a code. Nine digits always fit in
        // int32, so the cast cannot overflow.
        if (f.id.find_first_not_of("0123456789") == std::string::npos && !f.id.empty() &&
            f.id.size() <= 9) {
            const auto it = byCode.find(static_cast<std::int32_t>(std::stol(f.id)));
            if (it != byCode.end()) nr = it->second;
        }
        if (nr == 0) {
            // Normalizing the name can throw; such a stop is then simply left unmatched.
            try {
                nr = net.stationByName(
                    normalizeStationName(withCommaBelow(f.name), asciiLetters(f.name)).plain);
            } catch (const std::exception&) {
            }
        }
        // Unmatched stops stay out of numberByCode, and the note below reports how many were
        // found.
        if (nr != 0) net.numberByCode[f.id] = nr;
    }
    report.note("stations of " + dataDir.string() + ": " + std::to_string(net.stationCount()) +
                ", links " + std::to_string(net.links.size()) + "; feed stops found among them " +
                std::to_string(net.numberByCode.size()) + " of " +
                std::to_string(feed.feedStops.size()));
    return net;
}

} // namespace

NextTimetable generateNextTimetable(const SourceData& feed, const std::filesystem::path& dataDir,
                                    const Progress& progress) {
    NextTimetable out;
    GenReport& report = out.report;
    const Validity v = validityOf(feed);
    out.from = v.from;
    out.to = v.to;
    step(progress, "stations and network of " + dataDir.string());
    GenNetwork net = networkOf(dataDir, feed, report);
    // Routes are built on the links read from GARAA.DAT, so the feed's trains are placed on the
    // existing network.
    RouteModel routes(net.links);
    step(progress, "trains");
    const auto trips = shippedTrips(feed, v, false, report);
    Records records = buildRecords(feed, trips, net, routes, v, report);
    out.leftOut = trips.size() - records.trains.size();
    out.trains = wrongDaysOf(records.trains, "trains", report);
    out.coaches = wrongDaysOf(records.coaches, "replacement coaches", report);
    // Trains are moved out of records, while the coaches stay in records.coaches until they are
    // appended below.
    std::vector<GenTrain> trains = std::move(records.trains);
    std::vector<GenTrain> transfers = buildTransfers(net, trains, routes, v, report);
    checkTrainCapacity(trains.size() + transfers.size() + records.coaches.size());
    out.transfers = transfers.size();
    for (auto& t : transfers)
        trains.push_back(std::move(t));
    for (auto& t : records.coaches)
        trains.push_back(std::move(t));

    step(progress, "messages and files");
    std::vector<std::vector<std::string>> texts;
    for (const auto& t : trains)
        texts.push_back(trainMessages(t, v));
    const MessageTable m = buildMessageTable(texts, report, "MESAJE1N.DAT");
    FileBytes unusedS;
    // Only the TREN1N.DAT bytes are kept; the companion bytes in unusedS are dropped.
    encodeTrains(trains, m.numbers, 0, {timetableName(v), v.from, v.to}, net,
                 out.files["TREN1N.DAT"], unusedS);
    out.files["MESAJE1N.DAT"] = encodeMessages(m.texts);
    return out;
}

} // namespace kalvinor::gen
