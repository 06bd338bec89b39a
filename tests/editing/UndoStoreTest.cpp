/*
 * Checks the single-snapshot undo store: SaveUndo records either the page's objects (ukObjects) or
 * the page list (ukPageList), RestoreUndo puts that snapshot back once, and PageShown drops an
 * object snapshot but keeps a page-list one. Each test starts from a fresh album, reset editing
 * state, an empty store and a RecordingWindow installed as the editor window, because a restore
 * calls back into the window. The object tests check that counts, selection flags, list indices
 * and the reference object are rebuilt from the snapshot. The page-list tests check that deleted
 * pages, the current page and unsaved edits on the shown page survive.
 */
#include "editing/UndoStore.h"

#include "AlbumTestSupport.h"
#include "document/PageStore.h"
#include "editing/EditingState.h"
#include "editing/EditorWindow.h"

namespace {

// Records what the undo store asks of the window.
struct RecordingWindow : EditorWindow {
    // Each call appends the menu group it was given, or "show" for ShowNewPage, so a test can
    // search the list for calls made during a restore.
    std::vector<std::string> calls;
    void UpdateMenuChecks(const std::string& group) override { calls.push_back(group); }
    void ShowNewPage() override { calls.push_back("show"); }
};

class UndoStoreTest : public AlbumTest {
protected:
    // The album is set up before editing state and undo are cleared, and the window is installed
    // last so every call made by the test reaches this fixture's recorder.
    void SetUp() override {
        AlbumTest::SetUp();
        ResetEditingState();
        Undo.Clear();
        SetEditorWindow(&window);
    }
    void TearDown() override {
        // The window is a fixture member and dies with the fixture, so it is detached before the
        // store is cleared and the album torn down.
        SetEditorWindow(nullptr);
        Undo.Clear();
        AlbumTest::TearDown();
    }

    // Appends a 30 by 25 rectangle at top 20 and the given left, with ListIndex equal to its
    // position and ObjectCount raised by one. SelectedCount is left unchanged. The returned
    // reference stays valid while the vector grows, because the vector holds unique_ptrs.
    TAlbumObject& AddShape(double left) {
        auto shape = TAlbumObject::Create(okRectangle);
        shape->SetFrameLeft(left);
        shape->SetFrameTop(20);
        shape->SetFrameWidth(30);
        shape->SetFrameHeight(25);
        shape->SetListIndex(static_cast<int>(Album.PageObjects.size()));
        Album.PageObjects.push_back(std::move(shape));
        ++Album.ObjectCount;
        return *Album.PageObjects.back();
    }

    RecordingWindow window;
};

// Two of three shapes are selected and the reference is the middle one; deleting it then undoing
// must rebuild all three and count the selection again.
TEST_F(UndoStoreTest, ObjectsComeBackWithTheirSelectionAndReferenceOnce) {
    AddShape(10);
    TAlbumObject& second = AddShape(50);
    AddShape(90).SetSelected(true);
    second.SetSelected(true);
    Editing.ReferenceObject = &second;

    Undo.SaveUndo(ukObjects);
    Album.PageObjects.erase(Album.PageObjects.begin() + 1);
    Album.ObjectCount = 2;
    Album.SelectedCount = 1;
    Editing.ReferenceObject = nullptr;

    // At this point the store is the only holder of the deleted middle shape's data; ObjectCount,
    // SelectedCount and the reference are all stale.
    Undo.RestoreUndo();
    ASSERT_EQ(Album.PageObjects.size(), 3u);
    EXPECT_EQ(Album.ObjectCount, 3);
    EXPECT_EQ(Album.SelectedCount, 2);
    EXPECT_DOUBLE_EQ(Album.PageObjects[1]->FrameLeft, 50);
    EXPECT_FALSE(Album.PageObjects[0]->Selected);
    EXPECT_TRUE(Album.PageObjects[1]->Selected);
    EXPECT_TRUE(Album.PageObjects[2]->Selected);
    // The erased object is gone, so the reference must point to the new object in the same slot,
    // index 1, not to the old address.
    EXPECT_EQ(Editing.ReferenceObject, Album.PageObjects[1].get());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Album.PageObjects[static_cast<size_t>(i)]->ListIndex, i);
    // Restoring uses up the snapshot.
    EXPECT_FALSE(Undo.UndoAvailable);

    // A second undo does nothing.
    Album.PageObjects.clear();
    Undo.RestoreUndo();
    EXPECT_TRUE(Album.PageObjects.empty());
}

