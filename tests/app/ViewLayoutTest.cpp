/*
 * Tests the layout and scrolling functions without a window. LayoutPageView takes a ViewState (fit
 * mode, scroll panels, sizes in mm and window pixels), a ViewFrame of client, status bar, scroll
 * bar and thumbnail sizes, and a ScreenMapping of bars, rulers, zoom and screen, and fills in the
 * view and mapping sizes. The fixture's 800 by 1000 client, 20 px status bar, 17 px scroll bars
 * and rulers, 30 px toolbar and 60 px tool panel let expected page areas be written as sums. The
 * zoom ladder, custom zoom, scroll steps, centring and ruler ticks are tested as free functions.
 */
#include "app/ViewLayout.h"

#include "app/RulerTicks.h"
#include "core/DeviceMapping.h"
#include "core/Rounding.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

class ViewLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        frame.ClientWidth = 800;
        frame.ClientHeight = 1000;
        frame.StatusBarHeight = 20;
        frame.VScrollBarWidth = frame.HScrollBarHeight = 17;
        frame.ThumbWidth = 100;
        frame.ThumbHeight = 100;
        Map.ToolBarHeight = 30;
        Map.ToolPanelWidth = 60;
        Map.RulerWidth = Map.RulerHeight = 17;
    }
    ViewFrame frame;
    ViewState view;
    ScreenMapping Map;
};

// The page area is 723 by 933. Fitting a 279.4 by 215.9 page leaves 10 px either side, giving a
// width of 703 and a height of RoundUp(543.2) = 544, and offset Y = (933 - 544) / 2 = 194. The
// zoom comes from the rounded height: 544 × 25.4 / (96 × 215.9) ≈ 0.667.
TEST_F(ViewLayoutTest, FitPageOfALandscapePageInATallWindowIsLimitedByTheWidth) {
    LayoutPageView(view, frame, Map, 279.4, 215.9);
    const ScreenMapping& m = Map;
    EXPECT_EQ(m.PageAreaWidth, 800 - 60 - 17);
    EXPECT_EQ(m.PageAreaHeight, 1000 - 20 - 30 - 17);
    EXPECT_EQ(m.VisibleWidth, m.PageAreaWidth - 20);
    EXPECT_EQ(m.PageOffsetX, 10);
    EXPECT_EQ(m.VisibleHeight, RoundUp(m.VisibleWidth * 215.9 / 279.4));
    EXPECT_EQ(m.PageOffsetY, (m.PageAreaHeight - m.VisibleHeight) / 2);
    EXPECT_DOUBLE_EQ(m.Zoom, m.VisibleHeight * 25.4 / (96 * 215.9));
    EXPECT_DOUBLE_EQ(m.PixelsPerMM, 96 * m.Zoom / 25.4);
    EXPECT_EQ(view.VScrollWidth + view.HScrollHeight, 0);
    EXPECT_DOUBLE_EQ(view.VisibleWidthMM, 279.4);
}

// At 2000 px wide, the height limits the fit: 933 - 20 = 913 px, 10 px from the top, centred
// horizontally.
TEST_F(ViewLayoutTest, FitPageInAWideWindowIsLimitedByTheHeight) {
    frame.ClientWidth = 2000;
    LayoutPageView(view, frame, Map, 215.9, 279.4);
    EXPECT_EQ(Map.PageOffsetY, 10);
    EXPECT_EQ(Map.VisibleHeight, Map.PageAreaHeight - 20);
    EXPECT_EQ(Map.PageOffsetX, (Map.PageAreaWidth - Map.VisibleWidth) / 2);
}

// At 500 px tall the area height is 433. Fit width takes a vertical panel, leaving 706 px, and the
// page height RoundUp(706 × 279.4 / 215.9) = 914 exceeds the area, while the width fits so no
// horizontal panel appears.
TEST_F(ViewLayoutTest, FitWidthOnATallPageShowsOnlyTheVerticalPanel) {
    view.FitMode = fmFitWidth;
    frame.ClientHeight = 500;
    LayoutPageView(view, frame, Map, 215.9, 279.4);
    EXPECT_EQ(view.VScrollWidth, 17);
    EXPECT_EQ(view.HScrollHeight, 0);
    EXPECT_EQ(Map.VisibleWidth, 800 - 60 - 17 - 17);
    EXPECT_EQ(Map.VisibleHeight, Map.PageAreaHeight);
    EXPECT_EQ(view.FullPageHeight, RoundUp(Map.VisibleWidth * 279.4 / 215.9));
    EXPECT_LT(view.VisibleHeightMM, 279.4);
}

