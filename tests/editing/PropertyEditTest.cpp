/*
 * Checks the property editing rules. ClassOfSelection sorts the selected objects into one class,
 * and ApplyProperties copies from a scratch object made by MakeScratch only the fields flagged in
 * a TChangedFields, as one undo step. TryShapeProperties and TryLineProperties test the same edit
 * first without touching the page, returning Fits, OffPage or TextTooWide. Each test edits the
 * scratch, flags some fields, then checks which object fields moved and which stayed.
 */
#include "editing/PropertyEdit.h"

#include "EditingFixture.h"
#include "editing/ChangedFields.h"
#include "editing/PropertyTrials.h"

namespace {

class PropertyEditTest : public EditingTest {
protected:
    // Empty at the start of each test; only fields set here reach the page objects.
    TChangedFields changed;
};

TEST_F(PropertyEditTest, SelectionClassesCountLineDirections) {
    struct Case {
        const char* name;
        std::vector<int> kinds; // 7 stands for a vertical line
        SelectionClass expected;
    };
    const Case cases[] = {
        {"nothing", {}, SelectionClass::None},
        {"shapes of every kind", {okRectangle, okDiamond, okCircle}, SelectionClass::Shapes},
        {"rectangle and text", {okRectangle, okTextObject}, SelectionClass::Mixed},
        {"horizontal and vertical line", {okLine, 7}, SelectionClass::Mixed},
        {"two vertical lines", {7, 7}, SelectionClass::VerticalLines},
        {"text objects", {okTextObject, okTextObject}, SelectionClass::TextObjects},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the page and both counts gives each case a selection of only its own objects.
        Album.PageObjects.clear();
        Album.ObjectCount = Album.SelectedCount = 0;
        double left = 10;
        for (int kind : c.kinds) {
            // Lines go through AddLine with the vertical flag; every other kind is a 20 mm square,
            // each placed 40 mm right of the last.
            if (kind == okLine || kind == 7)
                AddLine(kind == 7, left, 20, 30);
            else
                Add(kind, left, 20, 20, 20);
            left += 40;
        }
        Add(okRectangle, 150, 200, 20, 20, false); // unselected objects do not count
        EXPECT_EQ(ClassOfSelection(), c.expected);
    }
}

// The scratch also gets a new fill, but only the border colour is flagged. Every selected
// rectangle takes the new border colour and keeps its own fill, width and below-frame text.
TEST_F(PropertyEditTest, OnlyTheFlaggedFieldIsCopied) {
    TAlbumObject& a = Add(okRectangle, 20, 20, 30, 20);
    TAlbumObject& b = Add(okRectangle, 60, 20, 40, 25);
    TAlbumObject& c = Add(okRectangle, 110, 20, 25, 30);
    a.SetFillColor(RGB(255, 0, 0));
    b.SetFillColor(RGB(0, 255, 0));
    c.SetFillColor(RGB(0, 0, 255));
    b.SetBelowText(Block("<12a>\t"));
    auto scratch = MakeScratch();
    scratch->SetBorderColor(RGB(1, 2, 3));
    scratch->SetFillColor(RGB(9, 9, 9)); // edited but not flagged
    changed.Set(cfBorderColor);

    ApplyProperties(*scratch, changed);
    EXPECT_TRUE(CurrentHistory().CanUndo());
    const ColorRef fills[] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)};
    const double widths[] = {30, 40, 25};
    for (int i = 0; i < 3; ++i) {
        const TAlbumObject& o = *Album.PageObjects[static_cast<size_t>(i)];
        EXPECT_EQ(o.GetBorderColor(), RGB(1, 2, 3));
        EXPECT_EQ(o.FillColor, fills[i]);
        EXPECT_DOUBLE_EQ(o.FrameWidth, widths[i]);
    }
    // SetBelowText filled TextBlocks[1]; that text was not flagged, so it survives.
    EXPECT_EQ(b.TextBlocks[1].Text, "<12a>\t");
}

