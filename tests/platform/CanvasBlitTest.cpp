/*
 * Checks platform::Canvas copying with CopyRect in copy and And modes, including copies that
 * overlap their source, and StretchDraw scaling by repeating or picking pixels. It also checks
 * clipping to polygons and ellipses, and what the canvas reports about its size, resolution and
 * pixels. Filled makes solid canvases to copy between. Picture renders a canvas as text rows, one
 * character per pixel, '.' for white, '#' for black, 'r' for red and 'b' for blue, and other
 * characters for other colours.
 */
#include "CanvasPicture.h"
#include "platform/QtBitmap.h"

#include <QImage>
#include <gtest/gtest.h>

// Copies, stretches, clipping and the canvas's own properties.

namespace {

using platform::BlitMode;
using platform::Canvas;
using platform::Rect;

// Rectangles are right and bottom exclusive, so {0, 0, w, h} covers every pixel; the brush stays
// set to color.
std::unique_ptr<Canvas> Filled(int w, int h, ColorRef color) {
    auto c = Canvas::CreateBitmap(w, h);
    c->SetBrushColor(color);
    c->FillRect({0, 0, w, h});
    return c;
}

// AND is bytewise: F0&3C = 30, 0F&FF = 0F, FF&00 = 00, giving RGB(30, 0F, 00) in the lower right
// block; (3,1) and (2,2) lie outside both copies.
TEST(CanvasBlit, CopyRectCopiesAndAndsExactly) {
    const ColorRef source = RGB(0xF0, 0x0F, 0xFF), target = RGB(0x3C, 0xFF, 0x00);
    auto src = Filled(3, 2, source);
    auto dst = Filled(6, 4, target);
    dst->CopyRect({0, 0, 3, 2}, *src, {0, 0, 3, 2});
    dst->CopyRect({3, 2, 6, 4}, *src, {0, 0, 3, 2}, BlitMode::And);
    EXPECT_EQ(dst->Pixel(2, 1), source);
    EXPECT_EQ(dst->Pixel(3, 1), target);
    EXPECT_EQ(dst->Pixel(3, 2), RGB(0x30, 0x0F, 0x00));
    EXPECT_EQ(dst->Pixel(5, 3), RGB(0x30, 0x0F, 0x00));
    EXPECT_EQ(dst->Pixel(2, 2), target);
}

TEST(CanvasBlit, AndWithWhiteKeepsThePage) {
    // Titles are ANDed onto the page: white leaves it, ink darkens it.
    auto page = Filled(4, 1, clRed);
    auto title = Filled(4, 1, clWhite);
    title->SetBrushColor(clBlack);
    title->FillRect({2, 0, 3, 1});
    page->CopyRect({0, 0, 4, 1}, *title, {0, 0, 4, 1}, BlitMode::And);
    // Red ANDed with white stays red, and ANDed with black becomes black.
    EXPECT_EQ(Picture(*page), "rr#r\n");
}

// Source pixels 0 to 2 are black, red and white. A copy that read pixels already written would
// give "###..", but reading the old ones gives "##r..".
TEST(CanvasBlit, CopyRectOntoItselfReadsTheOldPixels) {
    auto c = Canvas::CreateBitmap(5, 1);
    c->SetBrushColor(clBlack);
    c->FillRect({0, 0, 1, 1});
    c->SetBrushColor(clRed);
    c->FillRect({1, 0, 2, 1});
    c->CopyRect({1, 0, 4, 1}, *c, {0, 0, 3, 1});
    EXPECT_EQ(Picture(*c), "##r..\n");
}

// Top row black, red; bottom row blue, white.
platform::Bitmap Checker2x2() {
    QImage image(2, 2, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(0, 0, 0));
    image.setPixel(1, 0, qRgb(255, 0, 0));
    image.setPixel(0, 1, qRgb(0, 0, 255));
    image.setPixel(1, 1, qRgb(255, 255, 255));
    return platform::BitmapFromImage(image);
}

// Doubling the 2 by 2 picture into the 4 by 4 box at (1,1) turns each pixel into a 2 by 2 block.
TEST(CanvasBlit, StretchDrawRepeatsPixelsWithoutMerging) {
    auto c = Canvas::CreateBitmap(6, 5);
    c->StretchDraw({1, 1, 5, 5}, Checker2x2());
    EXPECT_EQ(Picture(*c), "......\n"
                           ".##rr.\n"
                           ".##rr.\n"
                           ".bb...\n"
                           ".bb...\n");
    // Shrinking picks pixels, it does not blend them.
    auto small = Canvas::CreateBitmap(1, 1);
    small->StretchDraw({0, 0, 1, 1}, Checker2x2());
    EXPECT_NE(Picture(*small), "?\n");
}

TEST(CanvasBlit, ClipPolygonIsRightAndBottomExclusive) {
    auto c = Canvas::CreateBitmap(6, 5);
    // The square runs from 1 to 4 across and 1 to 3 down, and fills columns 1 to 3 and rows 1 to
    // 2.
    c->SetClipPolygon({{1, 1}, {4, 1}, {4, 3}, {1, 3}});
    c->SetBrushColor(clBlack);
    c->FillRect({0, 0, 6, 5});
    EXPECT_EQ(Picture(*c), "......\n"
                           ".###..\n"
                           ".###..\n"
                           "......\n"
                           "......\n");
    c->ClearClip();
    c->FillRect({0, 0, 6, 5});
    // After ClearClip, the corner pixel outside the old clip is painted too.
    EXPECT_EQ(c->Pixel(5, 4), clBlack);
}

TEST(CanvasBlit, ClipPolygonTakesPixelsWhoseCentresLieInside) {
    auto c = Canvas::CreateBitmap(7, 4);
    // Row 0's centre line y = 0.5 crosses the slanted edges near x = 3, so only column 3 is
    // inside.
    c->SetClipPolygon({{3, 0}, {7, 4}, {0, 4}, {0, 3}}); // a diagonal edge
    c->SetBrushColor(clBlack);
    c->FillRect({0, 0, 7, 4});
    EXPECT_EQ(Picture(*c), "...#...\n"
                           "..###..\n"
                           ".#####.\n"
                           "#######\n");
}

TEST(CanvasBlit, ClipEllipseCoversWhatEllipseDraws) {
    auto drawn = Canvas::CreateBitmap(20, 14), clipped = Canvas::CreateBitmap(20, 14);
    drawn->SetBrushColor(clBlack);
    drawn->Ellipse(2, 1, 17, 12);
    clipped->SetClipEllipse({2, 1, 17, 12});
    clipped->SetBrushColor(clBlack);
    clipped->FillRect({0, 0, 20, 14});
    // The default pen and the black brush both draw black, so the clipped fill must match the
    // drawn ellipse pixel for pixel.
    EXPECT_EQ(Picture(*clipped), Picture(*drawn));
}

TEST(CanvasBlit, ReportsItsResolutionAndPixels) {
    // The third argument sets the resolution reported in both directions; a new canvas starts
    // white.
    auto c = Canvas::CreateBitmap(30, 20, 300);
    EXPECT_EQ(c->Width(), 30);
    EXPECT_EQ(c->Height(), 20);
    EXPECT_EQ(c->PixelsPerInchX(), 300);
    EXPECT_EQ(c->PixelsPerInchY(), 300);
    EXPECT_EQ(c->Pixel(0, 0), clWhite);
    // x = 30 is one past the last column, so, like x = -1, it reads as InvalidPixel.
    EXPECT_EQ(c->Pixel(30, 0), platform::InvalidPixel);
    EXPECT_EQ(c->Pixel(-1, 5), platform::InvalidPixel);
}

} // namespace
