/*
 * Checks PageBorderSample, which turns a border style, a weight and a 96-pixel sample size into
 * inked rectangles. Inked asks whether any of them contains a pixel, so each test probes single
 * pixels on the sides, in the corner and inside the frame.
 */
#include "render/PageBorderSample.h"

#include <gtest/gtest.h>

// The page setup's 96 x 96 sample of a page border style.

namespace {

// Linear scan: true as soon as one rectangle contains the point, false for an empty list.
bool Inked(const std::vector<platform::Rect>& rects, int x, int y) {
    for (const platform::Rect& r : rects)
        if (r.Contains({x, y})) return true;
    return false;
}

TEST(BorderSample, PlainCornerDrawsEachBandAsLinesGrownByTheWeight) {
    str_border_style style;
    style.Edge = "S01B01S02";
    style.Corner = "R";
    // Weight 2: every unit is four lines or gaps: ink 0..3, gap 4..7, ink 8..15.
    const auto rects = PageBorderSample(style, 2, 96);
    for (int k : {0, 3, 8, 15}) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(Inked(rects, k, 95)) << "down the left side";
        EXPECT_TRUE(Inked(rects, 95, k)) << "along the top";
        EXPECT_TRUE(Inked(rects, k, k));
    }
    for (int k : {4, 7, 16})
        EXPECT_FALSE(Inked(rects, k, 95)) << k;
    EXPECT_FALSE(Inked(rects, 20, 20)) << "inside the lines";
}

TEST(BorderSample, DecorativeCornerUnitsAreWeightPlusTwoPixels) {
    str_border_style style;
    style.Edge = "S02";
    style.Corner = "X01010203 "; // a block at (1, 1) units, 3 wide and 2 high
    const struct { int weight, unit; } cases[] = {{4, 6}, {1, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.weight);
        const auto rects = PageBorderSample(style, c.weight, 96);
        const int u = c.unit;
        EXPECT_TRUE(Inked(rects, u, u));
        // The block spans units 1 to 4 across and 1 to 3 down, so its last pixel is (4u - 1, 3u -
        // 1), which is (23, 17) for u = 6. The three checks below each fall one pixel outside the
        // left, right or bottom edge.
        EXPECT_TRUE(Inked(rects, 4 * u - 1, 3 * u - 1));
        EXPECT_FALSE(Inked(rects, u - 1, u));
        EXPECT_FALSE(Inked(rects, 4 * u, u));
        EXPECT_FALSE(Inked(rects, u, 3 * u));
    }
}

} // namespace
