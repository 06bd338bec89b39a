/*
 * Tests the Tallyra import dialog, which InitStuff fills from a stamp record, a picture state,
 * Settings and a work directory, and which reports failure when the picture cannot be shown. Three
 * groups of five radio buttons, named rb plus a group digit and a choice digit, place the
 * catalogue number, the denomination and the alternate number. OK refuses two texts in one block
 * and keeps the dialog open. Once the dialog is accepted, Choices returns the places, the size
 * texts and whether the picture is used. Messages go to a scripted port so that the tests can
 * count them.
 */
#include "dialogs/TallyraDialog.h"

#include "DocumentFixture.h"
#include "ModalScript.h"
#include "core/TextFile.h"
#include "support/PlainBmp.h"
#include "support/ScriptedUserPort.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>

namespace {

class TallyraDialogTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        stamp.CatalogNo = "12a";
        stamp.Denomination = "5c & red";
        stamp.Width = 24;
        stamp.Height = 30;
        // The stored tags give the default choice for each group.
        Settings.CatTag = 1;
        Settings.DenTag = 2;
        Settings.AltTag = 4;
        Settings.ImgTag = true;
    }
    // Writes a plain blue bitmap of the given size into the work directory and returns its path.
    std::string Picture(const std::string& name, int width, int height) {
        WriteFileBytes(work.file(name), PlainBmp(width, height, Qt::blue));
        return work.file(name);
    }
    // Returns the index of the checked radio button in a group, from 0 to 4, or -1 when none is
    // checked; the groups are named rb1x to rb3x.
    static int Checked(const TTallyra& d, size_t group) {
        for (size_t i = 0; i < 5; ++i)
            if (d.findChild<QRadioButton*>(QString("rb%1%2").arg(group + 1).arg(i + 1))
                    ->isChecked())
                return static_cast<int>(i);
        return -1;
    }
    bool Init(TTallyra& dialog, TallyraPicture picture) {
        return dialog.InitStuff(stamp, picture, Settings, work.path());
    }

    str_Tallyra stamp;
    ScriptedUserPort port;
};

TEST_F(TallyraDialogTest, OpensWithTheLastChoicesTheTextsAsTheyAreAndTheSize) {
    Settings.CatTag = 0;
    Settings.DenTag = 7; // no location: the form's own
    // Tag 0 selects the first choice, while an out-of-range tag (7 or -1) falls back to the choice
    // this test expects for that group.
    Settings.AltTag = -1;
    stamp.AltCatalogNo = "44b";
    TTallyra dialog;
    ASSERT_TRUE(Init(dialog, TallyraPicture::Placeholder));
    EXPECT_EQ(dialog.windowTitle(), "Import From Tallyra");
    EXPECT_EQ(Checked(dialog, 0), 0); // Above
    EXPECT_EQ(Checked(dialog, 1), 2); // Inside
    EXPECT_EQ(Checked(dialog, 2), 4); // None
    EXPECT_EQ(Named<QLabel>(dialog, "lblCat")->text(), "12a");
    EXPECT_EQ(Named<QLabel>(dialog, "lblDen")->text(), "5c & red");
    EXPECT_EQ(Named<QLabel>(dialog, "lblDen")->textFormat(), Qt::PlainText);
    EXPECT_EQ(Named<QLabel>(dialog, "lblAlt")->text(), "44b");
    EXPECT_FALSE(Named<QGroupBox>(dialog, "GroupBox3")->isHidden());
    EXPECT_EQ(Named<QLineEdit>(dialog, "ebWidth")->text(), "24");
    EXPECT_EQ(Named<QLineEdit>(dialog, "ebHeight")->text(), "30");
    EXPECT_TRUE(Named<QPushButton>(dialog, "btOkay")->isDefault());

    // Without an alternate number its group goes and it is placed nowhere.
    Settings.AltTag = 0;
    stamp.AltCatalogNo.clear();
    stamp.Width = 123.456;
    TTallyra without;
    ASSERT_TRUE(Init(without, TallyraPicture::Placeholder));
    EXPECT_TRUE(Named<QGroupBox>(without, "GroupBox3")->isHidden());
    EXPECT_TRUE(Named<QLabel>(without, "lblAlt")->isHidden());
    EXPECT_EQ(Checked(without, 2), 4);
    EXPECT_EQ(Named<QLineEdit>(without, "ebWidth")->text(),
              "123.46"); // whole, though longer than five
    EXPECT_EQ(without.Choices().WidthText, "123.46");
}

