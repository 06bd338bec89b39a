#include "editing/Alignment.h"

#include "ArrangeFixture.h"
#include "editing/ClipboardCommands.h"
#include "render/PageView.h"

namespace {

using Positions = std::vector<double>;

struct BlockCase {
    int tag;
    Positions before; // lefts (or tops for the vertical tags) of 10 mm objects
    Positions after;
};

TEST_F(ArrangeTest, PageEdgesMoveTheSelectionAsOneBlock) {
    const BlockCase cases[] = {
        {atPageLeft, {30, 50}, {20, 40}}, {atPageRight, {30, 50}, {160, 180}},
        {atPageTop, {30, 50}, {20, 40}},  {atPageBottom, {30, 50}, {240, 260}},
        {atPageLeft, {20, 50}, {20, 50}}, // already on the edge
    };
    for (const BlockCase& c : cases) {
        Album.PageObjects.clear();
        Album.ObjectCount = Album.SelectedCount = 0;
        SetReferenceObject(nullptr);
        const bool down = c.tag == atPageTop || c.tag == atPageBottom;
        for (double p : c.before)
            down ? Add(100, p) : Add(p, 100);
        tbAlign2Click(c.tag);
        EXPECT_EQ(down ? Tops() : Lefts(), c.after) << "tag " << c.tag;
        EXPECT_EQ(down ? Lefts() : Tops(), Positions(c.before.size(), 100)) << "tag " << c.tag;
    }
}

TEST_F(ArrangeTest, PageCentreCentresEachUnitOnItsOwn) {
    Add(30, 30, 10, 10);
    Add(60, 40, 20, 10);
    Add(30, 200, 10, 10, true, 4); // a group 30 mm wide
    Add(50, 220, 10, 10, true, 4);
    Add(150, 150, 10, 10, false); // not selected
    tbAlign2Click(atPageCentreH);
    // The middle of the content is at 105 mm; the two single objects end up
    // on top of each other, the group keeps its shape.
    EXPECT_EQ(Lefts(), (Positions{100, 95, 90, 110, 150}));
    tbAlign2Click(atPageCentreV);
    EXPECT_EQ(Tops(), (Positions{140, 140, 130, 150, 150}));
}

TEST_F(ArrangeTest, SnapPutsEachEdgeOnTheGridLineAtOrBeforeIt) {
    TAlbumObject& a = Add(33.7, 41.2);
    TAlbumObject& b = Add(35, 45);
    Settings.GridSpacing = 5;
    tbAlign2Click(atSnapH);
    EXPECT_DOUBLE_EQ(a.OuterLeft, 30);
    EXPECT_DOUBLE_EQ(b.OuterLeft, 35);
    EXPECT_DOUBLE_EQ(a.OuterTop, 41.2);
    tbAlign2Click(atSnapV);
    EXPECT_DOUBLE_EQ(a.OuterTop, 40);

    // A grid of 0.3 mm: 20.9 is on a grid line, though not in binary.
    Settings.GridSpacing = 0.3;
    a.SetOuterLeft(20.9);
    tbAlign2Click(atSnapH);
    EXPECT_DOUBLE_EQ(a.OuterLeft, 20.9);

    Settings.GridSpacing = 0.1; // no grid
    a.SetOuterLeft(33.77);
    tbAlign2Click(atSnapH);
    EXPECT_DOUBLE_EQ(a.OuterLeft, 33.77);
}

TEST_F(ArrangeTest, DistributeMakesTheGapsEqualBetweenTheOuterUnits) {
    Add(110, 30, 10, 10);
    Add(20, 30, 10, 10);
    Add(50, 30, 20, 10);
    tbAlign2Click(atDistributeH);
    // (120 - 20 - 40) / 2 = 30 mm; the list is now in left-to-right order.
    EXPECT_EQ(Lefts(), (Positions{20, 60, 110}));
    EXPECT_TRUE(CurrentHistory().CanUndo());

    // Two units have nothing between them to space.
    Album.PageObjects.back()->SetSelected(false);
    Album.PageObjects[0]->SetOuterLeft(25);
    tbAlign2Click(atDistributeH);
    EXPECT_EQ(Lefts(), (Positions{25, 60, 110}));
}

TEST_F(ArrangeTest, DistributeDownCountsObjectsAcrossCountsUnits) {
    // Three objects, two of them one group: two units. Down runs (and puts
    // the list in top-to-bottom order), across does not.
    TAlbumObject& a = Add(30, 100);
    TAlbumObject& b = Add(60, 20, 10, 10, true, 0);
    TAlbumObject& c = Add(90, 60, 10, 10, true, 0);
    tbAlign2Click(atDistributeH);
    EXPECT_EQ(Album.PageObjects[0].get(), &a);
    tbAlign2Click(atDistributeV);
    EXPECT_EQ(Album.PageObjects[0].get(), &b);
    EXPECT_EQ(Album.PageObjects[1].get(), &c);
    EXPECT_EQ(Album.PageObjects[2].get(), &a);
    EXPECT_EQ(Tops(), (Positions{20, 60, 100}));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Album.PageObjects[static_cast<size_t>(i)]->ListIndex, i);

