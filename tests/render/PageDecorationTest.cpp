/*
 * Checks the page border and the titles as objects in Album.PageObjects. MakeBorders adds four
 * edge and four corner pieces inside the margins, MakeTitles adds one object per filled title
 * slot, and Draw paints them from style patterns and title text. Page writes page size, margins
 * and border width into Album.PageDesc and calls UpdatePageMetrics, which most later changes
 * repeat before remaking pieces. Remade objects keep ListIndex and ObjectCount in step with list
 * position.
 */
#include "RenderFixture.h"
#include "render/ObjectDrawing.h"
#include "render/PageCorner.h"
#include "render/PageDecorations.h"
#include "render/Titles.h"

#include <algorithm>

// The page border and the titles as page objects: where MakeBorders and
// MakeTitles put them, and how they are drawn.

namespace {

class PageDecoration : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        buffer = Buffer();
    }

    // All lengths are millimetres; the border is black with the given width.
    void Page(double w, double h, double left, double right, double top, double bottom,
              double border) {
        str_pagedesc& d = Album.PageDesc;
        d.Width = w;
        d.Height = h;
        d.LeftMargin = left;
        d.RightMargin = right;
        d.TopMargin = top;
        d.BottomMargin = bottom;
        d.Border = {border, 1, clBlack, ""};
        Album.UpdatePageMetrics();
    }

    static str_text Line(const std::string& text, int size = 10, int align = AlignLeft) {
        str_text t;
        t.Size = size;
        t.Name = "Arial";
        t.Text = text;
        t.Align = static_cast<std::uint8_t>(align);
        return t;
    }

    std::unique_ptr<platform::Canvas> buffer;
};

struct Box {
    int kind, piece;
    double left, top, width, height;
};

// Collects edge and corner pieces in list order, with SubKind as the piece number, so they can be
// compared position by position.
std::vector<Box> Pieces() {
    std::vector<Box> boxes;
    for (auto& o : Album.PageObjects)
        if (o->Kind == okPageBorderEdge || o->Kind == okPageBorderCorner)
            boxes.push_back(
                {o->Kind, o->SubKind, o->OuterLeft, o->OuterTop, o->OuterWidth, o->OuterHeight});
    return boxes;
}

TEST_F(PageDecoration, BorderPiecesOfALetterPage) {
    Page(215.9, 279.4, 25.4, 12.7, 25.4, 25.4, 5);
    MakeBorders(*buffer, Map);
    const std::vector<Box> expected = {
        {okPageBorderEdge, 1, 30.4, 25.4, 167.8, 5}, {okPageBorderEdge, 2, 198.2, 30.4, 5, 218.6},
        {okPageBorderEdge, 3, 30.4, 249, 167.8, 5},  {okPageBorderEdge, 4, 25.4, 30.4, 5, 218.6},
        {okPageBorderCorner, 1, 25.4, 25.4, 5, 5},   {okPageBorderCorner, 2, 198.2, 25.4, 5, 5},
        {okPageBorderCorner, 3, 198.2, 249, 5, 5},   {okPageBorderCorner, 4, 25.4, 249, 5, 5},
    };
    const std::vector<Box> made = Pieces();
    ASSERT_EQ(made.size(), expected.size());
    for (size_t i = 0; i < made.size(); ++i) {
        EXPECT_EQ(made[i].kind, expected[i].kind) << i;
        EXPECT_EQ(made[i].piece, expected[i].piece) << i;
        EXPECT_DOUBLE_EQ(made[i].left, expected[i].left) << i;
        EXPECT_DOUBLE_EQ(made[i].top, expected[i].top) << i;
        EXPECT_DOUBLE_EQ(made[i].width, expected[i].width) << i;
        EXPECT_DOUBLE_EQ(made[i].height, expected[i].height) << i;
    }
    // Each piece carries the page's border record, and the eight pieces are the album's whole
    // object count.
    EXPECT_EQ(Album.PageObjects[0]->BorderRec, Album.PageDesc.Border);
    EXPECT_EQ(Album.ObjectCount, 8);
}