TEST_F(ViewLayoutTest, ExplicitZoomWhereTheVerticalPanelMakesThePageTooWide) {
    view.FitMode = fmExplicitZoom;
    Map.SetZoom(1);
    const int fullWidth = RoundUp(96 * 190 / 25.4); // 719 px
    // The client is 801 wide, leaving 724 ≥ 719 without panels. The page at zoom 1 is 1056 px tall
    // against an area of 533, so the vertical panel takes 17, leaving 707 < 719, and a horizontal
    // panel is needed too.
    frame.ClientWidth = 60 + 17 + fullWidth + 5;    // fits until the vertical panel takes 17
    frame.ClientHeight = 600;
    LayoutPageView(view, frame, Map, 190, 279.4);
    EXPECT_EQ(view.VScrollWidth, 17);
    EXPECT_EQ(view.HScrollHeight, 17);
    EXPECT_EQ(Map.VisibleWidth, Map.PageAreaWidth);
    EXPECT_EQ(Map.PageOffsetX, 0);
}

// At 25% the page fits both ways, so no panels appear and the page is centred with integer
// halving.
TEST_F(ViewLayoutTest, ExplicitZoomCentresASmallPage) {
    view.FitMode = fmExplicitZoom;
    Map.SetZoom(0.25);
    LayoutPageView(view, frame, Map, 215.9, 279.4);
    EXPECT_EQ(view.VScrollWidth + view.HScrollHeight, 0);
    EXPECT_EQ(Map.VisibleWidth, RoundUp(96 * 215.9 * 0.25 / 25.4));
    EXPECT_EQ(Map.PageOffsetX, (Map.PageAreaWidth - Map.VisibleWidth) / 2);
}

// For each mode the layout at ratio 1 is kept. At 1.5 and 2 the zoom and the ViewState's
// window-pixel sizes must not change, while the mapping's sizes become the ceiling of window size
// × ratio, the page must stay inside the area, and the visible height in mm may differ by at most
// one device pixel.
TEST_F(ViewLayoutTest, OnScaledScreensTheWindowLayoutStaysAndThePageGetsTheDevicePixels) {
    struct Case {
        int fitMode;
        double zoom;
    };
    for (const Case c : {Case{fmFitPage, 1}, Case{fmFitWidth, 1}, Case{fmExplicitZoom, 0.5},
                         Case{fmExplicitZoom, 1.5}}) {
        Map.SetScreen(96, 1);
        Map.SetZoom(c.zoom);
        view.FitMode = c.fitMode;
        LayoutPageView(view, frame, Map, 215.9, 279.4);
        const ViewState atOne = view;
        const double zoom = Map.Zoom;
        for (double ratio : {1.5, 2.0}) {
            Map.SetScreen(96, ratio);
            Map.SetZoom(c.zoom);
            LayoutPageView(view, frame, Map, 215.9, 279.4);
            const ScreenMapping& m = Map;
            EXPECT_DOUBLE_EQ(m.Zoom, zoom) << c.fitMode << " " << ratio;
            EXPECT_EQ(view.PageAreaWidth, atOne.PageAreaWidth);
            EXPECT_EQ(view.VisibleWidth, atOne.VisibleWidth);
            EXPECT_EQ(view.PageOffsetY, atOne.PageOffsetY);
            EXPECT_EQ(view.VScrollWidth, atOne.VScrollWidth);
            EXPECT_EQ(view.HScrollHeight, atOne.HScrollHeight);
            EXPECT_EQ(m.PageAreaWidth, static_cast<int>(std::ceil(view.PageAreaWidth * ratio)));
            EXPECT_EQ(m.PageOffsetX, static_cast<int>(std::ceil(view.PageOffsetX * ratio)));
            EXPECT_LE(m.PageOffsetX + m.VisibleWidth, m.PageAreaWidth);
            EXPECT_LE(m.PageOffsetY + m.VisibleHeight, m.PageAreaHeight);
            EXPECT_NEAR(view.VisibleHeightMM, atOne.VisibleHeightMM, m.MMPerPixel);
            // Only when an explicit zoom shows the whole page is its width the device-pixel width
            // of the page.
            if (c.fitMode == fmExplicitZoom && view.FullPageWidth <= view.PageAreaWidth) {
                // The whole page, as wide as a headless drawing at the
                // screen's device resolution makes it.
                EXPECT_EQ(m.VisibleWidth, RoundUp(96 * ratio * 215.9 * c.zoom / 25.4)) << ratio;
            }
        }
    }
}