    // Three objects of one group are one unit: nothing to divide.
    a.SetGroupId(0);
    a.SetOuterTop(120);
    tbAlign2Click(atDistributeV);
    EXPECT_EQ(Tops(), (Positions{20, 60, 120}));
    a.SetOuterTop(100);
    EXPECT_EQ(Tops(), (Positions{20, 60, 100}));
}

struct GapCase {
    std::optional<std::string> answer;
    Positions lefts;
};

TEST_F(ArrangeTest, TiledSpacingPlacesUnitsOneAfterAnotherUntilTheEdge) {
    const GapCase cases[] = {
        {"abc", {20, 60, 125, 186}},
        {"-3", {20, 60, 125, 186}},
        {std::nullopt, {20, 60, 125, 186}},
        {"0", {20, 30, 90, 150}},
        // The second would cross 190 mm at 140: it and the third stay.
        {"25", {20, 55, 125, 186}},
    };
    for (const GapCase& c : cases) {
        Album.PageObjects.clear();
        Album.ObjectCount = Album.SelectedCount = 0;
        SetReferenceObject(nullptr);
        Add(20, 30, 10, 10); // the reference
        Add(186, 30, 4, 10);
        Add(125, 30, 60, 10);
        Add(60, 30, 60, 10);
        port.inputs = {c.answer};
        tbAlign2Click(atTiledH);
        // The list is in left-to-right order first.
        EXPECT_EQ(Lefts(), c.lefts) << (c.answer ? *c.answer : "cancel");
    }
    EXPECT_EQ(port.prompts.back(), "Tiling Gap");
}

TEST_F(ArrangeTest, GroupedSpacingLinesUnitsUpAtTheGapBelowTheReference) {
    Add(30, 30, 10, 10); // the reference: its bottom edge at 40
    Add(60, 80, 10, 10);
    Add(90, 25, 10, 10, true, 2); // a group 240 mm high does not fit at 50
    Add(90, 255, 10, 10, true, 2);
    Add(120, 120, 10, 100);
    port.inputs = {"10"};
    tbAlign2Click(atGroupedV);
    // Top-to-bottom order first: group member, reference, the two others,
    // the other member.
    EXPECT_EQ(Tops(), (Positions{25, 30, 50, 50, 255}));
    EXPECT_EQ(port.prompts.back(), "Grouping Gap");
}

TEST_F(ArrangeTest, ObjectAlignmentSkipsWhatWouldLeaveTheContentArea) {
    Add(30, 30, 10, 10); // reference: 30 .. 40
    TAlbumObject& wide = Add(60, 60, 40, 10);
    TAlbumObject& small = Add(90, 90, 6, 10);
    Add(120, 120, 10, 10, true, 1); // a group 30 mm wide
    Add(140, 150, 10, 10, true, 1);
    tbAlign2Click(atObjectRight);
    EXPECT_DOUBLE_EQ(wide.OuterLeft, 60); // 0 would lie left of the content
    EXPECT_DOUBLE_EQ(small.OuterLeft, 34);
    EXPECT_EQ(Lefts(), (Positions{30, 60, 34, 120, 140})); // the group too would cross the edge
    tbAlign2Click(atObjectLeft);
    EXPECT_EQ(Lefts(), (Positions{30, 30, 30, 30, 50}));
    tbAlign2Click(atObjectCentreV);
    EXPECT_EQ(Tops(), (Positions{30, 30, 30, 120, 150})); // the group would rise above 20
}

TEST_F(ArrangeTest, NothingSelectedTakesNoUndoStep) {
    Add(30, 30, 10, 10, false);
    tbAlign2Click(atPageLeft);
    EXPECT_FALSE(CurrentHistory().CanUndo());
    EXPECT_EQ(window.modified, 0);
}

TEST_F(ArrangeTest, OneAlignmentIsOneUndoStepRedrawnPieceByPiece) {
    // 10 pixels per millimetre, a buffer of the whole page.
    ScreenMapping& m = view.Mapping();
    m.SetScreenDPI(254);
    m.SetZoom(1);
    m.VisibleWidth = m.PageAreaWidth = 2100;
    m.VisibleHeight = m.PageAreaHeight = 2970;
    view.ResizeBuffer(2100, 2970);
    TAlbumObject& a = Add(30, 30);
    TAlbumObject& b = Add(50, 40);
    Add(150, 200, 10, 10, false);

    tbAlign2Click(atPageLeft);
    EXPECT_DOUBLE_EQ(a.OuterLeft, 20);
    EXPECT_DOUBLE_EQ(b.OuterLeft, 40);
    // Only the old and new places reach the window, not the far object.
    const platform::Rect dirty = view.DirtyRect();
    EXPECT_LE(dirty.Left, 200);
    EXPECT_GE(dirty.Right, 600);
    EXPECT_LT(dirty.Bottom, 1000);
    EXPECT_GT(window.modified, 0);

    mmUndoClick();
    EXPECT_EQ(Lefts(), (Positions{30, 50, 150}));
    EXPECT_EQ(Album.SelectedCount, 2);
}

} // namespace
