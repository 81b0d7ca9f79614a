/*
 * Turns one connection of a search's table into an iCalendar file and a file name for it.
 * calendarConnection reads the table's station, train, clock-time and km slots into CalendarLeg
 * values with minutes counted from the travel day, then adds the fares. connectionIcs and
 * calendarFileName work only from that CalendarConnection. Each leg becomes one VEVENT with local
 * Bucharest times, a summary and a description of the whole journey. Event UIDs come from a hash
 * of the date and legs, so they depend neither on the list position nor on the save time.
 */
#include "core/export/connection_calendar.h"

#include "core/data/calendar.h"
#include "core/data/indices.h"
#include "core/export/icalendar_writer.h"
#include "core/results/page_texts.h"
#include "core/results/unicode_text.h"
#include "core/routing/fares.h"
#include "core/routing/journey_times.h"

#include <cstdio>
#include <ctime>

namespace kalvinor {

namespace {

// Prefers the wide name and falls back to the byte name read as Latin-1; a station index outside
// the name table gives an empty name instead of reading past it.
std::string stationName(const Network& network, std::uint16_t station) {
    if (station >= network.NumeGariW.size()) return {};
    if (!network.NumeGariW[station].empty()) return toUtf8(network.NumeGariW[station]);
    return toUtf8(fromBytesLatin1(network.NumeGari[station]));
}

// "20260304T053000": the local date and time of a minutes count from the travel day.
std::string localDateTime(TDate day, std::int32_t minutes) {
    // Whole days of minutes move the date forward and the remainder gives the clock, so 1453
    // minutes is the next day at 00:13, written as T001300.
    const CalendarDate d = ymdFromDate(day + minutes / kMinutesPerDay);
    const int m = minutes % kMinutesPerDay;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d%02d%02dT%02d%02d00", d.an, d.month, d.day, m / 60, m % 60);
    return buf;
}

std::string utcDateTime(std::int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm u{};
    gmtime_r(&t, &u);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &u);
    return buf;
}

// "05:55", or "00:13 (05.03.2026)" on a later day than the travel day.
std::string timeWithDay(TDate day, std::int32_t minutes) {
    std::string text = toUtf8(timeText(minutes));
    if (minutes >= kMinutesPerDay)
        text += " (" + toUtf8(shortDateText(day + minutes / kMinutesPerDay)) + ")";
    return text;
}

// The page's texts pad numbers into fixed fields; one blank is enough here.
std::string singleBlanks(const std::string& text) {
    // Nothing is kept while out is empty, so leading blanks vanish; each inner run keeps one blank
    // and the end is trimmed, so "  12   km " becomes "12 km".
    std::string out;
    for (const char c : text)
        if (c != ' ' || (!out.empty() && out.back() != ' ')) out += c;
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

std::string legLine(const CalendarConnection& c, const CalendarLeg& l) {
    return l.train + ", " + l.from + " " + timeWithDay(c.travelDate, l.departure) + " → " + l.to +
           " " + timeWithDay(c.travelDate, l.arrival) + ", " + std::to_string(l.km) + " km";
}

// Needs at least one leg and a leg index below the leg count. The event's own leg comes first so a
// calendar shows it at once, followed by the journey header with "leg k of n", the numbered list
// of all legs and the totals.
std::string eventDescription(const CalendarConnection& c, std::size_t leg, bool en) {
    const std::size_t n = c.legs.size();
    std::string text = legLine(c, c.legs[leg]) + "\n\n";
    text += (en ? "Connection " : "Legătura ") + std::to_string(c.number) + ", " +
            toUtf8(shortDateText(c.travelDate)) + ": " + c.legs.front().from + " → " +
            c.legs.back().to + (en ? ", leg " : ", etapa ") + std::to_string(leg + 1) +
            (en ? " of " : " din ") + std::to_string(n) + "\n";
    for (std::size_t k = 0; k < n; ++k)
        text += std::to_string(k + 1) + ". " + legLine(c, c.legs[k]) + "\n";
    // Counts from the first departure to the last arrival, so waits are included; the day offsets
    // in the leg minutes keep this right across midnight.
    const std::int32_t duration = c.legs.back().arrival - c.legs.front().departure;
    text += singleBlanks(toUtf8(distanceText(c.km, en))) + "\n";
    text += singleBlanks(toUtf8(durationText(duration, en))) + "\n";
    text += singleBlanks(toUtf8(secondClassPriceText(c.priceCl2, en))) + "\n";
    text += singleBlanks(toUtf8(firstClassPriceText(c.priceCl1, en)));
    return text;
}

// FNV-1a of the connection's legs: the same journey always gets the same UIDs.
std::uint64_t journeyKey(const CalendarConnection& c) {
    // Only the date and the legs feed the hash, not the connection number or the fares, so the
    // same journey listed at another position still gets the same key.
    std::uint64_t h = 1469598103934665603ull;
    const auto add = [&h](const std::string& s) {
        for (const unsigned char b : s)
            h = (h ^ b) * 1099511628211ull;
        // A 0xFF byte after each field, which never occurs in UTF-8, keeps "ab"+"c" apart from
        // "a"+"bc".
        h = (h ^ 0xFF) * 1099511628211ull;
    };
    add(formatIsoDate(c.travelDate));
    for (const CalendarLeg& l : c.legs) {
        add(l.train);
        add(l.from);
        add(l.to);
        add(std::to_string(l.departure) + "-" + std::to_string(l.arrival));
    }
    return h;
}

// The Romanian letters with diacritics as their base letter, in UTF-8.
char baseLetter(unsigned char b1, unsigned char b2) {
    // Joins the two bytes of a two-byte UTF-8 sequence into one number and maps it to a lower-case
    // base letter; any other pair gives 0, which slug turns into a separator.
    const unsigned code = (b1 << 8) | b2;
    switch (code) {
    case 0xC483:
    case 0xC482:
    case 0xC3A2:
    case 0xC382:
        return 'a';
    case 0xC3AE:
    case 0xC38E:
        return 'i';
    case 0xC899:
    case 0xC898:
    case 0xC59F:
    case 0xC59E:
        return 's';
    case 0xC89B:
    case 0xC89A:
    case 0xC5A3:
    case 0xC5A2:
        return 't';
    default:
        return 0;
    }
}

// Lower-case ASCII letters and digits, every other run as one '-'.
std::string slug(const std::string& utf8) {
    // ASCII letters and digits are kept, with upper case lowered. The lead byte of a multibyte
    // character is looked up in baseLetter. Anything else adds one '-', and only after some kept
    // text, so "Cluj  Napoca" gives "cluj-napoca".
    std::string out;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const unsigned char b = static_cast<unsigned char>(utf8[i]);
        char c = 0;
        if ((b >= 'a' && b <= 'z') || (b >= '0' && b <= '9'))
            c = static_cast<char>(b);
        else if (b >= 'A' && b <= 'Z')
            c = static_cast<char>(b - 'A' + 'a');
        else if (b >= 0xC0 && i + 1 < utf8.size())
            c = baseLetter(b, static_cast<unsigned char>(utf8[i + 1]));
        // The continuation bytes are skipped even when no letter was found, so a three- or
        // four-byte character yields one separator, not several.
        if (b >= 0xC0) {
            while (i + 1 < utf8.size() && (static_cast<unsigned char>(utf8[i + 1]) & 0xC0) == 0x80)
                ++i;
        }
        if (c != 0)
            out += c;
        else if (!out.empty() && out.back() != '-')
            out += '-';
    }
    // A trailing separator is removed; a name with no usable letter gives an empty slug.
    while (!out.empty() && out.back() == '-')
        out.pop_back();
    return out;
}

} // namespace

