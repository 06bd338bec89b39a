/*
 * Tests the arrange commands on a main window opened on a copy of the sample album: which menu and
 * tool-bar items are enabled, alignment and nudging with their undo, the alignment palette and the
 * grid menu. The fixture collects the page's mounts, the objects whose kind is below
 * okPageBorderCorner. Select marks some of them selected, makes the first one given the reference
 * object, and then refreshes the menu checks.
 */
#include "app/ArrangeCommands.h"

#include "MainWindowFixture.h"
#include "app/AlbumFileCommands.h"
#include "app/MainMenus.h"
#include "core/Rounding.h"
#include "dialogs/Aligner.h"
#include "document/AlbumFile.h"
#include "editing/Alignment.h"
#include "editing/EditorSession.h"

#include <QAction>
#include <QMenu>
#include <QRegularExpression>
#include <QToolButton>

namespace {

namespace fs = std::filesystem;

// The main window on a copy of the sample album, with two mounts of its
// first page selected.
class ArrangeCommandsTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // The album and its image package are copied, so a test that saves leaves the sample files
        // as they were.
        fs::copy_file(DataPath("sample.mxa"), work.file("album.mxa"));
        fs::copy_file(DataPath("sample.mxi"), work.file("album.mxi"));
        Start({work.file("album.mxa")});
        window->resize(1000, 800);
        // FormResize comes after the resize so the viewport takes the new window size.
        window->Viewport().FormResize();
        for (const auto& o : Album.PageObjects)
            if (o->Kind < okPageBorderCorner) mounts.push_back(o.get());
        ASSERT_GE(mounts.size(), 3u);
    }

    void Select(std::initializer_list<int> which) {
        for (int i : which)
            mounts[static_cast<size_t>(i)]->SetSelected(true);
        // The first index given becomes the reference that object-relative alignment follows.
        window->Session()->Editing.ReferenceObject = mounts[static_cast<size_t>(*which.begin())];
        window->UpdateMenuChecks("CCP");
    }

    // Returns the first item with the tag, or nullptr when no item has it.
    QAction* Tagged(const std::vector<QAction*>& items, int tag) {
        for (QAction* item : items)
            if (ItemTag(item) == tag) return item;
        return nullptr;
    }

    // Looks the item up by object name, as a QAction or a widget; a missing name fails the
    // expectation and counts as disabled.
    bool Enabled(const char* name) {
        QObject* item = window->findChild<QObject*>(name);
        EXPECT_TRUE(item) << name;
        if (auto* action = qobject_cast<QAction*>(item)) return action->isEnabled();
        return item && static_cast<QWidget*>(item)->isEnabled();
    }

    std::vector<TAlbumObject*> mounts;
};

// The copies belong to the window and serve the next album too; the
// reference object was one of the album left behind.
TEST_F(ArrangeCommandsTest, ANewAlbumKeepsBothCopiesAndForgetsTheReference) {
    Select({0, 1});
    const TMainMenus& m = window->Menus();
    m.mmCopy->trigger();
    m.mmPageCopy->trigger();
    m.mmNew->trigger();
    ASSERT_EQ(Album.AlbumName, "Untitled");
    const TEditorSession& session = *window->Session();
    EXPECT_EQ(session.Clipboard.ClipboardObjects.size(), 2u);
    EXPECT_TRUE(session.PageCopy.PageCopyHeld);
    // The reference belonged to the album just replaced, so New must clear it.
    EXPECT_EQ(session.Editing.ReferenceObject, nullptr);
    for (const char* item : {"mmPaste", "mmPagePaste", "mmPPaste"})
        EXPECT_TRUE(Enabled(item)) << item;
}

