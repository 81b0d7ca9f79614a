/*
 * Checks how version text is read back into three numbers, in two forms. The first is the local
 * file: one entry per line, CRLF or LF endings, the number taken after the first dash, and only 50
 * characters read. The second is the server's single line, where a field counts only once its ';'
 * closes it. Parameterized cases pair input text with the expected numbers; one further test
 * writes numbers out and reads them back.
 */
#include "core/update/version_file.h"

#include <gtest/gtest.h>

namespace kalvinor {
namespace {

// name is used only in the failure message, text is the input, and expected holds the three
// numbers in line order.
struct VersionCase {
    const char* name;
    std::string text;
    VersionNumbers expected;
};

class LocalVersionFile : public testing::TestWithParam<VersionCase> {};

TEST_P(LocalVersionFile, Reads) {
    // The readable name is streamed on failure because the generated test names carry only the
    // index.
    EXPECT_EQ(readLocalVersions(GetParam().text), GetParam().expected) << GetParam().name;
}

// "VTRENURI-" + 40 zeros + "17": the cut after 50 characters leaves "0…01".
const std::string kLongLine = "VTRENURI-" + std::string(40, '0') + "17";

// Names become "case" plus index because gtest accepts only letters, digits and underscores in
// test names. Traced cases: "VTRENURI--5" gives -5, "A-B-6" gives 0 because "B-6" is no number,
// and "VKIT- 7 " gives 7. 2147483648 is one past the largest 32-bit int, so it reads 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, LocalVersionFile,
    testing::Values(
        VersionCase{"as written", "VTRENURI-5\r\nVPRETURI-3\r\nVKIT-2\r\n", {5, 3, 2}},
        VersionCase{"LF line ends, no final end", "VTRENURI-5\nVPRETURI-3\nVKIT-2", {5, 3, 2}},
        VersionCase{"keys are ignored", "X-7\r\nY-8\r\nZ-9\r\n", {7, 8, 9}},
        VersionCase{"missing lines read 0", "VTRENURI-5\r\n", {5, 0, 0}},
        VersionCase{"empty file", "", {0, 0, 0}},
        VersionCase{"junk numbers read 0", "VTRENURI-abc\r\nVPRETURI-\r\nVKIT-2x\r\n", {0, 0, 0}},
        VersionCase{"line without a dash is the number", "4\r\n5\r\n6\r\n", {4, 5, 6}},
        VersionCase{
            "text after the first dash", "VTRENURI--5\r\nA-B-6\r\nVKIT- 7 \r\n", {-5, 0, 7}},
        VersionCase{"only 50 characters read", kLongLine + "\r\nVPRETURI-3\r\n", {1, 3, 0}},
        VersionCase{"out of 32-bit range reads 0",
                    "VTRENURI-2147483648\r\nVPRETURI-2147483647",
                    {0, 2147483647, 0}},
        VersionCase{"a blank line is a line", "VTRENURI-5\r\n\r\nVKIT-2\r\n", {5, 0, 2}}),
    [](const auto& test) { return "case" + std::to_string(test.index); });

// A negative number is written after the key's dash, so -3 becomes "VPRETURI--3" and reads back
// through the first-dash rule.
TEST(LocalVersionFile, WrittenTextReadsBack) {
    const VersionNumbers v{12, -3, 2147483647};
    EXPECT_EQ(localVersionsText(v), "VTRENURI-12\r\nVPRETURI--3\r\nVKIT-2147483647\r\n");
    EXPECT_EQ(readLocalVersions(localVersionsText(v)), v);
}

class ServerVersionLine : public testing::TestWithParam<VersionCase> {};

TEST_P(ServerVersionLine, Reads) {
    EXPECT_EQ(readServerVersions(GetParam().text), GetParam().expected) << GetParam().name;
}

// A missing ';' ends the reading at that field: "VPRETURI-3 VKIT-2;" gives 0 for both fields. Text
// after the first line is never looked at.
INSTANTIATE_TEST_SUITE_P(
    Cases, ServerVersionLine,
    testing::Values(
        VersionCase{"three closed fields", "VTRENURI-5;VPRETURI-3;VKIT-2;", {5, 3, 2}},
        VersionCase{"kit without its ;", "VTRENURI-5;VPRETURI-3;VKIT-2", {5, 3, 0}},
        VersionCase{"missing ; in the middle", "VTRENURI-5;VPRETURI-3 VKIT-2;", {5, 0, 0}},
        VersionCase{"no ; at all", "VTRENURI-5 VPRETURI-3 VKIT-2", {0, 0, 0}},
        VersionCase{"junk number", "VTRENURI-x;VPRETURI-3;VKIT-2;", {0, 3, 2}},
        VersionCase{"dash only past the ;", "VTRENURI5;VPRETURI-3;VKIT-2;", {0, 3, 2}},
        VersionCase{"no dash at all", "5;3;2;", {5, 3, 2}},
        VersionCase{"only the first line", "T-1;P-2;K-3;\r\nT-7;P-8;K-9;\r\n", {1, 2, 3}},
        // The kit's ";" is the 51st character: cut off.
        VersionCase{"only 50 characters read",
                    "VTRENURI-00000000005;VPRETURI-0000003;VKIT-0000002;",
                    {5, 3, 0}},
        VersionCase{"empty", "", {0, 0, 0}}),
    [](const auto& test) { return "case" + std::to_string(test.index); });

// 21 + 17 + 12 characters make 50, so the kit's ';' is the 50th and is kept, while the appended
// "X" is the 51st and is cut.
TEST(ServerVersionLine, AFiftyCharacterLineIsReadWhole) {
    const std::string line = "VTRENURI-00000000005;VPRETURI-0000003;VKIT-000002;";
    ASSERT_EQ(line.size(), 50u);
    EXPECT_EQ(readServerVersions(line + "X"), (VersionNumbers{5, 3, 2}));
}

} // namespace
} // namespace kalvinor
