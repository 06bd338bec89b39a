#include "EditingFixture.h"
#include "ModalScript.h"
#include "app/PropertyCommands.h"
#include "dialogs/DialogSupport.h"
#include "dialogs/LineProp.h"
#include "dialogs/ShapeProps.h"
#include "dialogs/TextObjectDialog.h"
#include "editing/ChangedFields.h"
#include "editing/PropertyEdit.h"
#include "editing/PropertyTrials.h"
#include "support/ScriptedStandardDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <fstream>

namespace {

class PropertyDialogsTest : public EditingTest {
protected:
    // Writes a two-byte file in the fixture's work folder and returns its path, for tests that
    // need a picture path that exists on disk.
    std::string Picture(const std::string& name) {
        const std::string path = work.path() + "/" + name;
        std::ofstream(path) << "BM";
        return path;
    }

    // Tests push picker answers before a button asks for one, and afterwards read what each picker
    // was asked.
    ScriptedStandardDialogs dialogs;
};

// Only a release event is sent, at (2, 2), and the picture label reacts to it as a click.
void Click(QWidget* label) {
    QMouseEvent press(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(label, &press);
}

TEST_F(PropertyDialogsTest, ShapeSizesBelowFiveBecomeFiveAndShowTheChange) {
    Add(okRectangle, 20, 20, 40, 30);
    auto scratch = MakeScratch();
    TShapeProps dialog;
    dialog.InitStuff(scratch.get(), 0);
    dialog.show();
    // A width of 3 is below the minimum and is stored as 5; 70 is kept. The edited field is drawn
    // in the settings' change colour.
    Type(Named<QLineEdit>(dialog, "ebWidth"), "3");
    Type(Named<QLineEdit>(dialog, "ebHeight"), "70");
    EXPECT_EQ(Named<QLineEdit>(dialog, "ebWidth")->palette().color(QPalette::Text),
              ToQColor(Settings.ChangeColor));
    Named<QPushButton>(dialog, "btOkay")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(scratch->FrameWidth, 5);
    EXPECT_DOUBLE_EQ(scratch->FrameHeight, 70);
    // Only the fields the user edited are flagged; the untouched left position stays clear.
    EXPECT_TRUE(dialog.Changes().Has(cfFrameWidth) && dialog.Changes().Has(cfFrameHeight));
    EXPECT_FALSE(dialog.Changes().Has(cfFrameLeft));
}

TEST_F(PropertyDialogsTest, ShapeOkStaysOpenOnEveryRefusal) {
    Add(okRectangle, 20, 20, 40, 30);
    Add(okRectangle, 150, 20, 40, 30);
    struct Case {
        const char* name;
        std::function<void(TShapeProps&)> edit;
        std::string message;
    };
    const Case cases[] = {
        {"past the right edge", [](TShapeProps& d) { Type(Named<QLineEdit>(d, "ebWidth"), "60"); },
         OffPageMessage},
        {"missing picture",
         [this](TShapeProps& d) {
             // The picture exists when chosen but is deleted before OK, so its validity is checked
             // again at OK time.
             dialogs.pictures.push_back(Picture("real.bmp"));
             Named<QPushButton>(d, "btBrowse")->click();
             std::remove((work.path() + "/real.bmp").c_str());
         },
         "The image file is not valid."},
        {"text too wide",
         [](TShapeProps& d) {
             // Below text is turned on and filled with a line wider than the 40 mm mount can hold.
             Named<QRadioButton>(d, "rbBelow")->setChecked(true);
             Named<QPlainTextEdit>(d, "Memo1")
                 ->setPlainText("A text far wider than a forty millimetre mount could ever hold");
         },
         TextTooWideMessage},
    };
    // Each case gets a fresh scratch object and dialog. Every refusal must produce exactly one
    // message and keep the dialog open and not accepted.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        port.messages.clear();
        auto scratch = MakeScratch();
        TShapeProps dialog;
        dialog.InitStuff(scratch.get(), 0);
        dialog.show();
        c.edit(dialog);
        Named<QPushButton>(dialog, "btOkay")->click();
        ASSERT_EQ(port.messages.size(), 1u);
        EXPECT_EQ(port.messages[0], c.message);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_NE(dialog.result(), QDialog::Accepted);
    }
}

// A shape mixed with a text object is refused by message before any dialog opens, and nothing is
// recorded for undo.
TEST_F(PropertyDialogsTest, MixedClassesAreRefusedWithoutADialog) {
    Add(okRectangle, 20, 20, 40, 30);
    Add(okTextObject, 20, 80, 40, 10);
    MP1PropClick(nullptr, 0);
    EXPECT_EQ(port.messages, std::vector<std::string>{MixedClassesMessage});
    EXPECT_FALSE(CurrentHistory().CanUndo());
}

// Each shape's fill red equals its left edge, for example RGB(70, 0, 0) at 70. Afterwards every
// fill can be checked against its own FrameLeft, which proves only the border colour was shared
// out.
TEST_F(PropertyDialogsTest, ThreeShapesTakeOneBorderColourFromTheCommand) {
    for (double left : {20.0, 70.0, 120.0})
        Add(okRectangle, left, 20, 40, 30).SetFillColor(RGB(static_cast<unsigned>(left), 0, 0));
    dialogs.colors.push_back(RGB(0, 0, 200));
    // The second argument of MP1PropClick picks the starting tab: 0 here, and 1 in the next test.
    WhenShown<TShapeProps>([](TShapeProps& d) {
        EXPECT_EQ(Named<QTabWidget>(d, "Pages")->currentIndex(), 0);
        Named<QPushButton>(d, "btCBorder")->click();
        Named<QPushButton>(d, "btOkay")->click();
    });
    MP1PropClick(nullptr, 0);
    for (const auto& o : Album.PageObjects) {
        EXPECT_EQ(o->GetBorderColor(), RGB(0, 0, 200));
        EXPECT_EQ(o->FillColor, RGB(static_cast<unsigned>(o->FrameLeft), 0, 0));
        EXPECT_DOUBLE_EQ(o->FrameWidth, 40);
    }
    EXPECT_TRUE(CurrentHistory().CanUndo());
}

TEST_F(PropertyDialogsTest, TheTextPageChangesOneBlockOfEveryShape) {
    TAlbumObject& a = Add(okRectangle, 20, 20, 40, 30);
    TAlbumObject& b = Add(okRectangle, 80, 20, 40, 30);
    // b keeps an above-text block that a change made on the text page must leave alone.
    b.SetAboveText(Block("<keep>\t"));
    dialogs.fonts.push_back(FontChoice{"Liberation Serif", 9, true, false, false, RGB(200, 0, 0)});
    WhenShown<TShapeProps>([](TShapeProps& d) {
        EXPECT_EQ(Named<QTabWidget>(d, "Pages")->currentIndex(), 1)
            << "the tool bar's Properties shows the Text page";
        Named<QRadioButton>(d, "rbBelow")->setChecked(true);
        // Trailing blank and whitespace-only lines are dropped, and each remaining line is stored
        // in angle brackets followed by a tab, so "SG 12a\n\n  \n" becomes "<SG 12a>\t".
        Named<QPlainTextEdit>(d, "Memo1")->setPlainText("SG 12a\n\n  \n");
        Named<QPushButton>(d, "btFont")->click();
        // rbCJ gives AlignCentre. The picked font is bold only, which is stored as style "BNN".
        Named<QRadioButton>(d, "rbCJ")->click();
        Named<QPushButton>(d, "btOkay")->click();
    });
    MP1PropClick(nullptr, 1);
    for (const TAlbumObject* o : {&a, &b}) {
        EXPECT_EQ(o->TextBlocks[1].Text, "<SG 12a>\t");
        EXPECT_EQ(o->TextBlocks[1].Name, "Liberation Serif");
        EXPECT_EQ(o->TextBlocks[1].Style, "BNN");
        EXPECT_EQ(o->TextBlocks[1].Color, RGB(200, 0, 0));
        EXPECT_EQ(o->TextBlocks[1].Align, AlignCentre);
        EXPECT_GT(o->BelowHeight, 0);
    }
    EXPECT_EQ(b.TextBlocks[0].Text, "<keep>\t");
}

TEST_F(PropertyDialogsTest, AClickOnThePictureLabelRemovesEveryPicture) {
    const std::string picture = Picture("stamp.bmp");
    for (double left : {20.0, 80.0})
        Add(okRectangle, left, 20, 40, 30).LoadImage(picture);
    WhenShown<TShapeProps>([](TShapeProps& d) {
        EXPECT_FALSE(Named<QLineEdit>(d, "ebImage")->text().isEmpty());
        // One click on the label empties the picture path, and OK then removes the picture from
        // both shapes.
        Click(Named<QLabel>(d, "lblImage"));
        EXPECT_TRUE(Named<QLineEdit>(d, "ebImage")->text().isEmpty());
        Named<QPushButton>(d, "btOkay")->click();
    });
    MP1PropClick(nullptr, 0);
    for (const auto& o : Album.PageObjects)
        EXPECT_TRUE(o->ImagePath.empty());
}

TEST_F(PropertyDialogsTest, AGroupedSelectionKeepsSizesAndMovesItsCorner) {
    TAlbumObject& a = Add(okRectangle, 30, 40, 20, 20, true, 2);
    TAlbumObject& b = Add(okRectangle, 60, 70, 20, 20, true, 2);
    // For the grouped pair the size edits are disabled and the left edit shows the corner, 30.
    // Typing 45 and 50 moves a by (15, 10), and b by the same offset from (60, 70) to (75, 80),
    // with sizes kept.
    WhenShown<TShapeProps>([](TShapeProps& d) {
        EXPECT_FALSE(Named<QLineEdit>(d, "ebWidth")->isEnabled());
        EXPECT_FALSE(Named<QLineEdit>(d, "ebHeight")->isEnabled());
        EXPECT_EQ(Named<QLineEdit>(d, "ebLeft")->text(), "30");
        Type(Named<QLineEdit>(d, "ebLeft"), "45");
        Type(Named<QLineEdit>(d, "ebTop"), "50");
        Named<QPushButton>(d, "btOkay")->click();
    });
    MP1PropClick(nullptr, 0);
    EXPECT_DOUBLE_EQ(a.FrameLeft, 45);
    EXPECT_DOUBLE_EQ(a.FrameTop, 50);
    EXPECT_DOUBLE_EQ(b.FrameLeft, 75);
    EXPECT_DOUBLE_EQ(b.FrameTop, 80);
    EXPECT_DOUBLE_EQ(b.FrameWidth, 20);
}

TEST_F(PropertyDialogsTest, AGroupMovesOnlyWhenAPositionWasTyped) {
    TAlbumObject& a = Add(okRectangle, 30, 40, 20, 20, true, 2);
    TAlbumObject& b = Add(okRectangle, 60, 70, 20, 20, true, 2);
    for (TAlbumObject* o : {&a, &b})
        o->SetBorderStyle(1);
    // With no position typed, three colour-only rounds must leave the group's outer corner exactly
    // where it started, even though both objects have borders.
    const double left = a.OuterLeft, top = b.OuterTop;
    for (int round = 0; round < 3; ++round) {
        // Each round queues a different blue, so the final 202 shows that all three rounds were
        // applied.
        dialogs.colors.push_back(RGB(0, 0, 200 + round));
        WhenShown<TShapeProps>([](TShapeProps& d) {
            Named<QPushButton>(d, "btFColor")->click();
            Named<QPushButton>(d, "btOkay")->click();
        });
        MP1PropClick(nullptr, 0);
    }
    EXPECT_EQ(a.FillColor, RGB(0, 0, 202));
    EXPECT_DOUBLE_EQ(a.OuterLeft, left) << "no drift by the border";
    EXPECT_DOUBLE_EQ(b.OuterTop, top);
}

TEST_F(PropertyDialogsTest, AnAlignmentChosenGoesToEveryShapeEvenWhenTheReferenceHasIt) {
    TAlbumObject& circle = Add(okCircle, 20, 20, 40, 40);
    TAlbumObject& diamond = Add(okDiamond, 80, 20, 40, 40);
    str_text left = Block("<a>\t");
    left.Align = AlignLeft;
    circle.SetBelowText(left);
    str_text centred = Block("<b>\t");
    centred.Align = AlignCentre;
    diamond.SetBelowText(centred);
    // The reference, the circle, already uses left alignment. Clicking rbLJ again still counts as
    // a choice and is applied to the diamond, whose text is untouched.
    WhenShown<TShapeProps>([](TShapeProps& d) {
        Named<QRadioButton>(d, "rbBelow")->setChecked(true);
        EXPECT_TRUE(Named<QRadioButton>(d, "rbLJ")->isChecked()) << "the reference's own choice";
        Named<QRadioButton>(d, "rbLJ")->click();
        Named<QPushButton>(d, "btOkay")->click();
    });
    MP1PropClick(nullptr, 1);
    EXPECT_EQ(diamond.TextBlocks[1].Align, AlignLeft);
    EXPECT_EQ(diamond.TextBlocks[1].Text, "<b>\t") << "the text was not touched";
}

TEST_F(PropertyDialogsTest, AFontDialogThatChangedOnlyTheSizeChangesOnlySizes) {
    TAlbumObject& a = Add(okTextObject, 20, 20, 30, 10);
    TAlbumObject& b = Add(okTextObject, 20, 60, 30, 10);
    a.SetTextBlob({18, "Arial", "BNN", clBlack, "<big>\t", AlignLeft, 0, 0});
    b.SetTextBlob({10, "Courier New", "NIN", RGB(200, 0, 0), "<small>\t", AlignLeft, 0, 0});
    FontChoice bigger{"Arial", 24, true, false, false, clBlack};
    dialogs.fonts.push_back(bigger);
    // The picker is preset from the first object, 18-point bold Arial. The choice returned differs
    // only in size, 24, so only sizes change and b keeps its own name, style, colour and text.
    WhenShown<TdlgTextObject>([](TdlgTextObject& d) {
        Named<QPushButton>(d, "btBrowse")->click();
        Named<QPushButton>(d, "btOkay")->click();
    });
    MP1PropClick(nullptr, 0);
    ASSERT_EQ(dialogs.fontPresets.size(), 1u);
    EXPECT_EQ(dialogs.fontPresets[0], (FontChoice{"Arial", 18, true, false, false, clBlack}));
    EXPECT_EQ(a.TextBlob.Size, 24);
    EXPECT_EQ(b.TextBlob.Size, 24);
    EXPECT_EQ(b.TextBlob.Name, "Courier New");
    EXPECT_EQ(b.TextBlob.Style, "NIN");
    EXPECT_EQ(b.TextBlob.Color, RGB(200, 0, 0));
    EXPECT_EQ(b.TextBlob.Text, "<small>\t");
}

TEST_F(PropertyDialogsTest, PictureCommandsChooseForEveryShapeAndRemove) {
    const std::string picture = Picture("mount.bmp");
    Settings.LoadPath = "/nowhere";
    TAlbumObject& shape = Add(okRectangle, 20, 20, 40, 30);
    TAlbumObject& line = AddLine(false, 20, 100, 50);
    dialogs.pictures.push_back(picture);
    // Command 0 asks once for a picture, starting in LoadPath. It sets the picture on the shape
    // but not on the line, makes the chosen file's folder the new LoadPath and records an undo
    // step captioned Picture. Command 1 then removes the picture.
    DefineImageClick(0);
    EXPECT_EQ(dialogs.pictureTitles, std::vector<std::string>{"Please locate an image file."});
    EXPECT_EQ(dialogs.pictureFolders, std::vector<std::string>{"/nowhere"});
    EXPECT_EQ(shape.ImagePath, picture);
    EXPECT_TRUE(line.ImagePath.empty());
    EXPECT_EQ(Settings.LoadPath, work.path());
    EXPECT_EQ(CurrentHistory().UndoCaption(), "Undo Picture");
    DefineImageClick(1);
    EXPECT_TRUE(shape.ImagePath.empty());
}

TEST_F(PropertyDialogsTest, TextFontSizeIsBroughtIntoRange) {
    Add(okTextObject, 20, 20, 40, 10).SetBlobText("<Hello>\t");
    struct Case {
        const char* typed;
        int stored;
    };
    // A typed size is brought into 4..500: 2 becomes 4, 900 becomes 500, an empty field stores 8,
    // and 12 is kept.
    for (const Case c : {Case{"2", 4}, Case{"900", 500}, Case{"", 8}, Case{"12", 12}}) {
        SCOPED_TRACE(c.typed);
        auto scratch = MakeScratch();
        TdlgTextObject dialog;
        dialog.TrySelection = false;
        dialog.InitStuff(scratch.get());
        dialog.show();
        Named<QLineEdit>(dialog, "ebFontSize")->setText(c.typed);
        Named<QPushButton>(dialog, "btOkay")->click();
        EXPECT_EQ(scratch->TextBlob.Size, c.stored);
    }
}

TEST_F(PropertyDialogsTest, TextDialogStoresTrimmedLinesAndRefusesAnEmptyText) {
    Add(okTextObject, 20, 20, 40, 10).SetBlobText("<Hello>\t");
    auto scratch = MakeScratch();
    TdlgTextObject dialog;
    dialog.InitStuff(scratch.get());
    dialog.show();
    EXPECT_EQ(Named<QPlainTextEdit>(dialog, "Memo1")->toPlainText(), "Hello");
    // Lines that hold only spaces count as empty, so OK refuses with a message and the dialog
    // stays open.
    Named<QPlainTextEdit>(dialog, "Memo1")->setPlainText(" \n \n");
    Named<QPushButton>(dialog, "btOkay")->click();
    EXPECT_EQ(port.messages, std::vector<std::string>{"You can't create an empty text object!"});
    EXPECT_TRUE(dialog.isVisible());

    // Each line is trimmed of surrounding spaces and trailing blank lines are dropped, so "  SG 1
    // " is stored as "<SG 1>\t".
    Named<QPlainTextEdit>(dialog, "Memo1")->setPlainText("  SG 1  \nPenny Black\n\n\n   \n");
    Named<QPushButton>(dialog, "btOkay")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(scratch->TextBlob.Text, "<SG 1>\t<Penny Black>\t");
    EXPECT_TRUE(dialog.Changes().Has(cfBlobText));
}

TEST_F(PropertyDialogsTest, AlignmentAloneFlagsOnlyTheAlignment) {
    Add(okTextObject, 20, 20, 40, 10).SetBlobText("<Hello>\t");
    auto scratch = MakeScratch();
    TdlgTextObject dialog;
    dialog.InitStuff(scratch.get());
    dialog.show();
    Named<QRadioButton>(dialog, "rbRight")->click();
    Named<QPushButton>(dialog, "btOkay")->click();
    // Scans flag indices 0 to 99 and expects cfBlobAlign to be the only one set, so alignment
    // alone flags no text or font field.
    std::vector<int> flagged;
    for (int i = 0; i < 100; ++i)
        if (dialog.Changes().Has(i)) flagged.push_back(i);
    EXPECT_EQ(flagged, std::vector<int>{cfBlobAlign});
    EXPECT_EQ(scratch->TextBlob.Align, AlignRight);
}

TEST_F(PropertyDialogsTest, TextObjectFontAndTextChangeFromTheCommand) {
    TAlbumObject& t = Add(okTextObject, 20, 20, 40, 10);
    t.SetBlobText("<Old>\t");
    dialogs.fonts.push_back(FontChoice{"Liberation Sans", 24, false, true, false, RGB(0, 128, 0)});
    WhenShown<TdlgTextObject>([](TdlgTextObject& d) {
        // The memo has focus when the dialog opens.
        EXPECT_EQ(d.focusWidget(), Named<QPlainTextEdit>(d, "Memo1"));
        Named<QPlainTextEdit>(d, "Memo1")->setPlainText("SG 1\nPenny Black");
        Named<QPushButton>(d, "btBrowse")->click();
        Named<QPushButton>(d, "btOkay")->click();
    });
    MP1PropClick(nullptr, 0);
    EXPECT_EQ(t.TextBlob.Text, "<SG 1>\t<Penny Black>\t");
    EXPECT_EQ(t.TextBlob.Name, "Liberation Sans");
    EXPECT_EQ(t.TextBlob.Size, 24);
    EXPECT_EQ(t.TextBlob.Style, "NIN");
    EXPECT_EQ(t.TextBlob.Color, RGB(0, 128, 0));
    // Two lines at 24 points push the box's outer height above 15.
    EXPECT_GT(t.OuterHeight, 15) << "the box grows with two lines of 24 points";
}

TEST_F(PropertyDialogsTest, LineSizesAndDirectionEdge) {
    AddLine(false, 20, 50, 100);
    auto scratch = MakeScratch();
    TLineProp dialog;
    dialog.InitStuff(scratch.get());
    dialog.show();
    // Typing updates the scratch object at once, before OK, and a width of 2 comes out as 5.
    Type(Named<QLineEdit>(dialog, "ebWidth"), "2");
    EXPECT_DOUBLE_EQ(scratch->OuterWidth, 5);
    // Enter in an unchanged edit still applies its value.
    emit Named<QLineEdit>(dialog, "ebTop")->returnPressed();
    EXPECT_TRUE(dialog.Changes().Has(cfOuterTop));

    struct Case {
        int before;
        bool check;
        int after;
    };
    // cbAlt adds one to the sub-kind when ticked and subtracts one when unticked, within the pairs
    // 0/1 and 2/3. The box is first set to the opposite state so that click always lands on the
    // wanted one.
    for (const Case c :
         {Case{2, true, 3}, Case{3, false, 2}, Case{0, true, 1}, Case{1, false, 0}}) {
        scratch->SetSubKind(c.before);
        Named<QCheckBox>(dialog, "cbAlt")->setChecked(!c.check);
        Named<QCheckBox>(dialog, "cbAlt")->click();
        EXPECT_EQ(scratch->SubKind, c.after) << c.before;
    }
    EXPECT_TRUE(dialog.Changes().Has(cfSubKind));
}

TEST_F(PropertyDialogsTest, AVerticalLineKeepsItsThickness) {
    AddLine(true, 20, 50, 100);
    // For a vertical line the width controls are disabled and focus starts on the left edit. A 300
    // mm height runs past the bottom edge and is refused once with OffPageMessage; 80 is then
    // accepted.
    WhenShown<TLineProp>([](TLineProp& d) {
        EXPECT_FALSE(Named<QLineEdit>(d, "ebWidth")->isEnabled());
        EXPECT_FALSE(Named<QLabel>(d, "lblWidth")->isEnabled());
        EXPECT_TRUE(Named<QLineEdit>(d, "ebHeight")->isEnabled());
        EXPECT_EQ(d.focusWidget(), Named<QLineEdit>(d, "ebLeft"));
        Type(Named<QLineEdit>(d, "ebHeight"), "300");
        Named<QPushButton>(d, "btOkay")->click();
        EXPECT_TRUE(d.isVisible()) << "a line past the bottom edge is refused";
        Type(Named<QLineEdit>(d, "ebHeight"), "80");
        Named<QPushButton>(d, "btOkay")->click();
    });
    MP1PropClick(nullptr, 0);
    // The accepted height reaches the album's line through the command.
    EXPECT_DOUBLE_EQ(Album.PageObjects[0]->OuterHeight, 80);
    EXPECT_EQ(port.messages, std::vector<std::string>{OffPageMessage});
}

} // namespace
