/*
 * Builds the station board: the trains that arrive at or depart from one station, as sorted list
 * lines, together with the station's map position and the board's title. findBoardStation resolves
 * typed text to a station number, trying an exact comparison before the folded one.
 * boardStationNames gives the sorted, de-duplicated names to choose from. buildStationBoard scans
 * every train once and takes its first stop at the station. It decides from the choice and that
 * stop's times whether the train is listed, optionally checks the run's calendar through runDays,
 * and sorts the lines by their text.
 */
#include "core/results/station_board.h"

#include "core/data/calendar.h"
#include "core/data/indices.h"
#include "core/dialogs/station_name_match.h"
#include "core/map/station_position.h"
#include "core/results/train_list.h"
#include "core/results/unicode_text.h"
#include "core/routing/search_rules.h"

#include <algorithm>
#include <array>

namespace kalvinor {

namespace {

// The narrow form the box's text and the names are compared in: a..z upper-cased,
// the cedilla letters (the narrow code page's only ş and ţ) for the comma-below ones.
std::u16string narrowUpper(std::u16string_view text) {
    // Only ASCII a..z are upper-cased; other letters, the comma-below ones included, keep their
    // case.
    std::u16string out;
    out.reserve(text.size());
    for (char16_t c : text) {
        if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - 0x20);
        switch (c) {
        case 0x218:
            c = 0x15E;
            break;
        case 0x219:
            c = 0x15F;
            break;
        case 0x21A:
            c = 0x162;
            break;
        case 0x21B:
            c = 0x163;
            break;
        default:
            break;
        }
        out += c;
    }
    return out;
}

// Two digits make the text sort order by hour: 7 gives "07", which sorts before "10".
std::u16string hourKey(int hour) {
    std::u16string key;
    key += static_cast<char16_t>(u'0' + hour / 10);
    key += static_cast<char16_t>(u'0' + hour % 10);
    return key;
}

// Minutes past a day's end wrap first, so a time one whole day later gives the same hour.
int hourOf(std::uint16_t minutes) {
    return (minutes % kMinutesPerDay) / 60;
}

// Day of each stop's arrival and departure counted from the run's first day:
// a time not later than the one before it lies on the next day (a departure
// equal to its own arrival does not). Times of 0 are no times.
struct RunDays {
    std::array<int, kStopsPerTrain> arrival{}, departure{};
};

// Example: stop 0 departs at 1380, and stop 1 arrives at 30 and departs at 35. Since 30 ≤ 1380,
// the arrival moves to day 1, and since 35 is not below 30, the departure stays on day 1.
RunDays runDays(const TTren& train, int stops) {
    RunDays days;
    int day = 0, previous = -1;
    for (int i = 0; i < stops; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const int a = train.Sosiri[k], d = train.Plecari[k];
        if (a != 0) {
            if (previous >= 0 && a <= previous) ++day;
            previous = a;
        }
        days.arrival[k] = day;
        if (d != 0) {
            // With an arrival at the same stop, only a strictly earlier departure changes the day;
            // without one, an equal time does too.
            if (previous >= 0 && (a != 0 ? d < previous : d <= previous)) ++day;
            previous = d;
        }
        days.departure[k] = day;
    }
    return days;
}

// A stop reached daysAfterStart days into the run belongs to the run started that many days before
// passing, and the calendar is checked against that start date.
bool runsOnDayStarted(const TTren& train, TDate passing, int daysAfterStart) {
    const TDate start = static_cast<TDate>(wholeDay(passing) - daysAfterStart);
    return runsOnDate(train, start, computeDayMask(start));
}

} // namespace

