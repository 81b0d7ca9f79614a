/*
 * Builds iCalendar text line by line into one string. Each property call joins a name and a value
 * with ':', folds the line and appends it. begin and end are just BEGIN and END properties, so the
 * caller must keep components nested in order. Only text escapes its value.
 */
#include "core/export/icalendar_writer.h"

namespace kalvinor {

std::string escapeIcalText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case ';':
            out += "\\;";
            break;
        case ',':
            out += "\\,";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            // A carriage return is dropped, so a CRLF in the input leaves only the escaped line
            // feed.
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string foldIcalLine(std::string_view line) {
    constexpr std::size_t kOctetsPerLine = 75;
    std::string out;
    std::size_t start = 0;
    std::size_t room = kOctetsPerLine;
    // The first part takes 75 octets and each later part 74 after its leading blank. A 200-byte
    // ASCII line folds into parts of 75, 74 and 51 bytes, while a line of exactly 75 bytes stays
    // whole.
    while (line.size() - start > room) {
        std::size_t cut = start + room;
        // Never between the bytes of one UTF-8 character.
        while (cut > start && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80)
            --cut;
        out.append(line.substr(start, cut - start));
        out += "\r\n ";
        start = cut;
        room = kOctetsPerLine - 1; // the leading blank counts
    }
    out.append(line.substr(start));
    out += "\r\n";
    return out;
}

void IcalendarWriter::begin(std::string_view component) {
    property("BEGIN", component);
}

void IcalendarWriter::end(std::string_view component) {
    property("END", component);
}

void IcalendarWriter::property(std::string_view name, std::string_view value) {
    std::string line(name);
    line += ':';
    line += value;
    out_ += foldIcalLine(line);
}

void IcalendarWriter::text(std::string_view name, std::string_view value) {
    property(name, escapeIcalText(value));
}

void IcalendarWriter::bucharestTimezone() {
    begin("VTIMEZONE");
    property("TZID", kBucharestTzid);
    begin("DAYLIGHT");
    property("TZOFFSETFROM", "+0200");
    property("TZOFFSETTO", "+0300");
    property("TZNAME", "EEST");
    property("DTSTART", "19970330T030000");
    property("RRULE", "FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU");
    end("DAYLIGHT");
    begin("STANDARD");
    property("TZOFFSETFROM", "+0300");
    property("TZOFFSETTO", "+0200");
    property("TZNAME", "EET");
    property("DTSTART", "19971026T040000");
    property("RRULE", "FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU");
    end("STANDARD");
    end("VTIMEZONE");
}

} // namespace kalvinor
