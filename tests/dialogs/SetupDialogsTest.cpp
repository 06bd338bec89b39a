#include "EditingFixture.h"
#include "ModalScript.h"
#include "config/BuiltInPageDesc.h"
#include "dialogs/DialogSupport.h"
#include "dialogs/FontPreviewInput.h"
#include "dialogs/PageSetup.h"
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
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

namespace {

// A 600 dpi printer holding Letter paper on its side.
class SidewaysPrinter final : public platform::Printer {
public:
    void SetOrientation(platform::Orientation) override {}
    platform::Orientation GetOrientation() const override { return platform::Orientation::Landscape; }
    void SetTitle(const std::string&) override {}
    std::string Title() const override { return {}; }
    int ResolutionX() const override { return 600; }
    int ResolutionY() const override { return 600; }
    int PhysicalWidth() const override { return 6600; }   // 11 inches
    int PhysicalHeight() const override { return 5100; }  // 8.5 inches
    int PhysicalOffsetX() const override { return 0; }
    int PhysicalOffsetY() const override { return 0; }
    bool BeginDoc() override { return false; }
    bool NewPage() override { return false; }
    void EndDoc() override {}
    void Abort() override {}
    bool Printing() const override { return false; }
    platform::Canvas& GetCanvas() override { return *canvas; }

private:
    std::unique_ptr<platform::Canvas> canvas;
};

class PrinterWithSetup final : public platform::PrintService {
public:
    PrinterWithSetup() { platform::SetPrintService(this); }
    ~PrinterWithSetup() override { platform::SetPrintService(nullptr); }
    platform::Printer& SystemPrinter() override { return printer; }
    std::optional<platform::PrintDialogChoice> ShowPrintDialog(const platform::PrintDialogSetup&) override {
        return std::nullopt;
    }
    void ShowPrinterSetup() override { ++setups; }

