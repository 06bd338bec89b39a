#include "CanvasPicture.h"

#include <algorithm>
#include <gtest/gtest.h>

// The pixels each figure covers, as GDI draws them.

namespace {

using platform::BrushStyle;
using platform::Canvas;
using platform::PenMode;
using platform::PenStyle;
using platform::Point;
using platform::Rect;

std::unique_ptr<Canvas> Blank(int w, int h) {
    return Canvas::CreateBitmap(w, h);
}

TEST(CanvasLines, LineToLeavesTheEndPixelInEveryDirection) {
    auto c = Blank(7, 6);
    c->MoveTo(0, 0);
    c->LineTo(4, 0); // right
    c->MoveTo(6, 5);
    c->LineTo(2, 5); // left
    c->MoveTo(6, 0);
    c->LineTo(6, 3); // down
    c->MoveTo(0, 4);
    c->LineTo(0, 1); // up
    c->MoveTo(1, 1);
    c->LineTo(4, 4); // diagonal
    EXPECT_EQ(Picture(*c), "####..#\n"
                           ".#....#\n"
                           "#.#...#\n"
                           "#..#...\n"
                           "#......\n"
                           "...####\n");
}

TEST(CanvasLines, LineToContinuesFromTheEndPoint) {
    auto c = Blank(5, 3);
    c->MoveTo(0, 1);
    c->LineTo(2, 1);
    c->LineTo(2, 3);
    EXPECT_EQ(Picture(*c), ".....\n"
                           "###..\n"
                           "..#..\n");
}

TEST(CanvasLines, SlopedLinesTakeTheNearestPixelTiesUpOrLeft) {
    auto c = Blank(9, 6);
    c->MoveTo(0, 0);
    c->LineTo(8, 2); // y = x / 4
    c->MoveTo(8, 5);
    c->LineTo(7, 1); // x = 8 - (5 - y) / 4
    EXPECT_EQ(Picture(*c), "###......\n"
                           "...####..\n"
                           ".......#.\n"
                           ".......#.\n"
                           "........#\n"
                           "........#\n");
}

TEST(CanvasLines, PolylineDrawsEachSegmentWithoutItsLastPoint) {
    auto c = Blank(5, 4);
    c->Polyline({{0, 0}, {3, 0}, {3, 2}});
    EXPECT_EQ(Picture(*c), "####.\n"
                           "...#.\n"
                           ".....\n"
                           ".....\n");
}

TEST(CanvasLines, WidePenIsCentredOnTheLine) {
    auto c = Blank(8, 5);
    c->SetPenWidth(3);
    c->MoveTo(2, 2);
    c->LineTo(5, 2);
    // Round ends reach one pixel past both points.
    EXPECT_EQ(Picture(*c), "........\n"
                           ".######.\n"
                           ".######.\n"
                           ".######.\n"
                           "........\n");
}

TEST(CanvasFigures, RectangleOutlinesRightAndBottomExclusive) {
    auto c = Blank(7, 5);
    c->SetBrushColor(clRed);
    c->Rectangle(1, 1, 5, 4);
    EXPECT_EQ(Picture(*c), ".......\n"
                           ".####..\n"
                           ".#rr#..\n"
                           ".####..\n"
                           ".......\n");
}

TEST(CanvasFigures, InsideFramePenStaysInsideTheRectangle) {
    auto c = Blank(9, 7);
    c->SetBrushColor(clRed);
    c->SetPenStyle(PenStyle::InsideFrame);
    c->SetPenWidth(2);
    c->Rectangle(0, 0, 8, 6);
    EXPECT_EQ(Picture(*c), "########.\n"
                           "########.\n"
                           "##rrrr##.\n"
                           "##rrrr##.\n"
                           "########.\n"
                           "########.\n"
                           ".........\n");
}

TEST(CanvasFigures, SolidWidePenIsCentredOnTheOutline) {
    // Unlike the inside-frame pen, a solid one straddles the outline and
    // reaches one pixel beyond the rectangle on every side.
    auto c = Blank(10, 9);
    c->SetBrushColor(clRed);
    c->SetPenWidth(3);
    c->Rectangle(2, 2, 8, 7);
    EXPECT_EQ(Picture(*c), "..........\n"
                           ".########.\n"
                           ".########.\n"
                           ".########.\n"
                           ".###rr###.\n"
                           ".########.\n"
                           ".########.\n"
                           ".########.\n"
                           "..........\n");
}

TEST(CanvasFigures, PolygonFillsInsideAndOutlinesBothEndsOfEveryEdge) {
    auto c = Blank(7, 7);
    c->SetBrushColor(clRed);
    c->Polygon({{3, 0}, {6, 6}, {0, 6}});
    EXPECT_EQ(Picture(*c), "...#...\n"
                           "..##...\n"
                           "..#r#..\n"
                           ".#rr#..\n"
                           ".#rrr#.\n"
                           "#rrrr#.\n"
                           "#######\n");
}

TEST(CanvasFigures, PolygonFillsByTheAlternateRule) {
    // A figure that crosses itself twice over its middle leaves the
    // middle unfilled.
    auto c = Blank(11, 5);
    c->SetBrushColor(clRed);
    c->SetPenColor(clBlue);
    c->Polygon({{0, 0}, {6, 0}, {6, 4}, {4, 4}, {4, 2}, {10, 2}, {10, 4}, {0, 4}});
    EXPECT_EQ(c->Pixel(2, 1), clRed);
    EXPECT_EQ(c->Pixel(5, 3), clWhite); // inside both loops
    EXPECT_EQ(c->Pixel(8, 3), clRed);
}

// Bounding box of the pixels that are not white.
Rect Ink(const Canvas& c) {
    Rect box{c.Width(), c.Height(), 0, 0};
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x)
            if (c.Pixel(x, y) != clWhite)
                box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x + 1),
                       std::max(box.Bottom, y + 1)};
    return box;
}