// Each snapshot reuses the objects of the one before; what comes back is
// the page as the latest snapshot saw it, after the page shrank and after
// it grew again with other kinds and selections.
TEST_F(UndoStoreTest, EachSnapshotWhollyReplacesTheOneBefore) {
    AddShape(10).SetSelected(true);
    AddShape(50);
    AddShape(90);
    Undo.SaveUndo(ukObjects);

    // Shrinks the page from three objects to one, so the next snapshot is smaller than the one it
    // replaces.
    Album.PageObjects.resize(1);
    Album.PageObjects[0]->SetSelected(false);
    Album.PageObjects[0]->ImagePath = "one.bmp";
    Undo.SaveUndo(ukObjects);
    Album.PageObjects.clear();
    Undo.RestoreUndo();
    ASSERT_EQ(Album.PageObjects.size(), 1u);
    EXPECT_EQ(Album.PageObjects[0]->ImagePath, "one.bmp");
    EXPECT_FALSE(Album.PageObjects[0]->Selected);

    // Gets ListIndex 1 because one object is on the page; the text object below is numbered by
    // hand.
    AddShape(60);
    auto text = TAlbumObject::Create(okTextObject);
    text->SetFrameLeft(120);
    text->SetListIndex(2);
    Album.PageObjects.push_back(std::move(text));
    Album.PageObjects[2]->SetSelected(true);
    Undo.SaveUndo(ukObjects);
    Album.PageObjects.clear();
    Undo.RestoreUndo();
    ASSERT_EQ(Album.PageObjects.size(), 3u);
    EXPECT_EQ(Album.PageObjects[0]->ImagePath, "one.bmp");
    EXPECT_DOUBLE_EQ(Album.PageObjects[1]->FrameLeft, 60);
    // Slot 1 once held the object that later carried "one.bmp"; an empty path shows nothing leaks
    // from an earlier snapshot.
    EXPECT_EQ(Album.PageObjects[1]->ImagePath, "");
    // Slot 2 held a rectangle in the first snapshot and now comes back as a text object.
    EXPECT_EQ(Album.PageObjects[2]->Kind, okTextObject);
    EXPECT_DOUBLE_EQ(Album.PageObjects[2]->FrameLeft, 120);
    EXPECT_FALSE(Album.PageObjects[1]->Selected);
    EXPECT_TRUE(Album.PageObjects[2]->Selected);
}

TEST_F(UndoStoreTest, NoReferenceIsKeptWhenNothingWasSelected) {
    AddShape(10);
    Editing.ReferenceObject = Album.PageObjects[0].get();  // stale: nothing selected
    Undo.SaveUndo(ukObjects);
    Undo.RestoreUndo();
    // The reference is kept only if its object was selected; here no object was, so it is cleared.
    EXPECT_EQ(Editing.ReferenceObject, nullptr);
}

// A page change cancels an object snapshot, but a page-list snapshot stays available.
TEST_F(UndoStoreTest, APageChangeEndsAnObjectUndoButNotAPageListUndo) {
    Undo.SaveUndo(ukObjects);
    Undo.PageShown();
    EXPECT_FALSE(Undo.UndoAvailable);

    Undo.SaveUndo(ukPageList);
    Undo.PageShown();
    EXPECT_TRUE(Undo.UndoAvailable);
}

TEST_F(UndoStoreTest, PageListComesBackAfterChangingPages) {
    RandomPages random(7);
    random.MakeAlbum(3, 4);
    Album.CurrentPage = 1;
    ASSERT_TRUE(LoadPage());
    const auto names = Album.PageNames;
    const auto before = SnapshotCurrentPage();
    // With nothing saved, the store refers to no page.
    EXPECT_TRUE(Undo.RefersToPage(names[1]) == false);

    Undo.SaveUndo(ukPageList);
    // A page-list snapshot counts as referring to each page it lists.
    EXPECT_TRUE(Undo.RefersToPage(names[1]));
    // The page is deleted and another page is shown.
    Album.PageNames.erase(Album.PageNames.begin() + 1);
    Album.PageCount = 2;
    Album.CurrentPage = 0;
    ASSERT_TRUE(LoadPage());
    // Calls from the page load are cleared, so any "show" found later came from RestoreUndo.
    window.calls.clear();

    Undo.RestoreUndo();
    EXPECT_EQ(Album.PageNames, names);
    EXPECT_EQ(Album.PageCount, 3);
    // The page that was current when the snapshot was taken is shown again, and its contents match
    // what was loaded before.
    EXPECT_EQ(Album.CurrentPage, 1);
    EXPECT_EQ(SnapshotCurrentPage(), before);
    EXPECT_NE(std::find(window.calls.begin(), window.calls.end(), "show"), window.calls.end());
}

// The page list is saved while page 1 is shown, and an unwritten edit is then made on page 2. The
// test expects RestoreUndo to keep that edit, so reloading index 1 afterwards shows it.
TEST_F(UndoStoreTest, EditsOnThePageShownAreKeptWhenThePageListComesBack) {
    RandomPages random(3);
    random.MakeAlbum(2, 2);
    Album.CurrentPage = 0;
    ASSERT_TRUE(LoadPage());
    Undo.SaveUndo(ukPageList);
    Album.CurrentPage = 1;
    ASSERT_TRUE(LoadPage());
    AddShape(123);  // an edit on page 2, not yet written
    const auto edited = SnapshotCurrentPage();

    Undo.RestoreUndo();
    Album.CurrentPage = 1;
    ASSERT_TRUE(LoadPage());
    EXPECT_EQ(SnapshotCurrentPage(), edited);
}

}  // namespace
