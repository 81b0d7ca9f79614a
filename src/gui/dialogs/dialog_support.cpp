/*
 * Converts TDate day counts to and from QDate as offsets from 30 December 1899, and minute counts
 * to and from QTime.
 */
#include "gui/dialogs/dialog_support.h"

#include "core/data/calendar.h"
#include "core/dialogs/options_rules.h"

namespace kalvinor {

namespace {
const QDate kDayZero(1899, 12, 30);
}

QDate qDateFromTDate(TDate date) {
    return kDayZero.addDays(wholeDay(date));
}

TDate tDateFromQDate(QDate date) {
    // Day 0 is kDayZero, so 31 December 1899 gives 1 and earlier dates give negative counts.
    return static_cast<TDate>(kDayZero.daysTo(date));
}

QTime qTimeFromMinutes(std::int32_t minute) {
    const HourMinute om = hourMinuteFromMinutes(minute);
    return QTime(om.hour, om.minute, 0);
}

std::int32_t minutesFromQTime(QTime time) {
    return time.hour() * 60 + time.minute();
}

} // namespace kalvinor
