/*
 * Drives the page-reorganizing dialog through its own calls and buttons: DropAt and the Move
 * button put the pages selected in the drag list LB1 into the reorganized list LB2, and
 * Reorganized and NewOrder read the result back. The drop goes after the target unless the before
 * or swap radio button is checked.
 */
#include "dialogs/ChangePages.h"

#include "ModalScript.h"

#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

// Clears first so rows picked by an earlier step don't ride along; the order the rows are given in
// doesn't set the order of the pages moved.
void Select(QListWidget* list, std::initializer_list<int> rows) {
    list->clearSelection();
    for (int row : rows)
        list->item(row)->setSelected(true);
}

TEST(ChangePagesTest, DropsBuildTheNewOrderAndResetStartsAgain) {
    TChangePages dialog(5);
    EXPECT_EQ(dialog.windowTitle(), "Reorganize Album Pages");
    EXPECT_EQ(Named<QListWidget>(dialog, "LB2")->item(0)->text(), "Page 1");
    EXPECT_EQ(dialog.Reorganized(), (std::vector<int>{1, 2, 3, 4, 5}));

    dialog.DropAt(2); // nothing selected in the drag list
    EXPECT_EQ(dialog.Reorganized(), (std::vector<int>{1, 2, 3, 4, 5}));

    Select(Named<QListWidget>(dialog, "LB1"), {4, 0}); // pages 1 and 5, taken in drag-list order
    dialog.DropAt(4);                                  // after the last item
    EXPECT_EQ(dialog.Reorganized(), (std::vector<int>{2, 3, 4, 1, 5}));

    Named<QRadioButton>(dialog, "rbBefore")->setChecked(true);
    Select(Named<QListWidget>(dialog, "LB1"), {3});
    dialog.DropAt(0);
    EXPECT_EQ(dialog.Reorganized(), (std::vector<int>{4, 2, 3, 1, 5}));

    Named<QRadioButton>(dialog, "rbSwap")->setChecked(true);
    Select(Named<QListWidget>(dialog, "LB1"), {1});
    dialog.DropAt(4);
    // Page 2 trades places with page 5, the page now at row 4: 4, 2, 3, 1, 5 becomes 4, 5, 3, 1,
    // 2.
    EXPECT_EQ(dialog.Reorganized(), (std::vector<int>{4, 5, 3, 1, 2}));
    // The same order counted from zero: each entry of Reorganized less one.
    EXPECT_EQ(dialog.NewOrder(), (std::vector<int>{3, 4, 2, 0, 1}));

    Named<QPushButton>(dialog, "btReset")->click();
    EXPECT_EQ(dialog.Reorganized(), (std::vector<int>{1, 2, 3, 4, 5}));
}

// Without a mouse: the selection is dropped on the reorganized list's
// current item, which stays on the page dropped on.
TEST(ChangePagesTest, MoveSelectedDropsOnTheCurrentItem) {
    TChangePages dialog(4);
    EXPECT_TRUE(Named<QPushButton>(dialog, "btOkay")->isDefault());
    Select(Named<QListWidget>(dialog, "LB1"), {0});
    Named<QListWidget>(dialog, "LB2")->setCurrentRow(3);
    Named<QPushButton>(dialog, "btMove")->click();
    EXPECT_EQ(dialog.Reorganized(), (std::vector<int>{2, 3, 4, 1}));
    EXPECT_EQ(Named<QListWidget>(dialog, "LB2")->currentItem()->text(), "Page 4");
    // The current item followed page 4 to row 2, so page 2 lands after page 4 rather than after
    // row 3: 2, 3, 4, 1 becomes 3, 4, 2, 1.
    Select(Named<QListWidget>(dialog, "LB1"), {1});
    Named<QPushButton>(dialog, "btMove")->click();
    EXPECT_EQ(dialog.Reorganized(), (std::vector<int>{3, 4, 2, 1}));
}

} // namespace
