#pragma once
// Small helpers for the UTF-16 texts the result windows show.

#include <cstdint>
#include <string>
#include <string_view>

namespace kalvinor {

// Upper case for the letters station names use: ASCII, Latin-1 and the
// Romanian letters of Latin Extended-A/B (ă â î ș ş ț ţ and their neighbours).
char16_t capital(char16_t c);
std::u16string atCapitals(std::u16string_view text);

// Folds the cedilla forms ş ţ Ş Ţ onto the comma-below forms ș ț Ș Ț, so that
// names typed either way compare equal.
std::u16string withoutCedilla(std::u16string_view text);

// A single-byte text of the data files (messages, train names): no diacritics,
// each byte taken as its Latin-1 character.
std::u16string fromBytesLatin1(std::string_view text);

// UTF-16 of a UTF-8 text; a malformed byte sequence becomes U+FFFD.
std::u16string fromUtf8(std::string_view text);

// A decimal number without leading zeros or blanks.
std::u16string textNumber(std::int64_t n);

// Minutes after midnight as "HH:MM", each part with a leading zero below 10.
// Minutes of 1440 or more wrap to the next day.
std::u16string timeText(std::int32_t minute);

// UTF-8 of a UTF-16 text; a lone surrogate becomes U+FFFD.
std::string toUtf8(std::u16string_view text);

} // namespace kalvinor
