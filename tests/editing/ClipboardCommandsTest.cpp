/*
 * Tests the copy, cut, paste and undo commands on the arrange fixture. The fixture adds a 96 dpi
 * page view with an 800 x 1100 px buffer, which Delete redraws. The tests show that the clipboard
 * belongs to the session of each editor window, and that copies remember their offsets from the
 * top-left corner of what was copied. They also show that a cut is one undo step that restores
 * both the objects and their selection.
 */
#include "editing/ClipboardCommands.h"

#include "ArrangeFixture.h"
#include "editing/Alignment.h"
#include "editing/MenuState.h"
#include "editing/MouseEditor.h"
#include "editing/SelectionCommands.h"
#include "editing/ToolState.h"
#include "render/PageView.h"

namespace {

// The clipboard commands need the page view that Delete redraws.
class ClipboardCommandsTest : public ArrangeTest {
protected:
    void SetUp() override {
        ArrangeTest::SetUp();
        ScreenMapping& m = view.Mapping();
        m.SetScreenDPI(96);
        m.SetZoom(1);
        m.VisibleWidth = m.PageAreaWidth = 800;
        m.VisibleHeight = m.PageAreaHeight = 1100;
        view.ResizeBuffer(800, 1100);
    }
};

TEST_F(ClipboardCommandsTest, PastedCopiesKeepTheirOffsetsFromTheCorner) {
    Add(30, 80);
    Add(50, 40);
    // Argument 0 copies. The clipboard corner is the least left (30) and the least top (40) of the
    // copied objects.
    mmCopyClick(0);
    EXPECT_DOUBLE_EQ(window.session.Clipboard.ClipboardLeft, 30);
    EXPECT_DOUBLE_EQ(window.session.Clipboard.ClipboardTop, 40);
    EXPECT_EQ(window.menuGroups.back(), "CCP");
    EXPECT_FALSE(CurrentHistory().CanUndo()); // a copy changes nothing

    ToolState tools;
    TMouseEditor editor(view, tools);
    // Pasting at (100, 100) keeps each offset from the corner: (30, 80) goes to (100, 140) and
    // (50, 40) goes to (120, 100).
    editor.PasteObjects(100, 100);
    ASSERT_EQ(Album.PageObjects.size(), 4u);
    EXPECT_DOUBLE_EQ(Album.PageObjects[2]->OuterLeft, 100);
    EXPECT_DOUBLE_EQ(Album.PageObjects[2]->OuterTop, 140);
    EXPECT_DOUBLE_EQ(Album.PageObjects[3]->OuterLeft, 120);
    EXPECT_DOUBLE_EQ(Album.PageObjects[3]->OuterTop, 100);
}

// Each window pastes only what was copied in it.
TEST_F(ClipboardCommandsTest, AnotherWindowHasAClipboardOfItsOwn) {
    Add(30, 80);
    mmCopyClick(0);
    // This window has a session of its own, so its clipboard is empty and paste leaves the tool
    // mode at tmNone.
    ArrangeRecordingWindow other;
    other.view = &view;
    SetEditorWindow(&other);
    EXPECT_FALSE(CurrentMenuInputs().ObjectClipboardHeld);
    ToolState tools;
    TMouseEditor editor(view, tools);
    editor.mmPasteClick();
    EXPECT_EQ(tools.Mode(), tmNone);

    SetEditorWindow(&window);
    EXPECT_TRUE(CurrentMenuInputs().ObjectClipboardHeld);
    // Back in the first window, the held clipboard lets paste enter tmPaste mode.
    editor.mmPasteClick();
    EXPECT_EQ(tools.Mode(), tmPaste);
}

TEST_F(ClipboardCommandsTest, CutThenUndoBringsTheSelectionBackOnce) {
    Add(30, 30, 10, 10, false);
    Add(60, 30);
    Add(90, 30);
    // Argument 1 cuts: the two selected objects move to the clipboard and only the unselected one
    // stays on the page.
    mmCopyClick(1);
    EXPECT_EQ(Album.PageObjects.size(), 1u);
    EXPECT_EQ(window.session.Clipboard.ClipboardObjects.size(), 2u);
    EXPECT_TRUE(CurrentHistory().CanUndo());

    mmUndoClick();
    ASSERT_EQ(Album.PageObjects.size(), 3u);
    EXPECT_EQ(Lefts(), (std::vector<double>{30, 60, 90}));
    EXPECT_FALSE(Album.PageObjects[0]->Selected);
    EXPECT_TRUE(Album.PageObjects[1]->Selected);
    EXPECT_TRUE(Album.PageObjects[2]->Selected);
    EXPECT_EQ(Album.SelectedCount, 2);
    EXPECT_FALSE(CurrentHistory().CanUndo());

    // A second undo does nothing.
    Album.PageObjects[0]->SetOuterLeft(35);
    // The hand-moved object stays at 35, which shows that this undo had no step to take back.
    mmUndoClick();
    EXPECT_EQ(Lefts(), (std::vector<double>{35, 60, 90}));
}

TEST_F(ClipboardCommandsTest, EachUndoTakesBackOneCommand) {
    TAlbumObject& a = Add(30, 30);
    Add(60, 30, 10, 10, false);
    tbAlign2Click(atPageTop);
    EXPECT_DOUBLE_EQ(a.OuterTop, 20);
    // Bring to front moves the object to the end of the list, which makes a second undo step.
    BTOF4Click();
    EXPECT_EQ(Album.PageObjects.back().get(), &a);

    mmUndoClick(); // the drawing order only
    EXPECT_EQ(Tops(), (std::vector<double>{20, 30}));
    EXPECT_EQ(Lefts(), (std::vector<double>{30, 60}));
    EXPECT_TRUE(Album.PageObjects[0]->Selected);
    mmUndoClick();
    EXPECT_EQ(Tops(), (std::vector<double>{30, 30}));
}

} // namespace
