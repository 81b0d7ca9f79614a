/*
 * Reads the source folder into SourceData: the derived station and link tables, the GTFS feed, and
 * the border and sea outlines, failing with a runtime_error that names the file on malformed
 * input. Feed loading runs in dependency order. Agencies and routes come first so trips can take
 * their route type, name and agency. calendar.txt comes before calendar_dates.txt so that dates
 * for unknown services make dates-only services. Trips come before stop_times so each stop time
 * finds its trip's index, and stop times are then grouped per trip and ordered by stop_sequence.
 * runningDays turns a loaded service into the concrete days it runs.
 */
#include "gen_dataset/source_data.h"

#include "gen_dataset/csv_reader.h"
#include "gen_dataset/day_numbers.h"
#include "gen_dataset/feed_files.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace kalvinor::gen {

namespace {

double toDouble(const std::string& text, const std::filesystem::path& file) {
    try {
        std::size_t used = 0;
        // Requiring the whole text to be consumed rejects trailing text such as "12km"; any stod
        // failure, including empty or out-of-range text, becomes one error naming the file.
        const double v = std::stod(text, &used);
        if (used != text.size()) throw std::invalid_argument(text);
        return v;
    } catch (const std::exception&) {
        throw std::runtime_error(file.string() + ": not a number: '" + text + "'");
    }
}

int toInt(const std::string& text, const std::filesystem::path& file) {
    return static_cast<int>(toDouble(text, file));
}

// "HH:MM:SS" (or "H:MM:SS") with hours possibly beyond 23; empty = none.
int parseGtfsTime(const std::string& text, const std::filesystem::path& file) {
    if (text.empty()) return -1;
    const auto bad = [&] {
        return std::runtime_error(file.string() + ": not a time: '" + text + "'");
    };
    const auto c1 = text.find(':');
    const auto c2 = text.find(':', c1 == std::string::npos ? 0 : c1 + 1);
    // Accepts one to three hour digits, exactly two minute and two second digits, and nothing but
    // digits and colons. Hours are not bounded, so times past midnight stay on the same service
    // day: "25:10:05" gives 25*3600 + 10*60 + 5 = 90605.
    if (c1 == std::string::npos || c2 == std::string::npos || c1 == 0 || c1 > 3 || c2 != c1 + 3 ||
        text.size() != c2 + 3 || text.find_first_not_of("0123456789:") != std::string::npos)
        throw bad();
    const int h = std::stoi(text.substr(0, c1)), m = std::stoi(text.substr(c1 + 1, 2)),
              sec = std::stoi(text.substr(c2 + 1));
    if (m > 59 || sec > 59) throw bad();
    return h * 3600 + m * 60 + sec;
}

int gtfsDate(const std::string& text, const std::string& file) {
    try {
        // Rewraps the date error with the file's name so a bad date says which file it came from.
        return dayFromGtfsDate(text);
    } catch (const std::exception& e) {
        throw std::runtime_error(file + ": " + e.what());
    }
}

std::vector<GeoPoint> readRing(const std::filesystem::path& file, int poly, int ring) {
    const CsvTable t = CsvTable::read(file);
    std::vector<std::pair<int, GeoPoint>> pts;
    for (std::size_t r = 0; r < t.rows(); ++r) {
        // Only the points of the requested polygon and ring are kept; the file may hold others.
        if (toInt(t.at(r, "poly"), file) != poly || toInt(t.at(r, "ring"), file) != ring) continue;
        pts.push_back({toInt(t.at(r, "pt"), file),
                       {toDouble(t.at(r, "lon"), file), toDouble(t.at(r, "lat"), file)}});
    }
    // Sorted by the pt column, and stable so points with the same number keep their file order.
    std::stable_sort(pts.begin(), pts.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<GeoPoint> out;
    for (const auto& p : pts)
        out.push_back(p.second);
    // Fewer than three points cannot outline an area, so this is treated as a missing ring.
    if (out.size() < 3) throw std::runtime_error(file.string() + ": no outline ring");
    return out;
}

std::vector<SourceLink> readLinks(const std::filesystem::path& file, bool adjacent) {
    const CsvTable t = CsvTable::read(file);
    std::vector<SourceLink> links;
    for (std::size_t r = 0; r < t.rows(); ++r) {
        SourceLink l;
        l.codeA = t.at(r, "code_a");
        l.codeB = t.at(r, "code_b");
        l.trains = toInt(t.at(r, "trains"), file);
        if (adjacent) {
            // The adjacent table already carries a chosen length in km_best.
            l.km = toDouble(t.at(r, "km_best"), file);
        } else {
            // The same preference as the adjacent table: 2022 graph, then the
            // 2025-26 derivation, then the straight line × 1.05.
            if (!t.at(r, "xml2022_km").empty())
                l.km = toDouble(t.at(r, "xml2022_km"), file);
            else if (!t.at(r, "gen2026_km_median").empty())
                l.km = toDouble(t.at(r, "gen2026_km_median"), file);
            else
                l.km = toDouble(t.at(r, "crow_km"), file) * 1.05;
        }
        links.push_back(l);
    }
    return links;
}

} // namespace

std::vector<int> runningDays(const SourceService& service, int firstDay, int lastDay) {
    std::vector<int> days;
    for (int d = firstDay; d <= lastDay; ++d) {
        // A regular day lies in the service's inclusive range and has its weekday flag set;
        // weekdayOfDay(d) - 1 indexes weekdays, which are stored Monday first.
        const bool regular = d >= service.startDay && d <= service.endDay &&
                             service.weekdays[static_cast<std::size_t>(weekdayOfDay(d) - 1)];
        // An added date runs even outside the range or on an unflagged weekday, and it still runs
        // if the same day is also removed; a removed date cancels only a regular day.
        if ((regular && !service.removed.count(d)) || service.added.count(d)) days.push_back(d);
    }
    return days;
}

SourceData loadSources(const std::filesystem::path& folder) {
    SourceData data;
    loadDerivedTables(folder / "derived", data);
    // A throw from any step means no data is returned. The three parts fill separate members, so
    // their order here does not change the result.
    loadFeed(FeedFiles(folder / "gtfs-ro-2025-2026"), data);
    loadOutlines(folder / "geo", data);
    return data;
}

void loadDerivedTables(const std::filesystem::path& derived, SourceData& data) {
    {
        const auto file = derived / "stations.csv";
        const CsvTable t = CsvTable::read(file);
        for (std::size_t r = 0; r < t.rows(); ++r) {
            SourceStation s;
            s.code = t.at(r, "code");
            s.nameComma = t.at(r, "name_comma");
            s.nameAscii = t.at(r, "name_ascii");
            s.lat = toDouble(t.at(r, "lat"), file);
            s.lon = toDouble(t.at(r, "lon"), file);
            // Only the exact text "1" marks a station as in the feed.
            s.inFeed = t.at(r, "in_gtfs_2025_2026") == "1";
            s.trainsStopping = toInt(t.at(r, "trains_stopping"), file);
            // Stations are appended, so rows keep file order and a second call would add them
            // again.
            data.stations.push_back(std::move(s));
        }
    }
    data.adjacentLinks = readLinks(derived / "links_adjacent.csv", true);
    data.allLinks = readLinks(derived / "links.csv", false);
}

void loadOutlines(const std::filesystem::path& geo, SourceData& data) {
    data.border = readRing(geo / "romania-10m.csv", 0, 0);
    data.seaCoast = readRing(geo / "black-sea-window-10m.csv", 0, 0);
}

void loadFeed(const FeedFiles& feed, SourceData& data) {
    // Returns no table for a missing optional file; a missing required file throws instead.
    const auto table = [&](const std::string& name, bool required) -> std::optional<CsvTable> {
        const auto text = feed.read(name);
        if (!text) {
            if (required) throw std::runtime_error(feed.where(name) + ": missing from the feed");
            return std::nullopt;
        }
        return CsvTable::parse(*text, feed.where(name));
    };
    std::map<std::string, std::string> agencies;
    if (const auto t = table("agency.txt", false))
        for (std::size_t r = 0; r < t->rows(); ++r)
            agencies[t->value(r, "agency_id", "")] = t->at(r, "agency_name");
    struct Route {
        std::string agency, name;
        int type = 0;
    };
    std::map<std::string, Route> routes;
    {
        const auto file = feed.where("routes.txt");
        const auto t = table("routes.txt", true);
        for (std::size_t r = 0; r < t->rows(); ++r)
            routes[t->at(r, "route_id")] = {t->value(r, "agency_id", ""),
                                            t->value(r, "route_long_name", ""),
                                            toInt(t->at(r, "route_type"), file)};
    }
    const auto calendar = table("calendar.txt", false);
    const auto calendarDates = table("calendar_dates.txt", false);
    // At least one of the two calendar files is needed, or no trip could have service days.
    if (!calendar && !calendarDates)
        throw std::runtime_error(feed.where("calendar.txt") +
                                 ": missing from the feed, and so is calendar_dates.txt");
    if (calendar) {
        static const char* kDays[7] = {"monday", "tuesday",  "wednesday", "thursday",
                                       "friday", "saturday", "sunday"};
        for (std::size_t r = 0; r < calendar->rows(); ++r) {
            SourceService s;
            for (std::size_t d = 0; d < 7; ++d)
                s.weekdays[d] = calendar->at(r, kDays[d]) == "1";
            s.startDay = gtfsDate(calendar->at(r, "start_date"), feed.where("calendar.txt"));
            s.endDay = gtfsDate(calendar->at(r, "end_date"), feed.where("calendar.txt"));
            // A repeated service_id replaces the earlier row.
            data.services[calendar->at(r, "service_id")] = std::move(s);
        }
    }
    if (calendarDates) {
        // Services of added dates only have no regular days; their dates span them.
        std::set<std::string> datesOnly;
        for (std::size_t r = 0; r < calendarDates->rows(); ++r) {
            const std::string id = calendarDates->at(r, "service_id");
            const int day =
                gtfsDate(calendarDates->at(r, "date"), feed.where("calendar_dates.txt"));
            auto it = data.services.find(id);
            // A service first met here is not in calendar.txt. It starts with no weekday flags and
            // a one-day range that later dates widen, so only its added dates make it run.
            if (it == data.services.end()) {
                SourceService s;
                s.startDay = s.endDay = day;
                it = data.services.emplace(id, std::move(s)).first;
                datesOnly.insert(id);
            }
            auto& s = it->second;
            // Services from calendar.txt keep their own range; exceptions outside that range are
            // stored but do not widen it.
            if (datesOnly.count(id)) {
                s.startDay = std::min(s.startDay, day);
                s.endDay = std::max(s.endDay, day);
            }
            // An exception_type of 1 adds the date; any other value, such as 2, removes it.
            if (calendarDates->at(r, "exception_type") == "1")
                s.added.insert(day);
            else
                s.removed.insert(day);
        }
    }
    if (const auto t = table("stops.txt", false)) {
        const auto file = feed.where("stops.txt");
        for (std::size_t r = 0; r < t->rows(); ++r) {
            FeedStop s;
            s.id = t->at(r, "stop_id");
            s.name = t->at(r, "stop_name");
            const std::string lat = t->value(r, "stop_lat", ""), lon = t->value(r, "stop_lon", "");
            // Missing coordinates leave the stop's lat and lon at 0.
            if (!lat.empty()) s.lat = toDouble(lat, file);
            if (!lon.empty()) s.lon = toDouble(lon, file);
            data.feedStops.push_back(std::move(s));
        }
    }
    std::map<std::string, std::size_t> tripIndex;
    {
        const auto file = feed.where("trips.txt");
        const auto t = table("trips.txt", true);
        for (std::size_t r = 0; r < t->rows(); ++r) {
            SourceTrip trip;
            trip.tripId = t->at(r, "trip_id");
            trip.category = t->value(r, "trip_short_name", "");
            trip.serviceId = t->at(r, "service_id");
            const auto route = routes.find(t->at(r, "route_id"));
            if (route == routes.end())
                throw std::runtime_error(file + ": unknown route " + t->at(r, "route_id"));
            trip.routeType = route->second.type;
            trip.routeName = route->second.name;
            const auto agency = agencies.find(route->second.agency);
            // When the route's agency is not listed, a feed with a single agency still names it;
            // otherwise the agency name stays empty.
            trip.agencyName = agency != agencies.end() ? agency->second
                              : agencies.size() == 1   ? agencies.begin()->second
                                                       : std::string();
            // trip_id keys the stop-time grouping below, so a repeat would merge two trips' stops
            // and is rejected.
            if (tripIndex.count(trip.tripId))
                throw std::runtime_error(file + ": trip " + trip.tripId + " listed twice");
            tripIndex[trip.tripId] = data.trips.size();
            data.trips.push_back(std::move(trip));
        }
    }
    {
        const auto file = feed.where("stop_times.txt");
        const auto t = table("stop_times.txt", true);
        // One bucket per trip, by tripIndex position, with each stop time tagged with its
        // stop_sequence for sorting.
        std::vector<std::vector<std::pair<int, SourceStopTime>>> stops(data.trips.size());
        for (std::size_t r = 0; r < t->rows(); ++r) {
            const auto it = tripIndex.find(t->at(r, "trip_id"));
            if (it == tripIndex.end())
                throw std::runtime_error(file + ": unknown trip " + t->at(r, "trip_id"));
            SourceStopTime st;
            st.stopId = t->at(r, "stop_id");
            st.arrival = parseGtfsTime(t->at(r, "arrival_time"), file);
            st.departure = parseGtfsTime(t->at(r, "departure_time"), file);
            stops[it->second].push_back({toInt(t->at(r, "stop_sequence"), file), st});
        }
        for (std::size_t i = 0; i < stops.size(); ++i) {
            auto& v = stops[i];
            // Stable sort by stop_sequence, so equal sequence numbers keep their file order; a
            // trip with no rows ends with no stops.
            std::stable_sort(v.begin(), v.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            for (auto& p : v)
                data.trips[i].stops.push_back(std::move(p.second));
        }
    }
}

} // namespace kalvinor::gen
