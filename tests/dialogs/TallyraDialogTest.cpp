#include "DocumentFixture.h"
#include "core/TextFile.h"
#include "dialogs/TallyraDialog.h"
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
        Settings.CatTag = 1;
        Settings.DenTag = 2;
        Settings.AltTag = 4;
        Settings.ImgTag = true;
    }
    std::string Picture(const std::string& name, int width, int height) {
        WriteFileBytes(work.file(name), PlainBmp(width, height, Qt::blue));
        return work.file(name);
    }
    static int Checked(const TTallyra& d, size_t group) {
        for (size_t i = 0; i < 5; ++i)
            if (d.rb[group][i]->isChecked()) return static_cast<int>(i);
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
    Settings.DenTag = 7;  // no location: the form's own
    Settings.AltTag = -1;
    stamp.AltCatalogNo = "44b";
    TTallyra dialog;
    ASSERT_TRUE(Init(dialog, TallyraPicture::Placeholder));
    EXPECT_EQ(dialog.windowTitle(), "Import From Tallyra");
    EXPECT_EQ(Checked(dialog, 0), 0);  // Above
    EXPECT_EQ(Checked(dialog, 1), 2);  // Inside
    EXPECT_EQ(Checked(dialog, 2), 4);  // None
    EXPECT_EQ(dialog.lblCat->text(), "12a");
    EXPECT_EQ(dialog.lblDen->text(), "5c & red");
    EXPECT_EQ(dialog.lblDen->textFormat(), Qt::PlainText);
    EXPECT_EQ(dialog.lblAlt->text(), "44b");
    EXPECT_FALSE(dialog.Groups[2]->isHidden());
    EXPECT_EQ(dialog.ebWidth->text(), "24");
    EXPECT_EQ(dialog.ebHeight->text(), "30");
    EXPECT_TRUE(dialog.btOK->isDefault());

    // Without an alternate number its group goes and it is placed nowhere.
    Settings.AltTag = 0;
    stamp.AltCatalogNo.clear();
    stamp.Width = 123.456;
    TTallyra without;
    ASSERT_TRUE(Init(without, TallyraPicture::Placeholder));
    EXPECT_TRUE(without.Groups[2]->isHidden());
    EXPECT_TRUE(without.lblAlt->isHidden());
    EXPECT_EQ(Checked(without, 2), 4);
    EXPECT_EQ(without.ebWidth->text(), "123.46");  // whole, though longer than five
    EXPECT_EQ(without.Choices().WidthText, "123.46");
}

TEST_F(TallyraDialogTest, ThePreviewKeepsThePicturesProportionsWithinItsSquare) {
    struct Case {
        int width, height, previewWidth, previewHeight;
    } cases[] = {{300, 150, 150, 75}, {100, 200, 75, 150}, {40, 40, 150, 150}};
    for (const Case& c : cases) {
        stamp.ImagePath = Picture("stamp.bmp", c.width, c.height);
        TTallyra dialog;
        ASSERT_TRUE(Init(dialog, TallyraPicture::Found));
        EXPECT_EQ(dialog.Image1->size(), QSize(c.previewWidth, c.previewHeight)) << c.width << "x" << c.height;
        EXPECT_FALSE(dialog.Image1->pixmap().isNull());
        EXPECT_TRUE(dialog.cbImage->isEnabled());
        EXPECT_TRUE(dialog.cbImage->isChecked());
    }
}

TEST_F(TallyraDialogTest, WithoutAUsablePictureNoneCanBePlaced) {
    TTallyra placeholder;
    ASSERT_TRUE(Init(placeholder, TallyraPicture::Placeholder));
    EXPECT_FALSE(placeholder.cbImage->isEnabled());
    EXPECT_FALSE(placeholder.Choices().UseImage);
    EXPECT_TRUE(placeholder.Image1->pixmap().isNull());

    std::filesystem::copy_file(DataPath("MISSING.BMP"), work.file("MISSING.BMP"));
    TTallyra missing;
    ASSERT_TRUE(Init(missing, TallyraPicture::Missing));
    EXPECT_FALSE(missing.cbImage->isEnabled());
    EXPECT_FALSE(missing.cbImage->isChecked());
    EXPECT_FALSE(missing.Image1->pixmap().isNull());
    EXPECT_TRUE(port.messages.empty());
}

TEST_F(TallyraDialogTest, APictureThatCannotBeShownEndsTheImportWithAMessage) {
    TTallyra noPlaceholder;
    EXPECT_FALSE(Init(noPlaceholder, TallyraPicture::Missing));  // no MISSING.BMP in the work directory
    WriteFileBytes(work.file("broken.bmp"), "BM this is no bitmap");
    stamp.ImagePath = work.file("broken.bmp");
    TTallyra broken;
    EXPECT_FALSE(Init(broken, TallyraPicture::Found));
    ASSERT_EQ(port.messages.size(), 2u);
    EXPECT_NE(port.messages[1].find("broken.bmp"), std::string::npos);
}

TEST_F(TallyraDialogTest, TwoTextsInOneBlockKeepTheDialogOpen) {
    TTallyra dialog;
    ASSERT_TRUE(Init(dialog, TallyraPicture::Placeholder));
    dialog.show();
    EXPECT_EQ(dialog.focusWidget(), dialog.ebWidth);
    dialog.rb[0][1]->setChecked(true);  // Below
    dialog.rb[1][1]->setChecked(true);  // Below
    dialog.btOK->click();
    EXPECT_EQ(port.messages, std::vector<std::string>{OwnAreaMessage});
    EXPECT_TRUE(dialog.isVisible());

    dialog.rb[1][3]->setChecked(true);  // On Image
    dialog.ebHeight->setText("31.5");
    dialog.btOK->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const TallyraChoices choices = dialog.Choices();
    EXPECT_EQ(choices.Places, (std::array<char, 3>{'B', 'O', 'N'}));
    EXPECT_EQ(choices.HeightText, "31.5");
    EXPECT_FALSE(choices.UseImage);  // the placeholder attaches nothing
    EXPECT_EQ(port.messages.size(), 1u);
}

}  // namespace