TEST_F(PropertyEditTest, NoFlagMeansNoChangeAndNoUndo) {
    Add(okRectangle, 20, 20, 30, 20);
    auto scratch = MakeScratch();
    scratch->SetFillColor(RGB(9, 9, 9));
    ApplyProperties(*scratch, changed);
    EXPECT_FALSE(CurrentHistory().CanUndo());
    // With nothing flagged, the rectangle keeps the default fill it was created with.
    EXPECT_EQ(Album.PageObjects[0]->FillColor, Settings.DefaultFillColor[0]);
}

TEST_F(PropertyEditTest, BlockFontPartsAlignAndTextApplySeparately) {
    TAlbumObject& a = Add(okRectangle, 20, 20, 40, 30);
    TAlbumObject& b = Add(okRectangle, 80, 20, 40, 30);
    a.SetAboveText(Block("<A>\t", 8, "Arial"));
    b.SetAboveText(Block("<B>\t", 9, "Arial"));
    auto scratch = MakeScratch();
    scratch->TextBlocks[0].Name = "Times New Roman";
    scratch->TextBlocks[0].Size = 12;
    scratch->TextBlocks[0].Align = AlignRight;
    scratch->TextBlocks[0].Text = "<new>\t";
    // The block 0 font name and size are separate flags, and the block text is not flagged. Each
    // object therefore keeps its own text through both applies.
    changed.Set(BlockFont(0));
    changed.Set(BlockAlign(0));
    ApplyProperties(*scratch, changed);
    EXPECT_EQ(a.TextBlocks[0].Name, "Times New Roman");
    EXPECT_EQ(b.TextBlocks[0].Name, "Times New Roman");
    EXPECT_EQ(b.TextBlocks[0].Size, 9) << "only the name was chosen";
    // Adding the size flag for the second apply brings block 0 to 12 on both objects; the align
    // flag is still set from the first.
    changed.Set(BlockSize(0));
    ApplyProperties(*scratch, changed);
    EXPECT_EQ(b.TextBlocks[0].Size, 12);
    EXPECT_EQ(b.TextBlocks[0].Align, AlignRight);
    EXPECT_EQ(a.TextBlocks[0].Text, "<A>\t");
    EXPECT_EQ(b.TextBlocks[0].Text, "<B>\t");
}

TEST_F(PropertyEditTest, TextObjectsKeepTheirTextsWhenOnlyTheFontChanges) {
    TAlbumObject& a = Add(okTextObject, 20, 20, 30, 10);
    TAlbumObject& b = Add(okTextObject, 20, 60, 30, 10);
    a.SetBlobText("<first>\t");
    b.SetBlobText("<second one>\t");
    auto scratch = MakeScratch();
    // The size is edited but not flagged, so the objects keep their own; only the alignment goes
    // over.
    scratch->TextBlob.Size = 20;
    scratch->TextBlob.Align = AlignCentre;
    changed.Set(cfBlobAlign);
    ApplyProperties(*scratch, changed);
    EXPECT_EQ(a.TextBlob.Align, AlignCentre);
    EXPECT_EQ(b.TextBlob.Text, "<second one>\t");
    EXPECT_NE(b.TextBlob.Size, 20);
    // The box follows the text: 1.1 times its measured extent.
    EXPECT_GT(b.OuterWidth, a.OuterWidth);
}

