/*
 * Checks that a page drawn from a scrolled view origin into a small buffer matches, pixel for
 * pixel, the same window cut from the whole page drawn at once. SetUp builds one page with a
 * border, titles, framed shapes carrying texts and a picture, rotated text objects and lines.
 * Drawn renders everything for a given origin, and the test compares several fractional origins.
 */
#include "RenderFixture.h"
#include "config/BorderStyles.h"
#include "core/TextFile.h"
#include "platform/QtCanvas.h"
#include "render/BorderPatterns.h"
#include "render/ObjectDrawing.h"
#include "render/PageDecorations.h"

#include <QImage>

// Whatever part of the page is in view, every pixel shown is the pixel the
// whole page has there: objects cut by the window edges keep their
// patterns, texts and pictures where they belong.

namespace {

class ScrolledView : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        ASSERT_TRUE(ReadBorderStyles(DataPath("BORDERS.INI"), Settings));
        WriteFileBytes(work.file("MISSING.BMP"), *ReadFileBytes(DataPath("MISSING.BMP")));
        str_pagedesc& d = Album.PageDesc;
        d.Width = 120;
        d.Height = 90;
        d.LeftMargin = d.RightMargin = d.TopMargin = d.BottomMargin = 8;
        d.Header = d.Footer = 6;
        d.Border = {3, 13, clBlue, ""};
        d.Titles[1].Title = Text("Page ~PAGE~ of ~PAGES~", 12);
        d.Titles[1].SubTitle = Text("Subtitle", 8);
        Album.UpdatePageMetrics();

        // Each shape kind takes its border style with the kind as index; frames 16 mm wide step 19
        // mm from 14 mm, leaving 3 mm gaps.
        const int styles[] = {6, 8, 11, 14, 15};
        for (int kind = okRectangle; kind <= okCircle; ++kind) {
            TAlbumObject& o = AddShape(kind, 14 + 19 * kind, 17, 16, 22, styles[kind],
                                       RGB(255, 248, 220), RGB(128, 0, 0));
            o.SetAboveText(Text("<Above>\t", 7));
            o.SetInsideText(Text("<Inside>\t", 7));
            o.SetOverText(Text("<Over>\t", 7));
            o.LoadImage(work.file("missing-picture.bmp"));
            o.Layout();
        }
        for (int orient : {0, 90, 180, 270}) {
            // orient / 90 runs 0 to 3, so the four text boxes start at 14, 38, 62 and 86 mm.
            TAlbumObject& t = AddBox(okTextObject, 14 + 24 * (orient / 90), 47, 20, 14);
            t.TextBlob = {
                10, "Times New Roman", "BIN", clBlack, "<Rotated>\t<text>\t", AlignCentre, orient,
                0};
        }
        for (int sub = 0; sub < 4; ++sub) {
            // The first two sub-kinds get wide, flat boxes and the last two tall, narrow ones.
            TAlbumObject& line =
                AddBox(okLine, 14 + 22 * sub, 64, sub < 2 ? 18 : 5, sub < 2 ? 5 : 12);
            line.SubKind = sub;
            line.BorderRec = {0, 9, clRed, ""};
        }
    }

    static str_text Text(const std::string& text, int size) {
        str_text t;
        t.Size = size;
        t.Name = "Arial";
        t.Text = text;
        t.Align = AlignCentre;
        return t;
    }

    // The page drawn from the view origin (x, y) mm, `w` x `h` pixels.
    QImage Drawn(double x, double y, int w, int h) {
        View(96, 2.5, w, h, x, y);
        RescaleBorders(Map);
        auto buffer = Buffer();
        MakeBorders(*buffer, Map);
        MakeTitles(*buffer, Map);
        for (auto& o : Album.PageObjects)
            Draw(*o, *buffer, Map);
        return platform::CanvasImage(*buffer);
    }
};

TEST_F(ScrolledView, AnyWindowShowsTheWholePagesPixels) {
    const QImage whole = Drawn(0, 0, 1140, 860);
    // At 96 dpi and zoom 2.5 (240 pixels per inch) the 120 x 90 mm page is about 1134 x 850
    // pixels, inside the whole buffer; origins such as 3 mm, about 28.3 pixels, fall between
    // pixels.
    for (const auto& [x, y] : {std::pair{3.0, 0.0}, {0.0, 11.3}, {17.7, 21.1}, {61.2, 48.4}}) {
        const QImage part = Drawn(x, y, 400, 300);
        const int ox = Map.OriginPixelX(), oy = Map.OriginPixelY();
        EXPECT_EQ(part, whole.copy(ox, oy, 400, 300)) << x << "," << y;
    }
}

} // namespace
