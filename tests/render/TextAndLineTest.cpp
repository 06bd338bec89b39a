/*
 * Draws text and line objects into the fixture's buffer, where 1 mm is 10 pixels, and checks where
 * the ink lands. WidthOf measures a line in the text box's font so ExpectedCell can predict the
 * cell it fills; line tests set screen patterns and read pixels across the box.
 */
#include "RenderFixture.h"
#include "platform/TextPrimitives.h"
#include "render/ObjectDrawing.h"

// Text objects in their four orientations and three alignments, and line
// objects from either edge of their box.

namespace {

using TextObjectDrawing = RenderTest;

TAlbumObject& AddText(const std::string& lines, int orient, int align) {
    TAlbumObject& o = RenderTest::AddBox(okTextObject, 1, 1, 20, 15); // 200 x 150 pixels
    o.TextBlob.Size = 12;                                             // a 42-pixel cell
    o.TextBlob.Name = "Arial";
    o.TextBlob.Color = clBlack;
    o.TextBlob.Text = lines;
    o.TextBlob.Orient = orient;
    o.TextBlob.Align = static_cast<std::uint8_t>(align);
    return o;
}

// The width of `text` in the object's font, at the fixture's 254 dpi and zoom 1.
int WidthOf(const TAlbumObject& o, const std::string& text) {
    auto c = platform::Canvas::CreateBitmap(1, 1, 254);
    SetFontFromTextBlob(*c, o.TextBlob, 1);
    return MeasureTextWidth(*c, text);
}

TEST_F(TextObjectDrawing, AtNinetyDegreesLinesReadUpwardsFromTheBottomLeft) {
    TAlbumObject& o = AddText("<WWWW>\t<W>\t<WW>\t", 90, AlignLeft);
    auto buffer = Buffer();
    Draw(o, *buffer, Map);
    const platform::Rect r = PixelRectOf(o, Map); // (10, 10) to (210, 160)
    const int cell = 42;
    const char* lines[] = {"WWWW", "W", "WW"};
    for (int k = 0; k < 3; ++k) {
        // At 90 degrees the lines stack left to right, one 42-pixel cell each: x 10 to 52, 52 to
        // 94, 94 to 136; the rest stays blank.
        const platform::Rect band{r.Left + k * cell, r.Top, r.Left + (k + 1) * cell, r.Bottom};
        const platform::Rect ink = InkBox(*buffer, band);
        const int F = WidthOf(o, lines[k]);
        // Each line starts at the bottom edge and runs up its own width...
        EXPECT_NEAR(ink.Bottom, r.Bottom, 3) << k;
        EXPECT_NEAR(ink.Top, r.Bottom - F, 3) << k;
        // ...with the tops of its letters towards the left edge: the
        // descender room of the cell stays empty on the right.
        EXPECT_LE(ink.Right, band.Right - 6) << k;
        EXPECT_GE(ink.Left, band.Left + 2) << k;
    }
    EXPECT_TRUE(InkBox(*buffer, {r.Left + 3 * cell, r.Top, r.Right, r.Bottom}).IsEmpty());
}

// The cell (object pixels) a single line of width F occupies.
platform::Rect ExpectedCell(int orient, int align, int F, int W, int H, int D) {
    const int along = orient == 90 || orient == 270 ? H : W;
    const int shift = align == AlignCentre ? (along - F) / 2 : align == AlignRight ? along - F : 0;
    switch (orient) {
    case 90:
        // At 90 degrees the cell hugs the left edge and runs up from the bottom; centred with H
        // 150 and F 100 it spans y 25 to 125.
        return {0, H - shift - F, D, H - shift};
    case 180:
        // At 180 degrees the cell hugs the bottom edge and right alignment lands at the left: W
        // 200, H 150, F 100, D 42 give shift 100 and cell (0, 108, 100, 150).
        return {W - shift - F, H - D, W - shift, H};
    case 270:
        return {W - D, shift, W, shift + F};
    default:
        return {shift, 0, shift + F, D};
    }
}

TEST_F(TextObjectDrawing, EachOrientationAndAlignmentPlacesTheLineInItsCell) {
    for (int orient : {0, 90, 180, 270}) {
        for (int align : {AlignLeft, AlignRight, AlignCentre}) {
            Album.PageObjects.clear();
            TAlbumObject& o = AddText("<WWW>\t", orient, align);
            auto buffer = Buffer();
            Draw(o, *buffer, Map);
            const platform::Rect r = PixelRectOf(o, Map);
            const int F = WidthOf(o, "WWW");
            // Whole-pixel advances let the last letter overhang by a few pixels.
            const platform::Rect exact =
                ExpectedCell(orient, align, F, r.Width(), r.Height(), 42).Translated(r.Left, r.Top);
            const platform::Rect cell{exact.Left - 4, exact.Top - 4, exact.Right + 4,
                                      exact.Bottom + 4};
            const platform::Rect ink = InkBox(*buffer, r);
            const std::string where =
                "orient " + std::to_string(orient) + " align " + std::to_string(align);
            ASSERT_FALSE(ink.IsEmpty()) << where;
            EXPECT_GE(ink.Left, cell.Left) << where;
            EXPECT_GE(ink.Top, cell.Top) << where;
            EXPECT_LE(ink.Right, cell.Right) << where;
            EXPECT_LE(ink.Bottom, cell.Bottom) << where;
            // The inked length along the reading direction must come within 6 pixels of the
            // measured width, so a clipped or shortened line fails.
            const int length = orient == 90 || orient == 270 ? ink.Height() : ink.Width();
            EXPECT_GE(length, F - 6) << where;
        }
    }
}

TEST_F(TextObjectDrawing, TokensAreSubstitutedAndAFontBelowOnePixelDrawsNothing) {
    Album.PageCount = 7;
    Album.CurrentPage = 2;
    // With CurrentPage 2 the ~PAGE~ token must draw as "3", the one-based page number, judged by
    // an ink width near that of "3".
    TAlbumObject& o = AddText("<~PAGE~>\t", 0, AlignLeft);
    auto buffer = Buffer();
    Draw(o, *buffer, Map);
    EXPECT_NEAR(InkBox(*buffer, PixelRectOf(o, Map)).Width(), WidthOf(o, "3"), 4);

    o.TextBlob.Size = 1;
    // At 1 point and zoom 0.01 the font is about 0.035 pixel high, below one pixel; the box maps
    // to roughly pixels 0 to 2, so pixel (0, 0) lies under it.
    Map.SetZoom(0.01);
    auto tiny = Buffer();
    tiny->SetBrushColor(clRed);
    tiny->FillRect({0, 0, tiny->Width(), tiny->Height()});
    Draw(o, *tiny, Map);
    EXPECT_EQ(tiny->Pixel(0, 0), clRed);
}

using LineDrawing = RenderTest;

TEST_F(LineDrawing, EachSubKindDrawsThePatternFromItsEdge) {
    // Pattern "1100" for line style 1: the first two pixels from the line's edge are inked, the
    // next two are not.
    SetPattern(Map.Patterns.Lines, 1, "1100");
    Settings.LineStyleCount = 2;
    struct Case {
        int subKind;
        bool vertical;
        std::string across; // from the top (or left) edge of the box, 20 pixels
    };
    // Only the two inked pattern pixels show: at the top or left edge for the plain sub-kinds, at
    // the bottom or right for the opposite ones.
    const std::string none(16, '.');
    for (const Case& c : {Case{lsHorizontal, false, "rr" + none + ".."},
                          Case{lsHorizontalOpposite, false, ".." + none + "rr"},
                          Case{lsVertical, true, "rr" + none + ".."},
                          Case{lsVerticalOpposite, true, ".." + none + "rr"}}) {
        Album.PageObjects.clear();
        TAlbumObject& line = AddBox(okLine, 1, 1, 2, 2); // page pixels 10 to 29
        line.SubKind = c.subKind;
        line.BorderRec = {0, 1, clRed, ""};
        auto buffer = Buffer();
        Draw(line, *buffer, Map);
        EXPECT_EQ(c.vertical ? Row(*buffer, 20, 10, 30) : Column(*buffer, 20, 10, 30), c.across)
            << c.subKind;
        // The inked edge row or column runs the box's full 20 pixels, 10 to 29, with blank pixels
        // 9 and 30 showing it stops there.
        EXPECT_EQ(c.vertical ? Column(*buffer, c.across[0] == 'r' ? 10 : 29, 9, 31)
                             : Row(*buffer, c.across[0] == 'r' ? 10 : 29, 9, 31),
                  "." + std::string(20, 'r') + ".")
            << c.subKind;
    }
}

TEST_F(LineDrawing, APatternWithoutInkOrNoneStillDrawsTheFirstLine) {
    SetPattern(Map.Patterns.Lines, 1, "000");
    SetPattern(Map.Patterns.Lines, 2, "");
    for (int style : {1, 2}) {
        Album.PageObjects.clear();
        TAlbumObject& line = AddBox(okLine, 1, 1, 2, 2);
        line.BorderRec.Style = style;
        auto buffer = Buffer();
        Draw(line, *buffer, Map);
        // Both a pattern without any 1 and an empty one give one line at page row 10, the box's
        // top edge; '#' shows it is black.
        EXPECT_EQ(Column(*buffer, 20, 9, 13), ".#..") << style;
    }
}

// A preview shows every line in the default line style and colour; the
// screen shows each line's own.
TEST_F(LineDrawing, APreviewDrawsTheDefaultLineStyleAndColour) {
    SetPattern(Map.Patterns.Lines, 1, "1100");
    SetPattern(Map.Patterns.Lines, 2, "101");
    Settings.LineStyleCount = 3;
    Settings.LineStyle = 2;
    Settings.LineColor = clBlue;
    TAlbumObject& line = AddBox(okLine, 1, 1, 2, 2);
    line.BorderRec = {0, 1, clRed, ""};
    for (const auto& [target, across] :
         {std::pair{RenderTarget::Screen, "rr.."}, {RenderTarget::Preview, "b.b."}}) {
        auto buffer = Buffer();
        Draw(line, Context(*buffer, target));
        EXPECT_EQ(Column(*buffer, 20, 10, 14), across);
    }
}

TEST_F(LineDrawing, ALineScrolledPartlyOutOfViewKeepsItsPlace) {
    SetPattern(Map.Patterns.Lines, 1, "1100");
    TAlbumObject& line = AddBox(okLine, 1, 1, 2, 2);
    line.BorderRec = {0, 1, clRed, ""};
    // Buffer rows 0 to 19 are page rows 12 to 31; the line's inked rows 10 and 11 lie above them,
    // so the column stays white.
    View(254, 1, 400, 300, 0, 1.2); // the buffer starts at page row 12
    auto buffer = Buffer();
    Draw(line, *buffer, Map);
    EXPECT_TRUE(line.Visible);
    EXPECT_EQ(Column(*buffer, 20, 0, 20), std::string(20, '.'));
}

} // namespace