TEST(CanvasFigures, EllipseTouchesEverySideOfItsBoxAndStaysInside) {
    // Small and thin boxes included: that is where Qt's own ellipses spill.
    for (int w = 1; w <= 20; ++w)
        for (int h = 1; h <= 20; ++h) {
            const Rect box{2, 3, 2 + w, 3 + h};
            auto c = Blank(25, 25);
            c->SetBrushColor(clRed);
            c->Ellipse(box.Left, box.Top, box.Right, box.Bottom);
            ASSERT_EQ(Ink(*c), box) << w << 'x' << h;
            // The outline closes around the fill: no red pixel touches white.
            for (int y = box.Top; y < box.Bottom; ++y)
                for (int x = box.Left; x < box.Right; ++x) {
                    if (c->Pixel(x, y) != clRed) continue;
                    for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                        ASSERT_NE(c->Pixel(x + dx, y + dy), clWhite)
                            << w << 'x' << h << " at " << x << ',' << y;
                }
            // An inverting pen touches exactly the outline, each pixel once.
            auto inverted = Blank(25, 25);
            inverted->SetPenMode(PenMode::Not);
            inverted->Ellipse(box.Left, box.Top, box.Right, box.Bottom);
            std::string outline = Picture(*c);
            std::replace(outline.begin(), outline.end(), 'r', '.');
            ASSERT_EQ(Picture(*inverted), outline) << w << 'x' << h;
        }
}

