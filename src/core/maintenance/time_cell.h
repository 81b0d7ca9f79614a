#pragma once
// The times of the train editor's grid: "7:05" for 425 minutes after midnight,
// and the reading of a typed cell.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kalvinor {

// Hours without a leading zero, ":", two-digit minutes.
std::string formatTimeCell(std::uint16_t minutes);

enum class TimeCellError { Hours, Minutes };

struct TimeCellValue {
    std::uint16_t minutes = 0;          // hours × 60 + minutes
    std::optional<TimeCellError> error; // which part is wrong
};

// Hours are the text before the first ":" (0..23), minutes the at most two
// characters after it (0..59); each a decimal number, leading blanks allowed.
// A cell without ":" has no hours, so "7.05" and "" are refused; "7:5" is 7:05.
TimeCellValue parseTimeCell(std::string_view cell);

} // namespace kalvinor