    SidewaysPrinter printer;
    int setups = 0;
};

void Focus(QWidget* control, QEvent::Type type = QEvent::FocusIn) {
    QFocusEvent event(type, Qt::OtherFocusReason);
    QApplication::sendEvent(control, &event);
}

void Key(QWidget* control, Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(control, &press);
}

QImage Shown(const QLabel* label) { return label->pixmap().toImage(); }

class PageSetupDialogTest : public EditingTest {
protected:
    void SetUp() override {
        EditingTest::SetUp();
        Album.PageDesc = BuiltInPageDesc();
        Album.UpdatePageMetrics();
        Settings.PageBorderStyles[0] = {"B01", "R", "", "None"};
        Settings.PageBorderStyles[1] = {"S01B01S02", "R", "", "Double"};
        Settings.PageBorderStyles[2] = {"S02", "X01010203 ", "", "Corner Block"};
        Settings.PageBorderCount = 3;
    }
    ScriptedStandardDialogs dialogs;
};

TEST_F(PageSetupDialogTest, OpensOnTheChosenTabWithThePageAsItIs) {
    for (int tab : {0, 1, 2}) {
        TdlgPageSetup dialog;
        dialog.InitStuff(tab);
        EXPECT_EQ(dialog.PC->currentIndex(), tab);
        EXPECT_EQ(dialog.EditPageDesc, Album.PageDesc);
        EXPECT_EQ(dialog.ebLeft->text(), "25.4");
        EXPECT_EQ(dialog.ebBorder->text(), "5");
        EXPECT_EQ(dialog.coBorder->count(), 3);
        // The page's own paper, whatever the printer calls it ("Letter", "ANSI A").
        EXPECT_TRUE(dialog.coPaper->currentText().contains("215.9 x 279.4")) << dialog.coPaper->currentText().toStdString();
        for (QToolButton* b : dialog.SpeedButtons) EXPECT_EQ(b->isVisibleTo(&dialog), tab == 2);
    }
}

TEST_F(PageSetupDialogTest, TypedMarginsAndAdjustmentsGoToTheCopyOnly) {
    TdlgPageSetup dialog;
    dialog.InitStuff(1);
    Type(dialog.ebTop, "10.5.");
    Type(dialog.ebLeft, "30.125");
    dialog.rbT[4]->setChecked(true);
    Type(dialog.ebVadj, "-2");
    EXPECT_DOUBLE_EQ(dialog.EditPageDesc.TopMargin, 25.4);
    EXPECT_DOUBLE_EQ(dialog.EditPageDesc.LeftMargin, 30.12);
    EXPECT_DOUBLE_EQ(dialog.EditPageDesc.Titles[4].VAdjust, -2);
    EXPECT_DOUBLE_EQ(Album.PageDesc.LeftMargin, 25.4);

    // The minus sign gets into the adjustments only.
    dialog.ebVadj->clear();
    dialog.ebTop->clear();
    Key(dialog.ebVadj, Qt::Key_Minus, "-");
    Key(dialog.ebTop, Qt::Key_Minus, "-");
    EXPECT_EQ(dialog.ebVadj->text(), "-");
    EXPECT_EQ(dialog.ebTop->text(), "");
}

TEST_F(PageSetupDialogTest, ARefusalKeepsTheDialogOpenWithItsEdits) {
    Add(okRectangle, 40, 60, 40, 30, false);
    const struct {
        size_t field;  // of the margin edits
        const char* typed;
        const char* message;
    } cases[] = {
        {tagLeftMargin - tagTopMargin, "50", ObjectsDoNotFitMessage},
        {tagHeader - tagTopMargin, "30", HeaderPastMarginMessage},
        {tagFooter - tagTopMargin, "26", FooterPastMarginMessage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        port.messages.clear();
        TdlgPageSetup dialog;
        dialog.InitStuff(1);
        dialog.show();
        QLineEdit* field = dialog.MarginEdits[c.field];
        Type(field, c.typed);
        Type(dialog.ebPrimary, "Helvetia");
        dialog.btOkayClick();
        EXPECT_EQ(port.messages, std::vector<std::string>{c.message});
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(field->text(), c.typed) << "the edits stay";
        EXPECT_EQ(dialog.EditPageDesc.Titles[0].Title.Text, "Helvetia");
        EXPECT_EQ(Album.PageDesc, BuiltInPageDesc());
    }
}

TEST_F(PageSetupDialogTest, TokenButtonsWriteIntoTheTitleEditLastFocused) {
    TdlgPageSetup dialog;
    dialog.InitStuff(0);
    dialog.rbT[1]->setChecked(true);
    dialog.SpeedButtons[2]->click();
    EXPECT_EQ(dialog.ebPrimary->text(), "");
    EXPECT_EQ(dialog.ebSubtitle->text(), "");

    Focus(dialog.ebSubtitle);
    dialog.ebSubtitle->setText("Printed ");
    dialog.SpeedButtons[2]->click();
    EXPECT_EQ(dialog.ebSubtitle->text(), "Printed ~DATE~");
    EXPECT_EQ(dialog.ebSubtitle->cursorPosition(), dialog.ebSubtitle->text().size());
    EXPECT_EQ(dialog.EditPageDesc.Titles[1].SubTitle.Text, "Printed ~DATE~");
    EXPECT_EQ(dialog.EditPageDesc.Titles[1].Title.Text, "");
}

TEST_F(PageSetupDialogTest, TitleSlotsKeepTheirOwnTextsFontsAndColours) {
    dialogs.fonts.push_back(FontChoice{"Liberation Serif", 18, true, true, false, RGB(0, 0, 128)});
    dialogs.colors.push_back(RGB(200, 0, 0));
    TdlgPageSetup dialog;
    dialog.InitStuff(2);
    dialog.rbT[3]->setChecked(true);
    dialog.ebPrimary->setText("  Great Britain  ");
    dialog.btFont1->click();
    dialog.btColor2->click();
    dialog.rbT[5]->setChecked(true);
    EXPECT_EQ(dialog.ebPrimary->text(), "");
    dialog.rbT[3]->setChecked(true);

    const str_title& slot = dialog.EditPageDesc.Titles[3];
    EXPECT_EQ(slot.Title.Text, "Great Britain");
    EXPECT_EQ(slot.Title.Name, "Liberation Serif");
    EXPECT_EQ(slot.Title.Style, "BIN");
    EXPECT_EQ(slot.SubTitle.Color, RGB(200, 0, 0));
    EXPECT_EQ(dialog.lblFont1->text(), "Liberation Serif 18 pt Bold Italic");
    EXPECT_EQ(dialogs.fontPresets.at(0).Name, "Arial") << "the font dialog starts from the slot's font";
}

TEST_F(PageSetupDialogTest, CtrlEEditsATitleInTheEnlargedEntry) {
    TdlgPageSetup dialog;
    dialog.InitStuff(2);
    dialog.show();
    dialog.ebPrimary->setText("Great");
    WhenShown<TFIN>([](TFIN& entry) {
        EXPECT_TRUE(entry.Edit1->isVisible());
        EXPECT_EQ(entry.Edit1->text(), "Great");
        entry.Edit1->setText("Great Britain");
        entry.btOK->click();
    });
    Key(dialog.ebPrimary, Qt::Key_E, "\x05", Qt::ControlModifier);
    EXPECT_EQ(dialog.ebPrimary->text(), "Great Britain");
    EXPECT_EQ(dialog.EditPageDesc.Titles[0].Title.Text, "Great Britain");
}

TEST_F(PageSetupDialogTest, TheBorderSampleFollowsStyleAndWeight) {
    TdlgPageSetup dialog;
    dialog.InitStuff(0);
    dialog.coBorder->setCurrentIndex(2);
    emit dialog.coBorder->activated(2);
    dialog.Buddy->setValue(4);
    EXPECT_EQ(dialog.EditPageDesc.Border.Style, 2);
    EXPECT_EQ(dialog.EditPageDesc.Weight, 4);
    // The corner block at one unit in, three wide: six pixels a unit.
    const QImage sample = Shown(dialog.BIM);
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
    const QColor silver(192, 192, 192);
    EXPECT_EQ(Shown(dialog.PI).pixelColor(11, 60), silver);
    Focus(dialog.ebLeft);
    EXPECT_EQ(Shown(dialog.PI).pixelColor(11, 60), Qt::black);
    EXPECT_EQ(Shown(dialog.PI).pixelColor(76, 60), silver) << "the right margin stays grey";
    Focus(dialog.ebLeft, QEvent::FocusOut);
    EXPECT_EQ(Shown(dialog.PI).pixelColor(11, 60), silver);
    Focus(dialog.ebFooter);
    EXPECT_EQ(Shown(dialog.PI).pixelColor(40, 106), Qt::black);
}

TEST_F(PageSetupDialogTest, TheBackdropChangesAtOnceAndStaysAfterCancel) {
    dialogs.colors.push_back(RGB(10, 20, 30));
    TdlgPageSetup dialog;
    int repaints = 0;
    dialog.OnBackDropChanged = [&] { ++repaints; };
    dialog.InitStuff(0);
    dialog.btBack->click();
    EXPECT_EQ(Settings.BackDrop, RGB(10, 20, 30));
    EXPECT_EQ(repaints, 1);
    dialog.btCancel->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(Settings.BackDrop, RGB(10, 20, 30));
}

TEST_F(PageSetupDialogTest, PaperFromTheListTypedOrFromThePrinter) {
    TdlgPageSetup dialog;
    dialog.InitStuff(0);
    const int a4 = dialog.coPaper->findText("A4", Qt::MatchStartsWith);
    ASSERT_GE(a4, 0);
    dialog.coPaper->setCurrentIndex(a4);
    emit dialog.coPaper->activated(a4);
    EXPECT_DOUBLE_EQ(dialog.EditPageDesc.Width, 210);
    EXPECT_DOUBLE_EQ(dialog.EditPageDesc.Height, 297);
    Type(dialog.ebPaperWidth, "99.567");
    EXPECT_DOUBLE_EQ(dialog.EditPageDesc.Width, 99.57);
    EXPECT_EQ(dialog.coPaper->currentText(), "Custom");
    EXPECT_FALSE(dialog.btSetup->isEnabled()) << "no printer to set up";

    PrinterWithSetup printer;
    TdlgPageSetup withPrinter;
    withPrinter.InitStuff(0);
    EXPECT_EQ(withPrinter.lblQuality->text(), "600 W x 600 H");
    EXPECT_EQ(withPrinter.lblMSize->text(), "279.4 mm. x 215.9 mm.");
    EXPECT_EQ(withPrinter.EditPageDesc.Orientation, "P") << "opening keeps the page's paper";
    withPrinter.btSetup->click();
    EXPECT_EQ(printer.setups, 1);
    EXPECT_DOUBLE_EQ(withPrinter.EditPageDesc.Width, 215.9);
    EXPECT_DOUBLE_EQ(withPrinter.EditPageDesc.Height, 279.4);
    EXPECT_EQ(withPrinter.EditPageDesc.Orientation, "L");
    EXPECT_TRUE(withPrinter.rbLandscape->isChecked());
}

class PrefsDialogTest : public EditingTest {
protected:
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
    EXPECT_EQ(dialog.coSizes->count(), 0) << "no common rectangle sizes";
    dialog.rbShape[1]->setChecked(true);
    ASSERT_EQ(dialog.coSizes->count(), 2);
    EXPECT_EQ(dialog.coSizes->currentIndex(), -1);
    dialog.coSizes->setCurrentIndex(0);
    emit dialog.coSizes->activated(0);
    EXPECT_EQ(dialog.ebWidth->text(), "19");
    EXPECT_DOUBLE_EQ(Settings.DefaultWidth[1], 19);
    EXPECT_DOUBLE_EQ(Settings.DefaultHeight[1], 23);
    Type(dialog.ebHeight, "12.347");
    EXPECT_DOUBLE_EQ(Settings.DefaultHeight[1], 12.35);
    Type(dialog.ebHeight, "12.3.4");
    EXPECT_DOUBLE_EQ(Settings.DefaultHeight[1], 12.35);
    dialog.cbNodef->click();
    EXPECT_FALSE(Settings.PresizeShape[1]);
    EXPECT_TRUE(Settings.PresizeShape[0]);
    EXPECT_DOUBLE_EQ(Settings.DefaultWidth[0], 45);
}

TEST_F(PrefsDialogTest, CommonSizesShowTheirSizesAndATypedSizeMatchingNoneStays) {
    TPrefs dialog;
    dialog.InitStuff(0);
    dialog.rbShape[1]->setChecked(true);
    EXPECT_EQ(dialog.coSizes->itemText(0), "Penny Black (19 x 23)");
    Type(dialog.ebWidth, "50");
    Type(dialog.ebHeight, "60");
    EXPECT_EQ(dialog.coSizes->currentIndex(), 1) << "the typed size is a common one";
    Type(dialog.ebHeight, "61");
    EXPECT_EQ(dialog.coSizes->currentIndex(), -1);
    EXPECT_DOUBLE_EQ(Settings.DefaultWidth[1], 50);
    EXPECT_DOUBLE_EQ(Settings.DefaultHeight[1], 61);
    Type(dialog.ebWidth, "0");
    EXPECT_DOUBLE_EQ(Settings.DefaultWidth[1], 5) << "no default mount smaller than a shape can be";
}

TEST_F(PrefsDialogTest, TheMemoKeepsInnerBlankLinesAndDropsTrailingOnes) {
    TPrefs dialog;
    dialog.InitStuff(1);
    dialog.rbBlock[2]->setChecked(true);
    dialog.Memo1->setPlainText("Stamp\n\n  Mount \n\n\n");
    EXPECT_EQ(Settings.ObjectText[2].Text, "<Stamp>\t<>\t<Mount>\t");
    EXPECT_EQ(Settings.ObjectText[0].Text, "");
    dialog.rbCJ->click();
    EXPECT_EQ(Settings.ObjectText[2].Align, AlignCentre);
    dialog.rbBlock[0]->setChecked(true);
    dialog.rbBlock[2]->setChecked(true);
    EXPECT_EQ(dialog.Memo1->toPlainText(), "Stamp\n\nMount");
    EXPECT_TRUE(dialog.rbCJ->isChecked());
}

TEST_F(PrefsDialogTest, TheGridFieldAndItsBox) {
    TPrefs dialog;
    dialog.InitStuff(2);
    EXPECT_EQ(dialog.ebGrid->text(), "5");
    Type(dialog.ebGrid, "0.05");
    emit dialog.ebGrid->editingFinished();
    EXPECT_DOUBLE_EQ(Settings.GridSpacing, 0.1);
    EXPECT_EQ(dialog.ebGrid->text(), "0");
    EXPECT_FALSE(dialog.ebGrid->isEnabled());
    EXPECT_TRUE(dialog.cbGrid->isChecked());

    dialog.cbGrid->click();
    EXPECT_DOUBLE_EQ(Settings.GridSpacing, 1);
    EXPECT_EQ(dialog.ebGrid->text(), "1");
    EXPECT_TRUE(dialog.ebGrid->isEnabled());

    // A "0" on the way to "0.5" does not lock the field.
    Type(dialog.ebGrid, "0");
    EXPECT_TRUE(dialog.ebGrid->isEnabled());
    Type(dialog.ebGrid, "0.5");
    emit dialog.ebGrid->editingFinished();
    EXPECT_DOUBLE_EQ(Settings.GridSpacing, 0.5);
    EXPECT_TRUE(dialog.ebGrid->isEnabled());
}

TEST_F(PrefsDialogTest, OnlyTheGapsTakeAMinusSign) {
    TPrefs dialog;
    dialog.InitStuff(2);
    for (QLineEdit* edit : {dialog.ebNudge, dialog.ebAGap}) {
        edit->clear();
        Key(edit, Qt::Key_Minus, "-");
        Key(edit, Qt::Key_1, "1");
        emit edit->textEdited(edit->text());
    }
    EXPECT_EQ(dialog.ebNudge->text(), "1");
    EXPECT_DOUBLE_EQ(Settings.NudgeAmount, 1);
    EXPECT_EQ(dialog.ebAGap->text(), "-1");
    EXPECT_DOUBLE_EQ(Settings.AboveGap, -1);
}

TEST_F(PrefsDialogTest, FontsColoursAndAlbumPropertiesAreStoredAtOnce) {
    dialogs.fonts.push_back(FontChoice{"Liberation Sans", 11, false, false, true, RGB(0, 100, 0)});
    dialogs.colors.push_back(RGB(255, 255, 200));
    TPrefs dialog;
    dialog.InitStuff(3);
    dialog.btTextFont->click();
    EXPECT_EQ(Settings.TextObject.Name, "Liberation Sans");
    EXPECT_EQ(Settings.TextObject.Style, "NNU");
    EXPECT_EQ(dialog.lblTextFont->text(), "Liberation Sans 11 pt Underline");
    dialog.btFColor->click();
    EXPECT_EQ(Settings.DefaultFillColor[0], RGB(255, 255, 200));
    Type(dialog.ebTitle, "Swiss Cantons");
    Type(dialog.ebPassword, "Basel1845");
    dialog.meNotes->setPlainText("First line\nSecond line");
    EXPECT_EQ(Album.AlbumTitle, "Swiss Cantons");
    EXPECT_EQ(Album.AlbumPassword, "Basel1845");
    EXPECT_EQ(Album.AlbumComments, "First line\r\nSecond line");
    EXPECT_EQ(dialog.ebPassword->echoMode(), QLineEdit::Password);
}

TEST_F(PrefsDialogTest, AlbumTextsHoldWhatTheAlbumFileCanKeep) {
    TPrefs dialog;
    dialog.InitStuff(3);
    dialog.ebTitle->insert(QString("Swiss\aCantons\r"));  // pasted with a BEL
    dialog.ebPassword->insert(QString("Basel\t1845"));
    EXPECT_EQ(Album.AlbumTitle, "SwissCantons");
    EXPECT_EQ(Album.AlbumPassword, "Basel1845");
    EXPECT_FALSE(dialog.lblAlbumFull->isVisibleTo(&dialog));

    // 12,000 letters pasted: what fits is kept, and the user is told.
    dialog.meNotes->setFocus();
    dialog.meNotes->insertPlainText(QString(12000, QChar('x')) + "\a");
    EXPECT_EQ(Album.AlbumComments.size(), AlbumFormat::MaxProperties - 4 - Album.AlbumTitle.size());
    EXPECT_EQ(PropertiesRoomLeft(CurrentAlbumProperties()), 0);
    EXPECT_TRUE(dialog.lblAlbumFull->isVisibleTo(&dialog));
    EXPECT_TRUE(dialog.lblRoom->text().startsWith("Room left in the album file: 0 of "));

    // Letters that take two bytes in the file count twice; a title typed
    // into a full album is refused as a whole.
    dialog.meNotes->setPlainText(QString(6005, QChar(0x0416)));
    EXPECT_EQ(PropertiesRoomLeft(CurrentAlbumProperties()) >= 0, true);
    EXPECT_LT(QString::fromStdString(Album.AlbumComments).size(), 5000);
    dialog.ebAuthor->insert("Anna");
    EXPECT_EQ(Album.AlbumAuthor, "");
    EXPECT_EQ(dialog.ebAuthor->text(), "");
}

}  // namespace
