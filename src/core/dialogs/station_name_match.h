#pragma once
// Station names as the relation dialog offers and matches them: the sorted list
// of its combo boxes, the narrowing of that list while the user types, and the
// station a typed name stands for. Case and Romanian diacritics do not matter
// ("bucuresti nord", "BUCUREȘTI NORD" and "București Nord" are the same name).

#include "core/data/network.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kalvinor {

// Upper case with the diacritics taken off (ă â → A, î → I, ș ş → S, ț ţ → T,
// and the accented letters of Latin-1 and Latin Extended-A likewise); a hyphen
// counts as a space.
std::u16string foldName(std::u16string_view text);

// How well a name matches what was typed, both already folded by foldName:
// 0 the name starts with the text (or the text is empty), 1 one of its words
// starts with it, 2 it contains it elsewhere; -1 it does not match.
int nameMatch(std::u16string_view foldedName, std::u16string_view foldedText);

// The stations of NumeGari[1..NrGari] as the combo boxes list them: sorted by
// name without regard to case and diacritics; empty or blank names left out and
// each name listed once (its first station).
std::vector<std::uint16_t> stationsForList(const Network& network);

// The station a typed name stands for: the first station 1..NrGari whose name
// equals it without regard to case, then without regard to diacritics either.
// Spaces around the text are ignored; 0 when the text is blank or matches nothing.
std::uint16_t lookUpStation(const Network& network, std::u16string_view text);

} // namespace kalvinor