TEST_F(TallyraDialogTest, ThePreviewKeepsThePicturesProportionsWithinItsSquare) {
    struct Case {
        int width, height, previewWidth, previewHeight;
    } cases[] = {{300, 150, 150, 75}, {100, 200, 75, 150}, {40, 40, 150, 150}};
    // The preview fits each picture into a 150-pixel square keeping its shape: 300x150 becomes
    // 150x75, 100x200 becomes 75x150, and 40x40 is enlarged to 150x150.
    for (const Case& c : cases) {
        stamp.ImagePath = Picture("stamp.bmp", c.width, c.height);
        TTallyra dialog;
        ASSERT_TRUE(Init(dialog, TallyraPicture::Found));
        EXPECT_EQ(Named<QLabel>(dialog, "Image1")->size(), QSize(c.previewWidth, c.previewHeight))
            << c.width << "x" << c.height;
        EXPECT_FALSE(Named<QLabel>(dialog, "Image1")->pixmap().isNull());
        EXPECT_TRUE(Named<QCheckBox>(dialog, "cbImage")->isEnabled());
        EXPECT_TRUE(Named<QCheckBox>(dialog, "cbImage")->isChecked());
    }
}

TEST_F(TallyraDialogTest, WithoutAUsablePictureNoneCanBePlaced) {
    TTallyra placeholder;
    ASSERT_TRUE(Init(placeholder, TallyraPicture::Placeholder));
    EXPECT_FALSE(Named<QCheckBox>(placeholder, "cbImage")->isEnabled());
    EXPECT_FALSE(placeholder.Choices().UseImage);
    EXPECT_TRUE(Named<QLabel>(placeholder, "Image1")->pixmap().isNull());

    // MISSING.BMP in the work directory is shown as the preview for a missing picture, but it
    // cannot be placed, and no message is given.
    std::filesystem::copy_file(DataPath("MISSING.BMP"), work.file("MISSING.BMP"));
    TTallyra missing;
    ASSERT_TRUE(Init(missing, TallyraPicture::Missing));
    EXPECT_FALSE(Named<QCheckBox>(missing, "cbImage")->isEnabled());
    EXPECT_FALSE(Named<QCheckBox>(missing, "cbImage")->isChecked());
    EXPECT_FALSE(Named<QLabel>(missing, "Image1")->pixmap().isNull());
    EXPECT_TRUE(port.messages.empty());
}

TEST_F(TallyraDialogTest, APictureThatCannotBeShownEndsTheImportWithAMessage) {
    TTallyra noPlaceholder;
    EXPECT_FALSE(
        Init(noPlaceholder, TallyraPicture::Missing)); // no MISSING.BMP in the work directory
    WriteFileBytes(work.file("broken.bmp"), "BM this is no bitmap");
    stamp.ImagePath = work.file("broken.bmp");
    TTallyra broken;
    EXPECT_FALSE(Init(broken, TallyraPicture::Found));
    // Both failures raise a message, and the second one names the broken file.
    ASSERT_EQ(port.messages.size(), 2u);
    EXPECT_NE(port.messages[1].find("broken.bmp"), std::string::npos);
}

TEST_F(TallyraDialogTest, TwoTextsInOneBlockKeepTheDialogOpen) {
    TTallyra dialog;
    ASSERT_TRUE(Init(dialog, TallyraPicture::Placeholder));
    dialog.show();
    // The width field has focus when the dialog opens.
    EXPECT_EQ(dialog.focusWidget(), Named<QLineEdit>(dialog, "ebWidth"));
    // Both texts set to Below share one block, so OK shows OwnAreaMessage and the dialog stays
    // open.
    Named<QRadioButton>(dialog, "rb12")->setChecked(true); // Below
    Named<QRadioButton>(dialog, "rb22")->setChecked(true); // Below
    Named<QPushButton>(dialog, "btOkay")->click();
    EXPECT_EQ(port.messages, std::vector<std::string>{OwnAreaMessage});
    EXPECT_TRUE(dialog.isVisible());

    // Moving the denomination to On Image ends the clash, so the second OK accepts, and the places
    // read B, O, N with the alternate text placed nowhere.
    Named<QRadioButton>(dialog, "rb24")->setChecked(true); // On Image
    Named<QLineEdit>(dialog, "ebHeight")->setText("31.5");
    Named<QPushButton>(dialog, "btOkay")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const TallyraChoices choices = dialog.Choices();
    EXPECT_EQ(choices.Places, (std::array<char, 3>{'B', 'O', 'N'}));
    EXPECT_EQ(choices.HeightText, "31.5");
    EXPECT_FALSE(choices.UseImage); // the placeholder attaches nothing
    EXPECT_EQ(port.messages.size(), 1u);
}

} // namespace
