/*
 * Tests the helpers that turn a text object's size, name, style letters and colour into a canvas
 * font, plus the measuring and rotation helpers built on it. The cell height in pixels is points
 * times the canvas resolution over 72. The zoom multiplies this unless the global DeviceRendering
 * flag marks printing, and the result is rounded to the nearest pixel. A result of zero means the
 * text is not drawable.
 */
#include "platform/TextPrimitives.h"

#include "core/Rounding.h"

#include <gtest/gtest.h>

namespace {

using platform::Canvas;

// Clears the global printing flag on scope exit, however the test ends, so later tests never
// render as if printing.
struct PrintingReset {
    ~PrintingReset() { DeviceRendering = false; }
};

str_text Text(std::int32_t size, const char* style = "NNN", const char* name = "Arial") {
    str_text t;
    t.Size = size;
    t.Name = name;
    t.Style = style;
    t.Color = RGB(1, 2, 3);
    return t;
}

TEST(SetFontFromText, CellHeightFollowsPointsResolutionAndZoom) {
    PrintingReset reset;
    struct Case {
        std::int32_t points;
        double dpi;
        double zoom;
        bool printing;
        int height; // 0: not drawable
    };
    // 12 pt at 96 dpi is 12 × 96 / 72 = 16 pixels at zoom 1; while printing at 600 dpi, 10 pt is
    // 83.3, rounded to 83, with the zoom of 0.5 left out.
    const Case cases[] = {
        {10, 96, 0.5, false, 7},  // 6.67 rounds to 7
        {1, 96, 0.125, false, 0}, // 0.17 rounds to 0
        {12, 96, 1, false, 16},     {9, 96, 1, false, 12},
        {10, 600, 0.5, true, 83},                             // the printer ignores the zoom
        {3, 96, 0.5, false, 2},     {27, 96, 0.25, false, 9}, // exactly 9
        {36, 96, 0.0625, false, 3},                           // exactly 3
    };
    for (const Case& c : cases) {
        DeviceRendering = c.printing;
        auto canvas = Canvas::CreateBitmap(10, 10, c.dpi);
        platform::FontSpec before = canvas->Font();
        // Starting from a different family shows that even an undrawable size replaces the name.
        before.Name = "Times New Roman";
        canvas->SetFont(before);
        const bool drawable = SetFontFromText(*canvas, Text(c.points, "BIU"), c.zoom);
        EXPECT_EQ(drawable, c.height > 0) << c.points << "pt at zoom " << c.zoom;
        EXPECT_EQ(canvas->Font().Name, "Arial");
        if (drawable) {
            EXPECT_EQ(canvas->Font().Height, c.height) << c.points << "pt at zoom " << c.zoom;
            EXPECT_TRUE(canvas->Font().Bold && canvas->Font().Italic && canvas->Font().Underline);
            EXPECT_EQ(canvas->Font().Color, RGB(1, 2, 3));
        } else {
            platform::FontSpec expected = before;
            expected.Name = "Arial";
            EXPECT_EQ(canvas->Font(), expected) << "only the name changes";
        }
    }
}

TEST(SetFontFromText, StyleLettersAreReadByPosition) {
    auto canvas = Canvas::CreateBitmap(10, 10);
    // The letters stand for bold, italic and underline in that order, so "NIN" gives italic alone,
    // and the one-letter "B" still gives bold with italic left off.
    SetFontFromText(*canvas, Text(10, "NIN"), 1);
    EXPECT_FALSE(canvas->Font().Bold);
    EXPECT_TRUE(canvas->Font().Italic);
    EXPECT_FALSE(canvas->Font().Underline);
    SetFontFromText(*canvas, Text(10, "B"), 1);
    EXPECT_TRUE(canvas->Font().Bold);
    EXPECT_FALSE(canvas->Font().Italic);
}

TEST(SetFontFromTextBlob, TakesStyleAndColourEvenWhenTooSmall) {
    auto canvas = Canvas::CreateBitmap(10, 10);
    const int heightBefore = canvas->Font().Height;
    str_textblob blob;
    blob.Size = 1;
    blob.Name = "Courier New";
    blob.Style = "BNU";
    blob.Color = RGB(9, 8, 7);
    // 1 pt at zoom 0.125 rounds to zero pixels, so the call fails and keeps the old height, yet
    // name, style and colour are still taken.
    EXPECT_FALSE(SetFontFromTextBlob(*canvas, blob, 0.125));
    EXPECT_EQ(canvas->Font().Height, heightBefore);
    EXPECT_EQ(canvas->Font().Name, "Courier New");
    EXPECT_TRUE(canvas->Font().Bold && canvas->Font().Underline);
    EXPECT_EQ(canvas->Font().Color, RGB(9, 8, 7));
    blob.Size = 100;
    EXPECT_TRUE(SetFontFromTextBlob(*canvas, blob, 0.125));
    EXPECT_EQ(canvas->Font().Height, 17); // 100 pt x 96 / 72 x 0.125 = 16.67
}

TEST(TextPrimitives, MeasureInTheCanvasFont) {
    auto canvas = Canvas::CreateBitmap(10, 10);
    SetFontFromText(*canvas, Text(12), 1);
    // 12 pt at 96 dpi is a 16-pixel cell, and that is both the text height and the line advance.
    EXPECT_EQ(MeasureTextHeight(*canvas, "x"), 16);
    EXPECT_EQ(LineAdvance(*canvas), 16);
    EXPECT_EQ(MeasureTextWidth(*canvas, "WWWWW"), 5 * MeasureTextWidth(*canvas, "W"));
    EXPECT_GT(MeasureTextWidth(*canvas, "WWWWW"), MeasureTextWidth(*canvas, "iiiii"));
}

TEST(RotatedFont, TurnsTheFontForItsLifetimeOnly) {
    auto canvas = Canvas::CreateBitmap(10, 10);
    SetFontFromText(*canvas, Text(12, "BNN"), 1);
    const platform::FontSpec kept = canvas->Font();
    {
        // The angle is given in degrees while Escapement holds tenths of a degree, hence 900;
        // leaving the scope puts the saved font back.
        RotatedFont rotated(*canvas, 90);
        EXPECT_EQ(canvas->Font().Escapement, 900);
        EXPECT_EQ(canvas->Font().Height, kept.Height);
        EXPECT_TRUE(canvas->Font().Bold);
    }
    EXPECT_EQ(canvas->Font(), kept);
}

TEST(MeasuringCanvas, IsOneSmallCanvas) {
    // Each call returns the same canvas, at 96 dpi and no more than 10 pixels wide.
    Canvas& first = MeasuringCanvas();
    EXPECT_EQ(&MeasuringCanvas(), &first);
    EXPECT_EQ(first.PixelsPerInchY(), 96);
    EXPECT_LE(first.Width(), 10);
}

} // namespace
