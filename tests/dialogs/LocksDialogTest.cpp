#include "dialogs/LocksDialog.h"

#include <QCheckBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

TEST(LocksDialogTest, OpensWithTheClassLettersAndTheSelectionBoxesByTheSelection) {
    TLocks dialog("NYNNNYN", false);
    for (size_t i = 0; i < 7; ++i) EXPECT_EQ(dialog.rb[i]->isChecked(), i == 1 || i == 5) << i;
    EXPECT_FALSE(dialog.rb[7]->isEnabled());
    EXPECT_FALSE(dialog.rb[8]->isEnabled());
    EXPECT_TRUE(dialog.btOk->isDefault());
    TLocks withSelection("NNNNNNN", true);
    EXPECT_TRUE(withSelection.rb[7]->isEnabled());
    EXPECT_FALSE(withSelection.rb[7]->isChecked());
}

TEST(LocksDialogTest, AllShapesTurnsTheFiveShapeClassesOverTogether) {
    TLocks dialog("NYNNNYY", true);
    dialog.btAll->click();
    EXPECT_EQ(dialog.Choice().KindLocks, "YYYYYYY");
    dialog.btAll->click();
    EXPECT_EQ(dialog.Choice().KindLocks, "NNNNNYY");
}

TEST(LocksDialogTest, ClearLocksUnchecksAllButMovementAndClosesAsOk) {
    TLocks dialog("YYYYYYY", true);
    dialog.rb[7]->setChecked(true);
    dialog.rb[8]->setChecked(true);
    dialog.btClear->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const LockChoice choice = dialog.Choice();
    EXPECT_EQ(choice.KindLocks, "NNNNNNN");
    EXPECT_FALSE(choice.LockSelected);
}

}  // namespace
