/*
 * Turns a station's ASCII and diacritic names into the displayed name pair. Both forms lose
 * trailing parenthesized notes, are split into words and have a trailing kind suffix normalized.
 * They are then edited word by word in step: fixed renames, dropping a halt suffix from a
 * main-station name, abbreviating long words, and finally dropping words until the ASCII form fits
 * kNameLength. The diacritic form is carried as UTF-8 and returned as UTF-16, with cedilla letters
 * turned to comma-below; the UTF-8 and UTF-16 converters are also exported.
 */
#include "gen_dataset/station_naming.h"

#include "core/data/main_stations.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

namespace kalvinor::gen {

namespace {

// Names the program's rules compare exactly, keyed by the cleaned source name.
struct Rename {
    // Compared with the cleaned ASCII name; a match returns plain and dia as they stand and skips
    // every later step.
    const char* from;
    const char* plain;
    const char* dia; // UTF-8
};
const Rename kRenames[] = {
    {"Bucuresti Nord Gr.A", "Bucuresti Nord", "Bucure\xC8\x99ti Nord"},
    {"Bucuresti Nord Gr.B", "Bucuresti Nord", "Bucure\xC8\x99ti Nord"},
    {"Bucuresti Basarab h", "Bucuresti Basarab", "Bucure\xC8\x99ti Basarab"},
    {"Bucuresti Obor Hm", "Bucuresti Obor", "Bucure\xC8\x99ti Obor"},
    {"Bucuresti Baneasa Hm", "Bucuresti Baneasa", "Bucure\xC8\x99ti B\xC4\x83neasa"},
    {"Drobeta Tr. Severin", "Drobeta Turnu Severin", "Drobeta Turnu Severin"},
};

const char* const kSuffixes[] = {"h", "Hm", "hc", "hcv"};

std::vector<std::string> words(std::string_view s) {
    std::vector<std::string> out;
    std::istringstream in{std::string(s)};
    std::string w;
    while (in >> w)
        out.push_back(w);
    return out;
}

std::string join(const std::vector<std::string>& w) {
    std::string s;
    for (const auto& x : w) {
        if (!s.empty()) s += ' ';
        s += x;
    }
    return s;
}

// Trailing "(900)", "(IIIK)", "(203)" or "(Tj.)" notes, glued or not.
std::string dropTrailingNotes(std::string s) {
    // Strips note groups repeatedly from the end, so "Name (900)(Tj.)" and "Name(203)" both end as
    // "Name"; a closing parenthesis with no opening one ends the loop.
    for (;;) {
        while (!s.empty() && s.back() == ' ')
            s.pop_back();
        if (s.empty() || s.back() != ')') return s;
        const auto open = s.rfind('(');
        if (open == std::string::npos) return s;
        s.erase(open);
    }
}

// The kind suffix loses its period (and the stray ".." or "," of some sources).
void normalizeSuffix(std::vector<std::string>& w) {
    // Only the last word of a multi-word name is considered. Trailing periods and commas are
    // dropped only when what remains is a suffix, so "Hm.," becomes "Hm" but "Nord." is left as it
    // is.
    if (w.size() < 2) return;
    std::string last = w.back();
    while (!last.empty() && (last.back() == '.' || last.back() == ','))
        last.pop_back();
    for (const char* suf : kSuffixes)
        if (last == suf) {
            w.back() = last;
            return;
        }
}

bool isSuffix(const std::string& w) {
    return std::any_of(std::begin(kSuffixes), std::end(kSuffixes),
                       [&](const char* s) { return w == s; });
}

std::size_t codePoints(std::string_view utf8) {
    std::size_t n = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::string firstCodePoints(std::string_view utf8, std::size_t n) {
    std::size_t i = 0, seen = 0;
    while (i < utf8.size()) {
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) {
            // Stops at the lead byte of the (n+1)-th code point, so a multi-byte letter is never
            // split.
            if (seen == n) break;
            ++seen;
        }
        ++i;
    }
    return std::string(utf8.substr(0, i));
}

// Cedilla forms of the sources become the comma-below letters of Romanian.
std::u16string commaBelow(std::u16string s) {
    for (auto& c : s) {
        if (c == u'\u015F')
            c = u'\u0219';
        else if (c == u'\u015E')
            c = u'\u0218';
        else if (c == u'\u0163')
            c = u'\u021B';
        else if (c == u'\u0162')
            c = u'\u021A';
    }
    return s;
}

} // namespace

const std::vector<std::string>& mainStationNames() {
    // Built once, on the first call, as a vector copy of NumeGariPrincipale.
    static const std::vector<std::string> names(NumeGariPrincipale.begin(),
                                                NumeGariPrincipale.end());
    return names;
}

std::string cleanedAsciiName(std::string_view nameAscii) {
    // Applies the same cleaning that normalizeStationName does, without the renames, halt handling
    // or shortening.
    auto w = words(dropTrailingNotes(std::string(nameAscii)));
    normalizeSuffix(w);
    return join(w);
}

std::u16string utf8ToUtf16(std::string_view s) {
    std::u16string out;
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        char32_t cp = 0;
        int extra = 0;
        if (c < 0x80)
            cp = c;
        else if ((c & 0xE0) == 0xC0)
            cp = c & 0x1F, extra = 1;
        else if ((c & 0xF0) == 0xE0)
            cp = c & 0x0F, extra = 2;
        else if ((c & 0xF8) == 0xF0)
            cp = c & 0x07, extra = 3;
        else
            throw std::runtime_error("invalid UTF-8 in a station name");
        // Rejects a lead byte whose continuation bytes would run past the end; the continuation
        // bytes themselves contribute only their low six bits.
        if (i + static_cast<std::size_t>(extra) >= s.size() && extra > 0)
            throw std::runtime_error("truncated UTF-8 in a station name");
        for (int k = 1; k <= extra; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        i += static_cast<std::size_t>(extra) + 1;
        // Code points above 0xFFFF become a surrogate pair. For U+1F600, subtracting 0x10000
        // leaves 0xF600, so the high unit is 0xD800 + 0x3D = 0xD83D and the low unit is 0xDC00 +
        // 0x200 = 0xDE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

std::string utf16ToUtf8(std::u16string_view text) {
    std::string out;
    for (char16_t c : text) {
        // Each UTF-16 unit is encoded on its own into one, two or three bytes according to its
        // value.
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

StationName normalizeStationName(std::string_view nameComma, std::string_view nameAscii,
                                 const std::set<std::string>& takenNames) {
    auto plain = words(dropTrailingNotes(std::string(nameAscii)));
    auto dia = words(dropTrailingNotes(std::string(nameComma)));
    // The two forms are edited at the same word indexes, so they must split into the same number
    // of words.
    if (plain.empty() || plain.size() != dia.size())
        throw std::runtime_error("station name forms differ: " + std::string(nameAscii));
    normalizeSuffix(plain);
    normalizeSuffix(dia);

    StationName out;
    const std::string cleaned = join(plain);
    for (const auto& r : kRenames)
        if (cleaned == r.from) {
            out.plain = r.plain;
            out.dia = utf8ToUtf16(r.dia);
            out.renamed = true;
            // Renamed names return here, so they are neither shortened nor passed through
            // commaBelow.
            return out;
        }
    // A main station that the source marks as a halt keeps the main name,
    // unless another station already carries it.
    if (plain.size() >= 2 && isSuffix(plain.back())) {
        std::vector<std::string> base(plain.begin(), plain.end() - 1);
        const auto& main = mainStationNames();
        if (std::find(main.begin(), main.end(), join(base)) != main.end() &&
            !takenNames.count(join(base))) {
            plain.pop_back();
            dia.pop_back();
            out.renamed = true;
        }
    }
    // Too long: the longest word (never the kind suffix) becomes its first
    // three letters and a period, until the name fits.
    const bool hasSuffix = plain.size() >= 2 && isSuffix(plain.back());
    // hasSuffix is computed after any halt suffix was dropped. Each pass cuts one word longer than
    // four bytes down to four, choosing the longest word with ties going to the earliest, so the
    // loop ends. For example, "Statiunea Baile Herculane h" abbreviates "Statiunea" first, giving
    // "Sta. Baile Herculane h".
    while (join(plain).size() > kNameLength) {
        std::size_t best = plain.size();
        for (std::size_t i = 0; i + (hasSuffix ? 1 : 0) < plain.size(); ++i) {
            if (plain[i].size() <= 4) continue;
            if (best == plain.size() || plain[i].size() > plain[best].size()) best = i;
        }
        if (best == plain.size()) break;
        plain[best] = plain[best].substr(0, 3) + ".";
        // The diacritic word keeps three code points rather than three bytes, so it matches the
        // ASCII abbreviation.
        dia[best] = firstCodePoints(dia[best], 3) + ".";
        out.shortened = true;
    }
    // Still too long: the name is cut before its suffix, which stays.
    while (join(plain).size() > kNameLength && plain.size() > (hasSuffix ? 2u : 1u)) {
        // Removes the word just before the suffix, or the last word when there is no suffix,
        // always keeping the first word and any suffix.
        const std::size_t i = plain.size() - (hasSuffix ? 2 : 1);
        plain.erase(plain.begin() + static_cast<std::ptrdiff_t>(i));
        dia.erase(dia.begin() + static_cast<std::ptrdiff_t>(i));
        out.shortened = true;
    }
    out.plain = join(plain);
    std::string d = join(dia);
    // Only the diacritic form gets a final cut, by code points; the ASCII form is returned as the
    // loops left it.
    if (codePoints(d) > kNameLength) d = firstCodePoints(d, kNameLength);
    out.dia = commaBelow(utf8ToUtf16(d));
    return out;
}

} // namespace kalvinor::gen
