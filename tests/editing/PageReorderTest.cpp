/*
 * Runs DropPages over a table of cases and compares each reordered list with the expected one.
 * Selected entries are item values, while the target is an index into the original list. In "after
 * a middle item", items 1 and 4 leave, which leaves 2, 3, 5. They go after index 2 (item 3) in
 * their selection order, giving 2, 3, 1, 4, 5.
 */
#include "editing/PageReorder.h"

#include <gtest/gtest.h>

namespace {

using Mode = ReorganizationMode;

TEST(PageReorderTest, DropRules) {
    struct Case {
        const char* what;
        std::vector<int> list;
        std::vector<int> selected;
        int target;
        Mode mode;
        std::vector<int> result;
    } cases[] = {
        {"nothing selected", {1, 2, 3, 4}, {}, 1, Mode::InsertAfter, {1, 2, 3, 4}},
        {"no item under the point", {1, 2, 3, 4}, {1}, -1, Mode::InsertBefore, {1, 2, 3, 4}},
        {"after a middle item", {1, 2, 3, 4, 5}, {1, 4}, 2, Mode::InsertAfter, {2, 3, 1, 4, 5}},
        {"after the last item", {1, 2, 3, 4, 5}, {2, 1}, 4, Mode::InsertAfter, {3, 4, 5, 2, 1}},
        {"after a moved item", {1, 2, 3, 4, 5}, {2, 3}, 1, Mode::InsertAfter, {1, 4, 5, 2, 3}},
        {"before an item", {1, 2, 3, 4, 5}, {4, 5}, 0, Mode::InsertBefore, {4, 5, 1, 2, 3}},
        {"before a moved item", {1, 2, 3, 4, 5}, {1, 3}, 2, Mode::InsertBefore, {2, 4, 5, 1, 3}},
        {"exchange", {1, 2, 3, 4, 5}, {5}, 0, Mode::Exchange, {5, 2, 3, 4, 1}},
        {"exchange with itself", {1, 2, 3}, {2}, 1, Mode::Exchange, {1, 2, 3}},
        {"exchange needs one page", {1, 2, 3}, {1, 2}, 2, Mode::Exchange, {1, 2, 3}},
    };
    for (const auto& c : cases) {
        // A copy, so each case starts from its own list, since DropPages rearranges the list it is
        // given.
        std::vector<int> list = c.list;
        DropPages(list, c.selected, c.target, c.mode);
        EXPECT_EQ(list, c.result) << c.what;
    }
}

} // namespace
