/*
 * Converts between minutes after midnight and the "H:MM" text of the train editor's grid. Typed
 * cells are parsed into hours and minutes, and the result names which of the two parts is wrong.
 */
#include "core/maintenance/time_cell.h"

namespace kalvinor {

namespace {

// A decimal integer after optional leading blanks and an optional sign; nothing
// else may follow.
std::optional<int> decimal(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // Nothing left after the blanks and sign, as in "" or " -", is refused.
    if (i == text.size()) return std::nullopt;
    int value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
        // The cap keeps value far from int overflow; any longer digit run is refused as a whole.
        if (value > 100000) return std::nullopt;
    }
    return negative ? -value : value;
}

} // namespace

// 425 gives 7 and 5, hence "7:05". Hours are not wrapped, so 1500 gives "25:00".
std::string formatTimeCell(std::uint16_t minutes) {
    const int m = minutes % 60;
    return std::to_string(minutes / 60) + ":" + static_cast<char>('0' + m / 10) +
           static_cast<char>('0' + m % 10);
}

TimeCellValue parseTimeCell(std::string_view cell) {
    TimeCellValue v;
    const std::size_t colon = cell.find(':');
    // Without a colon there is no hours text at all, which is reported as an hours error.
    const std::optional<int> hours =
        colon == std::string_view::npos ? std::nullopt : decimal(cell.substr(0, colon));
    if (!hours || *hours < 0 || *hours > 23) {
        v.error = TimeCellError::Hours;
        return v;
    }
    // At most two characters after the colon are read, and anything further is ignored. "7:059"
    // reads "05" and gives 7:05, while "7:" reads "" and gives a minutes error.
    const std::optional<int> minutes = decimal(cell.substr(colon + 1, 2));
    if (!minutes || *minutes < 0 || *minutes > 59) {
        v.error = TimeCellError::Minutes;
        return v;
    }
    // The largest accepted value is 23:59, which is 1439 and fits in 16 bits.
    v.minutes = static_cast<std::uint16_t>(*hours * 60 + *minutes);
    return v;
}

} // namespace kalvinor