TEST_F(PageDecoration, BorderWidthZeroRemovesThePiecesAndFiveBringsThemBackOnTop) {
    Page(100, 100, 10, 10, 10, 10, 5);
    MakeBorders(*buffer, Map);
    TAlbumObject& shape = AddShape(okRectangle, 30, 30, 10, 10);
    // An object reaching under the border is drawn again once it goes.
    TAlbumObject& under = AddBox(okLine, 12, 40, 20, 5);
    Album.PageDesc.Border.Width = 0;
    Album.UpdatePageMetrics();
    MakeBorders(*buffer, Map);
    ASSERT_EQ(Album.PageObjects.size(), 2u);
    EXPECT_EQ(Album.ObjectCount, 2);
    // The line starts at 12 mm, inside the 10 to 15 mm border band, so it is marked for redrawing;
    // the shape at 30 mm is not.
    EXPECT_TRUE(under.Dirty);
    EXPECT_FALSE(shape.Dirty);

    Album.PageDesc.Border.Width = 5;
    Album.UpdatePageMetrics();
    MakeBorders(*buffer, Map);
    ASSERT_EQ(Album.PageObjects.size(), 10u);
    // Re-added pieces go after the two existing objects, so they are drawn on top, and their
    // ListIndex follows the new position.
    EXPECT_EQ(Album.PageObjects[0].get(), &shape);
    EXPECT_EQ(Album.PageObjects[2]->Kind, okPageBorderEdge);
    EXPECT_EQ(Album.PageObjects[9]->ListIndex, 9);

    // A new width moves the pieces it has.
    Album.PageDesc.Border.Width = 2;
    MakeBorders(*buffer, Map);
    EXPECT_EQ(Album.PageObjects.size(), 10u);
    // Remade without UpdatePageMetrics, the top edge now starts at 10 + 2 = 12 mm instead of 15.
    EXPECT_DOUBLE_EQ(Album.PageObjects[2]->OuterLeft, 12);
}

// Pattern 1011 is set directly rather than derived. Its dots are drawn from the outer side of each
// edge and the rest of the 10-pixel band stays grey, so the bottom edge reads the same sequence
// from y = 89 upward.
TEST_F(PageDecoration, EdgesAndPlainCornersDrawThePatternOnTheGreyBand) {
    Page(10, 10, 1, 1, 1, 1, 1); // one-millimetre pieces: 10 pixels
    Settings.PageBorderStyles[1] = {"S01B01S01", "R", "Test"};
    SetPattern(Map.Patterns.PageBorders, 1, "1011");
    MakeBorders(*buffer, Map);
    for (auto& o : Album.PageObjects)
        Draw(*o, *buffer, Map);
    // Top edge from x = 20, left edge from y = 20.
    EXPECT_EQ(Column(*buffer, 50, 9, 21), ".#g##gggggg.");
    EXPECT_EQ(Row(*buffer, 50, 9, 21), ".#g##gggggg.");
    EXPECT_EQ(Column(*buffer, 50, 79, 91), ".gggggg##g#.");
    // The top-left corner continues both edges in L-shapes.
    EXPECT_EQ(Row(*buffer, 10, 10, 20), "##########");
    EXPECT_EQ(Row(*buffer, 11, 10, 20), "#ggggggggg");
    EXPECT_EQ(Row(*buffer, 12, 10, 20), "#g########");
    EXPECT_EQ(Row(*buffer, 14, 10, 20), "#g##gggggg");
    // The bottom-right corner mirrors it both ways.
    EXPECT_EQ(Row(*buffer, 89, 80, 90), "##########");
    EXPECT_EQ(Row(*buffer, 88, 80, 90), "ggggggggg#");
    EXPECT_EQ(Row(*buffer, 85, 80, 90), "gggggg##g#");
}

