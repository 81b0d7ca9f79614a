#include "gui/dialogs/dialog_support.h"

#include "core/data/calendar.h"
#include "core/dialogs/options_rules.h"

namespace kalvinor {

namespace {
const QDate kZiuaZero(1899, 12, 30);
}

QDate qDateFromTDate(TDate data) {
    return kZiuaZero.addDays(ziIntreaga(data));
}

TDate tDateFromQDate(QDate data) {
    return static_cast<TDate>(kZiuaZero.daysTo(data));
}

QTime qTimeFromMinutes(std::int32_t minute) {
    const OraMinut om = oraMinutDinMinute(minute);
    return QTime(om.ora, om.minut, 0);
}

std::int32_t minutesFromQTime(QTime time) {
    return time.hour() * 60 + time.minute();
}

} // namespace kalvinor
