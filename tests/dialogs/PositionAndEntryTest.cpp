/*
 * Tests the positioning dialog against one positioning model on top of the editing fixture, plus
 * the font preview input window. Position tests open the dialog on a single album object with
 * InitStuff, edit check boxes and fields, and then check messages, labels and settings, or the
 * object's frame after model.Apply moves it. The last position test runs the whole menu command,
 * with a scripted dialog and an undo check. The font test checks that each preview mode keeps its
 * own size setting and that only OK stores it.
 */
#include "EditingFixture.h"
#include "ModalScript.h"
#include "app/PropertyCommands.h"
#include "dialogs/FontPreviewInput.h"
#include "dialogs/PositionDialog.h"
#include "editing/Positioning.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace {

class PositionDialogTest : public EditingTest {
protected:
    // Every dialog in a test writes into this model, and model.Apply or the command then moves the
    // object from it.
    TPositioning model;
};

TEST_F(PositionDialogTest, AnEmptyBoxAsksForAValueEvenWhenItIsNotUsed) {
    TAlbumObject& o = Add(okRectangle, 40, 40, 20, 20);
    TPosi dialog(model);
    dialog.InitStuff(o);
    dialog.show();
    // The offset box is cleared while its check box is off. OK must still refuse with a message,
    // put focus on that box and keep the dialog open.
    Named<QLineEdit>(dialog, "ebOX")->clear();
    Named<QPushButton>(dialog, "btOkay")->click();
    EXPECT_EQ(port.messages, std::vector<std::string>{"You must enter a value here."});
    EXPECT_EQ(dialog.focusWidget(), Named<QLineEdit>(dialog, "ebOX"));
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(PositionDialogTest, TypedValuesPreviewInTheLabelsAndAlignSwitchesTheOrigin) {
    TAlbumObject& o = Add(okRectangle, 40, 50, 20, 30);
    TPosi dialog(model);
    int originChanges = 0;
    dialog.OnOriginChanged = [&] { ++originChanges; };
    dialog.InitStuff(o);
    dialog.show();
    // The horizontal edit starts disabled; ticking its check box enables it.
    EXPECT_FALSE(Named<QLineEdit>(dialog, "ebH")->isEnabled());
    Named<QCheckBox>(dialog, "cbH")->click();
    EXPECT_TRUE(Named<QLineEdit>(dialog, "ebH")->isEnabled());
    Type(Named<QLineEdit>(dialog, "ebH"), "25.4");
    // The label mirrors each value that parses, so "25.4" reads back unchanged.
    EXPECT_EQ(Named<QLabel>(dialog, "lblValue1")->text(), "25.4");
    Type(Named<QLineEdit>(dialog, "ebH"), "25,4"); // a comma is not a number here: the value stays
    EXPECT_EQ(Named<QLabel>(dialog, "lblValue1")->text(), "25.4");
    // Ticking the align box sets BaseZeroAlign at once, fires OnOriginChanged exactly once and
    // rewrites the typed value for the new origin: 25.4 less the 10 mm edge gives 15.4.
    Named<QCheckBox>(dialog, "cbAlign")->click();
    EXPECT_TRUE(Settings.BaseZeroAlign);
    EXPECT_EQ(originChanges, 1);
    EXPECT_EQ(Named<QLineEdit>(dialog, "ebH")->text(), "15.4")
        << "counted from the content edge at 10 mm";
    EXPECT_EQ(Named<QLabel>(dialog, "lblValue2")->text(), "40");
    // Rejecting afterwards does not undo the setting, because the check box wrote it when clicked.
    dialog.reject();
    EXPECT_TRUE(Settings.BaseZeroAlign) << "Cancel keeps the origin";
}

TEST_F(PositionDialogTest, OffsetsAndChoicesAreRememberedBetweenOpenings) {
    TAlbumObject& o = Add(okRectangle, 40, 40, 20, 20);
    TPosi dialog(model);
    dialog.InitStuff(o);
    dialog.show();
    // Right alignment with an enabled offset of -3 ends, after Apply, with FrameLeft at 37, three
    // below the starting 40.
    Named<QRadioButton>(dialog, "rbRight")->click();
    Named<QCheckBox>(dialog, "cbOX")->click();
    Type(Named<QLineEdit>(dialog, "ebOX"), "-3");
    Named<QPushButton>(dialog, "btOkay")->click();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    model.Apply();
    EXPECT_DOUBLE_EQ(o.FrameLeft, 37);

    // Reopening on the same object keeps the typed -3 and the right choice, but the offset check
    // box comes back unticked, which also disables its edit.
    dialog.InitStuff(o);
    EXPECT_EQ(Named<QLineEdit>(dialog, "ebOX")->text(), "-3");
    EXPECT_FALSE(Named<QCheckBox>(dialog, "cbOX")->isChecked());
    EXPECT_FALSE(Named<QLineEdit>(dialog, "ebOX")->isEnabled());
    EXPECT_TRUE(Named<QRadioButton>(dialog, "rbRight")->isChecked());
}

TEST_F(PositionDialogTest, TheCommandPlacesAMountByTypedCoordinates) {
    TAlbumObject& o = Add(okRectangle, 60, 60, 30, 20);
    // With the origin at the content edge, the typed 25.4 and 12 give FrameLeft 35.4 and FrameTop
    // 22, so that edge sits 10 mm in on both axes here.
    Settings.BaseZeroAlign = true;
    WhenShown<TPosi>([](TPosi& d) {
        Named<QCheckBox>(d, "cbH")->click();
        Type(Named<QLineEdit>(d, "ebH"), "25.4");
        Named<QCheckBox>(d, "cbV")->click();
        Type(Named<QLineEdit>(d, "ebV"), "12");
        Named<QPushButton>(d, "btOkay")->click();
    });
    QWidget window;
    MP1PositionClick(window, model);
    EXPECT_DOUBLE_EQ(o.FrameLeft, 35.4);
    EXPECT_DOUBLE_EQ(o.FrameTop, 22);
    // The command records the move in the history, so it can be undone.
    EXPECT_TRUE(CurrentHistory().CanUndo());
}

TEST(FontPreviewInputTest, EachModeKeepsItsOwnPreviewSize) {
    // Two settings hold separate preview sizes. Prepare with true uses PreviewFM and shows the
    // multi-line memo; with false it uses PreviewFE and hides the memo.
    Settings.PreviewFM = 10;
    Settings.PreviewFE = 12;
    TFIN window;
    window.Prepare(true, "Liberation Serif", "BNN", RGB(255, 0, 0), "one\ntwo", 4);
    EXPECT_TRUE(Named<QPlainTextEdit>(window, "Memo1")->isVisibleTo(&window));
    EXPECT_FALSE(Named<QLineEdit>(window, "Edit1")->isVisibleTo(&window));
    EXPECT_EQ(Named<QSpinBox>(window, "sbFS")->value(), 10);
    // The caret position is the last argument passed to Prepare, here 4.
    EXPECT_EQ(window.Caret(), 4);
    Named<QSpinBox>(window, "sbFS")->setValue(18);
    EXPECT_EQ(Named<QPlainTextEdit>(window, "Memo1")->font().pointSize(), 18);
    // After a size change the window is resized to the memo's width plus 16.
    EXPECT_EQ(window.width(), Named<QPlainTextEdit>(window, "Memo1")->width() + 16);
    Named<QPushButton>(window, "btOkay")->click();
    EXPECT_EQ(Settings.PreviewFM, 18);
    EXPECT_EQ(Settings.PreviewFE, 12);

    // The other mode starts from PreviewFE, 12, and not from the 18 just stored for the memo mode.
    window.Prepare(false, "Liberation Sans", "NNN", RGB(0, 0, 0), "Title", 2);
    EXPECT_EQ(Named<QSpinBox>(window, "sbFS")->value(), 12);
    EXPECT_FALSE(Named<QPlainTextEdit>(window, "Memo1")->isVisibleTo(&window));
    Named<QSpinBox>(window, "sbFS")->setValue(20);
    Named<QPushButton>(window, "btCancel")->click();
    EXPECT_EQ(Settings.PreviewFE, 12) << "Cancel stores nothing";
}

} // namespace
