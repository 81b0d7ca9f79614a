/*
 * Returns the calendar-export texts of the connections window, choosing the English wording when
 * Engleza is set and the Romanian one otherwise; saveFailedText appends the caller's reason after
 * a fixed lead-in.
 */
#include "core/export/calendar_texts.h"

namespace kalvinor {

std::u16string saveToCalendarText(bool Engleza) {
    return Engleza ? u"Save to calendar (.ics)…" : u"Salvează în calendar (.ics)…";
}

std::u16string saveToCalendarTitle(bool Engleza) {
    return Engleza ? u"Save the connection to a calendar" : u"Salvarea legăturii în calendar";
}

std::u16string saveFailedText(const std::u16string& reason, bool Engleza) {
    return (Engleza ? u"The connection could not be saved: "
                    : u"Legătura nu a putut fi salvată: ") +
           reason;
}

} // namespace kalvinor
