/*
 * Converts texts between single-byte, UTF-8 and UTF-16 forms, upper-cases and folds Romanian
 * letters so names can be compared, and formats numbers and clock times as UTF-16. Each function
 * works on one code unit or code point at a time and keeps no state, so they can be called in any
 * order.
 */
#include "core/results/unicode_text.h"

#include "core/data/indices.h"

#include <algorithm>

namespace kalvinor {

// Works on a single UTF-16 unit, so surrogate halves and anything outside the listed ranges, such
// as ß at 0xDF, come back unchanged.
char16_t capital(char16_t c) {
    if (c >= u'a' && c <= u'z') return static_cast<char16_t>(c - 0x20);
    // Latin-1 lower case sits 0x20 above its capital, e.g. é 0xE9 gives É 0xC9; 0xF7 is the
    // division sign and is skipped.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<char16_t>(c - 0x20);
    if (c == 0xFF) return 0x178;
    // Latin Extended-A: pairs with the capital on the even code point...
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
        return (c % 2 == 1) ? static_cast<char16_t>(c - 1) : c;
    // ...and on the odd code point in these two runs.
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E))
        return (c % 2 == 0) ? static_cast<char16_t>(c - 1) : c;
    // Latin Extended-B: ș ț and the other comma-below letters.
    if (c >= 0x218 && c <= 0x21F) return (c % 2 == 1) ? static_cast<char16_t>(c - 1) : c;
    return c;
}

std::u16string atCapitals(std::u16string_view text) {
    std::u16string out(text);
    for (char16_t& c : out)
        c = capital(c);
    return out;
}

std::u16string withoutCedilla(std::u16string_view text) {
    std::u16string out(text);
    for (char16_t& c : out) {
        switch (c) {
        case 0x15E:
            c = 0x218;
            break; // Ş → Ș
        case 0x15F:
            c = 0x219;
            break; // ş → ș
        case 0x162:
            c = 0x21A;
            break; // Ţ → Ț
        case 0x163:
            c = 0x21B;
            break; // ţ → ț
        default:
            break;
        }
    }
    return out;
}

std::u16string fromBytesLatin1(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (char c : text)
        out.push_back(static_cast<char16_t>(static_cast<unsigned char>(c)));
    return out;
}

std::u16string fromUtf8(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        // Counts the continuation bytes from the lead byte; 0xC0, 0xC1 and stray continuation
        // bytes 0x80 to 0xBF get -1, and 0xF8 and above are set to -1 on the next line.
        int more = b < 0x80 ? 0 : b >= 0xF0 && b < 0xF8 ? 3 : b >= 0xE0 ? 2 : b >= 0xC2 ? 1 : -1;
        if (b >= 0xF8) more = -1;
        std::uint32_t c = more == 3 ? b & 0x07u : more == 2 ? b & 0x0Fu : more == 1 ? b & 0x1Fu : b;
        ++i;
        bool ok = more >= 0;
        for (int k = 0; ok && k < more; ++k, ++i) {
            // On a bad continuation byte the loop breaks before ++i, so that byte is read again as
            // a lead byte; E2 41 gives U+FFFD then 'A'.
            if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            c = (c << 6) | (static_cast<unsigned char>(text[i]) & 0x3Fu);
        }
        const std::uint32_t least[] = {0, 0x80, 0x800, 0x10000};
        // Overlong forms, values past U+10FFFF and encoded surrogates become one U+FFFD, e.g. E0
        // 80 80 decodes to 0, below 0x800.
        if (!ok || c < least[std::max(more, 0)] || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000))
            c = 0xFFFD;
        // U+1F600 minus 0x10000 is 0xF600, giving the pair 0xD83D, 0xDE00.
        if (c >= 0x10000) {
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
    }
    return out;
}

std::u16string textNumber(std::int64_t n) {
    const std::string s = std::to_string(n);
    return std::u16string(s.begin(), s.end());
}

std::u16string timeText(std::int32_t minute) {
    // Negative minutes print as 00:00; 545 gives h 9 and m 5, so "09:05".
    if (minute < 0) minute = 0;
    minute %= kMinutesPerDay;
    const int h = minute / 60, m = minute % 60;
    std::u16string out;
    out += static_cast<char16_t>(u'0' + h / 10);
    out += static_cast<char16_t>(u'0' + h % 10);
    out += u':';
    out += static_cast<char16_t>(u'0' + m / 10);
    out += static_cast<char16_t>(u'0' + m % 10);
    return out;
}

std::string toUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // A high surrogate followed by a low one is joined and both units are consumed; any other
        // surrogate becomes U+FFFD, written as EF BF BD.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        // Shortest UTF-8 form by range, e.g. é 0xE9 gives 0xC3 0xA9.
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

} // namespace kalvinor
