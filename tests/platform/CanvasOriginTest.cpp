/*
 * Checks that shifting a canvas's viewport origin moves every drawing call, so a small bitmap can
 * render one window of a larger scene while still being drawn in the scene's coordinates. Scene
 * issues a fixed run of copies, fills, outlines, a stretched image, rotated text and a clipped
 * fill. Each window is compared with the same rectangle cut from a full-size rendering. A second
 * test checks that CopyRect reads its source through that source's origin.
 */
#include "CanvasPicture.h"
#include "platform/QtBitmap.h"
#include "platform/QtCanvas.h"

#include <QImage>
#include <functional>
#include <gtest/gtest.h>

// A bitmap holding only a window of a larger drawing, drawn in the larger
// drawing's coordinates through the viewport origin, gets exactly the
// pixels of that window.

namespace {

using platform::Canvas;
using platform::Rect;

// A 5 by 3 image whose red grows with x and green with y, so a misplaced or misscaled stretch
// shows up as wrong colours.
platform::Bitmap Gradient() {
    QImage image(5, 3, QImage::Format_RGB32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            image.setPixel(x, y, qRgb(40 * x, 80 * y, 200));
    return platform::BitmapFromImage(image);
}

void Scene(Canvas& c, const Canvas& backdrop) {
    c.CopyRect({0, 0, 40, 30}, backdrop, {0, 0, 40, 30});
    c.SetPenColor(clBlue);
    c.SetBrushColor(clRed);
    c.Polygon({{20, 1}, {38, 14}, {20, 28}, {2, 14}});
    c.SetPenWidth(3);
    c.SetPenStyle(platform::PenStyle::InsideFrame);
    c.SetBrushStyle(platform::BrushStyle::Clear);
    c.Ellipse(4, 3, 33, 26);
    c.SetPenWidth(1);
    c.MoveTo(0, 29);
    c.LineTo(39, 2);
    c.StretchDraw({12, 9, 27, 19}, Gradient());
    platform::FontSpec font;
    font.Height = 11;
    font.Escapement = 900;
    c.SetFont(font);
    c.TextOut(6, 24, "Up");
    c.SetClipPolygon({{25, 18}, {39, 29}, {25, 29}});
    c.SetBrushStyle(platform::BrushStyle::Solid);
    c.SetBrushColor(clBlack);
    c.FillRect({0, 0, 40, 30});
    c.ClearClip();
}

TEST(CanvasOrigin, AWindowDrawnThroughTheOriginMatchesTheWholeDrawing) {
    auto backdrop = Canvas::CreateBitmap(40, 30);
    backdrop->SetBrushColor(RGB(200, 220, 240));
    backdrop->FillRect({0, 0, 40, 30});
    backdrop->SetBrushColor(clBlue);
    backdrop->FillRect({0, 0, 40, 2});

    auto whole = Canvas::CreateBitmap(40, 30);
    Scene(*whole, *backdrop);

    // One window inside the drawing, one along its left edge at full height, and one in its
    // bottom-right corner, so both bitmap borders are covered.
    for (const Rect window : {Rect{7, 5, 30, 21}, Rect{0, 0, 13, 30}, Rect{31, 17, 40, 30}}) {
        auto part = Canvas::CreateBitmap(window.Width(), window.Height());
        part->SetViewportOrigin(-window.Left, -window.Top);
        Scene(*part, *backdrop);
        EXPECT_EQ(platform::CanvasImage(*part),
                  platform::CanvasImage(*whole).copy(window.Left, window.Top, window.Width(),
                                                     window.Height()))
            << window.Left << "," << window.Top;
        EXPECT_EQ(part->Pixel(window.Left, window.Top), whole->Pixel(window.Left, window.Top));
    }
}

TEST(CanvasOrigin, CopiesReadTheSourceInItsLogicalCoordinates) {
    auto part = Canvas::CreateBitmap(4, 1);
    part->SetViewportOrigin(-10, 0);
    part->SetBrushColor(clRed);
    // With the origin at -10, logical x 11 is device pixel 1; copying logical 10 to 14 then brings
    // that red pixel to page pixel 1.
    part->FillRect({11, 0, 12, 1});
    auto page = Canvas::CreateBitmap(4, 1);
    page->CopyRect({0, 0, 4, 1}, *part, {10, 0, 14, 1});
    EXPECT_EQ(Picture(*page), ".r..\n");
}

} // namespace
