// The fraction of its window at which a slider box lies, per orientation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "gtk2/lumoVex_Painters.h"

namespace {

// Runs LumoVex_ValueFromSlider over a table of windows and slider boxes and compares the fraction
// returned. Each row supplies the orientation, window size and box, and the test puts them into a
// zeroed window and widget cache, so no display is needed.
struct FractionCase {
    const char *name;
    int orientation;
    int windowWidth, windowHeight;
    Ttk_Box box;
    double fraction;
};

class SliderFraction : public ::testing::TestWithParam<FractionCase> {};

TEST_P(SliderFraction, IsTheBoxCentreOverTheExtent) {
    const FractionCase &c = GetParam();
    // Tk_Width and Tk_Height read a window's public fields only.
    Tk_FakeWin window;
    memset(&window, 0, sizeof window);
    window.changes.width = c.windowWidth;
    window.changes.height = c.windowHeight;
    LumoVex_WidgetCache cache;
    memset(&cache, 0, sizeof cache);
    cache.orientation = c.orientation;
    double v = LumoVex_ValueFromSlider(&cache, (Tk_Window)&window, c.box);
    EXPECT_TRUE(std::isfinite(v)) << c.name;
    EXPECT_DOUBLE_EQ(c.fraction, v) << c.name;
}

// The odd width gives (96 + 3.5) / 200 = 0.4975, where halving 7 as an integer would give 0.495.
// Centres at -30 and 240 of 200 are clamped to 0 and 1. The vertical row gives (10 + 10) / 100 =
// 0.2, its odd x and width there to show they are ignored.
const FractionCase cases[] = {
    {"quarter", TTK_ORIENT_HORIZONTAL, 200, 20, {40, 0, 20, 16}, 0.25},
    {"centre", TTK_ORIENT_HORIZONTAL, 200, 20, {90, 0, 20, 16}, 0.5},
    {"odd width adds a half", TTK_ORIENT_HORIZONTAL, 200, 20, {96, 0, 7, 16}, 0.4975},
    {"left of the window", TTK_ORIENT_HORIZONTAL, 200, 20, {-40, 0, 20, 16}, 0.0},
    {"beyond the right edge", TTK_ORIENT_HORIZONTAL, 200, 20, {230, 0, 20, 16}, 1.0},
    {"vertical reads y and height", TTK_ORIENT_VERTICAL, 7, 100, {500, 10, -3, 20}, 0.2},
    {"zero width", TTK_ORIENT_HORIZONTAL, 0, 20, {10, 0, 20, 16}, 0.0},
    {"zero height", TTK_ORIENT_VERTICAL, 20, 0, {0, 10, 16, 20}, 0.0},
};

INSTANTIATE_TEST_SUITE_P(Ranges, SliderFraction, ::testing::ValuesIn(cases));

}  // namespace
