// The print dialog's selection: numbers and ranges separated by commas.

#include "core/results/print_selection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kalvinor {
namespace {

std::vector<int> flagged(const PrintSelection& s) {
    std::vector<int> out;
    for (int n = 1; n <= kMaxPrintedConnections; ++n)
        if (s[static_cast<std::size_t>(n)]) out.push_back(n);
    return out;
}

TEST(PrintSelection, NumbersAndRanges) {
    struct Case {
        std::u16string text;
        int count; // NrLegaturi
        std::vector<int> expected;
    };
    std::vector<int> threeTo57;
    for (int n = 3; n <= 57; ++n)
        threeTo57.push_back(n);
    const Case cases[] = {
        {u"1, 3, 5-7,12", 12, {1, 3, 5, 6, 7, 12}},
        {u"1, 3, 5-7,12", 11, {1, 3, 5, 6, 7}}, // 12 is above the count
        {u"7-5", 12, {5, 6, 7}},
        {u"2a", 12, {2}}, // non-digits dropped
        {u"3-", 12, {}},
        {u"-3", 12, {}},
        {u"0", 12, {}},
        {u"0-2", 12, {}},   // one side out of range: nothing
        {u"3-5-7", 12, {}}, // reads 3 to 57
        {u"3-5-7", 60, threeTo57},
        {u"", 12, {}},
        {u" , ,,4 ", 12, {4}},
        {u"99999999999", 12, {}}, // too long to be a number
        {u"150", 200, {}},        // connections above 100 cannot be chosen
        {u"99-101", 200, {}},
        {u"100", 200, {100}},
        {u"2", 0, {}},
    };
    for (const Case& c : cases) {
        const PrintSelection s = parsePrintSelection(c.text, c.count);
        EXPECT_EQ(flagged(s), c.expected)
            << std::string(c.text.begin(), c.text.end()) << " of " << c.count;
        EXPECT_EQ(anySelected(s), !c.expected.empty());
    }
}

} // namespace
} // namespace kalvinor
