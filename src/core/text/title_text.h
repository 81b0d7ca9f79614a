#pragma once
// The main window's title with the validity of the loaded timetable, and the short
// date format "dd-MMM-yyyy" it uses, in Romanian and in English.

#include "core/data/train_record.h"

#include <array>
#include <string>
#include <string_view>

namespace kalvinor {

// The abbreviated month names of the two interface languages, January first.
extern const std::array<std::string_view, 12> kShortMonthsRomanian; // "Ian", "Feb", …
extern const std::array<std::string_view, 12> kShortMonthsEnglish;  // "Jan", "Feb", …

// "dd-MMM-yyyy", e.g. "14-Dec-2025" (English) or "01-Iun-2026" (Romanian).
std::string shortDate(TDate date, bool english);

// "KALVINOR DE CALATORI,  VALABIL INTRE <start> si <end>" or
// "RAILWAY TIMETABLE,  VALIDITY : <start>  to  <end>".
std::string windowTitleText(TDate validFrom, TDate validTo, bool english);

// The warning shown in the title's place when the loaded timetable does not
// cover today: it has expired (and no valid next one took over), or it begins later.
std::string warningTitleText(bool expired, TDate validFrom, TDate validTo, bool english);

} // namespace kalvinor
