#pragma once
// The connections window's texts for saving a connection to a calendar.

#include <string>

namespace kalvinor {

// The context-menu entry of a connection's number.
std::u16string textSalvareCalendar(bool Engleza);
// The title of the save dialog.
std::u16string titluSalvareCalendar(bool Engleza);
// The warning when the file could not be written; `motiv` names the file and the error.
std::u16string textSalvareEsuata(const std::u16string& motiv, bool Engleza);

} // namespace kalvinor