std::uint16_t findBoardStation(const Network& network, std::u16string_view text) {
    // Leading and trailing blanks are ignored, and blank text finds no station.
    const std::size_t first = text.find_first_not_of(u' ');
    if (first == std::u16string_view::npos) return 0;
    text = text.substr(first, text.find_last_not_of(u' ') + 1 - first);
    const int last = std::min<int>(network.NrGari, static_cast<int>(network.NumeGariW.size()) - 1);
    const std::u16string wanted = narrowUpper(text);
    for (int g = 1; g <= last; ++g)
        if (narrowUpper(network.NumeGariW[static_cast<std::size_t>(g)]) == wanted)
            return static_cast<std::uint16_t>(g);
    // Folded names are tried only when no name matches exactly; in either pass the lowest station
    // number wins.
    const std::u16string folded = foldName(text);
    for (int g = 1; g <= last; ++g)
        if (foldName(network.NumeGariW[static_cast<std::size_t>(g)]) == folded)
            return static_cast<std::uint16_t>(g);
    return 0;
}

std::vector<std::u16string> boardStationNames(const Network& network) {
    std::vector<std::pair<std::u16string, std::u16string>> keyed; // folded, name
    const int last = std::min<int>(network.NrGari, static_cast<int>(network.NumeGariW.size()) - 1);
    for (int g = 1; g <= last; ++g) {
        const std::u16string& name = network.NumeGariW[static_cast<std::size_t>(g)];
        if (name.size() > 2) keyed.emplace_back(foldName(name), name);
    }
    // Sorting by folded name and then by the name itself puts equal names next to each other, so
    // the check below drops every duplicate.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second < b.second;
    });
    std::vector<std::u16string> names;
    for (auto& [folded, name] : keyed)
        if (names.empty() || names.back() != name) names.push_back(std::move(name));
    return names;
}

