/*
 * Checks how a window is placed on a screen area: it keeps its size if it fits, otherwise it
 * shrinks with its aspect kept, and the result is centred. Each table row gives the wanted size,
 * usable area, frame borders and expected rectangle, which excludes the frame.
 */
#include "engine/WindowFit.h"

#include <gtest/gtest.h>

namespace {

struct FitCase {
    const char* what;
    int width, height;
    ScreenRect usable;
    FrameBorders frame;
    ScreenRect expected;
};

class WindowFitCases : public testing::TestWithParam<FitCase> {};

TEST_P(WindowFitCases, ShrinksKeepingTheAspectAndCentresInTheUsableArea) {
    const FitCase& c = GetParam();
    ScreenRect placed = FitWindow(c.width, c.height, c.usable, c.frame);
    EXPECT_EQ(placed.x, c.expected.x) << c.what;
    EXPECT_EQ(placed.y, c.expected.y) << c.what;
    EXPECT_EQ(placed.width, c.expected.width) << c.what;
    EXPECT_EQ(placed.height, c.expected.height) << c.what;
    // Never above or left of the usable area, frame included.
    EXPECT_GE(placed.y - c.frame.top, c.usable.y) << c.what;
    EXPECT_GE(placed.x - c.frame.left, c.usable.x) << c.what;
    EXPECT_LE(placed.y + placed.height + c.frame.bottom, c.usable.y + c.usable.height) << c.what;
}

// Fractions are dropped: the laptop's width is 540 * 706 / 1170 = 325.8, giving 325, and x is
// (1366 - 325) / 2 = 520. On the second monitor the borders come off first: height 1040 - 24 - 2 =
// 1014, width 468, x = 1920 + 2 + (1076 - 468) / 2 = 2226. Tests are named by index because
// GoogleTest names allow no spaces, which the labels have.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowFitCases,
    testing::Values(
        // 1366x768 with a 32 px panel at the top: 768 - 32 - 30 of title bar leaves 706.
        FitCase{"laptop", 540, 1170, {0, 32, 1366, 736}, {30, 0, 0, 0}, {520, 62, 325, 706}},
        FitCase{
            "fits as it is", 540, 1170, {0, 0, 1920, 1400}, {0, 0, 0, 0}, {690, 115, 540, 1170}},
        FitCase{
            "exactly the screen", 600, 1300, {0, 0, 600, 1300}, {0, 0, 0, 0}, {0, 0, 600, 1300}},
        FitCase{"second monitor",
                540,
                1170,
                {1920, 0, 1080, 1040},
                {24, 2, 2, 2},
                {2226, 24, 468, 1014}},
        FitCase{"too narrow", 540, 1170, {0, 0, 400, 2000}, {0, 0, 0, 0}, {0, 567, 400, 866}}),
    [](const testing::TestParamInfo<FitCase>& info) { return std::to_string(info.index); });

} // namespace
