#pragma once
// The train list of the information mode: its items, the four group jumps,
// the train named by an item and the colour an item is drawn in.

#include "core/data/network.h"
#include "core/data/timetable.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kalvinor {

// The names of a train's non-zero Relatie stations joined by "-", from
// NumeGariW, or from NumeGari when `withoutDiacritics`.
std::u16string relationText(const TTren& train, const Network& network,
                            bool withoutDiacritics = false);

// The order of a sorted list box: as text, without regard to letter case.
bool listBoxLess(std::u16string_view a, std::u16string_view b);

// One item per train in service whose name does not begin with "T":
// Nume + ": " + its relation stations joined by "-", sorted as the list box
// sorts (without regard to letter case). Names from NumeGariW, or from
// NumeGari when `withoutDiacritics`.
std::vector<std::u16string> trainListItems(const Timetable& timetable, const Network& network,
                                           bool withoutDiacritics = false);

// First item of each group: Regio ("R"), Interregio ("IR"), Intercity ("I" and
// any other character) and Euro City ("E"); nothing when no item matches (the
// list then jumps to its top).
struct JumpPositions {
    std::optional<std::size_t> Regio, Interregio, Intercity, EuroCity;
};
JumpPositions jumpPositions(const std::vector<std::u16string>& items);

// The train name of a train-list item ("IR 1621: ...") or a station-board item
// ("08=IR 1621: ..."): after the first "=", up to the first ":".
std::string trainNameFromItem(std::u16string_view element);

// The text an item shows (after its first "=") and its colour (Culori index);
// nothing for a first letter without a category.
std::u16string_view itemShownText(std::u16string_view element);
std::optional<int> elementColour(std::u16string_view element);

// Captions of the four type buttons: the groups since the timetable of
// 11 December 2011, the older train kinds before it.
std::array<std::u16string, 4> kindButtonCaptions(TDate today, bool Engleza);

} // namespace kalvinor
