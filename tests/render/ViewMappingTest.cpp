#include "render/ViewMapping.h"

#include "config/Settings.h"
#include "core/DeviceMapping.h"
#include "core/Rounding.h"
#include "document/AlbumState.h"

#include <gtest/gtest.h>

namespace {

class ViewMappingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetDeviceMapping();
        ResetAlbumState();
        Settings.GridSpacing = 5;
        Album.ContentLeft = 25;
        Album.ContentTop = 25;
        // One pixel per millimetre, the page area 30 px right of the window edge.
        ScreenMap.SetZoom(25.4 / 96);
        ScreenMap.ToolPanelWidth = 10;
        ScreenMap.RulerWidth = 17;
        ScreenMap.PageOffsetX = 3;
    }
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
        ScreenMap.ViewOriginX = c.originX;
        EXPECT_DOUBLE_EQ(AlignPixel(c.pixel, false), c.expected) << c.originX << " " << c.pixel;
    }
}

TEST_F(ViewMappingTest, AlignPixelVerticallyUsesTheTopOffsets) {
    ScreenMap.ToolBarHeight = 30;
    ScreenMap.RulerHeight = 17;
    ScreenMap.PageOffsetY = 3;
    EXPECT_DOUBLE_EQ(AlignPixel(50 + 42, true), 40);
}

TEST_F(ViewMappingTest, RectFromRealRectMapsEachEdgeOnItsOwn) {
    ScreenMap.SetZoom(1);
    ScreenMap.ViewOriginX = 5;
    const auto r = RectFromRealRect({10.1, 0, 30.1, 5});
    EXPECT_EQ(r.Left, RoundUp(5.1 * ScreenMap.PixelsPerMM) + 30);
    EXPECT_EQ(r.Right, RoundUp(25.1 * ScreenMap.PixelsPerMM) + 30);
    EXPECT_EQ(r.Top, 0);
    EXPECT_EQ(r.Bottom, RoundUp(5 * ScreenMap.PixelsPerMM));
}

} // namespace
