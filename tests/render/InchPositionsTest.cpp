#include "RenderFixture.h"
#include "render/ObjectDrawing.h"
#include "render/PageView.h"
#include "render/WholePage.h"

// Albums laid out in inches: 25.4 mm times a resolution over 25.4 is a whole
// number of pixels in exact arithmetic, but not always in doubles
// (127 mm at 96 dpi is 480.00000000000006). The extra bit must not push
// positions and page sizes a pixel further.

namespace {

using InchPositions = RenderTest;

// The zoom box's steps, in hundredths.
constexpr int ZoomSteps[] = {25, 33, 50, 67, 75, 100, 150, 200, 300};

// Pixels of `halfInches` half inches at dpi x zoom/100, rounded up exactly.
int ExactPixels(int halfInches, int dpi, int zoomHundredths) {
    const long long numerator = 1LL * halfInches * dpi * zoomHundredths;
    return static_cast<int>((numerator + 199) / 200);
}

TEST_F(InchPositions, HalfInchPositionsLandOnTheirExactPixel) {
    for (const int dpi : {96, 300, 600}) {
        for (const int zoom : ZoomSteps) {
            SCOPED_TRACE(std::to_string(dpi) + " dpi, zoom " + std::to_string(zoom) + "%");
            View(dpi, zoom / 100.0, 100, 100);
            for (int n = 1; n <= 22; ++n) {
                TAlbumObject& o = AddShape(okRectangle, n * 12.7, n * 12.7, 12.7, 25.4);
                ASSERT_DOUBLE_EQ(o.OuterLeft, n * 12.7); // no spacing around the frame
                const platform::Rect r = PixelRectOf(o, Map);
                EXPECT_EQ(r.Left, ExactPixels(n, dpi, zoom)) << n << " half inches";
                EXPECT_EQ(r.Top, ExactPixels(n, dpi, zoom)) << n << " half inches";
                EXPECT_EQ(r.Right - r.Left, ExactPixels(1, dpi, zoom));
                EXPECT_EQ(r.Bottom - r.Top, ExactPixels(2, dpi, zoom));
            }
            Album.PageObjects.clear();
        }
    }
}

TEST_F(InchPositions, ALetterPageIsEightAndAHalfByElevenInches) {
    Album.PageDesc.Width = 215.9;
    Album.PageDesc.Height = 279.4;
    Album.PageDesc.Orientation = "P";
    Album.UpdatePageMetrics();
    ASSERT_DOUBLE_EQ(Album.PageWidthMM, 215.9);
    for (const int dpi : {96, 300, 600}) {
        for (const int zoom : ZoomSteps) {
            TPageView page;
            ViewWholePage(page, zoom / 100.0, dpi, 0);
            const ScreenMapping& m = page.Mapping();
            EXPECT_EQ(m.VisibleWidth, ExactPixels(17, dpi, zoom)) << dpi << " dpi " << zoom;
            EXPECT_EQ(m.VisibleHeight, ExactPixels(22, dpi, zoom)) << dpi << " dpi " << zoom;
        }
    }
}

TEST_F(InchPositions, AMountFiveInchesInIsDrawnFromPixel480AtZoom1) {
    View(96, 1, 700, 300);
    TAlbumObject& o = AddShape(okRectangle, 127, 38.1, 25.4, 25.4, 0, clWhite, clRed);
    auto buffer = Buffer();
    Draw(o, *buffer, Map);
    EXPECT_EQ(InkBox(*buffer, {0, 0, 700, 300}), (platform::Rect{480, 144, 576, 240}));
}

} // namespace