// With weight 1 a unit is 1 + 2 = 3 pixels. The corner is 2 mm at 96 dpi and zoom 3, which gives 2
// x 288 / 25.4 = 22.7, rounded up to 23 pixels.
TEST_F(PageDecoration, DecorativeCornersShowFromZoomThreeInBlackOnGrey) {
    Settings.PageBorderStyles[1] = {"S01", "H000001,X02020202,", "Test"};
    SetPattern(Map.Patterns.PageBorders, 1, "1");
    Album.PageDesc.Weight = 1; // units of three pixels
    View(96, 3, 400, 300);
    Page(20, 20, 1, 1, 1, 1, 2); // corners of RoundUp(2 mm) = 23 pixels
    Album.PageDesc.Border.Color = clRed;
    MakeBorders(*buffer, Map);
    // Index 5 is the second corner, the top right, because the four edges come first.
    TAlbumObject& topRight = *Album.PageObjects[5];
    Draw(topRight, *buffer, Map);
    const platform::Rect r = PixelRectOf(topRight, Map);
    ASSERT_EQ(r.Width(), 23);
    // The bar along the top, three pixels high; the block mirrored to the
    // right: from x = 23 - 12 to 23 - 6, y = 6 to 12.
    EXPECT_EQ(Row(*buffer, r.Top + 1, r.Left, r.Right), std::string(23, '#'));
    // Row 7 lies inside the block's units 2 to 4 down. Mirrored, the block's pixels 6 to 11 from
    // the left become 11 to 16, leaving 11 grey pixels before it and 6 after.
    EXPECT_EQ(Row(*buffer, r.Top + 7, r.Left, r.Right), std::string(11, 'o') + "######oooooo");
    // Row 3 falls between the 3-pixel bar and the block that starts at row 6, so it is all grey.
    EXPECT_EQ(Row(*buffer, r.Top + 3, r.Left, r.Right), std::string(23, 'o'));

    // Below zoom 3 the same style draws the plain corner on the darker grey.
    View(96, 2.5, 400, 300);
    SetPattern(Map.Patterns.PageBorders, 1, "1");
    Draw(topRight, *buffer, Map);
    const platform::Rect p = PixelRectOf(topRight, Map);
    // The plain corner draws its single dot in the border colour, red, with grey inside it.
    EXPECT_EQ(Row(*buffer, p.Top, p.Left, p.Right), std::string(p.Width(), 'r'));
    EXPECT_EQ(Row(*buffer, p.Top + 1, p.Left, p.Right), std::string(p.Width() - 1, 'o') + "r");
}

// With unit 3 in a 60 x 60 corner, H000001 is a one-unit bar along the top, V000001 one down the
// left, and X05050303 a 9-pixel block from (15, 15). Pieces 2 to 4 mirror these; for example, the
// block's x range 15 to 24 becomes 60 - 24 = 36 to 45 on the right.
TEST(CornerBlocks, LaidOutForTheTopLeftAndMirroredToTheOthers) {
    const std::string code = "H000001,V000001,X05050303,";
    using R = platform::Rect;
    const std::vector<std::vector<R>> expected = {
        {R{0, 0, 60, 3}, R{0, 0, 3, 60}, R{15, 15, 24, 24}},
        {R{0, 0, 60, 3}, R{57, 0, 60, 60}, R{36, 15, 45, 24}},
        {R{0, 57, 60, 60}, R{57, 0, 60, 60}, R{36, 36, 45, 45}},
        {R{0, 57, 60, 60}, R{0, 0, 3, 60}, R{15, 36, 24, 45}},
    };
    for (int piece = 1; piece <= 4; ++piece)
        EXPECT_EQ(CornerBlocks(code, 3, piece, 60, 60), expected[static_cast<size_t>(piece - 1)])
            << piece;
    // Y is k wide and l high; the last command needs no separator; a letter
    // that is no command ends the code.
    EXPECT_EQ(CornerBlocks("Y06070301", 1, 1, 20, 20), (std::vector<R>{{6, 7, 9, 8}}));
    // Q is no command, so parsing stops after the bar and V000001 is never read.
    EXPECT_EQ(CornerBlocks("H000001,Q0101,V000001,", 1, 1, 20, 20),
              (std::vector<R>{{0, 0, 20, 1}}));
    EXPECT_TRUE(CornerBlocks("R", 3, 1, 20, 20).empty());
}

TAlbumObject* TitleOfSlot(int slot) {
    for (auto& o : Album.PageObjects)
        if (o->Kind == okPageTitle && o->SubKind == slot) return o.get();
    return nullptr;
}