TEST(ZoomLadder, StepsAndTheirEnds) {
    // Each row gives a zoom, its step in and its step out. Values between rungs go to the
    // neighbours (0.3 to 0.33 and 0.25); the ends hold (3.0 in stays 3.0, 0.25 out stays 0.25);
    // 4.0, above the top, gives 3.0 both ways.
    const std::tuple<double, double, double> cases[] = {
        // zoom, in, out
        {0.33, 0.5, 0.25}, {0.25, 0.33, 0.25}, {2.5, 3.0, 2.0}, {3.0, 3.0, 2.0},
        {1.0, 1.5, 0.75},  {0.3, 0.33, 0.25},  {4.0, 3.0, 3.0}, {0.255, 0.33, 0.25},
    };
    for (auto [zoom, in, out] : cases) {
        EXPECT_DOUBLE_EQ(ZoomStepIn(zoom), in) << zoom;
        EXPECT_DOUBLE_EQ(ZoomStepOut(zoom), out) << zoom;
    }
}

// The text is a percentage. Values outside 25 to 300, or text that is not a number, return the
// zoom passed in (1.5). ZoomLabel rounds to a whole percent, so 0.255 shows "26%".
TEST(ZoomLadder, CustomZoomTakesPercentagesBetween25And300) {
    EXPECT_DOUBLE_EQ(CustomZoom("20", 1.5), 1.5);
    EXPECT_DOUBLE_EQ(CustomZoom("300", 1.5), 3.0);
    EXPECT_DOUBLE_EQ(CustomZoom("25.5", 1.5), 0.255);
    EXPECT_DOUBLE_EQ(CustomZoom("301", 1.5), 1.5);
    EXPECT_DOUBLE_EQ(CustomZoom("abc", 1.5), 1.5);
    EXPECT_EQ(ZoomLabel(0.67), "67%");
    EXPECT_EQ(ZoomLabel(0.255), "26%");
}

// At 300% the page is wider than the view and the step is 1 mm. A move that cannot happen returns
// false: Left at 0, and Right or PageRight at the far edge. PageDown moves by one visible height
// and HomeUp returns to 0.
TEST_F(ViewLayoutTest, ScrollingStopsAtThePageEdges) {
    view.FitMode = fmExplicitZoom;
    Map.SetZoom(3);
    LayoutPageView(view, frame, Map, 215.9, 279.4);
    ASSERT_LT(view.VisibleWidthMM, 215.9);
    EXPECT_DOUBLE_EQ(view.ScrollStepX, 1);
    EXPECT_FALSE(ScrollView(view, Map, ScrollCommand::Left, 215.9, 279.4));
    EXPECT_TRUE(ScrollView(view, Map, ScrollCommand::Right, 215.9, 279.4));
    EXPECT_DOUBLE_EQ(Map.ViewOriginX, 1);
    EXPECT_TRUE(ScrollView(view, Map, ScrollCommand::HomeRight, 215.9, 279.4));
    EXPECT_DOUBLE_EQ(Map.ViewOriginX, 215.9 - view.VisibleWidthMM);
    EXPECT_FALSE(ScrollView(view, Map, ScrollCommand::Right, 215.9, 279.4));
    EXPECT_FALSE(ScrollView(view, Map, ScrollCommand::PageRight, 215.9, 279.4));
    EXPECT_TRUE(ScrollView(view, Map, ScrollCommand::PageLeft, 215.9, 279.4));
    EXPECT_TRUE(ScrollView(view, Map, ScrollCommand::PageDown, 215.9, 279.4));
    EXPECT_DOUBLE_EQ(Map.ViewOriginY, view.VisibleHeightMM);
    EXPECT_TRUE(ScrollView(view, Map, ScrollCommand::HomeUp, 215.9, 279.4));
    EXPECT_DOUBLE_EQ(Map.ViewOriginY, 0);
}

// A 350 by 1 mm page fits whole at 25%. A hundredth of 350 is 3.5, giving 3, and the 0.01 of the 1
// mm side gives 1, so the step is never zero.
TEST_F(ViewLayoutTest, ScrollStepIsAHundredthOfTheVisibleExtentInWholeMillimetres) {
    view.FitMode = fmExplicitZoom;
    Map.SetZoom(0.25);
    LayoutPageView(view, frame, Map, 350, 1);
    EXPECT_DOUBLE_EQ(view.ScrollStepX, 3);
    EXPECT_DOUBLE_EQ(view.ScrollStepY, 1);
}

