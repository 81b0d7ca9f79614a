/*
 * Reads and rewrites one group of INI text by QSettings' rules. logicalLines cuts the text into
 * logical lines, each with its first unquoted "=". readIniGroup and setIniValues both walk those
 * lines and track whether the latest "[group]" header matches. readIniGroup unescapes each value.
 * setIniValues rewrites the value of each matching key in place, copies all other text unchanged
 * and appends the keys it did not meet. iniGroupHolds reads the result back so that a writer can
 * refuse text whose new values would not survive.
 */
#include "core/update/ini_file.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace kalvinor {

namespace {

bool blank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (blank(s.front()) || s.front() == '\r' || s.front() == '\n'))
        s.remove_prefix(1);
    while (!s.empty() && (blank(s.back()) || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

// One logical line: where it starts and ends in the text, and its first "="
// outside quotes (npos when none).
struct IniLine {
    std::size_t begin = 0, end = 0, equals = std::string_view::npos;
};

// Splits the text as QSettings does: a line ends at a line break outside quotes,
// a backslash before a line break continues it, a ";" outside quotes ends its
// content (a line starting with ";" is a comment).
std::vector<IniLine> logicalLines(std::string_view text) {
    std::vector<IniLine> lines;
    std::size_t i = 0;
    while (i < text.size()) {
        // Blank lines and leading blanks are skipped, so begin is the line's first non-blank
        // character.
        while (i < text.size() && (blank(text[i]) || text[i] == '\r' || text[i] == '\n'))
            ++i;
        IniLine line{i, i};
        bool inQuotes = false;
        bool comment = false;
        for (; i < text.size(); ++i) {
            const char c = text[i];
            // Inside a comment only a line break counts; quotes, backslashes and "=" there have no
            // effect and never extend end.
            if (comment) {
                if (c == '\r' || c == '\n') break;
            } else if (c == '=') {
                if (!inQuotes && line.equals == std::string_view::npos) line.equals = i;
            } else if (c == '\r' || c == '\n') {
                // A line break inside quotes does not end the line, so an unclosed quote joins
                // every line after it. iniGroupHolds exists to catch this.
                if (!inQuotes) break;
            } else if (c == '\\') {
                // A backslash takes the next character with it, so an escaped quote, "=" or ";" is
                // not acted on. Before "\r\n" or "\n\r" it takes both characters, continuing the
                // line onto the next.
                if (i + 1 < text.size()) {
                    ++i;
                    if (i + 1 < text.size() && ((text[i] == '\n' && text[i + 1] == '\r') ||
                                                (text[i] == '\r' && text[i + 1] == '\n')))
                        ++i;
                }
            } else if (c == '"') {
                inQuotes = !inQuotes;
            } else if (c == ';' && !inQuotes) {
                comment = true;
                line.end = i;
                continue;
            }
            if (!comment) line.end = i + 1;
        }
        if (line.end < line.begin) line.end = line.begin;
        if (line.equals != std::string_view::npos && line.equals >= line.end)
            line.equals = std::string_view::npos;
        // A line holding only a comment has end == begin and is dropped.
        if (line.end > line.begin) lines.push_back(line);
    }
    return lines;
}

// Encodes at most U+FFFF; the escapes that call it keep only 16 bits. For example 0xE9 gives the
// bytes C3 A9.
void appendUtf8(std::string& out, std::uint32_t c) {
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

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A value's text as QSettings unescapes it; the items of a list are joined by ",".
std::string unescapedValue(std::string_view s) {
    std::string result;
    std::size_t i = 0;
    bool inQuotes = false;
    bool quoted = false;  // the current item had quotes: its trailing blanks stay
    std::size_t keep = 0; // trailing blanks before this length are not chopped
    // Removes the current unquoted item's trailing blanks, but not below keep, so a blank produced
    // by an escape survives: "a\t " reads as "a" followed by a tab.
    const auto chop = [&] {
        if (quoted) return;
        while (result.size() > keep && blank(result.back()))
            result.pop_back();
    };
    const auto skipBlanks = [&] {
        while (i < s.size() && blank(s[i]))
            ++i;
    };
    // Blanks before the value are dropped; keep marks the start so chop never reaches earlier
    // items.
    skipBlanks();
    keep = result.size();
    while (i < s.size()) {
        const char c = s[i];
        if (c == '\\') {
            if (++i >= s.size()) break;
            const char e = s[i++];
            static constexpr std::string_view from = "abfnrtv\"?'\\", to = "\a\b\f\n\r\t\v\"?'\\";
            if (const auto k = from.find(e); k != std::string_view::npos) {
                result += to[k];
            } else if (e == 'x') {
                std::uint32_t v = 0;
                // Reads any number of hex digits and keeps the low 16 bits: "\x41" and "\x10041"
                // both give "A".
                while (i < s.size() && hexDigit(s[i]) >= 0)
                    v = ((v << 4) | static_cast<std::uint32_t>(hexDigit(s[i++]))) & 0xFFFF;
                appendUtf8(result, v);
            } else if (e >= '0' && e <= '7') {
                std::uint32_t v = static_cast<std::uint32_t>(e - '0');
                while (i < s.size() && s[i] >= '0' && s[i] <= '7')
                    v = ((v << 3) | static_cast<std::uint32_t>(s[i++] - '0')) & 0xFFFF;
                // An escape letter outside the listed ones adds nothing, and the backslash is
                // dropped with it.
                appendUtf8(result, v);
            } else if (e == '\n' || e == '\r') {
                // A backslash before a line break, or before a "\r\n" or "\n\r" pair, consumes it
                // and adds nothing.
                if (i < s.size() && (s[i] == '\n' || s[i] == '\r') && s[i] != e) ++i;
            }
            keep = result.size();
        } else if (c == '"') {
            // The quote characters never enter the result. Setting quoted stops chop for this
            // item, so blanks inside quotes stay. After a closing quote the blanks that follow are
            // skipped.
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes) {
                skipBlanks();
                keep = result.size();
            }
        } else if (c == ',' && !inQuotes) {
            chop();
            result += ',';
            quoted = false;
            ++i;
            skipBlanks();
            keep = result.size();
        } else {
            result += c;
            ++i;
        }
    }
    chop();
    // A leading "@@" becomes "@". This pairs with escapedValue, which doubles a leading "@".
    if (result.rfind("@@", 0) == 0) result.erase(0, 1);
    return result;
}

std::string escapedValue(std::string_view v) {
    static constexpr char hex[] = "0123456789abcdef";
    // The whole value is always quoted, so blanks at either end, commas and ";" read back
    // unchanged.
    std::string out = "\"";
    if (!v.empty() && v.front() == '@') out += '@';
    bool afterHexEscape = false; // a hex digit right after "\xNN" would join it
    for (const char c : v) {
        const auto u = static_cast<unsigned char>(c);
        // A reader takes every hex digit after "\x", so "\x01" followed by "a" would read as one
        // number. The "a" is escaped too, as "\x61".
        const bool hexDigitNext = afterHexEscape && hexDigit(c) >= 0;
        afterHexEscape = false;
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '"') {
            out += "\\\"";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (u < 0x20 || u == 0x7f || hexDigitNext) {
            out += "\\x";
            out += hex[u >> 4];
            out += hex[u & 0xF];
            afterHexEscape = true;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// The group's name when the line is a "[group]" header.
std::optional<std::string_view> sectionName(std::string_view line) {
    // A "[" with no "]" takes the rest of the line as the name; the name is trimmed. The comment
    // part never reaches here, since line stops at l.end.
    if (line.empty() || line.front() != '[') return std::nullopt;
    const auto close = line.find(']');
    return trimmed(line.substr(1, close == std::string_view::npos ? line.npos : close - 1));
}

} // namespace

// A group may appear several times and each matching header re-enters it. The key is the trimmed
// text before "="; the value runs from after "=" to the line's end, without its comment.
std::map<std::string, std::string> readIniGroup(std::string_view text, std::string_view group) {
    std::map<std::string, std::string> values;
    bool inGroup = false;
    for (const IniLine& l : logicalLines(text)) {
        const std::string_view line = text.substr(l.begin, l.end - l.begin);
        if (const auto name = sectionName(line)) {
            inGroup = *name == group;
            continue;
        }
        if (!inGroup || l.equals == std::string_view::npos) continue;
        const std::string_view key = trimmed(text.substr(l.begin, l.equals - l.begin));
        values[std::string(key)] = unescapedValue(text.substr(l.equals + 1, l.end - l.equals - 1));
    }
    return values;
}

std::string setIniValues(std::string_view text, std::string_view group,
                         const std::map<std::string, std::string>& values) {
    // pending holds the keys not yet met, and each is appended once at the end. The lookup below
    // uses values, not pending, so a key given twice in the group is rewritten both times.
    std::map<std::string, std::string> pending = values;
    std::string out;
    std::size_t copied = 0; // text up to here is already in out
    bool inGroup = false, groupSeen = false;
    std::size_t groupEnd = 0; // where the group's last line ends in the text
    for (const IniLine& l : logicalLines(text)) {
        const std::string_view line = text.substr(l.begin, l.end - l.begin);
        if (const auto name = sectionName(line)) {
            inGroup = *name == group;
            groupSeen = groupSeen || inGroup;
            // groupEnd follows the group's last line, its header included. New keys therefore go
            // after the last key, or straight after the header of an empty group.
            if (inGroup) groupEnd = l.end;
            continue;
        }
        if (!inGroup) continue;
        groupEnd = l.end;
        if (l.equals == std::string_view::npos) continue;
        const std::string key(trimmed(text.substr(l.begin, l.equals - l.begin)));
        const auto it = values.find(key);
        if (it == values.end()) continue;
        std::size_t end = l.end; // blanks before a trailing comment stay
        while (end > l.equals + 1 && blank(text[end - 1]))
            --end;
        // The text since the last rewrite is copied verbatim, then the new key=value is added.
        // Moving copied only to end keeps whatever follows the old value: blanks, comment and line
        // break.
        out.append(text.substr(copied, l.begin - copied));
        out += key + "=" + escapedValue(it->second);
        copied = end;
        pending.erase(key);
    }
    std::string added;
    for (const auto& [key, value] : pending)
        added += key + "=" + escapedValue(value) + "\n";
    // With no such group, the whole text is kept, a line break is added so the header starts its
    // own line, and the header is written only when there are keys to add.
    if (!groupSeen) {
        out.append(text.substr(copied));
        if (!out.empty() && out.back() != '\n') out += '\n';
        if (!added.empty()) out += "[" + std::string(group) + "]\n" + added;
        return out;
    }
    // Keys not yet in the group go after its last line.
    if (groupEnd < copied) groupEnd = copied;
    out.append(text.substr(copied, groupEnd - copied));
    // Each added line starts with "\n" and the last line break is dropped, so the text's own break
    // at groupEnd ends the last added line: "[g]\na=1\n" with b added becomes "[g]\na=1\nb=…\n".
    if (!added.empty()) out += "\n" + added.substr(0, added.size() - 1);
    out.append(text.substr(groupEnd));
    // Only lines of our own get a line end: one added to the text's last line
    // could fall inside a quote left open there and change its value.
    if (!added.empty() && groupEnd == text.size()) out += '\n';
    return out;
}

bool iniGroupHolds(std::string_view text, std::string_view group,
                   const std::map<std::string, std::string>& values) {
    const auto found = readIniGroup(text, group);
    // Only the listed keys are compared, after unescaping, so other keys in the group do not
    // matter.
    for (const auto& [key, value] : values) {
        const auto it = found.find(key);
        if (it == found.end() || it->second != value) return false;
    }
    return true;
}

std::string unreadableSettingsText(const std::filesystem::path& file) {
    return file.string() + ": a quote left open or a line ending in a backslash would hide the new "
                           "settings from the lines that follow it; the file was not changed";
}

} // namespace kalvinor
