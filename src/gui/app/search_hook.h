#pragma once
// The one place the main window asks for the connections of the relation the
// user chose on the map. The connections window will take over from here.

#include <QString>

namespace kalvinor {

struct LoadedData;
struct SelectieHarta;

// What to tell the user after a destination was chosen on the map.
QString cautaLegaturi(LoadedData& date, const SelectieHarta& selectie, bool engleza);

} // namespace kalvinor
