/*
 * Builds the main window's title and the warning shown when the timetable does not cover today, in
 * Romanian or English. Each date goes through shortDate, which takes the month abbreviation from
 * the chosen language's table.
 */
#include "core/text/title_text.h"

#include "core/data/calendar.h"

#include <cstdio>

namespace kalvinor {

const std::array<std::string_view, 12> kShortMonthsRomanian{
    "Ian", "Feb", "Mar", "Apr", "Mai", "Iun", "Iul", "Aug", "Sep", "Oct", "Noi", "Dec"};
const std::array<std::string_view, 12> kShortMonthsEnglish{
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::string shortDate(TDate date, bool english) {
    const auto d = ymdFromDate(date);
    // The month from ymdFromDate counts from 1, so it is shifted to index the table: month 12
    // gives index 11, "Dec".
    const auto month = (english ? kShortMonthsEnglish
                                : kShortMonthsRomanian)[static_cast<std::size_t>(d.month - 1)];
    char buf[32];
    // "%.*s" prints the string_view with its explicit length, since a string_view carries no
    // terminator of its own. Day 5 of month 6 of 2026 gives "05-Iun-2026" in Romanian.
    std::snprintf(buf, sizeof buf, "%02d-%.*s-%04d", d.day, static_cast<int>(month.size()),
                  month.data(), d.an);
    return buf;
}

std::string windowTitleText(TDate validFrom, TDate validTo, bool english) {
    if (english)
        return "RAILWAY TIMETABLE,  VALIDITY : " + shortDate(validFrom, true) + "  to  " +
               shortDate(validTo, true);
    return "KALVINOR DE CALATORI,  VALABIL INTRE " + shortDate(validFrom, false) + " si " +
           shortDate(validTo, false);
}

// The expired message names the whole validity span; the not-yet-valid one uses only validFrom.
std::string warningTitleText(bool expired, TDate validFrom, TDate validTo, bool english) {
    if (english)
        return expired ? "WARNING: THE TIMETABLE VALID " + shortDate(validFrom, true) + "  to  " +
                             shortDate(validTo, true) +
                             " HAS EXPIRED AND NO VALID NEXT TIMETABLE IS PRESENT"
                       : "WARNING: THE TIMETABLE IS NOT VALID BEFORE " + shortDate(validFrom, true);
    return expired ? "ATENTIE: MERSUL TRENURILOR VALABIL INTRE " + shortDate(validFrom, false) +
                         " si " + shortDate(validTo, false) +
                         " A EXPIRAT SI NU EXISTA UN MERS URMATOR VALABIL"
                   : "ATENTIE: MERSUL TRENURILOR ESTE VALABIL ABIA DE LA " +
                         shortDate(validFrom, false);
}

} // namespace kalvinor
