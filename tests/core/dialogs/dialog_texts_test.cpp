#include "core/dialogs/dialog_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace kalvinor {
namespace {

// Button fonts of both dialogs for narrow, ordinary and wide screens, with and
// without large fonts: the face switches at 900 pixels, sizes follow ScaraY
// (rounded half to even) except the relation dialog's fixed 11 on wide screens.
TEST(DialogTexts, ButtonFontsFollowTheScreen) {
    struct Case {
        int width, height, dpi;
        std::string family;
        int options, relation;
    };
    const Case cases[] = {
        {800, 600, 96, "Arial", 7, 7},               // ScaraY = 569/768: 10 × → 7.41
        {800, 600, 120, "Arial", 6, 7},              // 8 × → 5.93, 9 × → 6.67
        {1024, 768, 96, "Times New Roman", 9, 11},   // 9 × 737/768 = 8.64
        {1024, 768, 120, "Times New Roman", 6, 6},   // 6 × → 5.76
        {1920, 1080, 96, "Times New Roman", 12, 11}, // 9 × 1049/768 = 12.29
        {1920, 1080, 120, "Times New Roman", 8, 8},  // 6 × → 8.20
    };
    for (const Case& testCase : cases) {
        const Screen screen = screenFromMetrics(testCase.width, testCase.height, testCase.dpi);
        SCOPED_TRACE(std::to_string(testCase.width) + " dpi " + std::to_string(testCase.dpi));
        EXPECT_EQ(optionsButtonsFont(screen).family, testCase.family);
        EXPECT_EQ(optionsButtonsFont(screen).size, testCase.options);
        EXPECT_EQ(relationButtonsFont(screen).family, testCase.family);
        EXPECT_EQ(relationButtonsFont(screen).size, testCase.relation);
    }
}

} // namespace
} // namespace kalvinor
