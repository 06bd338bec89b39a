/*
 * Tests the page setup and preferences rules directly, with a RecordingWindow installed as the
 * current editor window so that layout, ruler and modified calls can be counted. SetUp builds the
 * built-in page description with a title, computes the page metrics and creates border and title
 * objects. Decorations can then compare their boxes before and after an edit. Edits are made on
 * copies of the page description, and ApplyPageSetup must either refuse them whole or apply them
 * as one undo step.
 */
#include "EditingFixture.h"
#include "SessionWindow.h"
#include "config/BuiltInPageDesc.h"
#include "editing/ClipboardCommands.h"
#include "editing/EditorWindow.h"
#include "editing/PageSetupEdit.h"
#include "editing/PreferencesEdit.h"
#include "render/PageView.h"

// The rules of the page setup and the preferences without their dialogs.

namespace {

// Counts PageLayoutChanged and ForceRulers calls and keeps the last value passed to SetAMod.
struct RecordingWindow : SessionWindow {
    int layouts = 0;
    int rulers = 0;
    bool modified = false;
    void PageLayoutChanged() override { ++layouts; }
    void ForceRulers() override { ++rulers; }
    void SetAMod(bool m) override { modified = m; }
};

class PageSetupRules : public EditingTest {
protected:
    void SetUp() override {
        EditingTest::SetUp();
        // Installed first, since the decorations below are built through CurrentEditorWindow().
        SetEditorWindow(&window);
        Album.PageDesc = BuiltInPageDesc();
        Album.PageDesc.Titles[1].Title.Text = "Great Britain";
        Album.UpdatePageMetrics();
        CurrentEditorWindow().PageView().MakeBorders();
        CurrentEditorWindow().PageView().MakeTitles();
    }
    void TearDown() override {
        // Uninstalled before the base teardown so the current window does not point at this
        // fixture's member once it is gone.
        SetEditorWindow(nullptr);
        EditingTest::TearDown();
    }

    // Where every border piece and title is, in page order.
    static std::vector<std::array<double, 4>> Decorations() {
        std::vector<std::array<double, 4>> boxes;
        for (const auto& o : Album.PageObjects)
            if (IsDecoration(o->Kind))
                boxes.push_back({o->OuterLeft, o->OuterTop, o->OuterWidth, o->OuterHeight});
        return boxes;
    }

