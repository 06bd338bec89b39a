#include "RenderFixture.h"
#include "render/BorderPatterns.h"

// Screen patterns from band codes: dots picked, never merged, and one pixel
// per dot from zoom 3 on for page borders and lines.

namespace {

TEST(BorderPatternFor, ResamplesDotsToScreenPixels) {
    struct Case {
        const char* edge;
        int multiplier;
        double zoom;
        bool dotsAtHighZoom;
        const char* pattern;
    };
    for (const Case& c : {
             // 3 dots at 96 dpi are 0.96 pixel: one pixel, taking dot 0.
             Case{"S01B01S01", 1, 1.0, true, "1"},
             // 7 dots to 3 pixels pick dots 0, 2 and 4: the inner stripe vanishes.
             Case{"S04B02S01", 1, 1.0, false, "110"},
             Case{"S04B02S01", 1, 3.0, false, "1111001"},
             // The page weight multiplies every band.
             Case{"S01B01S01", 3, 1.0, false, "101"},
             // From zoom 3 on, page and line styles take one pixel per dot...
             Case{"S01", 4, 3.0, true, "1111"},
             Case{"S01", 4, 3.7, true, "1111"},
             Case{"S02B01", 1, 2.9, true, "110"},
             // ...object styles keep scaling.
             Case{"S02B01", 1, 3.7, false, "1110"},
             // Letters other than S are blank bands; a code without groups draws nothing.
             Case{"X02S01", 1, 3.0, true, "001"},
             Case{"", 1, 3.0, false, ""},
         }) {
        EXPECT_EQ(BorderPatternFor(c.edge, c.multiplier, 96, c.zoom, c.dotsAtHighZoom), c.pattern)
            << c.edge << " x" << c.multiplier << " at " << c.zoom;
    }
}

using RescaleBordersTest = RenderTest;

TEST_F(RescaleBordersTest, EachFamilyWithItsOwnRules) {
    for (StyleTable* table :
         {&Settings.PageBorderStyles, &Settings.ObjectBorderStyles, &Settings.LineStyles})
        (*table)[1].Edge = "S01";
    Settings.PageBorderCount = Settings.ObjectBorderCount = Settings.LineStyleCount = 2;
    Settings.LineStyles[2].Edge = "S05"; // beyond the used slots: left alone
    Album.PageDesc.Weight = 2;
    View(96, 3.0, 10, 10);
    RescaleBorders(Map);
    EXPECT_EQ(PatternAt(Map.Patterns.PageBorders, 1), "1111");
    EXPECT_EQ(PatternAt(Map.Patterns.ObjectBorders, 1), "1");
    EXPECT_EQ(PatternAt(Map.Patterns.Lines, 1), "1");
    EXPECT_EQ(PatternAt(Map.Patterns.Lines, 2), "");

    View(96, 1.0, 10, 10);
    RescaleBorders(Map);
    EXPECT_EQ(PatternAt(Map.Patterns.PageBorders, 1), "11"); // 4 dots, 1.28 pixels
}

} // namespace
