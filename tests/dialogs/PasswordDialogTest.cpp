/*
 * Builds the password confirmation dialog around a stored password, drives its widgets (found by
 * object name) and then reads back button state, field text and label visibility. One test reaches
 * the dialog only through the static Ask call; it finds the modal dialog from a zero-delay timer
 * that fires inside Ask's event loop, types and presses a button. The tests cover an exact-match
 * rule for OK, a masked field that is cleared on show and capped at sixteen characters, and
 * refusal of characters the stored form cannot hold.
 */
#include "dialogs/PasswordDialog.h"

#include "ModalScript.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Each case builds a fresh dialog, so OK's state reflects that single setText. An empty stored
// password is matched only by an empty field. A different case, a trailing space, an empty field
// or a missing last character all leave OK disabled.
TEST(PasswordDialog, OkOnlyForTheExactPassword) {
    const QString sixteen = "AbCdEfGhIjKlMnOp";
    struct Case {
        QString stored, typed;
        bool enabled;
    } cases[] = {
        {"", "", true},
        {"", "a", false},
        {"k", "k", true},
        {"k", "K", false},
        {"k", "", false},
        {"k", "k ", false},
        {sixteen, sixteen, true},
        {sixteen, sixteen.toLower(), false},
        {sixteen, sixteen.left(15), false},
    };
    for (const auto& c : cases) {
        TdlgPassword dialog(c.stored);
        Named<QLineEdit>(dialog, "ebPassword")->setText(c.typed);
        EXPECT_EQ(Named<QPushButton>(dialog, "btOkay")->isEnabled(), c.enabled)
            << c.stored.toStdString() << " / " << c.typed.toStdString();
    }
}

TEST(PasswordDialog, ShowsAnEmptyMaskedFieldOfSixteenCharacters) {
    TdlgPassword dialog("secret");
    EXPECT_EQ(dialog.windowTitle(), "Confirm Password");
    EXPECT_EQ(Named<QLineEdit>(dialog, "ebPassword")->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(Named<QPushButton>(dialog, "btOkay")->isDefault());
    EXPECT_EQ(Named<QPushButton>(dialog, "btOkay")->text(), "OK");
    EXPECT_EQ(Named<QPushButton>(dialog, "btCancel")->text(), "Cancel");
    // Text set before show is expected to be gone afterwards, so showing the dialog empties the
    // field and, with a non-empty stored password, leaves OK disabled.
    Named<QLineEdit>(dialog, "ebPassword")->setText("secret");
    dialog.show();
    EXPECT_EQ(Named<QLineEdit>(dialog, "ebPassword")->text(), "");
    EXPECT_FALSE(Named<QPushButton>(dialog, "btOkay")->isEnabled());
    // Twenty characters set from code come back as sixteen, so the limit holds for setText and not
    // only for typing.
    Named<QLineEdit>(dialog, "ebPassword")->setText(QString(20, 'x'));
    EXPECT_EQ(Named<QLineEdit>(dialog, "ebPassword")->text().size(), 16);
}

// A password is stored one byte per character: a character Windows-1252
// lacks is refused with a word why, typed or pasted, never kept as "?".
TEST(PasswordDialog, RefusesCharactersAPasswordCannotStore) {
    TdlgPassword dialog("\u00E9t\u00E9");
    dialog.show();
    // The key event carries text with an unknown key code, so only its text reaches the line
    // edit's input handling, much as a typed character would.
    auto type = [&](const QString& text) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(Named<QLineEdit>(dialog, "ebPassword"), &key);
    };
    // The first character is refused: the field stays empty and the refusal label is shown with
    // some wording. The second is accepted and hides the label again.
    type("\u0416");
    EXPECT_EQ(Named<QLineEdit>(dialog, "ebPassword")->text(), "");
    EXPECT_TRUE(Named<QLabel>(dialog, "lblRefused")->isVisible());
    EXPECT_FALSE(Named<QLabel>(dialog, "lblRefused")->text().isEmpty());
    type("\u00E9");
    EXPECT_EQ(Named<QLineEdit>(dialog, "ebPassword")->text(), "\u00E9");
    EXPECT_FALSE(Named<QLabel>(dialog, "lblRefused")->isVisible());
    // A paste with one refusable character inserts nothing, not even its acceptable first
    // character, and the label shows again.
    QGuiApplication::clipboard()->setText("t\u0416");
    Named<QLineEdit>(dialog, "ebPassword")->paste();
    EXPECT_EQ(Named<QLineEdit>(dialog, "ebPassword")->text(), "\u00E9");
    EXPECT_TRUE(Named<QLabel>(dialog, "lblRefused")->isVisible());
    // The field already holds the first stored character, so pasting the other two completes the
    // three-character password and enables OK.
    QGuiApplication::clipboard()->setText("t\u00E9");
    Named<QLineEdit>(dialog, "ebPassword")->paste();
    EXPECT_TRUE(Named<QPushButton>(dialog, "btOkay")->isEnabled());
}

// The modal dialog answered from the event loop: type and press a button.
bool AskAndAnswer(const QString& typed, bool pressOk) {
    // A zero-delay timer fires only once Ask's modal loop is running, so activeModalWidget is the
    // dialog that Ask opened.
    QTimer::singleShot(0, [typed, pressOk] {
        auto* dialog = qobject_cast<TdlgPassword*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        Named<QLineEdit>(*dialog, "ebPassword")->setText(typed);
        (pressOk ? Named<QPushButton>(*dialog, "btOkay") : Named<QPushButton>(*dialog, "btCancel"))
            ->click();
        // Without this reject the modal loop in Ask would never end and the test would hang.
        if (dialog->isVisible()) dialog->reject(); // a disabled OK does nothing
    });
    return TdlgPassword::Ask("Stamp");
}

// Ask is given "Stamp" as the stored password. A different case accepted with OK, or the right
// text dismissed with Cancel, both give false.
TEST(PasswordDialog, AskIsTrueOnlyWhenAcceptedWithThePassword) {
    EXPECT_TRUE(AskAndAnswer("Stamp", true));
    EXPECT_FALSE(AskAndAnswer("stamp", true));
    EXPECT_FALSE(AskAndAnswer("Stamp", false));
}

} // namespace
