#pragma once
// The connections chosen for printing, as typed in the print dialog: numbers
// and ranges separated by commas ("1, 3, 5-7,12").

#include <array>
#include <string_view>

namespace kalvinor {

// Connection numbers 1..100 that can be printed; index 0 unused.
inline constexpr int kMaxPrintedConnections = 100;
using PrintSelection = std::array<bool, kMaxPrintedConnections + 1>;

// Each comma-separated token is a number or, with a "-", a range in either
// order; only the digits of each side count ("2a" is 2, "3-5-7" is 3 to 57).
// A side without digits, 0, a number above NrLegaturi or above 100 makes the
// token flag nothing.
PrintSelection parsePrintSelection(std::u16string_view text, int NrLegaturi);

// At least one connection is flagged.
bool anySelected(const PrintSelection& selection);

} // namespace kalvinor