TEST_F(PageDecoration, OneTitleObjectPerSlotWithTextPlacedInItsSlot) {
    Page(100, 100, 20, 10, 10, 10, 0);
    Album.PageDesc.Header = 8;
    Album.PageDesc.Footer = 8;
    Album.PageDesc.Titles[0].Title = Line("Header");
    Album.PageDesc.Titles[1].SubTitle = Line("Centre");
    Album.PageDesc.Titles[5].Title = Line("Footer");
    MakeTitles(*buffer, Map);
    ASSERT_EQ(Album.PageObjects.size(), 3u);
    const TAlbumObject& header = *TitleOfSlot(0);
    const TAlbumObject& centre = *TitleOfSlot(1);
    const TAlbumObject& footer = *TitleOfSlot(5);
    EXPECT_DOUBLE_EQ(header.OuterLeft, 20);
    // The 8 mm header sits in the 10 mm top margin, so its top is 10 - 8 = 2. The footer ends at
    // 100 - 10 + 8 = 98 and is right-aligned to the 90 mm margin.
    EXPECT_DOUBLE_EQ(header.OuterTop, 2);
    EXPECT_DOUBLE_EQ(header.OuterWidth,
                     MeasureTitleWidth(Context(*buffer), Album.PageDesc.Titles[0]));
    EXPECT_GT(header.OuterWidth, 0);
    EXPECT_DOUBLE_EQ(centre.OuterLeft, Round2((100 - centre.OuterWidth) / 2)); // on the page
    EXPECT_DOUBLE_EQ(footer.OuterLeft, Round2(90 - footer.OuterWidth));
    EXPECT_DOUBLE_EQ(footer.OuterTop, Round2(98 - footer.OuterHeight));

    // Drawing centres between the margins and applies the slot's adjustment.
    Album.PageDesc.Titles[1].VAdjust = 1.5;
    TAlbumObject& moved = *TitleOfSlot(1);
    Draw(moved, *buffer, Map);
    // Unlike making, drawing centres slot 1 between the 20 and 10 mm margins and moves it down by
    // VAdjust: 2 + 1.5 = 3.5.
    EXPECT_DOUBLE_EQ(moved.OuterLeft, Round2((100 - 10 - 20 - moved.OuterWidth) / 2 + 20));
    EXPECT_DOUBLE_EQ(moved.OuterTop, 3.5);

    // Emptied slots lose their object; a new title comes at the end.
    Album.PageDesc.Titles[0].Title.Text.clear();
    Album.PageDesc.Titles[3].Title = Line("New");
    // The emptied slot 0 loses its object, the new slot 3 is appended last, and ListIndex and
    // ObjectCount match the new list.
    MakeTitles(*buffer, Map);
    EXPECT_EQ(TitleOfSlot(0), nullptr);
    ASSERT_EQ(Album.PageObjects.size(), 3u);
    EXPECT_EQ(Album.PageObjects.back()->SubKind, 3);
    EXPECT_EQ(Album.PageObjects.back()->ListIndex, 2);
    EXPECT_EQ(Album.ObjectCount, 3);
}

TEST_F(PageDecoration, APlaceholderTitleLineKeepsItsRoomButShowsNothing) {
    Page(100, 100, 10, 10, 20, 10, 0);
    Album.PageDesc.Header = 15;
    str_title& slot = Album.PageDesc.Titles[0];
    slot.Title = Line("~", 10, AlignRight);
    slot.SubTitle = Line("Wide Subtitle", 10, AlignLeft);
    MakeTitles(*buffer, Map);
    TAlbumObject& title = *TitleOfSlot(0);
    Draw(title, *buffer, Map);
    const platform::Rect r = PixelRectOf(title, Map);
    const int cell = 35; // Round(10 / 72 x 254)
    // The '~' line keeps its 35-pixel cell, so the box is two cells high, yet the first cell stays
    // blank.
    EXPECT_EQ(r.Height(), 2 * cell);
    EXPECT_TRUE(InkBox(*buffer, {r.Left, r.Top, r.Right, r.Top + cell}).IsEmpty());
    const platform::Rect ink = InkBox(*buffer, {r.Left, r.Top + cell, r.Right, r.Bottom});
    EXPECT_LE(ink.Left, r.Left + 3); // the left-aligned subtitle starts at the box's left edge

    // In millimetres the two cells are 70 / 10 = 7, and SAdjust adds its 1 mm.
    EXPECT_DOUBLE_EQ(MeasureTitleHeight(Context(*buffer), slot), Round2(2 * cell / 10.0));
    slot.SAdjust = 1;
    EXPECT_DOUBLE_EQ(MeasureTitleHeight(Context(*buffer), slot), Round2(2 * cell / 10.0 + 1));
}

TEST_F(PageDecoration, TitlesAreAndedOntoWhatLiesBeneath) {
    Page(100, 100, 10, 10, 20, 10, 0);
    Album.PageDesc.Header = 15;
    Album.PageDesc.Titles[0].Title = Line("WWW", 12);
    AddShape(okRectangle, 5, 1, 40, 15, 0, clRed, clRed);
    MakeTitles(*buffer, Map);
    for (auto& o : Album.PageObjects)
        Draw(*o, *buffer, Map);
    const platform::Rect r = PixelRectOf(*TitleOfSlot(0), Map);
    int red = 0, black = 0, other = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x) {
            const ColorRef c = buffer->Pixel(x, y);
            (c == clRed ? red : c == clBlack ? black : other)++;
        }
    EXPECT_GT(red, 0);
    EXPECT_GT(black, 0);
    EXPECT_EQ(other, 0);
}

} // namespace