TEST(CanvasFigures, InsideFrameEllipseRingsTileTheBand) {
    // A band of 4 pixels drawn as one ring, and as two rings of 2 stepped
    // inward by their width, covers the same pixels: no gaps, no spill.
    auto whole = Blank(40, 30), stepped = Blank(40, 30);
    for (Canvas* c : {whole.get(), stepped.get()}) {
        c->SetBrushStyle(BrushStyle::Clear);
        c->SetPenStyle(PenStyle::InsideFrame);
    }
    whole->SetPenWidth(4);
    whole->Ellipse(2, 3, 38, 27);
    stepped->SetPenWidth(2);
    stepped->Ellipse(2, 3, 38, 27);
    stepped->Ellipse(4, 5, 36, 25);
    EXPECT_EQ(Picture(*whole), Picture(*stepped));
    EXPECT_EQ(Ink(*whole), (Rect{2, 3, 38, 27}));
    EXPECT_EQ(whole->Pixel(20, 15), clWhite); // clear brush
    EXPECT_EQ(whole->Pixel(5, 15), clBlack);  // band at the left: x 2..5
    EXPECT_EQ(whole->Pixel(6, 15), clWhite);
}

TEST(CanvasFigures, FillRectAndFrameRectUseTheBrush) {
    auto c = Blank(6, 4);
    c->SetBrushColor(clBlue);
    c->FillRect({1, 1, 4, 3});
    c->SetBrushColor(clRed);
    c->FrameRect({0, 0, 6, 4});
    c->SetBrushStyle(BrushStyle::Clear); // a hollow brush paints nothing
    c->FillRect({0, 0, 6, 4});
    c->FrameRect({1, 1, 5, 3});
    EXPECT_EQ(Picture(*c), "rrrrrr\n"
                           "rbbb.r\n"
                           "rbbb.r\n"
                           "rrrrrr\n");
}

TEST(CanvasFigures, InvertingPenInvertsEachPixelOnceAndRestoresWhenDrawnAgain) {
    auto c = Blank(12, 8);
    c->SetBrushColor(clBlue);
    c->FillRect({0, 0, 6, 8}); // blue on the left, white on the right
    const std::string before = Picture(*c);
    c->SetPenMode(PenMode::Not);
    c->SetBrushColor(clRed); // the brush does not fill in this mode
    auto drawAll = [&] {
        c->Rectangle(0, 0, 5, 4);
        c->Polyline({{6, 0}, {10, 0}, {10, 3}, {6, 3}, {6, 0}});
        c->MoveTo(0, 4);
        c->LineTo(12, 4);
        c->Ellipse(1, 5, 11, 8);
    };
    drawAll();
    // Corners are inverted once: blue turns yellow ('?'), white black.
    EXPECT_EQ(Picture(*c), "?????b#####.\n"
                           "?bbb?b#...#.\n"
                           "?bbb?b#...#.\n"
                           "?????b#####.\n"
                           "??????######\n"
                           "bb????####..\n"
                           "b?bbbb....#.\n"
                           "bb????####..\n");
    EXPECT_EQ(c->Pixel(0, 0), RGB(255, 255, 0));
    drawAll();
    EXPECT_EQ(Picture(*c), before);
}

TEST(CanvasFigures, AxisRectanglePolygonsFillLikeAnyOtherPolygon) {
    // Four points round a rectangle take a faster fill; a fifth point on
    // an edge takes the general one. Both must light the same pixels.
    for (int width : {1, 3}) {
        for (bool clear : {false, true}) {
            auto fast = Blank(12, 9), general = Blank(12, 9);
            for (Canvas* c : {fast.get(), general.get()}) {
                c->SetPenColor(clBlue);
                c->SetPenWidth(width);
                c->SetBrushColor(clRed);
                c->SetBrushStyle(clear ? BrushStyle::Clear : BrushStyle::Solid);
            }
            fast->Polygon({{2, 1}, {9, 1}, {9, 7}, {2, 7}});
            general->Polygon({{2, 1}, {9, 1}, {9, 7}, {2, 7}, {2, 4}});
            fast->Polygon({{0, 8}, {0, 8}, {0, 8}, {0, 8}});
            general->Polygon({{0, 8}, {0, 8}, {0, 8}, {0, 8}, {0, 8}});
            EXPECT_EQ(Picture(*fast), Picture(*general)) << width << clear;
        }
    }
}

} // namespace
