/*
 * Checks the iCalendar text helpers: escaping of reserved characters in text values, folding of
 * long content lines at 75 octets without splitting a UTF-8 sequence, and the line writer that
 * combines both. Two local helpers split output on CRLF and undo folding, so each test can compare
 * the folded output with its input. The folding test runs a table of lines through the same
 * checks: a short line, one exactly at the limit, a long ASCII line, and lines of two-byte and
 * four-byte characters.
 */
#include "core/export/icalendar_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kalvinor {
namespace {

// Splits on CRLF and drops the terminators. Text after the last CRLF is not returned but fails the
// expectation below, so a bare LF or a missing final CRLF shows up as a failure; empty text yields
// no lines.
std::vector<std::string> physicalLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t crlf; (crlf = text.find("\r\n", start)) != std::string::npos; start = crlf + 2)
        lines.push_back(text.substr(start, crlf - start));
    EXPECT_EQ(start, text.size()) << "text does not end with CRLF";
    return lines;
}

// Reverses folding: a physical line starting with a space is a continuation, so that space is
// removed and the rest is appended to the previous line with no separator.
std::string unfold(const std::string& folded) {
    std::string out;
    for (const std::string& l : physicalLines(folded))
        out += l.empty() || l[0] != ' ' ? l : l.substr(1);
    return out;
}

TEST(IcalendarText, EscapesTheCharactersTextValuesReserve) {
    // Comma, semicolon and backslash each get a backslash. A lone line feed and a CR LF pair each
    // become a single backslash-n sequence, so the pair does not turn into two.
    EXPECT_EQ(escapeIcalText("a,b;c\\d\ne\r\nf"), "a\\,b\\;c\\\\d\\ne\\nf");
    // Non-ASCII letters and colons pass through unchanged; only the reserved characters are
    // escaped.
    EXPECT_EQ(escapeIcalText("Brașov 06:02"), "Brașov 06:02");
}

TEST(IcalendarText, FoldsAfter75OctetsWithoutCuttingACharacter) {
    struct Case {
        const char* what;
        std::string line;
    };
    // The exactly-75 case is the two-octet prefix plus 73 letters, the longest line that must stay
    // whole; the ASCII case is 312 octets and needs several continuations.
    const std::vector<Case> cases = {
        {"short", "SUMMARY:IR 1621"},
        {"exactly 75", "X:" + std::string(73, 'a')},
        {"ASCII", "DESCRIPTION:" + std::string(300, 'x')},
        // two-byte letters placed so that a cut at 75 would fall inside one
        {"UTF-8", "D:" + std::string(1, 'a') +
                      [] {
                          std::string s;
                          for (int i = 0; i < 120; ++i)
                              s += "ț";
                          return s;
                      }()},
        {"four-byte", "D:" +
                          [] {
                              std::string s;
                              for (int i = 0; i < 50; ++i)
                                  s += "🚆";
                              return s;
                          }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string folded = foldIcalLine(c.line);
        for (const std::string& l : physicalLines(folded)) {
            // Each physical line, with its CRLF already stripped but counting a continuation's
            // leading space, must fit in 75 octets.
            EXPECT_LE(l.size(), 75u);
            // no continuation starts inside a character
            const std::string body = l.empty() || l[0] != ' ' ? l : l.substr(1);
            if (!body.empty()) {
                // A byte of the form 10xxxxxx is a UTF-8 continuation byte, so a body starting
                // with one means a fold split a character.
                EXPECT_NE(static_cast<unsigned char>(body[0]) & 0xC0, 0x80);
            }
        }
        // Folding only inserts CRLF plus a space, so unfolding must give back the exact input.
        EXPECT_EQ(unfold(folded), c.line);
        // Folding happens only for lines longer than 75 octets: the 75-octet case stays on one
        // line.
        EXPECT_EQ(physicalLines(folded).size() == 1, c.line.size() <= 75);
    }
}

TEST(IcalendarText, WriterEndsEveryLineWithCrlfAndEscapesTextProperties) {
    IcalendarWriter w;
    w.begin("VEVENT");
    // text() escapes its value, so the comma and the semicolon come out with backslashes.
    w.text("SUMMARY", "R 3001, Arad; Simeria");
    // property() writes the value as given, and the parameter after the semicolon in its name
    // stays unescaped.
    w.property("DTSTART;TZID=Europe/Bucharest", "20260304T050000");
    w.end("VEVENT");
    // Every line, including BEGIN and END, ends with CRLF, and the name and value are joined by a
    // colon.
    EXPECT_EQ(w.str(), "BEGIN:VEVENT\r\nSUMMARY:R 3001\\, Arad\\; Simeria\r\n"
                       "DTSTART;TZID=Europe/Bucharest:20260304T050000\r\nEND:VEVENT\r\n");
}

} // namespace
} // namespace kalvinor
