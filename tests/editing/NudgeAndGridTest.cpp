/*
 * Tests how selected album objects are nudged, how nudging with nothing selected scrolls the
 * window instead, and how grid and nudge sizes are chosen from the popup. Each test sets Settings
 * on the ArrangeTest fixture and places objects with Add. It then drives a command such as
 * Nud1Click, tbAlign2Click or DefineGridClick. Results are read back from object positions, the
 * undo history, window.scrolls and the prompts and inputs recorded by port.
 */
#include "ArrangeFixture.h"
#include "editing/Alignment.h"
#include "editing/GridChoice.h"
#include "editing/Nudge.h"

#include <cmath>

namespace {

TEST_F(ArrangeTest, NudgeMovesAllOrNothing) {
    Settings.NudgeAmount = 5;
    TAlbumObject& a = Add(50, 23); // 3 mm below the content's top
    Add(80, 60).MoveLock = true;   // a movement lock does not stop a nudge
    Add(110, 100);
    // Tag 2 moves up by 5, which would take a from 23 to 18, past the content top at 20, so no
    // object moves and no history step is recorded.
    Nud1Click(2);
    EXPECT_EQ(Tops(), (std::vector<double>{23, 60, 100}));
    EXPECT_FALSE(CurrentHistory().CanUndo());

    // Tag 8 moves right and down, so every left and top grows by 5, the locked object's too, and
    // the move becomes one undoable step.
    Nud1Click(8);
    EXPECT_EQ(Lefts(), (std::vector<double>{55, 85, 115}));
    EXPECT_EQ(Tops(), (std::vector<double>{28, 65, 105}));
    EXPECT_TRUE(CurrentHistory().CanUndo());

    // A nudge that lands exactly on the edge is allowed.
    a.SetOuterTop(20.3);
    Settings.NudgeAmount = 0.3;
    // Tag 1 moves up and left by 0.3: top 20.3 lands exactly on 20 and left 55 becomes 54.7, and
    // with objects selected nothing scrolls.
    Nud1Click(1);
    EXPECT_DOUBLE_EQ(a.OuterTop, 20);
    EXPECT_DOUBLE_EQ(a.OuterLeft, 54.7);
    EXPECT_TRUE(window.scrolls.empty());
}

// The content's far edge is a sum of page measures that may fall a hair
// short of the hundredth it stands for; an object still reaches it.
TEST_F(ArrangeTest, TheBottomEdgeIsReachedWhenItsSumFallsAHairShort) {
    Album.ContentTop = 30;
    // nextafter gives the largest double below 219, so the edge checked by the ASSERT lies just
    // under 249.
    Album.ContentHeight = std::nextafter(219.0, 0.0);
    ASSERT_LT(Album.ContentTop + Album.ContentHeight, 249.0);
    Settings.NudgeAmount = 1;
    TAlbumObject& a = Add(50, 238);
    // Tag 7 moves down by 1, from 238 to 239, and aligning to the page bottom from 100 must reach
    // the same top.
    Nud1Click(7);
    EXPECT_DOUBLE_EQ(a.OuterTop, 239);
    a.SetOuterTop(100);
    tbAlign2Click(atPageBottom);
    EXPECT_DOUBLE_EQ(a.OuterTop, 239);
}

// Shift scrolls a page and ctrl alone scrolls to the end, while shift with ctrl still scrolls a
// page, and the diagonal tags 1 and 8 scroll nothing.
TEST_F(ArrangeTest, NudgeWithNothingSelectedScrollsTheStraightDirections) {
    Add(50, 50, 10, 10, false);
    struct Case {
        int tag;
        bool shift, ctrl;
        const char* scroll; // dx, dy, reach (0 step, 1 page, 2 end); empty: none
    };
    const Case cases[] = {
        {2, true, false, "0,-1,1"}, {4, false, false, "-1,0,0"}, {5, false, true, "1,0,2"},
        {7, true, true, "0,1,1"},   {1, false, false, ""},       {8, true, false, ""},
    };
    for (const Case& c : cases) {
        window.scrolls.clear();
        port.shift = c.shift;
        port.ctrl = c.ctrl;
        Nud1Click(c.tag);
        EXPECT_EQ(window.scrolls.empty() ? "" : window.scrolls.front(), std::string(c.scroll))
            << c.tag;
    }
    // The scrolling nudges leave the unselected object where it was.
    EXPECT_DOUBLE_EQ(Album.PageObjects[0]->OuterLeft, 50);
}

// Text that is no number, a cancelled prompt and sizes outside the accepted range keep the
// previous value: 75 and 0.05 leave the grid at 7.5 while 50 is taken, and for the nudge 2.254 is
// kept to hundredths as 2.25 while 0 is refused.
TEST_F(ArrangeTest, GridAndNudgeChoices) {
    struct Case {
        GridTarget target;
        int tag;
        std::optional<std::string> answer;
        double value;
        const char* label;
    };
    const Case cases[] = {
        {GridTarget::Grid, 3, {}, 10, "10 mm."},
        {GridTarget::Grid, 0, {}, 0.1, "None"},
        {GridTarget::Grid, CustomGridTag, "7.5", 7.5, "7.5 mm."},
        {GridTarget::Grid, CustomGridTag, "75", 7.5, "7.5 mm."},
        {GridTarget::Grid, CustomGridTag, "0.05", 7.5, "7.5 mm."},
        {GridTarget::Grid, CustomGridTag, "abc", 7.5, "7.5 mm."},
        {GridTarget::Grid, CustomGridTag, std::nullopt, 7.5, "7.5 mm."},
        {GridTarget::Grid, CustomGridTag, "50", 50, "50 mm."},
        {GridTarget::Nudge, 1, {}, 1, "1"},
        {GridTarget::Nudge, CustomGridTag, "2.254", 2.25, "2.25"},
        {GridTarget::Nudge, CustomGridTag, "0", 2.25, "2.25"},
    };
    for (const Case& c : cases) {
        // Each case supplies one answer, which the preset tags never ask for.
        port.inputs = {c.answer};
        DefineGridClick(c.target, c.tag);
        const bool grid = c.target == GridTarget::Grid;
        EXPECT_DOUBLE_EQ(grid ? Settings.GridSpacing : Settings.NudgeAmount, c.value) << c.tag;
        EXPECT_EQ(grid ? GridLabel() : NudgeLabel(), c.label) << c.tag;
        if (grid) {
            // A spacing of 0.1 is shown as "None", so the grid is enabled just for the other
            // values.
            EXPECT_EQ(Settings.EnableGrid, c.value != 0.1);
        }
    }
    // One prompt per custom case: six for the grid, then two for the nudge.
    std::vector<std::string> prompts(6, "Custom Grid Size");
    prompts.insert(prompts.end(), 2, "Nudge Amount");
    EXPECT_EQ(port.prompts, prompts);
}

// The popup checks the preset whose value matches and otherwise the custom item, so 0.1 checks
// item 0 for the grid but the custom item for the nudge, and 2.5 matches no grid preset.
TEST_F(ArrangeTest, ThePopupChecksTheItemOfTheCurrentValue) {
    Settings.GridSpacing = 0.1;
    Settings.NudgeAmount = 0.1; // "No Grid" is no nudge item
    EXPECT_EQ(CheckedGridItem(GridTarget::Grid), 0);
    EXPECT_EQ(CheckedGridItem(GridTarget::Nudge), CustomGridTag);
    Settings.GridSpacing = 25;
    Settings.NudgeAmount = 5;
    EXPECT_EQ(CheckedGridItem(GridTarget::Grid), 6);
    EXPECT_EQ(CheckedGridItem(GridTarget::Nudge), 2);
    Settings.GridSpacing = 2.5;
    EXPECT_EQ(CheckedGridItem(GridTarget::Grid), CustomGridTag);
}

} // namespace
