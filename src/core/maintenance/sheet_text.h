#pragma once
// Cell texts of the master spreadsheet as the station files store them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kalvinor {

// UTF-8 to single-byte text: each character below 256 as its Latin-1 byte,
// any other (or a broken sequence) as "?".
std::string singleByteFromUtf8(std::string_view text);
// UTF-8 to UTF-16; a broken sequence gives U+FFFD.
std::u16string utf16FromUtf8(std::string_view text);
// A whole number as the spreadsheet's cells give it: blanks around it, an
// optional sign, decimal digits, within the 32-bit range; anything else is none.
std::optional<std::int32_t> integerFromCell(std::string_view text);

} // namespace kalvinor
