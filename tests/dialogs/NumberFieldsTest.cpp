/*
 * Tests the number fields. MakeNumberField limits what a QLineEdit can take, and FieldNumber reads
 * it as an optional double. Every dialog with numbers is then checked for taking a typed entry at
 * once, and for naming a bad field at OK until the field is corrected.
 */
#include "EditingFixture.h"
#include "ModalScript.h"
#include "config/BuiltInPageDesc.h"
#include "dialogs/LineProp.h"
#include "dialogs/NumberField.h"
#include "dialogs/PageSetup.h"
#include "dialogs/PositionDialog.h"
#include "dialogs/Prefs.h"
#include "dialogs/ShapeProps.h"
#include "dialogs/TallyraDialog.h"
#include "editing/Positioning.h"
#include "editing/PropertyEdit.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <memory>

namespace {

// Typed key by key, as a user types, so the field's own rule sees each one.
void TypeKeys(QLineEdit* edit, const QString& keys) {
    // Select all and Backspace clear the old text by the key path, so the field is empty before
    // the new keys arrive.
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, keys);
}

TEST(NumberField, TakesOnlyWhatANumberCanHold) {
    const struct {
        const char* typed;
        bool allowNegative;
        const char* shown;
        std::optional<double> value;
    } cases[] = {
        {"12.5", false, "12.5", 12.5},
        {"12,5", false, "12,5", 12.5},
        {"2x5", false, "25", 25},
        {"30q", false, "30", 30},
        {"10.5.2", false, "10.52", 10.52},
        {"1,2.3", false, "1,23", 1.23},
        {"-3", false, "3", 3},
        {"-3", true, "-3", -3},
        {"3-", true, "3", 3},
        {"-", true, "-", {}},
        {",", false, ",", {}},
        {"", false, "", {}},
    };
    // A comma counts as the decimal point, and once a separator of either kind is in, later ones
    // are dropped, so 1,2.3 shows 1,23. A minus stays only in first place and only when allowed. A
    // lone minus or comma shows but is no number.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        QLineEdit edit;
        MakeNumberField(&edit, "Width", 6, c.allowNegative);
        TypeKeys(&edit, c.typed);
        EXPECT_EQ(edit.text(), c.shown);
        EXPECT_EQ(FieldNumber(&edit), c.value);
    }
    // Pasted text passes the same rule: a text that cannot be a number is not taken.
    QLineEdit edit;
    MakeNumberField(&edit, "Width", 6, false);
    // insert bypasses the keys, but 1e308 holds a letter, so the whole text is refused rather than
    // cut down to 1308.
    edit.insert("1e308");
    EXPECT_EQ(edit.text(), "");
}

// Every dialog with numbers: a good entry with a decimal comma is taken; a
// field that is no number at OK is named, focused with its page in front,
// and the dialog stays open.
class NumberDialogsTest : public EditingTest {
protected:
    // One row per dialog. open builds and initializes it, good and bad return the two fields, and
    // ok presses OK. taken reads where the good entry lands, and message is the one text expected
    // for the bad field.
    struct Case {
        const char* dialog;
        std::function<std::unique_ptr<QDialog>()> open;
        // The field typed into, the one left without a number and OK.
        std::function<QLineEdit*(QDialog&)> good, bad;
        std::function<void(QDialog&)> ok;
        std::function<double(QDialog&)> taken;
        const char* message;
    };

    // This is a plain static_cast, so a case may use it only on the dialog type that its open
    // built.
    template <typename T> static T& As(QDialog& d) { return static_cast<T&>(d); }

    TPositioning positioning;
    // Holds the object that the shape and line dialogs edit. Each open replaces it, and the dialog
    // that used the previous one has already been destroyed at the end of its loop pass.
    std::unique_ptr<TAlbumObject> scratch;
};

