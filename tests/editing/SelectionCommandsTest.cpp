/*
 * Exercises the handlers that act on the selection: select all, none and inverse, drawing order,
 * grouping, deletion, locks and removal of page border pieces. Most tests start from the row of
 * five mounts built by AddRow and pick objects by their index in the page list. They then check
 * selection counts, group numbers, list indexes, the window's modified mark and the edit history.
 */
#include "editing/SelectionCommands.h"

#include "EditorFixture.h"
#include "editing/ClipboardCommands.h"

namespace {

class SelectionCommandsTest : public EditorTest {
protected:
    // Five mounts in a row at 30, 50, 70, 90 and 110 mm.
    void AddRow() {
        for (int i = 0; i < 5; ++i)
            Add(okRectangle, 30 + 20 * i, 40, 10, 10);
    }
    // Reads the page list directly, so after a reorder or delete it names whichever object now
    // sits at that index.
    TAlbumObject& At(int i) { return *Album.PageObjects[static_cast<size_t>(i)]; }
    void Select(std::initializer_list<int> indexes) {
        for (int i : indexes)
            At(i).SetSelected(true);
    }
};

// Of seven objects, the one Y in the kind locks is expected to keep the line out, and At(1)'s own
// lock keeps it out. That leaves four mounts and the text, with the first selected mount as the
// reference.
TEST_F(SelectionCommandsTest, SelectAllLeavesLockedKindsAndObjectsAlone) {
    AddRow();
    TAlbumObject& line = Add(okLine, 30, 80, 40, 5);
    TAlbumObject& text = Add(okTextObject, 30, 90, 40, 5);
    At(1).SelectLock = true;
    window.session.Editing.KindLocks = "NNNNNYN";
    mmSelectAllClick();
    EXPECT_EQ(Album.SelectedCount, 5);
    EXPECT_FALSE(line.Selected);
    EXPECT_FALSE(At(1).Selected);
    EXPECT_TRUE(text.Selected);
    EXPECT_EQ(ReferenceObject(), &At(0));
    mmSelectNoneClick();
    EXPECT_EQ(Album.SelectedCount, 0);
}

TEST_F(SelectionCommandsTest, InverseKeepsLockedObjectsAsTheyAre) {
    AddRow();
    Select({0, 3});
    At(3).SelectLock = true;
    // Every unlocked object flips: 0 goes off, 1, 2 and 4 come on, and locked 3 stays on, four in
    // all. The reference becomes the first newly selected object.
    mmInverseClick();
    EXPECT_FALSE(At(0).Selected);
    EXPECT_TRUE(At(1).Selected);
    EXPECT_TRUE(At(3).Selected);
    EXPECT_EQ(Album.SelectedCount, 4);
    EXPECT_EQ(ReferenceObject(), &At(1));
}

TEST_F(SelectionCommandsTest, DrawingOrderMovesTheSelectedObjectToAnEnd) {
    AddRow();
    TAlbumObject* third = &At(2);
    Select({2});
    // BTOF4 sends the selected object to the end of the list with index 4; STOB4 then sends it to
    // the front, renumbering the rest.
    BTOF4Click();
    EXPECT_EQ(Album.PageObjects.back().get(), third);
    EXPECT_EQ(third->ListIndex, 4);
    STOB4Click();
    EXPECT_EQ(Album.PageObjects.front().get(), third);
    EXPECT_EQ(At(4).ListIndex, 4);
    EXPECT_TRUE(window.Modified);
    // Each move that changes the order is one history step.
    EXPECT_EQ(CurrentHistory().Steps(), 2u);
    // Already at the back: nothing, not even the modified mark.
    window.Modified = false;
    STOB4Click();
    EXPECT_FALSE(window.Modified);
    EXPECT_EQ(CurrentHistory().Steps(), 2u);
}

// Groups 0, 1 and 3 are in use, so the new group gets 2.
TEST_F(SelectionCommandsTest, GroupTakesTheSmallestFreeNumber) {
    AddRow();
    At(0).SetGroupId(0);
    At(1).SetGroupId(1);
    At(2).SetGroupId(3);
    At(4).SetGroupId(0);
    Select({0, 3});
    mmGroupClick();
    EXPECT_EQ(At(0).GroupId, 2);
    EXPECT_EQ(At(3).GroupId, 2);
    EXPECT_EQ(At(4).GroupId, 0); // the rest of the old group stays
    EXPECT_TRUE(window.Modified);
    // One object is no group.
    mmSelectNoneClick();
    // Grouping a single object is expected to leave its group 1 unchanged.
    Select({1});
    mmGroupClick();
    EXPECT_EQ(At(1).GroupId, 1);
}

TEST_F(SelectionCommandsTest, UngroupAllAlsoUngroupsUnselectedGroups) {
    AddRow();
    At(0).SetGroupId(0);
    At(1).SetGroupId(0);
    At(3).SetGroupId(4);
    // Ungroup acts only on selected objects: At(0) leaves group 0, while unselected At(1) stays in
    // it. Ungroup all then clears every object, including At(3)'s group 4.
    Select({0, 2});
    mmUngroupClick();
    EXPECT_EQ(At(0).GroupId, -1);
    EXPECT_EQ(At(1).GroupId, 0);
    At(0).SetGroupId(0);
    mmUngroupAllClick();
    for (const auto& o : Album.PageObjects)
        EXPECT_EQ(o->GroupId, -1);
}

TEST_F(SelectionCommandsTest, DeleteRenumbersTheRestAndCanBeUndone) {
    AddRow();
    Select({0, 2, 4});
    // A non-empty status box, so the test can see the delete empty it.
    window.Box = {1, 1, 1, 1};
    MP1DeleteClick();
    ASSERT_EQ(Album.ObjectCount, 2);
    EXPECT_EQ(Album.SelectedCount, 0);
    EXPECT_EQ(At(0).ListIndex, 0);
    EXPECT_EQ(At(1).ListIndex, 1);
    // The survivors were at 50 and 90 mm; the second is now At(1) with list index 1.
    EXPECT_DOUBLE_EQ(At(1).FrameLeft, 90);
    EXPECT_DOUBLE_EQ(window.Box.Right, 0); // the status box is empty
    EXPECT_TRUE(window.Modified);
    // Undo brings back all five objects, with the three deleted ones selected again.
    mmUndoClick();
    EXPECT_EQ(Album.ObjectCount, 5);
    EXPECT_EQ(Album.SelectedCount, 3);
}

TEST_F(SelectionCommandsTest, LocksReplaceThePerObjectLocksAsAWhole) {
    AddRow();
    At(4).SelectLock = At(4).MoveLock = true;
    Select({0, 1});
    // The kind locks are stored as given, and the selected objects get both locks. Unselected
    // At(4) loses its own locks, because the per-object locks are replaced as a whole. The
    // selection is then emptied.
    ApplySelectionLocks({"YNNNNNN", true, true});
    EXPECT_EQ(window.session.Editing.KindLocks, "YNNNNNN");
    EXPECT_TRUE(At(0).SelectLock && At(0).MoveLock);
    EXPECT_TRUE(At(1).SelectLock);
    EXPECT_FALSE(At(4).SelectLock || At(4).MoveLock);
    EXPECT_EQ(Album.SelectedCount, 0);
    ApplySelectionLocks({"NNNNNNN", false, false});
    for (const auto& o : Album.PageObjects)
        EXPECT_FALSE(o->SelectLock || o->MoveLock);
}

TEST_F(SelectionCommandsTest, DeleteObjectTypeRemovesOnlyPageBorderPieces) {
    AddRow();
    Add(okPageBorderCorner, 5, 5, 5, 5);
    Add(okPageBorderEdge, 10, 5, 100, 5);
    Add(okPageTitle, 30, 5, 50, 5);
    // Eight objects; "T" is expected to remove nothing, not even the page title.
    DeleteObjectType("T");
    EXPECT_EQ(Album.ObjectCount, 8);
    // "B" takes out the corner and the edge, and the title moves up to index 5.
    DeleteObjectType("B");
    EXPECT_EQ(Album.ObjectCount, 6);
    EXPECT_EQ(At(5).Kind, okPageTitle);
    EXPECT_EQ(At(5).ListIndex, 5);
}

} // namespace