StationBoard buildStationBoard(const Timetable& timetable, const Network& network,
                               std::uint16_t GaraPanou, BoardChoice choice,
                               std::optional<TDate> runningOn) {
    StationBoard board;
    if (GaraPanou == 0) return board;
    board.GaraPanou = GaraPanou;
    // The first segment listing the station gives its map position; a station on no segment keeps
    // the board's default position.
    const int segments =
        std::min<int>(kMaxSegments + 1, static_cast<int>(network.NrGariSegment.size()) - 1);
    for (int s = 1; s <= segments; ++s) {
        const auto seg = static_cast<std::size_t>(s);
        const int n =
            std::min<int>(network.NrGariSegment[seg], static_cast<int>(kStationsPerSegment));
        bool found = false;
        for (int k = 1; k <= n && !found; ++k)
            found = network.GariSegment[seg][static_cast<std::size_t>(k)] == GaraPanou;
        if (found) {
            Calcul_CoXY(network, SegmentNumber(static_cast<std::uint16_t>(s)),
                        StationNumber(GaraPanou), board.XGaraPanou, board.YGaraPanou);
            break;
        }
    }

    const int trains =
        std::min<int>(timetable.NrTrenuri, static_cast<int>(timetable.Trenuri.size()) - 1);
    for (int t = 1; t <= trains; ++t) {
        const TTren& train = timetable.Trenuri[static_cast<std::size_t>(t)];
        if (train.Stare == 0 || train.Nume.empty() || isTransfer(train.Nume.view())) continue;
        int stops = 0;
        while (stops < static_cast<int>(kStopsPerTrain) &&
               train.Gari[static_cast<std::size_t>(stops)] != 0)
            ++stops;
        // Only the first visit to the station counts; a later stop there is not looked at.
        int e = 0; // 0-based first stop at the station
        while (e < stops && train.Gari[static_cast<std::size_t>(e)] != GaraPanou)
            ++e;
        if (e == stops) continue;

        // A missing time is taken from the second stop (at the first stop) or
        // from the stop before.
        const auto ek = static_cast<std::size_t>(e);
        // Example: at stop 0 with no arrival, the arrival is taken from stop 1; at stop 4 with no
        // departure, the departure is taken from stop 3.
        const std::size_t other = e == 0 ? 1 : ek - 1;
        const std::size_t arrivalStop = train.Sosiri[ek] != 0 ? ek : other;
        const std::size_t departureStop = train.Plecari[ek] != 0 ? ek : other;
        const std::uint16_t arrival = train.Sosiri[arrivalStop];
        const std::uint16_t departure = train.Plecari[departureStop];

        bool asArrival = false, asDeparture = false, asBoth = false;
        // Different times fit every choice. When both times are 0, no case matches and the train
        // is skipped.
        if (arrival != departure) {
            asBoth = choice == BoardChoice::Both;
            asArrival = choice == BoardChoice::Arrivals;
            asDeparture = choice == BoardChoice::Departures;
        } else if (arrival != 0) {
            // Equal times: the run's first stop is a departure only, its last an
            // arrival only, a stop in between without a dwell both.
            const bool first = e == 0, last = e + 1 == stops;
            // A one-stop run counts as first, so it can be listed as a departure but never as an
            // arrival.
            asDeparture = choice == BoardChoice::Departures && (first || !last);
            asArrival = choice == BoardChoice::Arrivals && !first;
            asBoth = choice == BoardChoice::Both;
        }
        if (!asArrival && !asDeparture && !asBoth) continue;

        if (runningOn) {
            const RunDays days = runDays(train, stops);
            // The run's day comes from the stop the shown time was taken from; a Both line is
            // checked by its arrival.
            const int day = asDeparture ? days.departure[departureStop] : days.arrival[arrivalStop];
            if (!runsOnDayStarted(train, *runningOn, day)) continue;
        }

        BoardItem item;
        item.train = static_cast<std::uint16_t>(t);
        item.name = std::string(train.Nume.view());
        item.relation = relationText(train, network);
        std::u16string timePart;
        if (asDeparture) {
            item.departure = departure;
            item.hour = hourOf(departure);
            timePart = u"  << pl. " + timeText(departure) + u" >>";
        } else if (asArrival) {
            item.arrival = arrival;
            item.hour = hourOf(arrival);
            timePart = u"  << sos. " + timeText(arrival) + u" >>";
        } else {
            item.arrival = arrival;
            item.departure = departure;
            // A Both line sorts under its arrival hour.
            item.hour = hourOf(arrival);
            timePart =
                u"  << sos. " + timeText(arrival) + u" - pl. " + timeText(departure) + u" >>";
        }
        // The two-digit hour before the first "=" is the sort key; printedListPages draws only the
        // text after it.
        item.text = hourKey(item.hour) + u"=" + fromBytesLatin1(item.name) + u": " + item.relation +
                    timePart;
        board.items.push_back(std::move(item));
    }
    // The sort is stable, so lines with equal text keep train-number order.
    std::stable_sort(
        board.items.begin(), board.items.end(),
        [](const BoardItem& a, const BoardItem& b) { return listBoxLess(a.text, b.text); });
    return board;
}

namespace {

// Any value other than Departures and Arrivals falls through to the Both wording.
std::u16string_view boardWord(BoardChoice choice, bool Engleza) {
    switch (choice) {
    case BoardChoice::Departures:
        return Engleza ? u"DEPART FROM" : u"PLEACA DIN";
    case BoardChoice::Arrivals:
        return Engleza ? u"ARRIVE IN" : u"SOSESC IN";
    case BoardChoice::Both:
        break;
    }
    return Engleza ? u"ARRIVE AND DEPART FROM" : u"SOSESC SI PLEACA DIN";
}

} // namespace

std::u16string boardTitle(BoardChoice choice, bool Engleza) {
    const std::u16string what(boardWord(choice, Engleza));
    if (Engleza) return u"THE TRAINS WHAT " + what + u" :";
    return u"TRENURILE CARE " + what + u" GARA :";
}

// Only the Both wording, at 20 or 22 characters, is 19 or longer and gets the wider start at 25;
// the others start at 70.
int boardTitleX(BoardChoice choice, bool Engleza) {
    return boardWord(choice, Engleza).size() < 19 ? 70 : 25;
}

} // namespace kalvinor