TEST_F(NumberDialogsTest, GoodNumbersAreTakenAndBadOnesNamedAtOk) {
    // The album gets the built-in page description and its page metrics before any dialog opens.
    Album.PageDesc = BuiltInPageDesc();
    Album.UpdatePageMetrics();
    TAlbumObject& shape = Add(okRectangle, 100, 100, 20, 20);
    const Case cases[] = {
        {"shape",
         [&] {
             scratch = MakeScratch();
             auto d = std::make_unique<TShapeProps>();
             d->InitStuff(scratch.get(), 0);
             return std::unique_ptr<QDialog>(std::move(d));
         },
         [](QDialog& d) { return Named<QLineEdit>(d, "ebWidth"); },
         [](QDialog& d) { return Named<QLineEdit>(d, "ebAGap"); },
         [](QDialog& d) { Named<QPushButton>(d, "btOkay")->click(); },
         [&](QDialog&) { return scratch->FrameWidth; }, "Above Text Gap is not a valid number."},
        {"line",
         [&] {
             scratch = MakeScratch();
             auto d = std::make_unique<TLineProp>();
             d->InitStuff(scratch.get());
             return std::unique_ptr<QDialog>(std::move(d));
         },
         [](QDialog& d) { return Named<QLineEdit>(d, "ebLeft"); },
         [](QDialog& d) { return Named<QLineEdit>(d, "ebTop"); },
         [](QDialog& d) { Named<QPushButton>(d, "btOkay")->click(); },
         [&](QDialog&) { return scratch->OuterLeft; }, "Top is not a valid number."},
        {"positioning",
         [&] {
             auto d = std::make_unique<TPosi>(positioning);
             d->InitStuff(shape);
             Named<QCheckBox>(*d, "cbOX")->click();
             return std::unique_ptr<QDialog>(std::move(d));
         },
         [](QDialog& d) { return Named<QLineEdit>(d, "ebOX"); },
         [](QDialog& d) { return Named<QLineEdit>(d, "ebV"); },
         [](QDialog& d) { Named<QPushButton>(d, "btOkay")->click(); },
         [&](QDialog&) { return positioning.OffsetX; }, "Vertical Position is not a valid number."},
        {"page setup",
         [] {
             auto d = std::make_unique<TdlgPageSetup>();
             d->InitStuff(0);
             return std::unique_ptr<QDialog>(std::move(d));
         },
         [](QDialog& d) { return Named<QLineEdit>(d, "ebTop"); },
         [](QDialog& d) { return Named<QLineEdit>(d, "ebBottom"); },
         [](QDialog& d) { Named<QPushButton>(d, "btOkay")->click(); },
         [](QDialog& d) { return As<TdlgPageSetup>(d).EditPageDesc.TopMargin; },
         "Bottom Margin is not a valid number."},
        {"preferences",
         [] {
             auto d = std::make_unique<TPrefs>();
             d->InitStuff(0);
             return std::unique_ptr<QDialog>(std::move(d));
         },
         [](QDialog& d) { return Named<QLineEdit>(d, "ebHeight"); },
         [](QDialog& d) { return Named<QLineEdit>(d, "ebNudge"); },
         [](QDialog& d) { Named<QPushButton>(d, "btOkay")->click(); },
         [](QDialog&) { return Settings.DefaultHeight[0]; },
         "Nudge Increment is not a valid number."},
        {"stamp import",
         [] {
             auto d = std::make_unique<TTallyra>();
             str_Tallyra stamp;
             stamp.Width = 24;
             stamp.Height = 30;
             d->InitStuff(stamp, TallyraPicture::Placeholder, Settings, "");
             return std::unique_ptr<QDialog>(std::move(d));
         },
         [](QDialog& d) { return Named<QLineEdit>(d, "ebWidth"); },
         [](QDialog& d) { return Named<QLineEdit>(d, "ebHeight"); },
         [](QDialog& d) { Named<QPushButton>(d, "btOkay")->click(); },
         [](QDialog& d) { return FieldNumber(Named<QLineEdit>(d, "ebWidth")).value_or(0); },
         "Height is not a valid number."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        port.messages.clear();
        std::unique_ptr<QDialog> dialog = c.open();
        dialog->show();
        QLineEdit* good = c.good(*dialog);
        QLineEdit* bad = c.bad(*dialog);
        TypeKeys(good, "52,3");
        // The value 52,3 is read as 52.3 and is already stored before OK is pressed. It lands in
        // the edited object, the positioning, the page description or the settings, or, for the
        // stamp import, stays in the field itself.
        EXPECT_DOUBLE_EQ(c.taken(*dialog), 52.3);
        const QString before = bad->text();
        // A bad field may start disabled, and a disabled field can't be typed into or take the
        // focus.
        bad->setEnabled(true);
        // A lone full stop shows in the field but is no number, so OK must refuse it.
        TypeKeys(bad, ".");
        c.ok(*dialog);
        // Exactly one message, which names the field by its caption.
        EXPECT_EQ(port.messages, std::vector<std::string>{c.message});
        EXPECT_NE(dialog->result(), QDialog::Accepted);
        EXPECT_EQ(dialog->focusWidget(), bad);
        EXPECT_TRUE(bad->isVisible()) << "its page is in front";

        // Corrected, the same OK goes through.
        TypeKeys(bad, before);
        port.messages.clear();
        c.ok(*dialog);
        // On failure, the first message, if there is one, tells why OK was refused.
        EXPECT_EQ(dialog->result(), QDialog::Accepted)
            << (port.messages.empty() ? "" : port.messages.front());
    }
}

} // namespace
