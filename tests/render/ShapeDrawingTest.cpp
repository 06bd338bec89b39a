#include "RenderFixture.h"
#include "render/ObjectDrawing.h"

#include <cmath>

// Shapes: the plain outline, the border band from its pattern, the fill
// and what shows through around the figure.

namespace {

using ShapeDrawing = RenderTest;

TEST_F(ShapeDrawing, WithoutABandTheFrameHasAOnePixelOutlineInTheBorderColour) {
    TAlbumObject& o = AddShape(okRectangle, 1, 1, 4, 3, 0, clWhite, clRed);
    auto buffer = Buffer();
    Draw(o, *buffer, Map);
    EXPECT_EQ(PixelRectOf(o, Map), (platform::Rect{10, 10, 50, 40}));
    EXPECT_EQ(Row(*buffer, 10, 9, 51), "." + std::string(40, 'r') + ".");
    EXPECT_EQ(Row(*buffer, 20, 9, 51), ".r" + std::string(38, '.') + "r.");
    EXPECT_EQ(Column(*buffer, 30, 9, 41), ".r" + std::string(28, '.') + "r.");
    EXPECT_TRUE(o.Visible);
    EXPECT_FALSE(o.Dirty);
}

TEST_F(ShapeDrawing, PatternPixelsBecomeConcentricOutlinesAndTheFrameHasNoOutline) {
    ObjectStyle(1, "S01B01S01", "101"); // a band 0.25 mm wide
    TAlbumObject& o = AddShape(okRectangle, 1, 1, 4.5, 3.5, 1, clWhite, clRed);
    auto buffer = Buffer();
    Draw(o, *buffer, Map);
    ASSERT_EQ(PixelRectOf(o, Map), (platform::Rect{8, 8, 58, 48}));
    const std::string ring = "r.r";
    EXPECT_EQ(Row(*buffer, 28, 7, 59), "." + ring + std::string(44, '.') + ring + ".");
    EXPECT_EQ(Column(*buffer, 30, 7, 49), "." + ring + std::string(34, '.') + ring + ".");
    EXPECT_EQ(Row(*buffer, 8, 8, 58), std::string(50, 'r'));
    EXPECT_EQ(Row(*buffer, 9, 8, 14), "r....."); // the inner ring starts a pixel in
}

TEST_F(ShapeDrawing, AVanishedBandStillShowsOneOutline) {
    ObjectStyle(1, "S01B01S01", "000");
    TAlbumObject& o = AddShape(okRectangle, 1, 1, 4.5, 3.5, 1, clWhite, clRed);
    auto buffer = Buffer();
    Draw(o, *buffer, Map);
    EXPECT_EQ(Row(*buffer, 28, 7, 13), ".r....");
}

TEST_F(ShapeDrawing, AWhiteShapeShowsWhatLiesBelowOutsideItsFigure) {
    AddShape(okRectangle, 1, 1, 4, 4, 0, clBlack, clBlack);
    TAlbumObject& diamond = AddShape(okDiamond, 1, 1, 4, 4, 0, clWhite, clBlue);
    auto buffer = Buffer();
    for (auto& o : Album.PageObjects)
        Draw(*o, *buffer, Map);
    ASSERT_EQ(PixelRectOf(diamond, Map), (platform::Rect{10, 10, 50, 50}));
    for (platform::Point corner : {platform::Point{11, 11}, {48, 11}, {48, 48}, {11, 48}})
        EXPECT_EQ(buffer->Pixel(corner.x, corner.y), clBlack) << corner.x << "," << corner.y;
    EXPECT_EQ(buffer->Pixel(29, 10), clBlue); // apex of the figure
    EXPECT_EQ(buffer->Pixel(30, 30), clWhite);
}

TEST_F(ShapeDrawing, ACircleBandDrawsOneRingPerInkedRun) {
    ObjectStyle(1, "S02B01S01", "1101");
    TAlbumObject& o = AddShape(okCircle, 2, 2, 5, 5, 1, clWhite, clRed);
    auto buffer = Buffer();
    Draw(o, *buffer, Map);
    const platform::Rect r = PixelRectOf(o, Map);
    const int middle = (r.Top + r.Bottom) / 2;
    EXPECT_EQ(Row(*buffer, middle, r.Left, r.Left + 6), "rr.r..");
    EXPECT_EQ(Row(*buffer, middle, r.Right - 6, r.Right), "..r.rr");
}

// The horizontal run of ink through the middle row, from the left side of
// the box inward.
int InkFromLeft(const platform::Canvas& c, int y, int from) {
    int n = 0;
    while (c.Pixel(from + n, y) != clWhite)
        ++n;
    return n;
}

TEST_F(ShapeDrawing, SlantedBandsKeepTheirThicknessAcrossTheSides) {
    // A band four pixels thick, measured at right angles to a side that
    // rises one in three, is 4 x sqrt(10) wide along a row: solid, no gaps.
    ObjectStyle(1, "S04", "1111");
    TAlbumObject& diamond = AddShape(okDiamond, 2, 2, 18, 6, 1);
    auto buffer = Buffer();
    Draw(diamond, *buffer, Map);
    const platform::Rect r = PixelRectOf(diamond, Map);
    const int across = InkFromLeft(*buffer, r.Top + (r.Bottom - r.Top) / 2, r.Left);
    EXPECT_NEAR(across, 4 * std::sqrt(10.0), 2.0);
    for (int y = r.Top + 12; y < r.Bottom - 12; ++y) {
        int x = r.Left;
        while (buffer->Pixel(x, y) == clWhite)
            ++x;
        EXPECT_NEAR(InkFromLeft(*buffer, y, x), 4 * std::sqrt(10.0), 2.0) << y;
    }

    // A single-pixel pattern is one outline, one pixel per row on the sides.
    ObjectStyle(1, "S01", "1");
    auto thin = Buffer();
    Draw(diamond, *thin, Map);
    const int y = r.Top + (r.Bottom - r.Top) / 4;
    int x = r.Left;
    while (thin->Pixel(x, y) == clWhite)
        ++x;
    EXPECT_LE(InkFromLeft(*thin, y, x), 4);
}

TEST_F(ShapeDrawing, TrianglesStepTheirBandTowardsTheApex) {
    ObjectStyle(1, "S03", "111");
    for (int kind : {okTriangle, okInvertedTriangle}) {
        Album.PageObjects.clear();
        TAlbumObject& o = AddShape(kind, 2, 2, 8, 6, 1);
        auto buffer = Buffer();
        Draw(o, *buffer, Map);
        const platform::Rect r = PixelRectOf(o, Map);
        const int mid = r.Left + (r.Right - r.Left) / 2;
        // The base is three pixels thick, and so is the band at the apex,
        // where it is measured along the axis.
        const int base = kind == okTriangle ? r.Bottom - 1 : r.Top;
        const int step = kind == okTriangle ? -1 : 1;
        std::string alongAxis;
        for (int i = 0; i < 5; ++i)
            alongAxis += buffer->Pixel(mid, base + step * i) == clBlack ? '#' : '.';
        EXPECT_EQ(alongAxis, "###..") << kind;
        EXPECT_EQ(buffer->Pixel(mid, kind == okTriangle ? r.Top : r.Bottom - 1), clBlack) << kind;
    }
}

TEST_F(ShapeDrawing, AShapeHalfOutOfViewKeepsItsPatternAtItsTrueEdge) {
    ObjectStyle(1, "S01B01S01", "101");
    TAlbumObject& o = AddShape(okRectangle, 1, 1, 4.5, 3.5, 1, clWhite, clRed);
    View(254, 1, 400, 300, 2.5, 0); // the buffer starts at page pixel 25
    auto buffer = Buffer();
    Draw(o, *buffer, Map);
    EXPECT_TRUE(o.Visible);
    // Left side out of view; the right side's rings sit where they belong,
    // at page pixels 55 to 57.
    EXPECT_EQ(Row(*buffer, 28, 0, 35), std::string(30, '.') + "r.r..");
    EXPECT_EQ(Row(*buffer, 8, 0, 34), std::string(33, 'r') + ".");
}

TEST_F(ShapeDrawing, AnObjectOutOfViewIsNotDrawnButItsDirtyFlagIsCleared) {
    TAlbumObject& o = AddShape(okRectangle, 50, 1, 5, 5);
    o.Dirty = true;
    auto buffer = Buffer();
    Draw(o, *buffer, Map);
    EXPECT_FALSE(o.Visible);
    EXPECT_FALSE(o.Dirty);
    EXPECT_EQ(InkBox(*buffer, {0, 0, buffer->Width(), buffer->Height()}).IsEmpty(), true);
}

TEST_F(ShapeDrawing, NothingIsDrawnAfterAFatalError) {
    TAlbumObject& o = AddShape(okRectangle, 1, 1, 5, 5, 0, clBlack);
    Album.FatalError = true;
    auto buffer = Buffer();
    Draw(o, *buffer, Map);
    EXPECT_EQ(buffer->Pixel(30, 30), clWhite);
}

TEST_F(ShapeDrawing, EraseWhitensOnlyTheVisiblePartInBufferPixels) {
    TAlbumObject& o = AddShape(okRectangle, 1, 1, 5, 5, 0, clBlack);
    View(254, 1, 400, 300, 2, 0);
    auto buffer = Buffer();
    buffer->SetBrushColor(clBlack);
    buffer->FillRect({0, 0, 400, 300});
    Erase(*buffer, Map, PixelRectOf(o, Map));
    // The object covers page pixels 10 to 59, buffer pixels -10 to 39.
    EXPECT_EQ(Row(*buffer, 30, 0, 42), std::string(40, '.') + "##");
    EXPECT_EQ(Row(*buffer, 9, 0, 2), "##");
}

TEST_F(ShapeDrawing, AShapeIsDrawnInPlaceInsideItsBoxAndLeavesTheCanvasAsItFoundIt) {
    TAlbumObject& o = AddShape(okRectangle, 2, 2, 4, 3, 0, clBlue, clRed);
    o.TextBlocks[0].Text = "WWWWWWWWWWWWWWWW"; // far wider than the mount
    o.TextBlocks[0].Size = 10;
    auto buffer = Buffer();
    buffer->SetBrushStyle(platform::BrushStyle::Clear);
    buffer->SetPenColor(clRed);
    buffer->SetPenWidth(3);
    const platform::FontSpec font = buffer->Font();
    Draw(o, *buffer, Map);

    const platform::Rect box = PixelRectOf(o, Map);
    EXPECT_EQ(InkBox(*buffer, {0, 0, buffer->Width(), buffer->Height()}), box);
    EXPECT_EQ(buffer->Pixel((box.Left + box.Right) / 2, box.Bottom - 3), clBlue);
    EXPECT_EQ(buffer->GetBrushStyle(), platform::BrushStyle::Clear);
    EXPECT_EQ(buffer->PenColor(), clRed);
    EXPECT_EQ(buffer->ViewportOrigin(), (platform::Point{0, 0}));
    EXPECT_EQ(buffer->Font(), font);
}

} // namespace