    RecordingWindow window;
};

// Each case writes text to slot 4 of a copy. Bad text keeps the built-in value (25.4 mm margins, 5
// mm border). A negative margin is refused, but the vertical and size adjustments may go negative.
// A comma reads as the decimal point, and values round to two places, so 12.347 becomes 12.35.
TEST_F(PageSetupRules, TypedNumbersGoToTheirFieldOrAreIgnored) {
    const struct {
        int tag;
        const char* text;
        double expected;
    } cases[] = {
        {tagTopMargin, "10.5.2", 25.4},
        {tagTopMargin, "12.347", 12.35},
        {tagLeftMargin, "-3", 25.4},
        {tagBorderWidth, "", 5},
        {tagFooter, "7", 7},
        {tagVAdjust, "-3", -3},
        {tagSAdjust, "-0.5", -0.5},
        {tagSAdjust, "1,5", 1.5},
        {tagTopMargin, "2x5", 25.4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " into " + std::to_string(c.tag));
        str_pagedesc desc = Album.PageDesc;
        SetPageSetupField(desc, c.tag, 4, c.text);
        EXPECT_DOUBLE_EQ(PageSetupField(desc, c.tag, 4), c.expected);
        // For tags from tagVAdjust on, the index picks one slot, so slot 3 must keep 0.
        if (c.tag >= tagVAdjust) {
            EXPECT_DOUBLE_EQ(PageSetupField(desc, c.tag, 3), 0) << "only the chosen slot";
        }
    }
}

TEST_F(PageSetupRules, AMarginThatWouldLeaveAnObjectOutsideIsRefusedWhole) {
    // A 1 mm border and an unselected rectangle at left 30 that fits the current margins.
    Album.PageDesc.Border.Width = 1;
    Album.UpdatePageMetrics();
    CurrentEditorWindow().PageView().MakeBorders();
    Add(okRectangle, 30, 60, 40, 30, false);
    Album.RenumberObjects();
    ASSERT_TRUE(ObjectsFitPageDesc(Album.PageDesc));
    const auto before = Decorations();
    str_pagedesc edited = Album.PageDesc;
    SetPageSetupField(edited, tagLeftMargin, 0, "40");
    // A title change rides along, so the test can show that the refusal drops it too.
    edited.Titles[1].Title.Text = "France";

    EXPECT_FALSE(ApplyPageSetup(edited));
    // Exactly one message, the fit message.
    EXPECT_EQ(port.messages, std::vector<std::string>{ObjectsDoNotFitMessage});
    EXPECT_DOUBLE_EQ(Album.PageDesc.LeftMargin, 25.4);
    EXPECT_EQ(Album.PageDesc.Titles[1].Title.Text, "Great Britain");
    EXPECT_EQ(Decorations(), before);
    EXPECT_FALSE(CurrentHistory().CanUndo());
    EXPECT_FALSE(window.modified);
}

TEST_F(PageSetupRules, TheFitCheckUsesThePageAsTurned) {
    const TAlbumObject& o =
        Add(okRectangle, 40, 180, 40, 30, false); // below a landscape page's content
    str_pagedesc edited = Album.PageDesc;
    // Turned to landscape, the object at top 180 no longer fits.
    edited.Orientation = "L";
    EXPECT_FALSE(ObjectsFitPageDesc(edited));
    edited.Orientation = "P";
    const double right = o.OuterLeft + o.OuterWidth;
    // In portrait, the object's right edge may reach 215.9 minus 5 minus the right margin; 0.01
    // inside that fits, 0.01 beyond does not.
    edited.RightMargin = 215.9 - 5 - right - 0.01;
    EXPECT_TRUE(ObjectsFitPageDesc(edited));
    edited.RightMargin = 215.9 - 5 - right + 0.01;
    EXPECT_FALSE(ObjectsFitPageDesc(edited));
}

TEST_F(PageSetupRules, MarginsLeavingNoRoomAreRefused) {
    str_pagedesc edited = Album.PageDesc;
    // 150 + 60 = 210 mm of side margins.
    edited.LeftMargin = 150;
    edited.RightMargin = 60;
    EXPECT_FALSE(ApplyPageSetup(edited));
    EXPECT_EQ(port.messages, std::vector<std::string>{NoRoomMessage});
}

TEST_F(PageSetupRules, OkAppliesRoundedValuesAsOneUndoStep) {
    Add(okRectangle, 40, 60, 40, 30, false);
    const str_pagedesc old = Album.PageDesc;
    const auto before = Decorations();
    str_pagedesc edited = Album.PageDesc;
    // Values chosen to show the rounding: 30.004 becomes 30, and -1.236 becomes -1.24.
    edited.TopMargin = 30.004;
    edited.Border.Width = 2.5;
    edited.Titles[5].VAdjust = -1.236;
    edited.Titles[1].Title.Text = "France";

    ASSERT_TRUE(ApplyPageSetup(edited));
    EXPECT_DOUBLE_EQ(Album.PageDesc.TopMargin, 30);
    EXPECT_DOUBLE_EQ(Album.PageDesc.Titles[5].VAdjust, -1.24);
    // 32.5 is the 30 mm top margin plus the 2.5 mm border.
    EXPECT_DOUBLE_EQ(Album.ContentTop, 32.5);
    EXPECT_TRUE(window.modified);
    EXPECT_EQ(window.layouts, 1);
    EXPECT_NE(Decorations(), before) << "the border follows the new margin";
    EXPECT_TRUE(CurrentHistory().CanUndo());

    mmUndoClick();
    EXPECT_EQ(Album.PageDesc, old);
    // Undo restores the old description, and the decorations come back together with the one
    // rectangle.
    EXPECT_EQ(Album.PageObjects.size(), before.size() + 1);
}

// DescribePrinterPaper takes the horizontal and vertical dots per inch and the page size in dots.
// Here 5100 / 600 = 8.5 in and 6600 / 600 = 11 in, which is 215.9 by 279.4 mm.
TEST(PrinterPaper, TheLabelsAndThePaperPortraitSideUp) {
    const PrinterPaper letter = DescribePrinterPaper(600, 600, 5100, 6600);
    EXPECT_EQ(letter.Quality, "600 W x 600 H");
    EXPECT_EQ(letter.Inches, "8.5\" x 11.0\"");
    EXPECT_EQ(letter.Millimetres, "215.9 mm. x 279.4 mm.");
    EXPECT_DOUBLE_EQ(letter.Width, 215.9);
    EXPECT_DOUBLE_EQ(letter.Height, 279.4);
    EXPECT_FALSE(letter.Landscape);

    const PrinterPaper turned =
        DescribePrinterPaper(300, 600, 3300, 5100); // Letter on its side, 300 x 600 dpi
    // 3300 / 300 = 11.0 in wide and 5100 / 600 = 8.5 in high. The label keeps the printer's way
    // round, Landscape is set, and Width and Height come back portrait side up.
    EXPECT_EQ(turned.Inches, "11.0\" x 8.5\"");
    EXPECT_TRUE(turned.Landscape);
    EXPECT_DOUBLE_EQ(turned.Width, 215.9);
    EXPECT_DOUBLE_EQ(turned.Height, 279.4);
}

// Same window and page as the page setup tests.
class PreferenceRules : public PageSetupRules {};

// Each case starts from DefaultSettings and writes shape class 2. Bad text keeps the default width
// 45, and a nudge cannot go negative, so it stays 5. Gaps may go negative, while width 3 and
// height 0.5 both come out as 5.
TEST_F(PreferenceRules, TypedNumbersAreRoundedAndOnlyGapsGoNegative) {
    const struct {
        PrefNumber field;
        const char* text;
        double expected;
    } cases[] = {
        {PrefNumber::Width, "12.347", 12.35}, {PrefNumber::Width, "12.3.4", 45},
        {PrefNumber::AboveGap, "-1", -1},     {PrefNumber::InsideGap, "-0.25", -0.25},
        {PrefNumber::Nudge, "-1", 5},         {PrefNumber::SpaceOutside, "2,5", 2.5},
        {PrefNumber::Width, "3", 5},          {PrefNumber::Height, "0.5", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Settings = DefaultSettings();
        SetPrefNumber(c.field, 2, c.text);
        EXPECT_DOUBLE_EQ(PrefValue(c.field, 2), c.expected);
    }
    EXPECT_DOUBLE_EQ(Settings.DefaultWidth[0], 45) << "other shape classes keep theirs";
}

TEST_F(PreferenceRules, AGridBelowATenthIsNoGrid) {
    // 0.05 is below 0.1: the spacing becomes 0.1, the grid is turned off, and KeepGridRule reports
    // true.
    SetPrefNumber(PrefNumber::Grid, 0, "0.05");
    EXPECT_TRUE(KeepGridRule());
    EXPECT_DOUBLE_EQ(Settings.GridSpacing, 0.1);
    EXPECT_FALSE(Settings.EnableGrid);
    // Turning the grid back on sets the spacing to 1 and clears that report.
    SetGridDisabled(false);
    EXPECT_DOUBLE_EQ(Settings.GridSpacing, 1);
    EXPECT_TRUE(Settings.EnableGrid);
    EXPECT_FALSE(KeepGridRule());
}

TEST_F(PreferenceRules, CancelRestoresSettingsButKeepsTheAlbumProperties) {
    Settings.BaseZeroAlign = false;
    // The session starts after BaseZeroAlign is set to false, so Cancel must return to false.
    TPrefsSession session;
    Settings.DefaultFillColor[1] = RGB(1, 2, 3);
    Settings.BaseZeroAlign = true;
    Album.AlbumTitle = "Swiss Cantons";
    session.Cancel();
    EXPECT_EQ(Settings.DefaultFillColor[1], clWhite);
    EXPECT_FALSE(Settings.BaseZeroAlign);
    EXPECT_EQ(window.rulers, 1) << "the rulers go back to their origin";
    // The title was changed after the session began and is not restored.
    EXPECT_EQ(Album.AlbumTitle, "Swiss Cantons");
}

} // namespace
