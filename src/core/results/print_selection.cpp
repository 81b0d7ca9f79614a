/*
 * Turns the print dialog's typed text into a flag per connection number. The text is split at
 * commas, and each token is read as a number or a dash range through digitsNumber. Only numbers
 * from 1 to the smaller of NrLegaturi and 100 are flagged.
 */
#include "core/results/print_selection.h"

#include <algorithm>
#include <optional>

namespace kalvinor {

namespace {

// The number the digits of `part` spell; nothing when there are none or too
// many to be a connection number.
std::optional<int> digitsNumber(std::u16string_view part) {
    long value = 0;
    int digits = 0;
    for (char16_t c : part) {
        if (c < u'0' || c > u'9') continue;
        // Stopping at nine digits keeps value within int range, so a long digit run rejects the
        // token instead of overflowing.
        if (++digits > 9) return std::nullopt;
        value = value * 10 + (c - u'0');
    }
    if (digits == 0) return std::nullopt;
    return static_cast<int>(value);
}

} // namespace

PrintSelection parsePrintSelection(std::u16string_view text, int NrLegaturi) {
    PrintSelection selection{};
    // With NrLegaturi 0 or below, no number is valid and the selection stays empty.
    const int highest = std::min(NrLegaturi, kMaxPrintedConnections);
    const auto valid = [highest](std::optional<int> n) { return n && *n >= 1 && *n <= highest; };
    while (!text.empty()) {
        const std::size_t comma = text.find(u',');
        const std::u16string_view token = text.substr(0, comma);
        // A trailing comma or two commas in a row give an empty token, which has no digits and
        // flags nothing.
        text = comma == std::u16string_view::npos ? std::u16string_view{} : text.substr(comma + 1);
        const std::size_t dash = token.find(u'-');
        if (dash == std::u16string_view::npos) {
            const auto n = digitsNumber(token);
            if (valid(n)) selection[static_cast<std::size_t>(*n)] = true;
            continue;
        }
        const auto a = digitsNumber(token.substr(0, dash));
        const auto b = digitsNumber(token.substr(dash + 1));
        if (!valid(a) || !valid(b)) continue;
        // A range is flagged from its smaller end to its larger, so "7-5" flags 5, 6 and 7.
        for (int n = std::min(*a, *b); n <= std::max(*a, *b); ++n)
            selection[static_cast<std::size_t>(n)] = true;
    }
    return selection;
}

bool anySelected(const PrintSelection& selection) {
    return std::find(selection.begin() + 1, selection.end(), true) != selection.end();
}

} // namespace kalvinor
