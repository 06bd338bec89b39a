/*
 * Tests that MenuStates turns a group name and a MenuInputs snapshot into a list of item states
 * for menu and toolbar entries. A table of rules pairs item names with the least input that turns
 * them on and an input that leaves them off. The first test also checks that the CCP group names
 * each item once and names nothing outside the table. The With, Selected and Pages helpers build
 * inputs by starting from a default MenuInputs and changing it through a callback.
 */
#include "editing/MenuState.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace {

// The state the group gives `item`, or nothing when it does not name it.
std::optional<bool> StateOf(std::string_view group, const MenuInputs& in, const std::string& item) {
    // Scans the group's list in order and returns the On flag of the first entry whose name
    // matches.
    for (const MenuItemState& s : MenuStates(group, in))
        if (s.Item == item) return s.On;
    // nullopt lets a caller tell an item absent from the group apart from one that is off, and it
    // fails an EXPECT_EQ against either true or false.
    return std::nullopt;
}

// Starts from default-constructed inputs, so every field not set in the callback keeps its
// default.
MenuInputs With(const std::function<void(MenuInputs&)>& change) {
    MenuInputs in;
    change(in);
    return in;
}

MenuInputs Selected(int n) {
    return With([n](MenuInputs& in) { in.SelectedCount = n; });
}
MenuInputs Pages(int count, int current = 0) {
    return With([=](MenuInputs& in) {
        in.PageCount = count;
        in.CurrentPage = current;
    });
}

struct Rule {
    std::vector<std::string> items;
    MenuInputs enabled;  // the least that enables them
    MenuInputs disabled; // the most that leaves them disabled
};

// Each rule is checked both ways: its enabled input must give true and its disabled input false
// for every listed item.
TEST(MenuStateTest, EveryClipboardSelectionAndPageItemFollowsItsRule) {
    // The bring-front and send-back items carry two rules, so exactly one selected object turns
    // them on and neither zero nor two does; the paste items must stay off with five selected and
    // nothing held, so a selection alone never enables them.
    const Rule rules[] = {
        {{"mmGroup", "mmUngroup"}, Selected(2), Selected(1)},
        {{"tbImage"}, Selected(1), Selected(0)},
        {{"mmSameW", "mmSameH"}, Selected(2), Selected(1)},
        {{"mmCut", "mmCopy", "tbCut", "tbCopy"}, Selected(1), Selected(0)},
        {{"mmPaste", "PPPO", "tbPaste"},
         With([](MenuInputs& in) { in.ObjectClipboardHeld = true; }),
         Selected(5)},
        {{"mmDelete", "mmProps", "tbProp", "Positioning1", "PageAlign1", "ObjectAlign1", "tbPos"},
         Selected(1),
         Selected(0)},
        {{"mmBringFront", "mmSendBack"}, Selected(1), Selected(2)},
        {{"mmBringFront", "mmSendBack"}, Selected(1), Selected(0)},
        {{"mmPagePaste", "mmPPaste"},
         With([](MenuInputs& in) { in.PageCopyHeld = true; }),
         Selected(1)},
        {{"mmSideBy", "mmChangePos", "mmGoto", "mmTrunc"}, Pages(2), Pages(1)},
        {{"mmTiled"}, Pages(3), Pages(2)},
        {{"mmNext", "tbNextPage", "mmLast"}, Pages(2, 0), Pages(2, 1)},
        {{"mmPrevious", "tbPrevPage", "mmFirst"}, Pages(2, 1), Pages(2, 0)},
        {{"mmPageClear"}, With([](MenuInputs& in) { in.ObjectCount = 1; }), Selected(3)},
        {{"Revert1"}, With([](MenuInputs& in) { in.AlbumModified = true; }), Selected(1)},
    };
    // Records each item some rule covers; only the presence of a key is used.
    std::map<std::string, int> covered;
    for (const Rule& rule : rules)
        for (const std::string& item : rule.items) {
            EXPECT_EQ(StateOf("CCP", rule.enabled, item), true) << item;
            EXPECT_EQ(StateOf("CCP", rule.disabled, item), false) << item;
            covered[item] = 1;
        }
    // The group names each item once, and none that has no rule here.
    const auto states = MenuStates("CCP", MenuInputs{});
    // Counts how often the group names each item, to catch duplicates.
    std::map<std::string, int> named;
    for (const MenuItemState& s : states) {
        // With default inputs, nothing in CCP is checked.
        EXPECT_FALSE(s.Checked) << s.Item;
        ++named[s.Item];
    }
    for (const auto& [item, count] : named) {
        EXPECT_EQ(count, 1) << item;
        EXPECT_TRUE(covered.count(item)) << item;
    }
    // Equal sizes, together with the loop above, make CCP's items and the table's items the same
    // set.
    EXPECT_EQ(named.size(), covered.size());
}

TEST(MenuStateTest, UndoViewAndZoomGroups) {
    // The UNDO group lists toolbar and menu undo first, then redo, in this exact order; with only
    // undo available, the two redo entries come out off.
    EXPECT_EQ(MenuStates("UNDO", With([](MenuInputs& in) { in.UndoAvailable = true; })),
              (std::vector<MenuItemState>{{"tbUndo", false, true},
                                          {"mmUndo", false, true},
                                          {"tbRedo", false, false},
                                          {"mmRedo", false, false}}));
    EXPECT_EQ(StateOf("UNDO", With([](MenuInputs& in) { in.RedoAvailable = true; }), "mmRedo"),
              true);
    EXPECT_EQ(StateOf("UNDO", MenuInputs{}, "mmUndo"), false);

    const MenuInputs view = With([](MenuInputs& in) {
        in.ToolBarVisible = false;
        in.ToolBoxVisible = true;
        // A ruler width of 17 counts as rulers shown.
        in.RulerWidth = 17;
    });
    EXPECT_EQ(MenuStates("VISI", view), (std::vector<MenuItemState>{{"miViewToolBar", true, false},
                                                                    {"miViewToolBox", true, true},
                                                                    {"miViewRulers", true, true}}));
    // Fit mode 1 turns on ZoomerPage alone and 2 ZoomerWidth alone, while 4 turns on neither.
    for (int fit : {1, 2, 4}) {
        const MenuInputs in = With([fit](MenuInputs& i) { i.FitMode = fit; });
        EXPECT_EQ(StateOf("SCALE", in, "ZoomerPage"), fit == 1);
        EXPECT_EQ(StateOf("SCALE", in, "ZoomerWidth"), fit == 2);
    }
    // Group names are matched exactly: the lowercase ccp yields no items at all.
    EXPECT_TRUE(MenuStates("ccp", Selected(1)).empty());
}

} // namespace
