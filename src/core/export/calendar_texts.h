#pragma once
// The connections window's texts for saving a connection to a calendar.

#include <string>

namespace kalvinor {

// The context-menu entry of a connection's number.
std::u16string saveToCalendarText(bool Engleza);
// The title of the save dialog.
std::u16string saveToCalendarTitle(bool Engleza);
// The warning when the file could not be written; `reason` names the file and the error.
std::u16string saveFailedText(const std::u16string& reason, bool Engleza);

} // namespace kalvinor
