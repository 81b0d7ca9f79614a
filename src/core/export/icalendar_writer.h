#pragma once
// iCalendar text (RFC 5545): content lines ended by CRLF, folded after 75
// octets without cutting a UTF-8 character, TEXT values escaped.

#include <string>
#include <string_view>

namespace kalvinor {

// A TEXT value with backslash, semicolon, comma and line feed escaped.
std::string escapeIcalText(std::string_view text);

// One content line, folded (continuations start with a blank), CRLF after each part.
std::string foldIcalLine(std::string_view line);

// The time zone the timetable's times are written in.
inline constexpr std::string_view kBucharestTzid = "Europe/Bucharest";

class IcalendarWriter {
  public:
    void begin(std::string_view component);
    void end(std::string_view component);
    // NAME or NAME;PARAM=...: value taken as it is (dates, numbers, identifiers).
    void property(std::string_view name, std::string_view value);
    // A TEXT property: the value is escaped.
    void text(std::string_view name, std::string_view value);
    // VTIMEZONE of Europe/Bucharest: EET (+0200), summer time EEST (+0300) from
    // the last Sunday of March 03:00 to the last Sunday of October 04:00.
    void bucharestTimezone();

    const std::string& str() const { return out_; }

  private:
    std::string out_;
};

} // namespace kalvinor