// Centring on 215, 279 would run past the corner, so the origin is clamped to page size minus
// visible size, rounded with Round2. Centring near the top-left clamps to 0.
TEST_F(ViewLayoutTest, CentringNeverShowsBeyondThePage) {
    view.FitMode = fmExplicitZoom;
    Map.SetZoom(3);
    LayoutPageView(view, frame, Map, 215.9, 279.4);
    CentreViewOn(view, Map, 215, 279, 215.9, 279.4); // a thumbnail click at the bottom-right
    EXPECT_DOUBLE_EQ(Map.ViewOriginX, Round2(215.9 - view.VisibleWidthMM));
    EXPECT_DOUBLE_EQ(Map.ViewOriginY, Round2(279.4 - view.VisibleHeightMM));
    CentreViewOn(view, Map, 1, 1, 215.9, 279.4);
    EXPECT_DOUBLE_EQ(Map.ViewOriginX, 0);
}

// At 1 px/mm ticks fall every 5 mm and labels every 50 mm, giving 44 ticks from 0 to 215, placed
// after the 17 px start offset.
TEST(RulerTicks, OnePixelPerMillimetreTicksEveryFiveAndLabelsEveryFifty) {
    EXPECT_DOUBLE_EQ(RulerTickStep(1), 5);
    EXPECT_DOUBLE_EQ(RulerLabelStep(1), 50);
    const auto ticks = RulerTicks(215.9, 0, 216, 1, 17);
    ASSERT_EQ(ticks.size(), 44u); // 0, 5, ... 215
    EXPECT_EQ(ticks[1].Position, 17 + 5);
    EXPECT_TRUE(ticks[0].Labelled);
    EXPECT_EQ(ticks[10].Label, "50");
    EXPECT_FALSE(ticks[5].Labelled);
    // 0 is a multiple of everything; 5 mm only of the tick itself; 10 mm of 100 tenths.
    EXPECT_EQ(ticks[0].Length, 2 + 2 + 2 + 2 + 4 + 4);
    EXPECT_EQ(ticks[1].Length, 2 + 2 + 2);
    // 10 mm is a multiple of one more step than 5 mm, so its tick is one 2 px segment longer.
    EXPECT_EQ(ticks[2].Length, 2 + 2 + 2 + 2);
}

TEST(RulerTicks, OnScaledScreensTheSameTicksOnScreenAtTheDevicePixels) {
    // One window pixel per mm on a screen of two and of one and a half device
    // pixels per window pixel: ticks every 5 mm and labels every 50 as at
    // one, their lengths on screen kept, their places on the page's pixels.
    const auto atOne = RulerTicks(215.9, 0, 216, 1, 17);
    for (double ratio : {1.5, 2.0}) {
        // The span and start offset are given in device pixels, and the extra ratio argument
        // scales the lengths. Positions must be 34 + RoundUp(5 × i × ratio), and lengths within
        // half a pixel of the ratio-1 length × ratio.
        const auto ticks = RulerTicks(215.9, 0, RoundUp(216 * ratio), ratio, 34, ratio);
        ASSERT_EQ(ticks.size(), atOne.size()) << ratio;
        for (size_t i = 0; i < ticks.size(); ++i) {
            EXPECT_EQ(ticks[i].Label, atOne[i].Label);
            EXPECT_EQ(ticks[i].Position, 34 + RoundUp(5 * i * ratio)) << ratio << " " << i;
            EXPECT_NEAR(ticks[i].Length, atOne[i].Length * ratio, 0.5) << ratio << " " << i;
        }
    }
}

// At 0.03 px/mm the step is 0 and there are no ticks. Starting at 100 mm over 50 px at 10 px/mm
// covers 100 to 105 mm, so the first tick sits at 0 labelled "100" and the last stays inside 50
// px.
TEST(RulerTicks, OnlyTheVisiblePartAndNoneWhenTooDense) {
    EXPECT_DOUBLE_EQ(RulerTickStep(0.03), 0);
    EXPECT_TRUE(RulerTicks(215.9, 0, 100, 0.03, 0).empty());
    const auto ticks = RulerTicks(215.9, 100, 50, 10, 0); // 100 .. 105 mm at 10 px/mm
    ASSERT_FALSE(ticks.empty());
    EXPECT_EQ(ticks.front().Position, 0);
    EXPECT_EQ(ticks.front().Label, "100");
    EXPECT_LT(ticks.back().Position, 50);
}

} // namespace
