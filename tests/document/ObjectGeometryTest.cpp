/*
 * Checks how TAlbumObject derives its border band, insets, outer box, picture area and text
 * heights from the frame and the global Settings. It also checks how the outer setters map back
 * onto the frame. The frame and outer setters recompute the derived fields, since most tests read
 * them without calling Layout. The Shape helper resets the Settings that feed the layout before
 * each object is made. Other tests cover creation defaults, AssignTo, selection counting and
 * rounding to pixels through the fixture's map.
 */
#include "DocumentFixture.h"
#include "core/LineList.h"

#include <cmath>

namespace {

using GeometryTest = DocumentTest;

// A shape with a frame of w x h at (20, 30), no texts, the given border.
std::unique_ptr<TAlbumObject> Shape(int kind, int style, double outside, double w = 40,
                                    double h = 30) {
    // ND_Outside sets the band width, and zero inside space with no default texts keeps insets and
    // text heights out of the figures.
    Settings.ND_Outside = outside;
    Settings.ND_Inside = 0;
    for (auto& t : Settings.ObjectText)
        t.Text.clear();
    auto o = TAlbumObject::Create(kind);
    o->SetBorderStyle(style);
    o->SetFrameLeft(20);
    o->SetFrameTop(30);
    o->SetFrameWidth(w);
    o->SetFrameHeight(h);
    return o;
}

// Style 1 alone gives a 0.59 mm band on a rectangle, and each inset equals it. So the outer width
// is 40 + 2 × 0.59 = 41.18, and the outer corner moves out by 0.59.
TEST_F(GeometryTest, RectangleBandInsetsAndOuterBox) {
    auto o = Shape(okRectangle, 1, 0);
    EXPECT_DOUBLE_EQ(o->BorderRec.Width, 0.59);
    EXPECT_DOUBLE_EQ(o->SideInset, 0.59);
    EXPECT_DOUBLE_EQ(o->TopInset, 0.59);
    EXPECT_DOUBLE_EQ(o->BottomInset, 0.59);
    EXPECT_DOUBLE_EQ(o->OuterWidth, 41.18);
    EXPECT_DOUBLE_EQ(o->OuterHeight, 31.18);
    EXPECT_DOUBLE_EQ(o->OuterLeft, 20 - 0.59);
    EXPECT_DOUBLE_EQ(o->OuterTop, 30 - 0.59);
}

// On slanted edges the inset grows so that the band, measured at right angles, stays 1 mm. A
// triangle takes 1.87 at the sides and 1.80 at the apex but only 1 at its flat base, and the
// inverted one swaps top and bottom. The diamond takes 1.67 and 1.25, and the circle takes 1
// everywhere.
TEST_F(GeometryTest, SlantedShapesKeepTheBandThicknessAtRightAngles) {
    struct Case {
        int kind;
        double side, top, bottom;
    } cases[] = {
        {okTriangle, 1.87, 1.80, 1},
        {okInvertedTriangle, 1.87, 1, 1.80},
        {okDiamond, 1.67, 1.25, 1.25},
        {okCircle, 1, 1, 1},
    };
    for (const auto& c : cases) {
        auto o = Shape(c.kind, 2, 1); // a hairline style widened to the 1 mm outside space
        EXPECT_DOUBLE_EQ(o->BorderRec.Width, 1) << c.kind;
        EXPECT_DOUBLE_EQ(o->SideInset, c.side) << c.kind;
        EXPECT_DOUBLE_EQ(o->TopInset, c.top) << c.kind;
        EXPECT_DOUBLE_EQ(o->BottomInset, c.bottom) << c.kind;
        EXPECT_DOUBLE_EQ(o->OuterWidth, 40 + 2 * c.side) << c.kind;
    }
}

// Style 0 keeps the width set from ND_Outside but adds no inset.
TEST_F(GeometryTest, StyleZeroHasNoBandWhateverTheWidth) {
    auto o = Shape(okDiamond, 0, 3);
    EXPECT_DOUBLE_EQ(o->BorderRec.Width, 3);
    EXPECT_EQ(o->SideInset, 0);
    EXPECT_EQ(o->TopInset, 0);
    EXPECT_DOUBLE_EQ(o->OuterWidth, 40);
}

TEST_F(GeometryTest, OuterSettersKeepAFrameOfAtLeastFiveMillimetres) {
    auto o = Shape(okRectangle, 2, 2); // SideInset 2
    ASSERT_DOUBLE_EQ(o->SideInset, 2);
    o->SetOuterWidth(8);
    EXPECT_DOUBLE_EQ(o->FrameWidth, 40);
    o->SetOuterWidth(9);
    EXPECT_DOUBLE_EQ(o->FrameWidth, 5);
    EXPECT_DOUBLE_EQ(o->OuterWidth, 9);
    o->SetOuterHeight(8.99);
    EXPECT_DOUBLE_EQ(o->FrameHeight, 30);
    o->SetOuterHeight(9.004); // rounded to 9.00 first
    EXPECT_DOUBLE_EQ(o->FrameHeight, 5);

    // Lines have no minimum frame.
    auto line = TAlbumObject::Create(okLine);
    line->SetOuterWidth(2); // other kinds take any size
    EXPECT_DOUBLE_EQ(line->FrameWidth, 2);
}

// The outer left is rounded to two decimals, 50.004 giving 50, and the frame sits one inset inside
// it. So the frame left is 51.87, and the frame top is 60 + 1.80 = 61.8.
TEST_F(GeometryTest, OuterPositionMovesTheFrame) {
    auto o = Shape(okTriangle, 2, 1);
    o->SetOuterLeft(50.004);
    EXPECT_DOUBLE_EQ(o->OuterLeft, 50);
    EXPECT_DOUBLE_EQ(o->FrameLeft, 50 + 1.87);
    o->SetOuterTop(60);
    EXPECT_DOUBLE_EQ(o->FrameTop, 61.8);
}

// Layout skips a frame of zero width: the unrounded left stays, and the outer left keeps 0.
TEST_F(GeometryTest, LayoutLeavesAZeroFrameUntouched) {
    auto o = TAlbumObject::Create(okRectangle);
    o->FrameLeft = 1.23456;
    o->FrameWidth = 0;
    o->FrameHeight = 10;
    o->Layout();
    EXPECT_DOUBLE_EQ(o->FrameLeft, 1.23456);
    EXPECT_DOUBLE_EQ(o->OuterLeft, 0);
}

// Inside space of 2 mm on each side turns the 40 × 30 frame into a 36 × 26 picture at (2, 2). With
// inside text plus gap taking 13 mm, half of 26, the height halves. The width shrinks by the same
// factor to 18 and is centred. A frame 8 mm wide leaves 4 mm, under 5, so the picture vanishes.
TEST_F(GeometryTest, PictureAreaShrinksForTheInsideTextAndVanishesBelowFiveMillimetres) {
    Settings.ND_Inside = 2;
    auto o = Shape(okRectangle, 0, 0);
    o->SetInsideSpace(2);
    o->ImagePath = "stamp.bmp";
    o->Layout();
    EXPECT_DOUBLE_EQ(o->PictureWidth, 36);
    EXPECT_DOUBLE_EQ(o->PictureHeight, 26);
    EXPECT_DOUBLE_EQ(o->PictureTop, 2);
    EXPECT_DOUBLE_EQ(o->PictureLeft, 2);

    // An inside text of half the picture area less the gap halves the picture.
    o->SetInsideText(Block("<Scott 1>\t", 8));
    o->Layout();
    const double insideHeight = o->InsideHeight;
    ASSERT_GT(insideHeight, 0);
    // The gap is chosen so that the inside text and its gap come to exactly 13 mm.
    o->InsideGap = 13 - insideHeight;
    o->Layout();
    EXPECT_DOUBLE_EQ(o->PictureWidth, 18);
    EXPECT_DOUBLE_EQ(o->PictureHeight, 13);
    EXPECT_DOUBLE_EQ(o->PictureLeft, Round2((o->OuterWidth - 18) / 2));

    auto narrow = Shape(okRectangle, 0, 0, 8, 30);
    narrow->SetInsideSpace(2); // 4 mm of picture width
    narrow->ImagePath = "stamp.bmp";
    narrow->Layout();
    EXPECT_EQ(narrow->PictureWidth, 0);
}

// The independent figure: every line is one cell of "WWWWW", and the cell
// height is Trunc(Size / 72 x 300) pixels at the reference resolution.
double ExpectedBlockHeight(int lines, int size) {
    return Round2(lines * std::trunc(size / 72.0 * 300) * 25.4 / 300);
}

// The above and below heights include their gaps; the inside and over heights do not. The over
// text counts two lines even though its first line is empty. The outer height adds the above and
// below texts to the frame and band, and the outer top rises by the band plus the above height.
TEST_F(GeometryTest, TextHeightsAreMeasuredAtThreeHundredDpiWhateverTheZoom) {
    auto o = Shape(okRectangle, 1, 0);
    o->SetAboveText(Block(JoinLineList({"Great Britain", "1841"}), 10));
    o->SetBelowText(Block(JoinLineList({"SG 1", "1d black", "Plate 1a"}), 8, "Times New Roman"));
    o->SetInsideText(Block(JoinLineList({"used"}), 7, "Courier New"));
    o->SetOverText(Block(JoinLineList({"", "~"}), 9));
    // The layout knows no view, so no zoom reaches it.
    o->Layout();
    EXPECT_DOUBLE_EQ(o->AboveHeight, ExpectedBlockHeight(2, 10) + o->AboveGap);
    EXPECT_DOUBLE_EQ(o->BelowHeight, ExpectedBlockHeight(3, 8) + o->BelowGap);
    EXPECT_DOUBLE_EQ(o->InsideHeight, ExpectedBlockHeight(1, 7));
    EXPECT_DOUBLE_EQ(o->OverHeight, ExpectedBlockHeight(2, 9));
    EXPECT_DOUBLE_EQ(o->OuterHeight, Round2(30 + 2 * 0.59 + o->AboveHeight + o->BelowHeight));
    EXPECT_DOUBLE_EQ(o->OuterTop, Round2(30 - 0.59 - o->AboveHeight));
}

// A 12 pt description on a 10 mm shape is flagged as too wide, but the stored text stays exactly
// as set.
TEST_F(GeometryTest, AWideTextIsNotedButNeverChanged) {
    auto o = Shape(okRectangle, 0, 0, 10, 10);
    const std::string text = JoinLineList({"A very long catalogue description"});
    o->SetBelowText(Block(text, 12));
    o->Layout();
    EXPECT_TRUE(o->TextTooWide());
    EXPECT_EQ(o->TextBlocks[1].Text, text);
    o->SetBelowText(Block(JoinLineList({"1d"}), 8));
    o->Layout();
    EXPECT_FALSE(o->TextTooWide());
}

// Right is the rounded left plus the separately rounded width. That comes to one pixel more than
// rounding up the 30.1 mm right edge as a whole.
TEST_F(GeometryTest, PixelRectRoundsPositionAndExtentOnTheirOwn) {
    auto o = TAlbumObject::Create(okLine);
    o->SetOuterLeft(10.1);
    o->SetOuterTop(10.1);
    o->SetOuterWidth(20);
    o->SetOuterHeight(5);
    const platform::Rect r = PixelRectOf(*o, Map);
    EXPECT_EQ(r.Left, 39);
    EXPECT_EQ(r.Right, 115); // not RoundUp(30.1 mm) = 114
}

// Create takes its defaults per kind from Settings. The rectangle takes border style 1 with its
// 0.59 band, the first fill colour, and ObjectCount as its list index. Group id and frame left
// start at −1. The text object gets style 0 and a placeholder text, and the line takes its width
// from the line styles.
TEST_F(GeometryTest, CreateTakesTheDefaultsOfItsKind) {
    Settings.DefaultBorderStyle = {1, 0, 2, 0};
    Settings.DefaultFillColor = {0x00E0E0E0, clWhite, clWhite, clWhite};
    Settings.LineStyles[0].Edge = "S03";
    Settings.ND_Outside = 0;
    Album.ObjectCount = 7;
    auto rect = TAlbumObject::Create(okRectangle);
    EXPECT_EQ(rect->BorderRec.Style, 1);
    EXPECT_DOUBLE_EQ(rect->BorderRec.Width, 0.59);
    EXPECT_EQ(rect->FillColor, 0x00E0E0E0u);
    EXPECT_EQ(rect->ListIndex, 7);
    EXPECT_EQ(rect->GroupId, -1);
    EXPECT_EQ(rect->FrameLeft, -1);
    EXPECT_TRUE(rect->TextBlob.Text.empty());
    auto text = TAlbumObject::Create(okTextObject);
    EXPECT_EQ(text->TextBlob.Text, "<New Text Object>\t");
    EXPECT_EQ(text->BorderRec.Style, 0);
    auto line = TAlbumObject::Create(okLine);
    EXPECT_DOUBLE_EQ(line->BorderRec.Width, 0.25); // from the line styles
}

// AssignTo copies stored fields and layout results. It does not copy selection, the dirty, mark
// and visible flags, the cached image data or the list index.
TEST_F(GeometryTest, AssignToCopiesStoredAndDerivedFieldsOnly) {
    auto a = Shape(okDiamond, 1, 0);
    a->ImagePath = "x.bmp";
    a->Bookmark = "Penny Black";
    a->GroupId = 4;
    a->SelectLock = true;
    a->PackageOffset = 10;
    a->Dirty = a->Mark = a->Visible = true;
    a->ListIndex = 9;
    a->CachedImage = "x.bmp";
    a->ImageData = "BM";
    a->SetSelected(true);
    auto b = TAlbumObject::Create(a->Kind);
    a->AssignTo(*b);
    EXPECT_EQ(b->Bookmark, "Penny Black");
    EXPECT_EQ(b->GroupId, 4);
    EXPECT_TRUE(b->SelectLock);
    EXPECT_EQ(b->PackageOffset, 10);
    EXPECT_DOUBLE_EQ(b->SideInset, a->SideInset);
    EXPECT_DOUBLE_EQ(b->OuterWidth, a->OuterWidth);
    EXPECT_FALSE(b->Selected || b->Dirty || b->Mark || b->Visible);
    EXPECT_TRUE(b->CachedImage.empty() && b->ImageData.empty());
    EXPECT_NE(b->ListIndex, 9);
    // Undoes the selection so that Album.SelectedCount returns to where it was.
    a->SetSelected(false);
}

// Page titles ignore SetSelected. Setting the same state twice changes the count once, and
// deselecting an unselected object leaves it at 0.
TEST_F(GeometryTest, SelectionCountsOnlyRealChanges) {
    auto title = TAlbumObject::Create(okPageTitle);
    title->SetSelected(true);
    EXPECT_FALSE(title->Selected);
    EXPECT_EQ(Album.SelectedCount, 0);
    auto o = TAlbumObject::Create(okRectangle);
    o->SetSelected(false);
    EXPECT_EQ(Album.SelectedCount, 0);
    o->SetSelected(true);
    o->SetSelected(true);
    EXPECT_EQ(Album.SelectedCount, 1);
    o->SetSelected(false);
    EXPECT_EQ(Album.SelectedCount, 0);
}

// Style indexes above or below the table both give no inset.
TEST_F(GeometryTest, AStyleIndexOutsideTheTableMeansNoBand) {
    auto o = Shape(okRectangle, 0, 0);
    o->SetBorderStyle(4000);
    EXPECT_EQ(o->SideInset, 0);
    o->SetBorderStyle(-3);
    EXPECT_EQ(o->SideInset, 0);
}

} // namespace
