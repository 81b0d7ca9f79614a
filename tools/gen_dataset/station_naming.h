#pragma once
// Station names as the data files carry them: the kind suffix without its period
// (" h", " Hm", " hc", " hcv"), the names the search rules spell, at most 25
// characters, with diacritics in Romanian orthography (comma-below ș ț).

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kalvinor::gen {

struct StationName {
    std::string plain;      // without diacritics, at most 25 characters
    std::u16string dia;     // the same name with diacritics
    bool shortened = false; // words were abbreviated to fit 25 characters
    bool renamed = false;   // taken from the table of names the rules spell
};

// nameComma is UTF-8; nameAscii the same name without diacritics. takenNames
// are the cleaned names of the other stations: a halt whose name without its
// suffix is a main station's name takes the main name only when it is free.
StationName normalizeStationName(std::string_view nameComma, std::string_view nameAscii,
                                 const std::set<std::string>& takenNames = {});
// The name with its trailing notes dropped and its kind suffix cleaned, before
// any renaming ("Sibiu h.(203)" → "Sibiu h").
std::string cleanedAsciiName(std::string_view nameAscii);

// The 50 main stations, in their built-in order.
const std::vector<std::string>& mainStationNames();

std::u16string utf8ToUtf16(std::string_view utf8);
std::string utf16ToUtf8(std::u16string_view text);

inline constexpr std::size_t kNameLength = 25;

} // namespace kalvinor::gen