// a and b form group 0, with a as reference; the third rectangle is selected but ungrouped.
TEST_F(PropertyEditTest, AGroupMovesAsABlockToTheScratchCorner) {
    TAlbumObject& a = Add(okRectangle, 30, 40, 20, 20, true, 0);
    TAlbumObject& b = Add(okRectangle, 60, 70, 20, 20, true, 0);
    TAlbumObject& loose = Add(okRectangle, 120, 40, 20, 20, true);
    SetReferenceObject(&a);
    auto scratch = MakeScratch();
    scratch->SetFrameLeft(50);
    scratch->SetFrameTop(45);
    changed.Set(cfFrameLeft);
    changed.Set(cfFrameTop);
    // Expected result: a's outer corner lands on the scratch's outer corner, b keeps its 30 mm
    // offset from a, and the loose object takes frame left 50 by itself.
    ApplyProperties(*scratch, changed);
    EXPECT_DOUBLE_EQ(a.OuterLeft, scratch->OuterLeft);
    EXPECT_DOUBLE_EQ(a.OuterTop, scratch->OuterTop);
    EXPECT_DOUBLE_EQ(b.FrameLeft - a.FrameLeft, 30);
    EXPECT_DOUBLE_EQ(b.FrameTop - a.FrameTop, 30);
    EXPECT_DOUBLE_EQ(loose.FrameLeft, 50); // an ungrouped object takes the position itself
}

TEST_F(PropertyEditTest, TrialsRefuseWhatWouldNotFit) {
    Add(okRectangle, 20, 20, 40, 30);
    Add(okRectangle, 150, 20, 40, 30);
    auto scratch = MakeScratch();
    scratch->SetFrameWidth(60); // 150 + 60 > 200
    changed.Set(cfFrameWidth);
    EXPECT_EQ(TryShapeProperties(*scratch, changed), TrialResult::OffPage);
    EXPECT_DOUBLE_EQ(Album.PageObjects[1]->FrameWidth, 40) << "a trial leaves the objects alone";

    // Flags and scratch are reset so that only the long below-frame text is tried.
    changed = {};
    scratch = MakeScratch();
    scratch->TextBlocks[1] =
        Block("<A text far wider than a forty millimetre mount could ever hold>\t", 12);
    changed.Set(BlockText(1));
    // A text wider than the 40 mm mount gives TextTooWide, and TrialMessage maps that result to
    // its message constant.
    EXPECT_EQ(TryShapeProperties(*scratch, changed), TrialResult::TextTooWide);
    EXPECT_STREQ(TrialMessage(TrialResult::TextTooWide), TextTooWideMessage);
}

TEST_F(PropertyEditTest, AGroupIsTriedAsItsWholeBox) {
    Add(okRectangle, 20, 20, 40, 30, true, 3);
    Add(okRectangle, 120, 20, 40, 30, true, 3);
    auto scratch = MakeScratch();
    scratch->SetFrameLeft(100); // the group box (about 140 wide) would pass 200
    changed.Set(cfFrameLeft);
    EXPECT_EQ(TryShapeProperties(*scratch, changed), TrialResult::OffPage);
    // At 40 the 140 mm box ends at 180, inside the page, so the same group fits.
    scratch->SetFrameLeft(40);
    EXPECT_EQ(TryShapeProperties(*scratch, changed), TrialResult::Fits);
}

TEST_F(PropertyEditTest, LineTrialAndApplyUseTheOuterBox) {
    TAlbumObject& line = AddLine(false, 20, 50, 100);
    auto scratch = MakeScratch();
    scratch->SetOuterLeft(150);
    changed.Set(cfOuterLeft);
    // The line is 100 mm long, so outer left 150 would end it at 250.
    EXPECT_EQ(TryLineProperties(*scratch, changed), TrialResult::OffPage);
    scratch->SetOuterLeft(30);
    // The sub kind is flagged together with the position; after the apply the outer height is
    // expected to be 5.
    scratch->SetSubKind(1);
    changed.Set(cfSubKind);
    EXPECT_EQ(TryLineProperties(*scratch, changed), TrialResult::Fits);
    ApplyProperties(*scratch, changed);
    EXPECT_DOUBLE_EQ(line.OuterLeft, 30);
    EXPECT_EQ(line.SubKind, 1);
    EXPECT_DOUBLE_EQ(line.OuterHeight, 5);
}

} // namespace
