#pragma once
// The fare editor's numbers as text: two display patterns and the reading of a
// typed value. The decimal point is always "."; there is no thousands separator.

#include <optional>
#include <string>
#include <string_view>

namespace kalvinor {

enum class FarePattern {
    NoLeadingZero, // "###.#0": 0.5 → ".50" (full fares and the five boxes)
    LeadingZero,   // "##0.#0": 0.5 → "0.50" (the zone supplements)
};

// Two decimals, rounded half away from zero.
std::string formatFare(double value, FarePattern pattern);

// Leading blanks, an optional sign, digits with an optional "." and fraction,
// an optional exponent; nothing else. An empty text, "12,50" or "1 2" is no number.
std::optional<double> parseFare(std::string_view text);

} // namespace kalvinor
