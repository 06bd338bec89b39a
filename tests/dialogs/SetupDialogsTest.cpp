/*
 * Tests the page setup and preferences dialogs by building each one, calling InitStuff with a tab
 * index, driving its named child widgets, and checking where the edits land. Page setup edits go
 * into the dialog's EditPageDesc copy, and the album's page changes only if the dialog accepts.
 * Preferences edits are written straight into Settings and the Album properties as they are made.
 * Two local fakes support the printer cases: a landscape Letter printer and a print service that
 * installs itself while it exists. Focus and key events are sent straight to widgets, so the
 * dialogs react without a real window focus.
 */
#include "EditingFixture.h"
#include "ModalScript.h"
#include "config/BuiltInPageDesc.h"
#include "dialogs/DialogSupport.h"
#include "dialogs/FontPreviewInput.h"
#include "dialogs/PageSetup.h"
#include "dialogs/PageSetupGeneralPage.h"
#include "dialogs/PageSetupMarginsPage.h"
#include "dialogs/PageSetupTitlesPage.h"
#include "dialogs/Prefs.h"
#include "editing/PageSetupEdit.h"
#include "editing/PreferencesEdit.h"
#include "platform/Canvas.h"
#include "platform/PrintService.h"
#include "platform/Printer.h"
#include "support/ScriptedStandardDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

namespace {

// A 600 dpi printer holding Letter paper on its side.
class SidewaysPrinter final : public platform::Printer {
public:
    void SetOrientation(platform::Orientation) override {}
    platform::Orientation GetOrientation() const override {
        return platform::Orientation::Landscape;
    }
    void SetTitle(const std::string&) override {}
    std::string Title() const override { return {}; }
    int ResolutionX() const override { return 600; }
    int ResolutionY() const override { return 600; }
    int PhysicalWidth() const override { return 6600; }  // 11 inches
    int PhysicalHeight() const override { return 5100; } // 8.5 inches
    int PhysicalOffsetX() const override { return 0; }
    int PhysicalOffsetY() const override { return 0; }
    // Document calls do nothing and report failure; the tests here read only the printer's
    // resolution, physical size and orientation.
    bool BeginDoc() override { return false; }
    bool NewPage() override { return false; }
    void EndDoc() override {}
    void Abort() override {}
    bool Printing() const override { return false; }
    platform::Canvas& GetCanvas() override { return *canvas; }

private:
    std::unique_ptr<platform::Canvas> canvas;
};

// Print service that registers itself in its constructor and clears the registration in its
// destructor, so it is the active service only while in scope.
class PrinterWithSetup final : public platform::PrintService {
public:
    PrinterWithSetup() { platform::SetPrintService(this); }
    ~PrinterWithSetup() override { platform::SetPrintService(nullptr); }
    platform::Printer& SystemPrinter() override { return printer; }
    std::optional<platform::PrintDialogChoice>
    ShowPrintDialog(const platform::PrintDialogSetup&) override {
        return std::nullopt;
    }
    // Counts the calls, so a test can check that the dialog's setup button reached the service.
    void ShowPrinterSetup() override { ++setups; }

