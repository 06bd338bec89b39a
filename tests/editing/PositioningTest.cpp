/*
 * Drives TPositioning the way its dialog would. InitStuff reads a chosen object, and the Inside
 * and edge choices pick what the typed numbers mean. Edit calls take text, Trial tries the result
 * and puts everything back, and Apply commits it to every selected unit as one undo step. Objects
 * come from Bordered, so each outer box is 0.59 mm larger than the frame on every side, and the
 * expected numbers below carry that band.
 */
#include "editing/Positioning.h"

#include "EditingFixture.h"

namespace {

class PositioningTest : public EditingTest {
protected:
    // A rectangle with a border band of 0.59 mm on every side.
    TAlbumObject& Bordered(double left, double top, double width, double height, int group = -1) {
        TAlbumObject& o = Add(okRectangle, left, top, width, height, true, group);
        o.SetBorderStyle(1);
        return o;
    }

    TPositioning p; // fresh for every test: its choices outlive an opening
};

TEST_F(PositioningTest, TypedEdgesPlaceTheFrameOrTheWholeObject) {
    struct Case {
        bool inside, leftEdge, topEdge, zeroBase;
        double typedH, typedV;
        double expectLeft, expectTop; // of the frame (inside) or the outer box
    };
    // Right-edge cases subtract the width: inside that is the 40 mm frame, outside the 41.18 mm
    // outer box (40 + 2 × 0.59). With BaseZeroAlign each expected value sits 10 mm further than
    // typed, so 20, 30 becomes 30, 40.
    const Case cases[] = {
        {true, true, true, false, 20, 30, 20, 30},
        {false, true, true, false, 20, 30, 20, 30},
        {true, false, false, false, 150, 200, 150 - 40, 200 - 30},
        {false, false, false, false, 150, 200, 150 - 41.18, 200 - 31.18},
        {true, true, true, true, 20, 30, 30, 40},
        {false, false, true, true, 150, 5, 160 - 41.18, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.inside << c.leftEdge << c.topEdge << c.zeroBase);
        // The page, the selection count and the reference are emptied so every case measures only
        // its own new object.
        Album.PageObjects.clear();
        Album.SelectedCount = 0;
        SetReferenceObject(nullptr);
        Settings.BaseZeroAlign = c.zeroBase;
        TAlbumObject& o = Bordered(60, 60, 40, 30);
        p.Inside = c.inside;
        p.LeftEdge = c.leftEdge;
        p.TopEdge = c.topEdge;
        p.InitStuff(o);
        p.ApplyH = p.ApplyV = true;
        p.EditH(std::to_string(c.typedH));
        p.EditV(std::to_string(c.typedV));
        EXPECT_NEAR(p.Display().H, c.typedH, 1e-9) << "the typed value shows as typed";
        // Trial must report a fit and still leave the object at 60; only Apply moves it.
        ASSERT_TRUE(p.Trial());
        EXPECT_DOUBLE_EQ(o.FrameLeft, 60) << "the trial puts everything back";
        p.Apply();
        EXPECT_NEAR(c.inside ? o.FrameLeft : o.OuterLeft, c.expectLeft, 1e-9);
        EXPECT_NEAR(c.inside ? o.FrameTop : o.OuterTop, c.expectTop, 1e-9);
    }
}

// narrow, wide and the two members of group 4 are all selected; with the right edge chosen, typing
// 150 puts each unit's outer right edge at 150, the group counting as one box whose right edge is
// g2's.
TEST_F(PositioningTest, EveryUnitTakesTheWorkingObjectsOuterEdge) {
    TAlbumObject& narrow = Bordered(20, 20, 20, 20);
    TAlbumObject& wide = Bordered(60, 80, 50, 20);
    TAlbumObject& g1 = Bordered(30, 150, 20, 20, 4);
    TAlbumObject& g2 = Bordered(70, 190, 20, 20, 4);
    p.Inside = false;
    p.LeftEdge = false;
    p.InitStuff(narrow);
    p.ApplyH = true;
    p.EditH("150");
    p.Apply();
    for (const TAlbumObject* o : {&narrow, &wide})
        EXPECT_NEAR(o->OuterLeft + o->OuterWidth, 150, 1e-9);
    EXPECT_NEAR(g2.OuterLeft + g2.OuterWidth, 150, 1e-9) << "the group's box right edge";
    // g1 and g2 start 40 mm apart in both directions (30 against 70, 150 against 190), and the
    // move must keep that.
    EXPECT_NEAR(g2.FrameLeft - g1.FrameLeft, 40, 1e-9) << "members keep their distance";
    EXPECT_NEAR(g2.FrameTop - g1.FrameTop, 40, 1e-9);
    EXPECT_TRUE(CurrentHistory().CanUndo());
}

// The two members span frames from 30 to 90 and from 50 to 110, so with the band the group box is
// 60 + 1.18 mm each way.
TEST_F(PositioningTest, AGroupReferenceShowsTheGroupBox) {
    TAlbumObject& g1 = Bordered(30, 50, 20, 20, 1);
    Bordered(70, 90, 20, 20, 1);
    p.Inside = false;
    p.InitStuff(g1);
    const PositionDisplay d = p.Display();
    EXPECT_NEAR(d.Left, g1.OuterLeft, 1e-9);
    EXPECT_NEAR(d.Width, 60 + 2 * 0.59, 1e-9);
    EXPECT_NEAR(d.Height, 60 + 2 * 0.59, 1e-9);
}

TEST_F(PositioningTest, OffsetsMoveEveryObjectAndStayForTheNextOpening) {
    TAlbumObject& a = Bordered(40, 40, 20, 20);
    TAlbumObject& b = Bordered(80, 60, 20, 20);
    p.InitStuff(a);
    p.ApplyOX = true;
    p.EditOX("-3");
    // The display shows the offset at once, 40 - 3 = 37, before anything is applied.
    EXPECT_NEAR(p.Display().Left, 37, 1e-9) << "the labels preview the offset";
    p.Apply();
    EXPECT_NEAR(a.FrameLeft, 37, 1e-9);
    EXPECT_NEAR(b.FrameLeft, 77, 1e-9);
    EXPECT_NEAR(b.FrameTop, 60, 1e-9);

    // Reopening keeps the offset value but clears its apply choice.
    p.InitStuff(a);
    EXPECT_DOUBLE_EQ(p.OffsetX, -3);
    EXPECT_FALSE(p.ApplyOX);
}

TEST_F(PositioningTest, AMoveOffThePageIsRefusedAndNothingMoves) {
    TAlbumObject& a = Bordered(40, 40, 20, 20);
    TAlbumObject& b = Bordered(150, 40, 40, 20);
    p.InitStuff(a);
    p.ApplyOX = true;
    // b's outer right edge is 150 + 40 + 0.59 = 190.59, and 15 more gives about 205.6. The whole
    // move is refused, so a, which would fit, stays too.
    p.EditOX("15"); // b would end at 205.6
    EXPECT_FALSE(p.Trial());
    EXPECT_DOUBLE_EQ(a.FrameLeft, 40);
    EXPECT_DOUBLE_EQ(b.FrameLeft, 150);
    // 149.41 is the frame left 150 less the 0.59 band, so the outer box is untouched as well.
    EXPECT_DOUBLE_EQ(b.OuterLeft, 149.41);
}

TEST_F(PositioningTest, TextThatIsNotANumberKeepsTheValue) {
    TAlbumObject& a = Bordered(40, 40, 20, 20);
    p.InitStuff(a);
    // A negative value, two decimal points, trailing letters, empty text and a lone point are each
    // ignored; a comma counts as the decimal point, so 50,5 reads as 50.5.
    for (const char* text : {"-5", "1.2.3", "50,5x", "", "."}) {
        SCOPED_TRACE(text);
        p.EditH(text);
        EXPECT_DOUBLE_EQ(p.Working()->FrameLeft, 40);
    }
    p.EditH("50,5");
    EXPECT_DOUBLE_EQ(p.Working()->FrameLeft, 50.5);
    p.EditH("55.5");
    EXPECT_DOUBLE_EQ(p.Working()->FrameLeft, 55.5);
    // Reset returns the working copy to the object as InitStuff read it.
    p.Reset();
    EXPECT_DOUBLE_EQ(p.Working()->FrameLeft, 40);
}

// No apply choice is set, so Apply must leave both the object and the history alone.
TEST_F(PositioningTest, OkWithoutChoicesChangesNothingAndRecordsNothing) {
    TAlbumObject& a = Bordered(40, 40, 20, 20);
    p.InitStuff(a);
    p.Apply();
    EXPECT_DOUBLE_EQ(a.FrameLeft, 40);
    EXPECT_FALSE(CurrentHistory().CanUndo());
}

} // namespace
