#include "dialogs/PasswordDialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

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
        dialog.ebPassword->setText(c.typed);
        EXPECT_EQ(dialog.btOkay->isEnabled(), c.enabled)
            << c.stored.toStdString() << " / " << c.typed.toStdString();
    }
}

TEST(PasswordDialog, ShowsAnEmptyMaskedFieldOfSixteenCharacters) {
    TdlgPassword dialog("secret");
    EXPECT_EQ(dialog.windowTitle(), "Confirm Password");
    EXPECT_EQ(dialog.ebPassword->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(dialog.btOkay->isDefault());
    EXPECT_EQ(dialog.btOkay->text(), "OK");
    EXPECT_EQ(dialog.btCancel->text(), "Cancel");
    dialog.ebPassword->setText("secret");
    dialog.show();
    EXPECT_EQ(dialog.ebPassword->text(), "");
    EXPECT_FALSE(dialog.btOkay->isEnabled());
    dialog.ebPassword->setText(QString(20, 'x'));
    EXPECT_EQ(dialog.ebPassword->text().size(), 16);
}

// The modal dialog answered from the event loop: type and press a button.
bool AskAndAnswer(const QString& typed, bool pressOk) {
    QTimer::singleShot(0, [typed, pressOk] {
        auto* dialog = qobject_cast<TdlgPassword*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->ebPassword->setText(typed);
        (pressOk ? dialog->btOkay : dialog->btCancel)->click();
        if (dialog->isVisible()) dialog->reject(); // a disabled OK does nothing
    });
    return TdlgPassword::Ask("Stamp");
}

TEST(PasswordDialog, AskIsTrueOnlyWhenAcceptedWithThePassword) {
    EXPECT_TRUE(AskAndAnswer("Stamp", true));
    EXPECT_FALSE(AskAndAnswer("stamp", true));
    EXPECT_FALSE(AskAndAnswer("Stamp", false));
}

} // namespace
