#include "render/ViewMapping.h"

#include "config/Settings.h"
#include "core/DeviceMapping.h"
#include "core/Rounding.h"
#include "document/AlbumState.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

class ViewMappingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetAlbumState();
        Settings.GridSpacing = 5;
        Album.ContentLeft = 25;
        Album.ContentTop = 25;
        // One pixel per millimetre, the page area 30 px right of the window edge.
        Map.SetZoom(25.4 / 96);
        Map.ToolPanelWidth = 10;
        Map.RulerWidth = 17;
        Map.PageOffsetX = 3;
    }

    ScreenMapping Map;
};

TEST_F(ViewMappingTest, AlignPixelSnapsToTheGridFromTheContentOrigin) {
    struct Case {
        double originX;
        int pixel;
        double expected;
    } cases[] = {
        {0.5, 30 + 37, 35},   // 37.5 mm: an exact half snaps down
        {0.51, 30 + 37, 40},  // 37.51 mm
        {0, 30 + 22, 25},     // below the origin it moves toward the origin
        {0, 30 + 13, 15},     // -12: toward the origin, not to the nearest line
        {0, 30 + 40, 40},     // on the grid
        {0.004, 30 + 40, 40}, // rounded to hundredths before snapping
    };
    for (const auto& c : cases) {
        Map.ViewOriginX = c.originX;
        EXPECT_DOUBLE_EQ(AlignPixel(Map, c.pixel, false), c.expected)
            << c.originX << " " << c.pixel;
    }
}

TEST_F(ViewMappingTest, AlignPixelVerticallyUsesTheTopOffsets) {
    Map.ToolBarHeight = 30;
    Map.RulerHeight = 17;
    Map.PageOffsetY = 3;
    EXPECT_DOUBLE_EQ(AlignPixel(Map, 50 + 42, true), 40);
}

TEST_F(ViewMappingTest, RectFromRealRectMapsEachEdgeOnItsOwn) {
    Map.SetZoom(1);
    Map.ViewOriginX = 5;
    const auto r = RectFromRealRect(Map, {10.1, 0, 30.1, 5});
    EXPECT_EQ(r.Left, RoundUp(5.1 * Map.PixelsPerMM) + 30);
    EXPECT_EQ(r.Right, RoundUp(25.1 * Map.PixelsPerMM) + 30);
    EXPECT_EQ(r.Top, 0);
    EXPECT_EQ(r.Bottom, RoundUp(5 * Map.PixelsPerMM));
}

// The same window layout on screens of several device pixel ratios: the
// page area 30 window pixels from the left and 50 from the top, PageBuffer
// 3 window pixels inside it, the view origin at (5, 7) mm.
class RatioMappingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetAlbumState();
        Settings.GridSpacing = 5;
        Album.ContentLeft = Album.ContentTop = 25;
    }
    void UseRatio(double ratio) {
        ScreenMapping& m = Map;
        m.SetScreen(96, ratio);
        m.SetZoom(0.75);
        m.ToolPanelWidth = 13;
        m.RulerWidth = 17;
        m.ToolBarHeight = 33;
        m.RulerHeight = 17;
        m.PageOffsetX = m.PageOffsetY = RoundUp(3 * ratio);
        m.VisibleWidth = m.VisibleHeight = RoundUp(400 * ratio);
        m.ViewOriginX = 5;
        m.ViewOriginY = 7;
    }

    ScreenMapping Map;
};

TEST_F(RatioMappingTest, PagePixelsGoToTheWindowAndBackUnchanged) {
    for (double ratio : {1.0, 1.25, 1.5, 2.0}) {
        UseRatio(ratio);
        for (int p : {0, 1, 2, 3, 57, 58, 59, 600}) {
            const platform::Point pixel{Map.OriginPixelX() + p, Map.OriginPixelY() + 2 * p};
            EXPECT_EQ(PagePixelAt(Map, WindowPointOf(Map, pixel)), pixel) << ratio << " " << p;
        }
    }
}

