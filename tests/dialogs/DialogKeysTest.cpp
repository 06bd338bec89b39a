/*
 * Checks how the dialogs behave at the keyboard. No two captions that can be reached on one tab
 * page may share an access key, and a focused push button on opening must be the default one. The
 * positioning dialog must keep Enter on OK when it is reopened, and Ctrl+Tab must turn the
 * preferences pages both ways. RepeatedMnemonics gathers the captions of each page with the help
 * of Mnemonic and PageOf.
 */
#include "EditingFixture.h"
#include "ModalScript.h"
#include "config/BuiltInPageDesc.h"
#include "dialogs/LineProp.h"
#include "dialogs/PageSetup.h"
#include "dialogs/PositionDialog.h"
#include "dialogs/Prefs.h"
#include "dialogs/ShapeProps.h"
#include "dialogs/TallyraDialog.h"
#include "dialogs/TextObjectDialog.h"
#include "editing/Positioning.h"
#include "editing/PropertyEdit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <map>
#include <memory>
#include <vector>

namespace {

// The access key of a caption: the letter after a single "&".
QChar Mnemonic(const QString& caption) {
    // The loop stops one short of the end, so a trailing & has no letter and is ignored. The key
    // is lowercased, so &Top and &test count as the same key, and "Save && &Quit" gives q.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        // A doubled && is a literal ampersand, so both characters are skipped and the search goes
        // on.
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        return caption[i + 1].toLower();
    }
    return {};
}

// The tab page a control sits on, or none for the controls of the whole
// dialog (its buttons), which every page shares.
QWidget* PageOf(QWidget* control) {
    // A tab page's parent is the tab widget's inner stack, so a page is the ancestor whose
    // grandparent is a QTabWidget that lists it. The nearest such ancestor wins.
    for (QWidget* w = control; w; w = w->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(
                w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
            if (tabs->indexOf(w) >= 0) return w;
    return nullptr;
}

// Every access key that can be pressed together with another on one page.
std::vector<QString> RepeatedMnemonics(QDialog& dialog) {
    // Captions are grouped by page and then by key; the null page holds the controls shared by the
    // whole dialog.
    std::map<QWidget*, std::map<QChar, QStringList>> pages;
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        // A control that was hidden on purpose can't be pressed, so its key can't clash.
        if (w->isHidden()) continue;
        QString caption;
        if (auto* button = qobject_cast<QAbstractButton*>(w)) caption = button->text();
        // A label's key acts only when the label has a buddy to pass the focus to.
        if (auto* label = qobject_cast<QLabel*>(w); label && label->buddy())
            caption = label->text();
        if (auto* group = qobject_cast<QGroupBox*>(w)) caption = group->title();
        if (const QChar key = Mnemonic(caption); !key.isNull()) pages[PageOf(w)][key] << caption;
    }
    std::vector<QString> repeated;
    // Reading pages[nullptr] adds an empty entry when no shared control has a key, so the merge
    // below always has something to read.
    const auto shared = pages[nullptr];
    for (auto& [page, keys] : pages) {
        // Each tab page is checked together with the shared buttons, which stay reachable while it
        // is in front. Two pages are never compared, since only one shows at a time. A clash is
        // reported as its captions, for example "&Top / &Test".
        if (page)
            for (const auto& [key, captions] : shared)
                keys[key] += captions;
        for (const auto& [key, captions] : keys)
            if (captions.size() > 1) repeated.push_back(captions.join(" / "));
    }
    return repeated;
}

class DialogKeysTest : public EditingTest {
protected:
    void SetUp() override {
        EditingTest::SetUp();
        Album.PageDesc = BuiltInPageDesc();
        Album.UpdatePageMetrics();
    }
    TPositioning positioning;
};

TEST_F(DialogKeysTest, EveryAccessKeyOfAPageIsItsOwn) {
    TAlbumObject& shape = Add(okRectangle, 100, 100, 20, 20);
    auto scratch = MakeScratch();
    std::vector<std::pair<const char*, std::unique_ptr<QDialog>>> dialogs;
    auto shapeDialog = std::make_unique<TShapeProps>();
    shapeDialog->InitStuff(scratch.get(), 0);
    auto line = std::make_unique<TLineProp>();
    line->InitStuff(scratch.get());
    auto text = std::make_unique<TdlgTextObject>();
    auto position = std::make_unique<TPosi>(positioning);
    position->InitStuff(shape);
    auto page = std::make_unique<TdlgPageSetup>();
    page->InitStuff(0);
    auto prefs = std::make_unique<TPrefs>();
    prefs->InitStuff(0);
    auto import = std::make_unique<TTallyra>();
    str_Tallyra stamp;
    stamp.AltCatalogNo = "44b";
    import->InitStuff(stamp, TallyraPicture::Placeholder, Settings, "");
    dialogs.emplace_back("shape", std::move(shapeDialog));
    dialogs.emplace_back("line", std::move(line));
    dialogs.emplace_back("text", std::move(text));
    dialogs.emplace_back("positioning", std::move(position));
    dialogs.emplace_back("page setup", std::move(page));
    dialogs.emplace_back("preferences", std::move(prefs));
    dialogs.emplace_back("import", std::move(import));
    for (auto& [name, dialog] : dialogs) {
        SCOPED_TRACE(name);
        EXPECT_EQ(RepeatedMnemonics(*dialog), std::vector<QString>{});
        dialog->show();
        // A focused push button takes Enter itself, so it must be the default one. The message is
        // built only on failure, when focused isn't null.
        auto* focused = qobject_cast<QPushButton*>(dialog->focusWidget());
        EXPECT_TRUE(!focused || focused->isDefault())
            << "Enter would press " << focused->text().toStdString();
        dialog->hide();
    }
}

TEST_F(DialogKeysTest, PositioningOpensAgainWithEnterOnOk) {
    TAlbumObject& shape = Add(okRectangle, 100, 100, 20, 20);
    TPosi dialog(positioning);
    dialog.InitStuff(shape);
    dialog.show();
    Named<QCheckBox>(dialog, "cbH")->click();
    EXPECT_EQ(dialog.focusWidget(), Named<QLineEdit>(dialog, "ebH"));
    dialog.reject();

    dialog.InitStuff(shape); // the field that had the focus is disabled again
    dialog.show();
    // Waiting for activation lets the focus settle before focusWidget is read and keys are sent.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // Reopening with the focused field disabled must not leave the focus on Reset.
    EXPECT_NE(dialog.focusWidget(), Named<QPushButton>(dialog, "btReset"));
    Named<QPushButton>(dialog, "btReset")->setFocus();
    QTest::keyClick(Named<QPushButton>(dialog, "btReset"), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted) << "Enter is OK, also on Reset";
}

TEST_F(DialogKeysTest, CtrlTabTurnsThePreferencesBothWays) {
    TPrefs dialog;
    // The dialog opens on page 3, so one step back gives 2 and one step forward gives 3 again.
    dialog.InitStuff(3);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // Qt reports Shift+Tab as Backtab. Both that form and Tab with Shift held, sent below, must go
    // back a page.
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Named<QTabWidget>(dialog, "PC")->currentIndex(), 2);
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(Named<QTabWidget>(dialog, "PC")->currentIndex(), 3);
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Named<QTabWidget>(dialog, "PC")->currentIndex(), 2);
}

} // namespace
