/*
 * Parses the local and server version files into three numbers each, and writes the local file
 * back out. Both readers take a line with nextLine and cap it at kVersionLineLength characters
 * with cut. versionNumber then turns each number's text into an int32, and yields 0 for anything
 * it cannot read. readLocalVersions takes one number from each of the first three lines.
 * readServerVersions walks fields along the first line only, dropping each field up to its ";"
 * before reading the next.
 */
#include "core/update/version_file.h"

#include <charconv>

namespace kalvinor {

namespace {

// Strips only spaces and tabs from both ends; a view of nothing but blanks comes back empty.
std::string_view trimmed(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

// The next line of `rest` without its end (LF, CR LF or a lone CR); rest moves past it.
std::string_view nextLine(std::string_view& rest) {
    const auto end = rest.find_first_of("\r\n");
    const std::string_view line = rest.substr(0, end);
    if (end == std::string_view::npos) {
        rest = {};
    } else {
        // A CR directly followed by LF is one line end and skips two characters. For example,
        // "a\r\nb" gives "a" and leaves "b". A CR alone, including one that ends the text, skips
        // one.
        const bool crlf = rest[end] == '\r' && end + 1 < rest.size() && rest[end + 1] == '\n';
        rest.remove_prefix(end + (crlf ? 2 : 1));
    }
    return line;
}

std::string_view cut(std::string_view line) {
    return line.substr(0, kVersionLineLength);
}

} // namespace

std::int32_t versionNumber(std::string_view text) {
    text = trimmed(text);
    // std::from_chars does not accept a leading '+', so it is dropped here. A '-' stays and gives
    // a negative number, and a lone "+" becomes empty and reads as 0.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::int32_t n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // Trailing characters ("12a"), overflow past int32 and empty text all return 0, so an
    // unreadable number cannot be told apart from a real 0.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return 0;
    return n;
}

VersionNumbers readLocalVersions(std::string_view fileText) {
    std::int32_t numbers[3] = {0, 0, 0};
    for (auto& n : numbers) {
        // Once the text runs out the remaining numbers stay 0. An empty line in the middle still
        // uses up its slot and reads as 0.
        if (fileText.empty()) break;
        const std::string_view line = cut(nextLine(fileText));
        const auto dash = line.find('-');
        // "VPRETURI-17" gives 17. A line without "-", such as "42", is parsed whole and gives 42.
        n = versionNumber(dash == std::string_view::npos ? line : line.substr(dash + 1));
    }
    return {numbers[0], numbers[1], numbers[2]};
}

// Writes the lines in the order readLocalVersions reads them back; the names before "-" are never
// checked when reading.
std::string localVersionsText(const VersionNumbers& v) {
    return "VTRENURI-" + std::to_string(v.trains) + "\r\nVPRETURI-" + std::to_string(v.prices) +
           "\r\nVKIT-" + std::to_string(v.kit) + "\r\n";
}

VersionNumbers readServerVersions(std::string_view fileText) {
    std::string_view line = cut(nextLine(fileText));
    std::int32_t numbers[3] = {0, 0, 0};
    for (auto& n : numbers) {
        const auto semicolon = line.find(';');
        if (semicolon == std::string_view::npos) break;
        // The first "-" of the remaining line: lying past the ";" it leaves no
        // number for this field; with no "-" at all the whole field is the number.
        const auto dash = line.find('-');
        if (dash == std::string_view::npos)
            n = versionNumber(line.substr(0, semicolon));
        else if (dash < semicolon)
            n = versionNumber(line.substr(dash + 1, semicolon - dash - 1));
        // For "VTRENURI-5;VPRETURI-7;VKIT-2;" the first pass reads 5 and leaves
        // "VPRETURI-7;VKIT-2;". For "X;Y-3;" the "-" lies past the first ";", so the first field
        // stays 0 and "Y-3;" remains.
        line.remove_prefix(semicolon + 1);
    }
    return {numbers[0], numbers[1], numbers[2]};
}

} // namespace kalvinor