CalendarConnection calendarConnection(const ConnectionTable& table, int number,
                                      const Network& network, const TPreturi& fares,
                                      TDate travelDate) {
    CalendarConnection c;
    c.travelDate = travelDate;
    c.number = number;
    // A number outside 1..NrLegaturi gives a connection with its date and number but no legs, no
    // km and zero fares.
    if (number < 1 || number > table.NrLegaturi) return c;
    const std::size_t n = static_cast<std::size_t>(number - 1);
    const TLegatura& l = table.Legaturi[n];
    std::int32_t dayOffset = 0, lastClock = -1; // day offset in minutes, last clock time seen
    // Leg i uses the slot pair p, p+1 with p odd from 1; the loop stops at the first pair with a
    // zero station.
    for (std::size_t p = 1;
         p + 1 <= kConnectionPositions && l.LegGari[p] != 0 && l.LegGari[p + 1] != 0; p += 2) {
        CalendarLeg e;
        e.train = toUtf8(shownTrainName(l.LegTrenuri[p]));
        e.from = stationName(network, l.LegGari[p]);
        e.to = stationName(network, l.LegGari[p + 1]);
        // A wait ends the same day unless the departure is earlier than the arrival.
        if (lastClock >= 0 && l.LegOre[p] < lastClock) dayOffset += kMinutesPerDay;
        e.departure = dayOffset + l.LegOre[p];
        // A ride ends the same day only when its arrival is strictly later.
        if (l.LegOre[p + 1] <= l.LegOre[p]) dayOffset += kMinutesPerDay;
        // Worked case: departure 1380 (23:00) and arrival 60 (01:00). The arrival is not later, so
        // 1440 is added and the leg runs from 1380 to 1500. A following departure at 90 is not
        // earlier than the stored clock 60, so it becomes 1530.
        e.arrival = dayOffset + l.LegOre[p + 1];
        lastClock = l.LegOre[p + 1];
        e.km = l.LegKm[p + 1];
        c.km += e.km;
        c.legs.push_back(std::move(e));
    }
    const JourneyFares price = connectionPrice(l, fares, c.km);
    c.priceCl2 = price.PretCl2;
    c.priceCl1 = price.PretCl1;
    return c;
}

