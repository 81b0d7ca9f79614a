/*
 * Tests the INI helpers. readIniGroup returns the key/value pairs of one named group from a text.
 * setIniValues returns a rewritten text in which the given keys hold the given values and every
 * other line is kept. The last test feeds the writer's output back to the reader, so the writer's
 * quoting must exactly undo the reader's rules.
 */
#include "core/update/ini_file.h"

#include <gtest/gtest.h>

namespace kalvinor {
namespace {

using Values = std::map<std::string, std::string>;

// The same cases are read by QSettings in the window program's settings test.
TEST(IniFile, ReadsValuesAsTheWindowProgramDoes) {
    // Each line shows one reading rule: CRLF endings are accepted, spaces around a key and an
    // unquoted value are trimmed, and an unquoted semicolon starts a comment while '#' does not.
    // Inside quotes, semicolons, commas, trailing spaces and backslash escapes are kept or
    // decoded. "@@" reads as "@", and spaces around an unquoted comma are dropped.
    const std::string text = "; comment\n"
                             "[other]\nhost=elsewhere\n"
                             "[update]\r\n"
                             "  host = ftp.example.ro  \r\n"
                             "port=2121 ; a comment after the value\n"
                             "password=\"p;a,ss \"\n"
                             "cut=p;ass\n"
                             "list=a , b\n"
                             "hash=p#ass\n"
                             "escapes=\"c:\\\\dir\\t\\\"x\\\"\"\n"
                             "at=@@home\n"
                             "mixed = \"quoted\" tail\n"
                             "twice=first\n"
                             "twice=second\n"
                             "empty=\n"
                             "utf=Bra\xc8\x99ov\n"
                             "noequals\n"
                             "[update2]\nhost=not this\n";
    // A quoted part joins its unquoted tail, the later of two equal keys wins, and a line without
    // '=' is ignored. The [update2] group is not taken for [update].
    EXPECT_EQ(readIniGroup(text, "update"), (Values{{"host", "ftp.example.ro"},
                                                    {"port", "2121"},
                                                    {"password", "p;a,ss "},
                                                    {"cut", "p"},
                                                    {"list", "a,b"},
                                                    {"hash", "p#ass"},
                                                    {"escapes", "c:\\dir\t\"x\""},
                                                    {"at", "@home"},
                                                    {"mixed", "quotedtail"},
                                                    {"twice", "second"},
                                                    {"empty", ""},
                                                    {"utf", "Bra\xc8\x99ov"}}));
    EXPECT_EQ(readIniGroup(text, "other"), (Values{{"host", "elsewhere"}}));
    EXPECT_TRUE(readIniGroup(text, "missing").empty());
}

TEST(IniFile, SettingValuesKeepsEverythingElse) {
    const std::string text = "; kept comment\n"
                             "[update]\n"
                             "host=old ; old host\n"
                             "user=someone\n"
                             "[other]\n"
                             "x=1\n";
    // An existing key is replaced where it stands, with its value quoted and its trailing comment
    // kept. A new key goes at the end of its group, before the next group header.
    const std::string out = setIniValues(text, "update", {{"host", "new"}, {"port", "21"}});
    EXPECT_EQ(out, "; kept comment\n"
                   "[update]\n"
                   "host=\"new\" ; old host\n"
                   "user=someone\n"
                   "port=\"21\"\n"
                   "[other]\n"
                   "x=1\n");
    // When the group is missing it is appended. A text without a final newline gets one first, so
    // the header starts its own line.
    EXPECT_EQ(setIniValues("", "update", {{"host", "h"}}), "[update]\nhost=\"h\"\n");
    EXPECT_EQ(setIniValues("[a]\nx=1", "update", {{"host", "h"}}),
              "[a]\nx=1\n[update]\nhost=\"h\"\n");
}

TEST(IniFile, AwkwardValuesReadBackUnchanged) {
    const Values values = {{"comma", "a,b"},
                           {"semicolon", "x;y#z"},
                           {"quotes", "say \"hi\""},
                           {"spaces", "  lead and trail  "},
                           {"at", "@home"},
                           {"backslash", "c:\\dir\\"},
                           {"equals", "a=b"},
                           {"newline", "l1\nl2\r"},
                           {"control", "a\x01"
                                       "b"},
                           {"utf", "\xc4\x83\xc3\xae"}};
    // The old key must survive the rewrite, and each value with commas, quotes, edge spaces,
    // backslashes, control bytes or UTF-8 must read back byte for byte.
    EXPECT_EQ(readIniGroup(setIniValues("[update]\nold=1\n", "update", values), "update"), [&] {
        Values v = values;
        v["old"] = "1";
        return v;
    }());
}

} // namespace
} // namespace kalvinor
