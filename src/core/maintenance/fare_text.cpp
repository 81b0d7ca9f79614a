/*
 * Converts fare values to and from text that always uses "." as the decimal point. formatFare
 * builds its text from a whole-cent count, and parseFare checks the entire text against a fixed
 * grammar before passing the number part to std::from_chars. The two functions share no state.
 */
#include "core/maintenance/fare_text.h"

#include <charconv>
#include <cmath>

namespace kalvinor {

// Built from whole cents, so the regional settings never change the point.
std::string formatFare(double value, FarePattern pattern) {
    // Non-finite or very large values become "0.00" under either pattern, which also keeps the
    // cent count within long long.
    if (!std::isfinite(value) || std::fabs(value) > 1e15) return "0.00";
    const long long cents = std::llround(static_cast<long double>(value) * 100.0L);
    const long long whole = std::llabs(cents) / 100, fraction = std::llabs(cents) % 100;
    std::string s = cents < 0 ? "-" : "";
    // With a zero whole part the pattern decides the text: -0.5 gives cents -50, so NoLeadingZero
    // yields "-.50" and LeadingZero yields "-0.50".
    if (whole != 0 || pattern == FarePattern::LeadingZero) s += std::to_string(whole);
    s += '.';
    s += static_cast<char>('0' + fraction / 10);
    s += static_cast<char>('0' + fraction % 10);
    return s;
}

std::optional<double> parseFare(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    const std::size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++i, ++digits;
    }
    // The digit count covers both the integer and the fraction part, so "5." and ".5" are accepted
    // while ".", "+" or an empty text are refused.
    if (digits == 0) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        std::size_t exponent = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++i, ++exponent;
        if (exponent == 0) return std::nullopt;
    }
    // Any trailing character, such as a comma, a blank or a letter, makes the whole text refused.
    if (i != text.size()) return std::nullopt;
    std::string_view number = text.substr(start);
    // std::from_chars does not accept a leading '+', so it is removed here; the leading blanks
    // were already skipped through `start`.
    if (number.front() == '+') number.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // A value out of range such as "1e400" makes from_chars report an error, and that case returns
    // nothing.
    if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace kalvinor