// The time zone is written once, before any event, so every TZID parameter below can refer to it;
// a connection without legs gives a calendar holding only the time zone.
std::string connectionIcs(const CalendarConnection& c, const CalendarSettings& settings) {
    IcalendarWriter w;
    w.begin("VCALENDAR");
    w.property("VERSION", "2.0");
    w.property("PRODID", "-//Kalvinor//Kalvinor journey planner//RO");
    w.property("CALSCALE", "GREGORIAN");
    w.property("METHOD", "PUBLISH");
    w.bucharestTimezone();
    const std::string stamp = utcDateTime(settings.stampUtc);
    char key[24];
    // Sixteen hex digits of the journey key; the UID adds the 1-based leg position, as in
    // <key>-2@kalvinor, so each leg keeps its UID across saves.
    std::snprintf(key, sizeof key, "%016llx", static_cast<unsigned long long>(journeyKey(c)));
    const std::string tz = ";TZID=" + std::string(kBucharestTzid);
    for (std::size_t k = 0; k < c.legs.size(); ++k) {
        const CalendarLeg& l = c.legs[k];
        w.begin("VEVENT");
        w.property("UID", std::string(key) + "-" + std::to_string(k + 1) + "@kalvinor");
        w.property("DTSTAMP", stamp);
        // These are local wall-clock times with the Bucharest TZID and no Z; the day offset
        // carried in the leg minutes moves the date when a leg runs past midnight.
        w.property("DTSTART" + tz, localDateTime(c.travelDate, l.departure));
        w.property("DTEND" + tz, localDateTime(c.travelDate, l.arrival));
        w.text("SUMMARY", l.train + " " + l.from + " → " + l.to);
        w.text("LOCATION", l.from);
        w.text("DESCRIPTION", eventDescription(c, k, settings.Engleza));
        w.property("TRANSP", "OPAQUE");
        w.end("VEVENT");
    }
    w.end("VCALENDAR");
    return w.str();
}

std::string calendarFileName(const CalendarConnection& c) {
    std::string name = "kalvinor";
    // Without legs the name is kalvinor-<date>.ics; otherwise the slugs of the first departure and
    // the last arrival station go between.
    if (!c.legs.empty()) name += "-" + slug(c.legs.front().from) + "-" + slug(c.legs.back().to);
    return name + "-" + formatIsoDate(c.travelDate) + ".ics";
}

} // namespace kalvinor
