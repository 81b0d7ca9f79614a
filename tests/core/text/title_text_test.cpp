/*
 * Checks the texts built from timetable dates: shortDate prints day, a three-letter month and the
 * year, with the boolean picking English over Romanian month names, and the window title and the
 * warning title put those dates into fixed sentences in the chosen language.
 */
#include "core/text/title_text.h"

#include "core/data/calendar.h"

#include <gtest/gtest.h>

using namespace kalvinor;

TEST(TitleText, ShortDateInBothLanguages) {
    EXPECT_EQ(shortDate(dateFromYmd(2026, 6, 1), false), "01-Iun-2026");
    EXPECT_EQ(shortDate(dateFromYmd(2026, 6, 1), true), "01-Jun-2026");
    // The extra 0.9 of a day still prints the 9th, so the time of day is dropped rather than
    // rounded up.
    EXPECT_EQ(shortDate(dateFromYmd(2025, 11, 9) + 0.9, false), "09-Noi-2025");
    EXPECT_EQ(shortDate(dateFromYmd(2025, 11, 9), true), "09-Nov-2025");
    EXPECT_EQ(shortDate(dateFromYmd(2027, 1, 31), false), "31-Ian-2027");
    EXPECT_EQ(shortDate(dateFromYmd(2027, 5, 2), true), "02-May-2027");
}

TEST(TitleText, WindowTitleWithTheValidity) {
    const TDate from = dateFromYmd(2025, 12, 14), to = dateFromYmd(2026, 12, 12);
    EXPECT_EQ(windowTitleText(from, to, false),
              "KALVINOR DE CALATORI,  VALABIL INTRE 14-Dec-2025 si 12-Dec-2026");
    EXPECT_EQ(windowTitleText(from, to, true),
              "RAILWAY TIMETABLE,  VALIDITY : 14-Dec-2025  to  12-Dec-2026");
}

TEST(TitleText, WarningWhenTheTimetableDoesNotCoverToday) {
    const TDate from = dateFromYmd(2026, 12, 13), to = dateFromYmd(2027, 12, 11);
    // Only the start date shows up in the warning in either language; the end date given is not
    // printed.
    EXPECT_EQ(warningTitleText(false, from, to, false),
              "ATENTIE: MERSUL TRENURILOR ESTE VALABIL ABIA DE LA 13-Dec-2026");
    EXPECT_EQ(warningTitleText(false, from, to, true),
              "WARNING: THE TIMETABLE IS NOT VALID BEFORE 13-Dec-2026");
}