TEST_F(ArrangeCommandsTest, CopyAlignNudgeAndUndoFromTheMenusKeepTheItemsInStep) {
    const TMainMenus& m = window->Menus();
    for (const char* item :
         {"mmCopy", "tbCopy", "PageAlign1", "ObjectAlign1", "mmSameW", "mmUndo", "tbUndo"})
        EXPECT_FALSE(Enabled(item)) << item;

    // With nothing selected, every item above starts disabled. Selecting two mounts enables copy
    // and alignment, but a selection alone is no undoable change.
    Select({0, 1});
    for (const char* item :
         {"mmCopy", "tbCopy", "PageAlign1", "ObjectAlign1", "mmSameW", "mmSameH"})
        EXPECT_TRUE(Enabled(item)) << item;
    EXPECT_FALSE(Enabled("mmUndo"));

    m.mmCopy->trigger();
    EXPECT_TRUE(window->Session()->Clipboard.ObjectClipboardHeld);
    EXPECT_EQ(window->Session()->Clipboard.ClipboardObjects.size(), 2u);
    // Copying fills the clipboard without modifying the album.
    EXPECT_FALSE(Album.AlbumModified);

    const double left0 = mounts[0]->OuterLeft, left1 = mounts[1]->OuterLeft;
    Tagged(m.AlignItems, atPageLeft)->trigger();
    // Page-left alignment moves the selection as a unit: the first mount reaches ContentLeft, and
    // the gap between the two stays the same.
    EXPECT_DOUBLE_EQ(mounts[0]->OuterLeft, Album.ContentLeft);
    EXPECT_DOUBLE_EQ(mounts[1]->OuterLeft - mounts[0]->OuterLeft, left1 - left0);
    EXPECT_TRUE(Enabled("mmUndo"));
    EXPECT_TRUE(Enabled("tbUndo"));
    EXPECT_TRUE(Album.AlbumModified);
    EXPECT_TRUE(m.Revert1->isEnabled());

    Settings.NudgeAmount = 2.5;
    // The item tagged 5 moves the selection by NudgeAmount; the test expects 2.5 mm to the right.
    Tagged(m.MoveItems, 5)->trigger();
    EXPECT_DOUBLE_EQ(mounts[0]->OuterLeft, Album.ContentLeft + 2.5);

    // Undo takes back the nudge only, then the alignment.
    m.mmUndo->trigger();
    // Undo keeps both mounts selected; the lefts are gathered in page order, so the first is mount
    // 0's.
    EXPECT_TRUE(Enabled("mmUndo"));
    ASSERT_EQ(Album.SelectedCount, 2);
    std::vector<double> lefts;
    for (const auto& o : Album.PageObjects)
        if (o->Selected) lefts.push_back(o->OuterLeft);
    EXPECT_DOUBLE_EQ(lefts[0], Album.ContentLeft);
    m.mmUndo->trigger();
    EXPECT_DOUBLE_EQ(mounts[0]->OuterLeft, left0);
    EXPECT_DOUBLE_EQ(mounts[1]->OuterLeft, left1);
    EXPECT_FALSE(Enabled("mmUndo"));
    EXPECT_TRUE(Enabled("mmRedo"));
}

TEST_F(ArrangeCommandsTest, AnAlignedPageIsSavedAndReadBack) {
    Select({0, 1, 2});
    Tagged(window->Menus().AlignItems, atPageTop)->trigger();
    const double top = Album.ContentTop;
    ASSERT_TRUE(SaveCommand());

    // Reloading after moving to page 1 must bring back page 0, the page the alignment was saved
    // on.
    window->SwitchToPage(1);
    ASSERT_TRUE(LoadAlbumFile());
    int onTop = 0;
    for (const auto& o : Album.PageObjects)
        onTop += o->Kind < okPageBorderCorner && o->OuterTop == top;
    EXPECT_GE(onTop, 1);
    EXPECT_EQ(Album.CurrentPage, 0);
}

TEST_F(ArrangeCommandsTest, ThePaletteTogglesWithTheMenuAndRunsItsCommands) {
    const TMainMenus& m = window->Menus();
    TAligner& palette = window->Arrange().Aligner();
    // Hidden first, so the menu item opens the palette, checks itself and records ShowAlign.
    Settings.ShowAlign = false;
    m.mmAligner->trigger();
    EXPECT_TRUE(palette.isVisible());
    EXPECT_TRUE(m.mmAligner->isChecked());
    EXPECT_TRUE(Settings.ShowAlign);
    EXPECT_EQ(palette.windowTitle(), "Alignment Options");
    EXPECT_TRUE(palette.windowFlags() & Qt::Tool);
    EXPECT_EQ(palette.findChildren<QToolButton*>(QRegularExpression("^btAlign")).size(), 20);

    // Right edges on the reference's (the first mount's).
    Select({0, 1});
    const double left0 = mounts[0]->OuterLeft;
    palette.findChild<QToolButton*>("btAlign102")->click();
    EXPECT_DOUBLE_EQ(mounts[0]->OuterLeft, left0);
    // The right edges are compared after Round2, so tiny floating-point differences from the width
    // arithmetic do not fail the check.
    EXPECT_DOUBLE_EQ(Round2(mounts[1]->OuterLeft + mounts[1]->OuterWidth),
                     Round2(mounts[0]->OuterLeft + mounts[0]->OuterWidth));
    EXPECT_TRUE(window->Session()->History.CanUndo());

    palette.close();
    EXPECT_FALSE(m.mmAligner->isChecked());
    EXPECT_FALSE(Settings.ShowAlign);
    // Two triggers open the palette and close it again, so it ends hidden.
    m.mmAligner->trigger();
    m.mmAligner->trigger();
    EXPECT_FALSE(palette.isVisible());
}

TEST_F(ArrangeCommandsTest, TheGridChoicesSetTheSpacing) {
    QMenu& popup = window->Arrange().GridPopup();
    const auto items = popup.actions();
    for (QAction* item : items)
        if (item->text() == "10 mm.") item->trigger();
    EXPECT_DOUBLE_EQ(Settings.GridSpacing, 10);
    EXPECT_TRUE(Settings.EnableGrid);
    for (QAction* item : items)
        if (item->text() == "&No Grid") item->trigger();
    // No Grid turns the grid off and sets the spacing to 0.1.
    EXPECT_DOUBLE_EQ(Settings.GridSpacing, 0.1);
    EXPECT_FALSE(Settings.EnableGrid);
}

} // namespace
