/*
 * Checks both directions between minutes since midnight and the text of a timetable time cell:
 * formatting, and parsing that either gives the minutes or names the refused part.
 */
#include "core/maintenance/time_cell.h"

#include <gtest/gtest.h>

using namespace kalvinor;

namespace {

TEST(TimeCell, FormatsHoursWithoutLeadingZeroAndTwoDigitMinutes) {
    EXPECT_EQ(formatTimeCell(0), "0:00");
    EXPECT_EQ(formatTimeCell(7 * 60 + 5), "7:05");
    EXPECT_EQ(formatTimeCell(14 * 60 + 30), "14:30");
    EXPECT_EQ(formatTimeCell(23 * 60 + 59), "23:59");
}

TEST(TimeCell, ReadsWhatIsTypedOrSaysWhichPartIsWrong) {
    struct Case {
        const char* cell;
        int minutes; // -1 when refused
        std::optional<TimeCellError> error;
    };
    // Leading blanks are accepted, but a blank before the colon or after the minutes is refused.
    // Any minute digit after the second is ignored, so "7:055" reads as 7*60+5 = 425.
    const std::vector<Case> cases = {
        {"7:05", 425, {}},
        {"7:5", 425, {}},
        {"0:00", 0, {}},
        {"23:59", 1439, {}},
        {"  7:05", 425, {}},
        {"7:055", 425, {}}, // two minute digits
        {"24:00", -1, TimeCellError::Hours},
        {"7.05", -1, TimeCellError::Hours},
        {"", -1, TimeCellError::Hours},
        {":30", -1, TimeCellError::Hours},
        {"7 :05", -1, TimeCellError::Hours},
        {"-1:00", -1, TimeCellError::Hours},
        {"7:60", -1, TimeCellError::Minutes},
        {"7:", -1, TimeCellError::Minutes},
        {"7:x", -1, TimeCellError::Minutes},
        {"7:5 ", -1, TimeCellError::Minutes},
    };
    // Each case is traced by its cell text. Minutes are compared only for accepted cells, so the
    // value a refused cell carries is not part of what is tested.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        const TimeCellValue v = parseTimeCell(c.cell);
        EXPECT_EQ(v.error, c.error);
        if (!c.error) {
            EXPECT_EQ(v.minutes, c.minutes);
        }
    }
}

} // namespace
