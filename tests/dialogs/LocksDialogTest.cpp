/*
 * Tests the locks dialog. It takes one Y or N letter per class and whether there is a selection,
 * and hands the user's choice back through Choice.
 */
#include "dialogs/LocksDialog.h"

#include <QCheckBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// The check box for class `i` (0-6), the selection (7) or movement (8).
QCheckBox* Box(const TLocks& dialog, size_t i) {
    // The object names count from 1: class 0 is rb1, the selection box is rb8 and the movement box
    // is rb9.
    return dialog.findChild<QCheckBox*>(QString("rb%1").arg(i + 1));
}

QPushButton* Button(const TLocks& dialog, const char* name) {
    return dialog.findChild<QPushButton*>(name);
}

TEST(LocksDialogTest, OpensWithTheClassLettersAndTheSelectionBoxesByTheSelection) {
    TLocks dialog("NYNNNYN", false);
    for (size_t i = 0; i < 7; ++i)
        EXPECT_EQ(Box(dialog, i)->isChecked(), i == 1 || i == 5) << i;
    // With no selection, both the selection box and the movement box are disabled.
    EXPECT_FALSE(Box(dialog, 7)->isEnabled());
    EXPECT_FALSE(Box(dialog, 8)->isEnabled());
    EXPECT_TRUE(Button(dialog, "btOkay")->isDefault());
    TLocks withSelection("NNNNNNN", true);
    EXPECT_TRUE(Box(withSelection, 7)->isEnabled());
    EXPECT_FALSE(Box(withSelection, 7)->isChecked());
}

TEST(LocksDialogTest, AllShapesTurnsTheFiveShapeClassesOverTogether) {
    TLocks dialog("NYNNNYY", true);
    Button(dialog, "btAll")->click();
    // Not all of classes 0 to 4 were set, so the first click sets them. The second click clears
    // them, while classes 5 and 6 keep their Y.
    EXPECT_EQ(dialog.Choice().KindLocks, "YYYYYYY");
    Button(dialog, "btAll")->click();
    EXPECT_EQ(dialog.Choice().KindLocks, "NNNNNYY");
}

TEST(LocksDialogTest, ClearLocksUnchecksAllButMovementAndClosesAsOk) {
    TLocks dialog("YYYYYYY", true);
    Box(dialog, 7)->setChecked(true);
    Box(dialog, 8)->setChecked(true);
    Button(dialog, "btClear")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const LockChoice choice = dialog.Choice();
    EXPECT_EQ(choice.KindLocks, "NNNNNNN");
    EXPECT_FALSE(choice.LockSelected);
}

} // namespace
