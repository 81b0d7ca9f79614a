#pragma once
// Station names without their station-kind suffix (" H", " Hm", " h", " hc", " hcv"),
// as the map and the connection details show them, and names compared without
// regard to case.

#include <string>
#include <string_view>

namespace kalvinor {

std::string FaraExtensie(std::string_view name);
std::u16string FaraExtensiedia(std::u16string_view name);

// A single-byte name in capitals (a-z only: those names carry no diacritics),
// for comparing names without regard to case.
std::string asciiCapitals(std::string_view name);

} // namespace kalvinor