TEST_F(RatioMappingTest, APointerPositionFindsTheDevicePixelUnderIt) {
    // The pointer comes at a whole device pixel D of the top-level window,
    // reported as (D - client origin) / ratio; the page area's picture lands
    // at its exact device position rounded, a half going up. Whatever the
    // height of the menu bar above the client, the pointer finds the pixel
    // it is over.
    for (double ratio : {1.25, 1.5, 2.0}) {
        UseRatio(ratio);
        for (double clientTop : {0.0, 21.0, 22.0, 23.0, 25.0}) {
            const double clientDevice = clientTop * ratio;
            const double areaDevice = clientDevice + Map.PageAreaTop() * ratio;
            const int pictureTop = static_cast<int>(std::floor(areaDevice + 0.5));
            for (int d = 0; d < 12; ++d) {
                const int device = pictureTop + Map.PageOffsetY + d;
                const double window = (device - clientDevice) / ratio;
                EXPECT_EQ(PagePixelAt(Map, {0, window}).y, Map.OriginPixelY() + d)
                    << ratio << " " << clientTop << " " << d;
            }
        }
    }
}

TEST_F(RatioMappingTest, AWindowPointMeansTheSameMillimetresAtEveryWholeRatio) {
    UseRatio(1);
    struct Seen {
        RealPoint mm;
        double snappedX, snappedY;
    };
    std::vector<Seen> atOne;
    const std::vector<WindowPoint> points = {{33, 53}, {34, 60}, {100, 200}, {290, 431}};
    for (const WindowPoint& p : points)
        atOne.push_back(
            {PageMMAt(Map, p), AlignPixel(Map, p.X, false), AlignPixel(Map, p.Y, true)});
    UseRatio(2);
    for (size_t i = 0; i < points.size(); ++i) {
        const RealPoint mm = PageMMAt(Map, points[i]);
        EXPECT_NEAR(mm.X, atOne[i].mm.X, 1e-9) << i;
        EXPECT_NEAR(mm.Y, atOne[i].mm.Y, 1e-9) << i;
        EXPECT_DOUBLE_EQ(AlignPixel(Map, points[i].X, false), atOne[i].snappedX) << i;
        EXPECT_DOUBLE_EQ(AlignPixel(Map, points[i].Y, true), atOne[i].snappedY) << i;
    }
}

TEST_F(RatioMappingTest, AtFractionalRatiosMillimetresStayWithinADevicePixel) {
    for (double ratio : {1.25, 1.5}) {
        UseRatio(1);
        const RealPoint one = PageMMAt(Map, {141, 222});
        UseRatio(ratio);
        const RealPoint mm = PageMMAt(Map, {141, 222});
        EXPECT_NEAR(mm.X, one.X, Map.MMPerPixel) << ratio;
        EXPECT_NEAR(mm.Y, one.Y, Map.MMPerPixel) << ratio;
    }
}

TEST_F(RatioMappingTest, OnlyPointsOverPageBufferLieOnTheVisiblePage) {
    UseRatio(1.5);
    const WindowPoint first = WindowPointOf(Map, {Map.OriginPixelX(), Map.OriginPixelY()});
    EXPECT_TRUE(OnVisiblePage(Map, first));
    EXPECT_FALSE(OnVisiblePage(Map, {first.X - 0.6 / 1.5, first.Y}));
    const WindowPoint end =
        WindowPointOf(Map, {Map.OriginPixelX() + Map.VisibleWidth, Map.OriginPixelY()});
    EXPECT_TRUE(OnVisiblePage(Map, {end.X - 0.5 / 1.5, first.Y}));
    EXPECT_FALSE(OnVisiblePage(Map, {end.X, first.Y}));
}

TEST_F(RatioMappingTest, RectanglesInWindowPixelsSitOnTheNearestWindowPixel) {
    UseRatio(2);
    const platform::Rect page = PixelRectFromRealRect(Map, {20, 30, 60, 31});
    const platform::Rect window = RectFromRealRect(Map, {20, 30, 60, 31});
    const WindowPoint topLeft = WindowPointOf(Map, {page.Left, page.Top});
    const WindowPoint bottomRight = WindowPointOf(Map, {page.Right, page.Bottom});
    EXPECT_NEAR(window.Left, topLeft.X, 0.5);
    EXPECT_NEAR(window.Top, topLeft.Y, 0.5);
    EXPECT_NEAR(window.Right, bottomRight.X, 0.5);
    EXPECT_NEAR(window.Bottom, bottomRight.Y, 0.5);
}

} // namespace