    SidewaysPrinter printer;
    int setups = 0;
};

// Delivers a focus event straight to the widget without moving real focus, which is enough to fire
// the dialogs' focus handlers in a window that is not shown.
void Focus(QWidget* control, QEvent::Type type = QEvent::FocusIn) {
    QFocusEvent event(type, Qt::OtherFocusReason);
    QApplication::sendEvent(control, &event);
}

// Sends a key press only, with no release; the text argument is the character the widget receives.
void Key(QWidget* control, Qt::Key key, const QString& text,
         Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(control, &press);
}

// Returns the picture a label currently shows, so preview pixels can be sampled.
QImage Shown(const QLabel* label) {
    return label->pixmap().toImage();
}

class PageSetupDialogTest : public EditingTest {
protected:
    // Gives every test the built-in page with its metrics worked out and exactly three border
    // styles, the count the border combo box is checked against.
    void SetUp() override {
        EditingTest::SetUp();
        Album.PageDesc = BuiltInPageDesc();
        Album.UpdatePageMetrics();
        Settings.PageBorderStyles[0] = {"B01", "R", "None"};
        Settings.PageBorderStyles[1] = {"S01B01S02", "R", "Double"};
        Settings.PageBorderStyles[2] = {"S02", "X01010203 ", "Corner Block"};
        Settings.PageBorderCount = 3;
    }
    ScriptedStandardDialogs dialogs;
};

TEST_F(PageSetupDialogTest, OpensOnTheChosenTabWithThePageAsItIs) {
    // Each tab index must open on its own tab and show the same unchanged page copy.
    for (int tab : {0, 1, 2}) {
        TdlgPageSetup dialog;
        dialog.InitStuff(tab);
        EXPECT_EQ(Named<QTabWidget>(dialog, "PC")->currentIndex(), tab);
        EXPECT_EQ(dialog.EditPageDesc, Album.PageDesc);
        EXPECT_EQ(Named<QLineEdit>(dialog, "ebLeft")->text(), "25.4");
        EXPECT_EQ(Named<QLineEdit>(dialog, "ebBorder")->text(), "5");
        EXPECT_EQ(Named<QComboBox>(dialog, "coBorder")->count(), 3);
        // The page's own paper, whatever the printer calls it ("Letter", "ANSI A").
        const QString paper = Named<QComboBox>(dialog, "coPaper")->currentText();
        EXPECT_TRUE(paper.contains("215.9 x 279.4")) << paper.toStdString();
        // The pattern matches SpeedButton followed by one digit; four such token buttons are
        // expected, visible only when the dialog opens on the titles tab (index 2).
        const auto tokens =
            dialog.findChildren<QToolButton*>(QRegularExpression("^SpeedButton\\d$"));
        ASSERT_EQ(tokens.size(), 4);
        for (const QToolButton* b : tokens)
            EXPECT_EQ(b->isVisibleTo(&dialog), tab == 2);
    }
}

TEST_F(PageSetupDialogTest, TypedMarginsAndAdjustmentsGoToTheCopyOnly) {
    TdlgPageSetup dialog;
    dialog.InitStuff(1);
    // "10.5." is not a number, so it is refused and the top margin keeps the built-in 25.4.
    Type(Named<QLineEdit>(dialog, "ebTop"), "10.5.");
    // Accepted values are kept to two decimals: 30.125 is stored as 30.12.
    Type(Named<QLineEdit>(dialog, "ebLeft"), "30.125");
    // Radio button rbT5 selects title slot index 4, which the vertical adjustment then edits.
    Named<QRadioButton>(dialog, "rbT5")->setChecked(true);
    Type(Named<QLineEdit>(dialog, "ebVadj"), "-2");
    EXPECT_DOUBLE_EQ(dialog.EditPageDesc.TopMargin, 25.4);
    EXPECT_DOUBLE_EQ(dialog.EditPageDesc.LeftMargin, 30.12);
    EXPECT_DOUBLE_EQ(dialog.EditPageDesc.Titles[4].VAdjust, -2);
    EXPECT_DOUBLE_EQ(Album.PageDesc.LeftMargin, 25.4);

    // The minus sign gets into the adjustments only.
    Named<QLineEdit>(dialog, "ebVadj")->clear();
    Named<QLineEdit>(dialog, "ebTop")->clear();
    Key(Named<QLineEdit>(dialog, "ebVadj"), Qt::Key_Minus, "-");
    Key(Named<QLineEdit>(dialog, "ebTop"), Qt::Key_Minus, "-");
    EXPECT_EQ(Named<QLineEdit>(dialog, "ebVadj")->text(), "-");
    EXPECT_EQ(Named<QLineEdit>(dialog, "ebTop")->text(), "");
}

TEST_F(PageSetupDialogTest, ARefusalKeepsTheDialogOpenWithItsEdits) {
    // Puts an object on the page so that widening the left margin to 50 has something it no longer
    // fits, giving ObjectsDoNotFitMessage.
    Add(okRectangle, 40, 60, 40, 30, false);
    const struct {
        const char* field;
        const char* typed;
        const char* message;
    } cases[] = {
        {"ebLeft", "50", ObjectsDoNotFitMessage},
        {"ebHeader", "30", HeaderPastMarginMessage},
        {"ebFooter", "26", FooterPastMarginMessage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Messages are cleared for each case, so each case must raise exactly its own one message.
        port.messages.clear();
        TdlgPageSetup dialog;
        dialog.InitStuff(1);
        dialog.show();
        QLineEdit* field = Named<QLineEdit>(dialog, c.field);
        Type(field, c.typed);
        // A second edit on another tab, so the test can check that a refusal keeps every pending
        // edit and not just the refused field.
        Type(Named<QLineEdit>(dialog, "ebPrimary"), "Helvetia");
        Named<QPushButton>(dialog, "btOkay")->click();
        EXPECT_EQ(port.messages, std::vector<std::string>{c.message});
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(field->text(), c.typed) << "the edits stay";
        EXPECT_EQ(dialog.EditPageDesc.Titles[0].Title.Text, "Helvetia");
        // The album's page is still the built-in one, because the copy is only written back on a
        // successful OK.
        EXPECT_EQ(Album.PageDesc, BuiltInPageDesc());
    }
}

TEST_F(PageSetupDialogTest, TokenButtonsWriteIntoTheTitleEditLastFocused) {
    TdlgPageSetup dialog;
    dialog.InitStuff(0);
    // rbT2 selects slot index 1, but no title edit has had focus yet, so the token click below
    // must insert nothing.
    Named<QRadioButton>(dialog, "rbT2")->setChecked(true);
    Named<QToolButton>(dialog, "SpeedButton3")->click();
    EXPECT_EQ(Named<QLineEdit>(dialog, "ebPrimary")->text(), "");
    EXPECT_EQ(Named<QLineEdit>(dialog, "ebSubtitle")->text(), "");

    // The focus event records the subtitle edit as the last focused title field; the token is then
    // added at its cursor, after "Printed ".
    Focus(Named<QLineEdit>(dialog, "ebSubtitle"));
    Named<QLineEdit>(dialog, "ebSubtitle")->setText("Printed ");
    Named<QToolButton>(dialog, "SpeedButton3")->click();
    EXPECT_EQ(Named<QLineEdit>(dialog, "ebSubtitle")->text(), "Printed ~DATE~");
    EXPECT_EQ(Named<QLineEdit>(dialog, "ebSubtitle")->cursorPosition(),
              Named<QLineEdit>(dialog, "ebSubtitle")->text().size());
    EXPECT_EQ(dialog.EditPageDesc.Titles[1].SubTitle.Text, "Printed ~DATE~");
    EXPECT_EQ(dialog.EditPageDesc.Titles[1].Title.Text, "");
}

TEST_F(PageSetupDialogTest, TitleSlotsKeepTheirOwnTextsFontsAndColours) {
    // The two flags that are set here give "BIN" below; the preferences test's underline-only
    // choice gives "NNU".
    dialogs.fonts.push_back(FontChoice{"Liberation Serif", 18, true, true, false, RGB(0, 0, 128)});
    dialogs.colors.push_back(RGB(200, 0, 0));
    TdlgPageSetup dialog;
    dialog.InitStuff(2);
    Named<QRadioButton>(dialog, "rbT4")->setChecked(true);
    // The surrounding spaces are trimmed when the slot is stored.
    Named<QLineEdit>(dialog, "ebPrimary")->setText("  Great Britain  ");
    Named<QPushButton>(dialog, "btFont1")->click();
    Named<QPushButton>(dialog, "btColor2")->click();
    // Switching slots stores the current slot's fields first and then loads the new slot, which is
    // empty here.
    Named<QRadioButton>(dialog, "rbT6")->setChecked(true);
    EXPECT_EQ(Named<QLineEdit>(dialog, "ebPrimary")->text(), "");
    Named<QRadioButton>(dialog, "rbT4")->setChecked(true);

    const str_title& slot = dialog.EditPageDesc.Titles[3];
    EXPECT_EQ(slot.Title.Text, "Great Britain");
    EXPECT_EQ(slot.Title.Name, "Liberation Serif");
    EXPECT_EQ(slot.Title.Style, "BIN");
    EXPECT_EQ(slot.SubTitle.Color, RGB(200, 0, 0));
    EXPECT_EQ(Named<QLabel>(dialog, "lblFont1")->text(), "Liberation Serif 18 pt Bold Italic");
    EXPECT_EQ(dialogs.fontPresets.at(0).Name, "Arial")
        << "the font dialog starts from the slot's font";
}

TEST_F(PageSetupDialogTest, CtrlEEditsATitleInTheEnlargedEntry) {
    TdlgPageSetup dialog;
    dialog.InitStuff(2);
    dialog.show();
    Named<QLineEdit>(dialog, "ebPrimary")->setText("Great");
    // The script is queued before the key press because the enlarged entry opens modally from that
    // key, and control returns only after it is closed.
    WhenShown<TFIN>([](TFIN& entry) {
        EXPECT_TRUE(Named<QLineEdit>(entry, "Edit1")->isVisible());
        EXPECT_EQ(Named<QLineEdit>(entry, "Edit1")->text(), "Great");
        Named<QLineEdit>(entry, "Edit1")->setText("Great Britain");
        Named<QPushButton>(entry, "btOkay")->click();
    });
    // The event carries Ctrl+E's control character as its text, as a real key press would.
    Key(Named<QLineEdit>(dialog, "ebPrimary"), Qt::Key_E, "\x05", Qt::ControlModifier);
    EXPECT_EQ(Named<QLineEdit>(dialog, "ebPrimary")->text(), "Great Britain");
    EXPECT_EQ(dialog.EditPageDesc.Titles[0].Title.Text, "Great Britain");
}

TEST_F(PageSetupDialogTest, TheBorderSampleFollowsStyleAndWeight) {
    TdlgPageSetup dialog;
    dialog.InitStuff(0);
    // setCurrentIndex does not emit activated in Qt, so the signal is emitted by hand to run the
    // dialog's handler.
    Named<QComboBox>(dialog, "coBorder")->setCurrentIndex(2);
    emit Named<QComboBox>(dialog, "coBorder")->activated(2);
    // The spin box named Buddy sets the border weight in the copy.
    Named<QSpinBox>(dialog, "Buddy")->setValue(4);
    EXPECT_EQ(dialog.EditPageDesc.Border.Style, 2);
    EXPECT_EQ(dialog.EditPageDesc.Weight, 4);
    // The corner block at one unit in, three wide: six pixels a unit.
    const QImage sample = Shown(Named<QLabel>(dialog, "BIM"));
    // The checks bound the corner block: pixels (6,6) to (23,17) are black, and one pixel past
    // each edge, (5,6), (24,6) and (6,18), is white.
    ASSERT_EQ(sample.size(), QSize(96, 96));
    EXPECT_EQ(sample.pixelColor(6, 6), Qt::black);
    EXPECT_EQ(sample.pixelColor(23, 17), Qt::black);
    EXPECT_EQ(sample.pixelColor(5, 6), Qt::white);
    EXPECT_EQ(sample.pixelColor(24, 6), Qt::white);
    EXPECT_EQ(sample.pixelColor(6, 18), Qt::white);
}

TEST_F(PageSetupDialogTest, AMarginEditShowsItsPartOfThePageWhileFocused) {
    TdlgPageSetup dialog;
    dialog.InitStuff(1);
    // Unfocused margins are drawn in this silver; a focused margin's area turns black.
    const QColor silver(192, 192, 192);
    // Pixel (11,60) lies in the left-margin area of the preview.
    EXPECT_EQ(Shown(Named<QLabel>(dialog, "PI")).pixelColor(11, 60), silver);
    Focus(Named<QLineEdit>(dialog, "ebLeft"));
    EXPECT_EQ(Shown(Named<QLabel>(dialog, "PI")).pixelColor(11, 60), Qt::black);
    // Only the focused margin's part is highlighted; the right margin at (76,60) stays silver.
    EXPECT_EQ(Shown(Named<QLabel>(dialog, "PI")).pixelColor(76, 60), silver)
        << "the right margin stays grey";
    Focus(Named<QLineEdit>(dialog, "ebLeft"), QEvent::FocusOut);
    EXPECT_EQ(Shown(Named<QLabel>(dialog, "PI")).pixelColor(11, 60), silver);
    Focus(Named<QLineEdit>(dialog, "ebFooter"));
    // Pixel (40,106) lies in the footer area, which turns black when the footer field gets focus.
    EXPECT_EQ(Shown(Named<QLabel>(dialog, "PI")).pixelColor(40, 106), Qt::black);
}

TEST_F(PageSetupDialogTest, TheBackdropChangesAtOnceAndStaysAfterCancel) {
    dialogs.colors.push_back(RGB(10, 20, 30));
    TdlgPageSetup dialog;
    int repaints = 0;
    // The callback is set before InitStuff so that the dialog is wired to it from the start.
    dialog.OnBackDropChanged = [&] { ++repaints; };
    dialog.InitStuff(0);
    Named<QPushButton>(dialog, "btBack")->click();
    EXPECT_EQ(Settings.BackDrop, RGB(10, 20, 30));
    EXPECT_EQ(repaints, 1);
    // Cancel does not undo the backdrop, because the colour was written to Settings at once and
    // not to the page copy.
    Named<QPushButton>(dialog, "btCancel")->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(Settings.BackDrop, RGB(10, 20, 30));
}

TEST_F(PageSetupDialogTest, PaperFromTheListTypedOrFromThePrinter) {
    TdlgPageSetup dialog;
    dialog.InitStuff(0);
    // Matched by prefix, since the list item also carries the paper's size after its name.
    const int a4 = Named<QComboBox>(dialog, "coPaper")->findText("A4", Qt::MatchStartsWith);
    ASSERT_GE(a4, 0);
    Named<QComboBox>(dialog, "coPaper")->setCurrentIndex(a4);
    emit Named<QComboBox>(dialog, "coPaper")->activated(a4);
    EXPECT_DOUBLE_EQ(dialog.EditPageDesc.Width, 210);
    EXPECT_DOUBLE_EQ(dialog.EditPageDesc.Height, 297);
    // 99.567 is stored as 99.57, and a width typed by hand no longer matches a listed paper, so
    // the list shows Custom.
    Type(Named<QLineEdit>(dialog, "ebPaperWidth"), "99.567");
    EXPECT_DOUBLE_EQ(dialog.EditPageDesc.Width, 99.57);
    EXPECT_EQ(Named<QComboBox>(dialog, "coPaper")->currentText(), "Custom");
    // No print service exists at this point, so the setup button is disabled.
    EXPECT_FALSE(Named<QPushButton>(dialog, "btSetup")->isEnabled()) << "no printer to set up";

    // Created before the second dialog so that its InitStuff finds a print service and enables the
    // setup button.
    PrinterWithSetup printer;
    TdlgPageSetup withPrinter;
    withPrinter.InitStuff(0);
    // Shows the resolution as horizontal by vertical dots per inch, 600 by 600.
    EXPECT_EQ(Named<QLabel>(withPrinter, "lblQuality")->text(), "600 W x 600 H");
    // The physical size in dots becomes millimetres: 6600 / 600 = 11 inches = 279.4 mm and 5100 /
    // 600 = 8.5 inches = 215.9 mm.
    EXPECT_EQ(Named<QLabel>(withPrinter, "lblMSize")->text(), "279.4 mm. x 215.9 mm.");
    EXPECT_EQ(withPrinter.EditPageDesc.Orientation, "P") << "opening keeps the page's paper";
    Named<QPushButton>(withPrinter, "btSetup")->click();
    EXPECT_EQ(printer.setups, 1);
    // After setup the copy takes the printer's Letter size and landscape orientation, and the
    // orientation radio button follows.
    EXPECT_DOUBLE_EQ(withPrinter.EditPageDesc.Width, 215.9);
    EXPECT_DOUBLE_EQ(withPrinter.EditPageDesc.Height, 279.4);
    EXPECT_EQ(withPrinter.EditPageDesc.Orientation, "L");
    EXPECT_TRUE(Named<QRadioButton>(withPrinter, "rbLandscape")->isChecked());
}

// Each tab page works on the descriptor it is handed, not on the album's
// page: the dialog gives all three its one copy.
TEST_F(PageSetupDialogTest, EachPageShowsAndEditsTheDescriptorItIsGiven) {
    str_pagedesc desc = Album.PageDesc;
    desc.Width = 150;
    desc.TopMargin = 12;
    desc.Titles[4].Title.Text = "Europe";
    const str_pagedesc albumPage = Album.PageDesc;

    // Each page is built directly on desc, and every typed value is read back from desc, so the
    // pages write into the descriptor they were given.
    TPageSetupGeneralPage general(desc);
    general.Load();
    EXPECT_EQ(Named<QLineEdit>(general, "ebPaperWidth")->text(), "150");
    Type(Named<QLineEdit>(general, "ebPaperWidth"), "160");
    EXPECT_DOUBLE_EQ(desc.Width, 160);

    TPageSetupMarginsPage margins(desc);
    margins.Load();
    EXPECT_EQ(Named<QLineEdit>(margins, "ebTop")->text(), "12");
    Type(Named<QLineEdit>(margins, "ebTop"), "14");
    EXPECT_DOUBLE_EQ(desc.TopMargin, 14);

    TPageSetupTitlesPage titles(desc);
    titles.Load();
    Named<QRadioButton>(titles, "rbT5")->setChecked(true);
    EXPECT_EQ(Named<QLineEdit>(titles, "ebPrimary")->text(), "Europe");
    Type(Named<QLineEdit>(titles, "ebPrimary"), "Asia");
    EXPECT_EQ(desc.Titles[4].Title.Text, "Asia");

    // None of the three pages touched the album's page.
    EXPECT_EQ(Album.PageDesc, albumPage);
}

class PrefsDialogTest : public EditingTest {
protected:
    // The second index of the size tables is the shape class; class 1 gets two common sizes, and
    // class 0 gets none.
    void SetUp() override {
        EditingTest::SetUp();
        Settings.SizeCount[1] = 2;
        Settings.SizeName[0][1] = "Penny Black";
        Settings.SizeWidth[0][1] = 19;
        Settings.SizeHeight[0][1] = 23;
        Settings.SizeName[1][1] = "Block";
        Settings.SizeWidth[1][1] = 50;
        Settings.SizeHeight[1][1] = 60;
    }
    ScriptedStandardDialogs dialogs;
};

TEST_F(PrefsDialogTest, EachShapeClassShowsAndTakesItsOwnDefaults) {
    TPrefs dialog;
    dialog.InitStuff(0);
    // Rectangles come first and have no common sizes here, so the list is empty.
    EXPECT_EQ(Named<QComboBox>(dialog, "coSizes")->count(), 0) << "no common rectangle sizes";
    Named<QRadioButton>(dialog, "rbDiamond")->setChecked(true);
    ASSERT_EQ(Named<QComboBox>(dialog, "coSizes")->count(), 2);
    // Switching to diamonds fills the list with class 1's sizes but selects none.
    EXPECT_EQ(Named<QComboBox>(dialog, "coSizes")->currentIndex(), -1);
    Named<QComboBox>(dialog, "coSizes")->setCurrentIndex(0);
    // Emitted by hand because setCurrentIndex alone does not emit activated; choosing a size fills
    // both fields and both defaults.
    emit Named<QComboBox>(dialog, "coSizes")->activated(0);
    EXPECT_EQ(Named<QLineEdit>(dialog, "ebWidth")->text(), "19");
    EXPECT_DOUBLE_EQ(Settings.DefaultWidth[1], 19);
    EXPECT_DOUBLE_EQ(Settings.DefaultHeight[1], 23);
    // 12.347 is stored as 12.35, and the malformed "12.3.4" after it is refused, leaving 12.35.
    Type(Named<QLineEdit>(dialog, "ebHeight"), "12.347");
    EXPECT_DOUBLE_EQ(Settings.DefaultHeight[1], 12.35);
    Type(Named<QLineEdit>(dialog, "ebHeight"), "12.3.4");
    EXPECT_DOUBLE_EQ(Settings.DefaultHeight[1], 12.35);
    // Clearing pre-sizing affects only the selected class; the rectangle's flag and its default
    // width of 45 stay as they were.
    Named<QCheckBox>(dialog, "cbNodef")->click();
    EXPECT_FALSE(Settings.PresizeShape[1]);
    EXPECT_TRUE(Settings.PresizeShape[0]);
    EXPECT_DOUBLE_EQ(Settings.DefaultWidth[0], 45);
}

TEST_F(PrefsDialogTest, CommonSizesShowTheirSizesAndATypedSizeMatchingNoneStays) {
    TPrefs dialog;
    dialog.InitStuff(0);
    Named<QRadioButton>(dialog, "rbDiamond")->setChecked(true);
    // Each list item shows its name with its width and height.
    EXPECT_EQ(Named<QComboBox>(dialog, "coSizes")->itemText(0), "Penny Black (19 x 23)");
    Type(Named<QLineEdit>(dialog, "ebWidth"), "50");
    Type(Named<QLineEdit>(dialog, "ebHeight"), "60");
    // Typing a width and height that match a listed size selects that size; changing either one to
    // a value that matches none clears the selection but keeps the typed value.
    EXPECT_EQ(Named<QComboBox>(dialog, "coSizes")->currentIndex(), 1)
        << "the typed size is a common one";
    Type(Named<QLineEdit>(dialog, "ebHeight"), "61");
    EXPECT_EQ(Named<QComboBox>(dialog, "coSizes")->currentIndex(), -1);
    EXPECT_DOUBLE_EQ(Settings.DefaultWidth[1], 50);
    EXPECT_DOUBLE_EQ(Settings.DefaultHeight[1], 61);
    // A typed 0 is raised to the smallest default of 5.
    Type(Named<QLineEdit>(dialog, "ebWidth"), "0");
    EXPECT_DOUBLE_EQ(Settings.DefaultWidth[1], 5) << "no default mount smaller than a shape can be";
}

TEST_F(PrefsDialogTest, TheMemoKeepsInnerBlankLinesAndDropsTrailingOnes) {
    TPrefs dialog;
    dialog.InitStuff(1);
    Named<QRadioButton>(dialog, "rbInside")->setChecked(true);
    // Each line is trimmed and wrapped in angle brackets, with a tab after each; the inner blank
    // line becomes "<>", and the trailing blank lines are dropped.
    Named<QPlainTextEdit>(dialog, "Memo1")->setPlainText("Stamp\n\n  Mount \n\n\n");
    EXPECT_EQ(Settings.ObjectText[2].Text, "<Stamp>\t<>\t<Mount>\t");
    EXPECT_EQ(Settings.ObjectText[0].Text, "");
    // Alignment is stored per text slot, and leaving and returning to the inside slot restores
    // both its trimmed text and its alignment.
    Named<QRadioButton>(dialog, "rbCJ")->click();
    EXPECT_EQ(Settings.ObjectText[2].Align, AlignCentre);
    Named<QRadioButton>(dialog, "rbAbove")->setChecked(true);
    Named<QRadioButton>(dialog, "rbInside")->setChecked(true);
    EXPECT_EQ(Named<QPlainTextEdit>(dialog, "Memo1")->toPlainText(), "Stamp\n\nMount");
    EXPECT_TRUE(Named<QRadioButton>(dialog, "rbCJ")->isChecked());
}

TEST_F(PrefsDialogTest, TheGridFieldAndItsBox) {
    TPrefs dialog;
    dialog.InitStuff(2);
    EXPECT_EQ(Named<QLineEdit>(dialog, "ebGrid")->text(), "5");
    // Finishing with 0.05 stores a spacing of 0.1, and the test expects the field to read 0, to be
    // disabled, and the box to be ticked.
    Type(Named<QLineEdit>(dialog, "ebGrid"), "0.05");
    emit Named<QLineEdit>(dialog, "ebGrid")->editingFinished();
    EXPECT_DOUBLE_EQ(Settings.GridSpacing, 0.1);
    EXPECT_EQ(Named<QLineEdit>(dialog, "ebGrid")->text(), "0");
    EXPECT_FALSE(Named<QLineEdit>(dialog, "ebGrid")->isEnabled());
    EXPECT_TRUE(Named<QCheckBox>(dialog, "cbGrid")->isChecked());

    // Clicking the box sets the spacing to 1 and enables the field again.
    Named<QCheckBox>(dialog, "cbGrid")->click();
    EXPECT_DOUBLE_EQ(Settings.GridSpacing, 1);
    EXPECT_EQ(Named<QLineEdit>(dialog, "ebGrid")->text(), "1");
    EXPECT_TRUE(Named<QLineEdit>(dialog, "ebGrid")->isEnabled());

    // A "0" on the way to "0.5" does not lock the field.
    Type(Named<QLineEdit>(dialog, "ebGrid"), "0");
    EXPECT_TRUE(Named<QLineEdit>(dialog, "ebGrid")->isEnabled());
    Type(Named<QLineEdit>(dialog, "ebGrid"), "0.5");
    emit Named<QLineEdit>(dialog, "ebGrid")->editingFinished();
    EXPECT_DOUBLE_EQ(Settings.GridSpacing, 0.5);
    EXPECT_TRUE(Named<QLineEdit>(dialog, "ebGrid")->isEnabled());
}

TEST_F(PrefsDialogTest, OnlyTheGapsTakeAMinusSign) {
    TPrefs dialog;
    dialog.InitStuff(2);
    // Both fields get the same keys: a minus sign and then a 1.
    for (QLineEdit* edit :
         {Named<QLineEdit>(dialog, "ebNudge"), Named<QLineEdit>(dialog, "ebAGap")}) {
        edit->clear();
        Key(edit, Qt::Key_Minus, "-");
        Key(edit, Qt::Key_1, "1");
        emit edit->textEdited(edit->text());
    }
    // The nudge field refuses the minus sign and ends as 1; the above-gap field keeps it and ends
    // as -1.
    EXPECT_EQ(Named<QLineEdit>(dialog, "ebNudge")->text(), "1");
    EXPECT_DOUBLE_EQ(Settings.NudgeAmount, 1);
    EXPECT_EQ(Named<QLineEdit>(dialog, "ebAGap")->text(), "-1");
    EXPECT_DOUBLE_EQ(Settings.AboveGap, -1);
}

TEST_F(PrefsDialogTest, FontsColoursAndAlbumPropertiesAreStoredAtOnce) {
    // Underline only, so the stored style reads "NNU" and the label names just the underline.
    dialogs.fonts.push_back(FontChoice{"Liberation Sans", 11, false, false, true, RGB(0, 100, 0)});
    dialogs.colors.push_back(RGB(255, 255, 200));
    TPrefs dialog;
    dialog.InitStuff(3);
    Named<QPushButton>(dialog, "btTextFont")->click();
    EXPECT_EQ(Settings.TextObject.Name, "Liberation Sans");
    EXPECT_EQ(Settings.TextObject.Style, "NNU");
    EXPECT_EQ(Named<QLabel>(dialog, "lblTextFont")->text(), "Liberation Sans 11 pt Underline");
    Named<QPushButton>(dialog, "btFColor")->click();
    EXPECT_EQ(Settings.DefaultFillColor[0], RGB(255, 255, 200));
    Type(Named<QLineEdit>(dialog, "ebTitle"), "Swiss Cantons");
    Type(Named<QLineEdit>(dialog, "ebPassword"), "Basel1845");
    Named<QPlainTextEdit>(dialog, "meNotes")->setPlainText("First line\nSecond line");
    EXPECT_EQ(Album.AlbumTitle, "Swiss Cantons");
    EXPECT_EQ(Album.AlbumPassword, "Basel1845");
    // Line breaks in the notes are stored as "\r\n".
    EXPECT_EQ(Album.AlbumComments, "First line\r\nSecond line");
    // The password field masks its text.
    EXPECT_EQ(Named<QLineEdit>(dialog, "ebPassword")->echoMode(), QLineEdit::Password);
}

TEST_F(PrefsDialogTest, AlbumTextsHoldWhatTheAlbumFileCanKeep) {
    TPrefs dialog;
    dialog.InitStuff(3);
    // Control characters such as the bell, the carriage return and the tab are removed before the
    // text is stored.
    Named<QLineEdit>(dialog, "ebTitle")->insert(QString("Swiss\aCantons\r")); // pasted with a BEL
    Named<QLineEdit>(dialog, "ebPassword")->insert(QString("Basel\t1845"));
    EXPECT_EQ(Album.AlbumTitle, "SwissCantons");
    EXPECT_EQ(Album.AlbumPassword, "Basel1845");
    EXPECT_FALSE(Named<QLabel>(dialog, "lblAlbumFull")->isVisibleTo(&dialog));

    // 12,000 letters pasted: what fits is kept, and the user is told.
    Named<QPlainTextEdit>(dialog, "meNotes")->setFocus();
    // The notes are cut to what fits; with the 12-letter title the stored notes are MaxProperties
    // minus 4 minus 12 long, and the room left is 0.
    Named<QPlainTextEdit>(dialog, "meNotes")->insertPlainText(QString(12000, QChar('x')) + "\a");
    EXPECT_EQ(Album.AlbumComments.size(), AlbumFormat::MaxProperties - 4 - Album.AlbumTitle.size());
    EXPECT_EQ(PropertiesRoomLeft(CurrentAlbumProperties()), 0);
    EXPECT_TRUE(Named<QLabel>(dialog, "lblAlbumFull")->isVisibleTo(&dialog));
    EXPECT_TRUE(
        Named<QLabel>(dialog, "lblRoom")->text().startsWith("Room left in the album file: 0 of "));

    // Letters that take two bytes in the file count twice; a title typed
    // into a full album is refused as a whole.
    Named<QPlainTextEdit>(dialog, "meNotes")->setPlainText(QString(6005, QChar(0x0416)));
    EXPECT_EQ(PropertiesRoomLeft(CurrentAlbumProperties()) >= 0, true);
    EXPECT_LT(QString::fromStdString(Album.AlbumComments).size(), 5000);
    // With no room left the whole insertion is refused, and the field stays empty.
    Named<QLineEdit>(dialog, "ebAuthor")->insert("Anna");
    EXPECT_EQ(Album.AlbumAuthor, "");
    EXPECT_EQ(Named<QLineEdit>(dialog, "ebAuthor")->text(), "");
}

} // namespace
