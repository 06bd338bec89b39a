/*
 * Checks QtUserPort's message boxes, its early termination and its busy cursor against a running
 * QApplication. Each dialog test calls AnswerNextBox before the port's blocking call. The timer
 * that AnswerNextBox starts only finds a box inside that box's own modal loop. It copies what the
 * box shows into a Shown, then clicks the requested button or rejects the box. After the call
 * returns, the test compares the port's answer and the recorded fields with what it expects.
 */
#include "platform_ui/QtUserPort.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// What a message box showed when it was answered.
struct Shown {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    Qt::WindowModality modality = Qt::NonModal;
    // Stays null unless the box has a parent widget; only the owner-window test checks it.
    QWidget* parent = nullptr;
};

// Waits for the next modal message box, records it and answers it with
// `button` (or Escape when `button` is NoButton).
void AnswerNextBox(QMessageBox::StandardButton button, Shown& shown) {
    // Parented to qApp rather than to a local, so it outlives this function. It polls every 5 ms
    // because the box exists only while the port's call blocks.
    auto* poll = new QTimer(qApp);
    // poll and button are copied into the lambda while shown is held by reference, so the caller's
    // Shown must still exist when the box appears; the caller reads it after its blocking call
    // returns.
    QObject::connect(poll, &QTimer::timeout, [=, &shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        // Stopping and scheduling deletion before answering makes one armed timer answer exactly
        // one box, which is why each loop iteration below arms a new one.
        poll->stop();
        poll->deleteLater();
        shown = {box->windowTitle(),     box->text(),           box->icon(),
                 box->standardButtons(), box->windowModality(), box->parentWidget()};
        // Rejecting stands for Escape, which the Yes/No/Cancel cases expect to come back as
        // Cancel.
        if (button == QMessageBox::NoButton)
            box->reject();
        else
            box->button(button)->click();
    });
    poll->start(5);
}

TEST(QtUserPort, InfoMessageIsAMessageWithOneOkButton) {
    QtUserPort port;
    Shown shown;
    AnswerNextBox(QMessageBox::Ok, shown);
    port.InfoMessage("Picture not found: \xC3\xA9t\xC3\xA9.bmp");
    EXPECT_EQ(shown.caption, "Mountrix Message");
    EXPECT_EQ(shown.text, QString::fromUtf8("Picture not found: \xC3\xA9t\xC3\xA9.bmp"));
    EXPECT_EQ(shown.icon, QMessageBox::Information);
    EXPECT_EQ(shown.buttons, QMessageBox::Ok);
    EXPECT_EQ(shown.modality, Qt::ApplicationModal);
}

TEST(QtUserPort, ConfirmYesNoAsksWithAQuestionIcon) {
    QtUserPort port;
    for (auto [button, expected] : {std::pair{QMessageBox::Yes, true}, {QMessageBox::No, false}}) {
        Shown shown;
        AnswerNextBox(button, shown);
        EXPECT_EQ(port.ConfirmYesNo("Delete page?"), expected);
        EXPECT_EQ(shown.caption, "Mountrix Confirmation");
        EXPECT_EQ(shown.icon, QMessageBox::Question);
        EXPECT_EQ(shown.buttons, QMessageBox::Yes | QMessageBox::No);
    }
}

TEST(QtUserPort, ConfirmYesNoCancelReportsTheButtonChosen) {
    QtUserPort port;
    const std::pair<QMessageBox::StandardButton, YesNoCancel> cases[] = {
        {QMessageBox::Yes, YesNoCancel::Yes},
        {QMessageBox::No, YesNoCancel::No},
        {QMessageBox::Cancel, YesNoCancel::Cancel},
        {QMessageBox::NoButton, YesNoCancel::Cancel}, // closed with Escape
    };
    for (auto [button, expected] : cases) {
        Shown shown;
        AnswerNextBox(button, shown);
        EXPECT_EQ(port.ConfirmYesNoCancel("Current album file has been modified - save it first?"),
                  expected);
        EXPECT_EQ(shown.caption, "Mountrix Confirmation");
        EXPECT_EQ(shown.icon, QMessageBox::Question);
        EXPECT_EQ(shown.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    }
}

TEST(QtUserPort, BoxesBelongToTheOwnerWindow) {
    QWidget window;
    QtUserPort port(&window);
    Shown shown;
    AnswerNextBox(QMessageBox::Ok, shown);
    port.InfoMessage("x");
    EXPECT_EQ(shown.parent, &window);
}

// TerminateApplication runs before any event loop exists, yet exec must start and then return 0.
// The single-shot guard ends a stuck loop with 1 after five seconds, so the test fails instead of
// hanging.
TEST(QtUserPort, TerminationBeforeTheLoopEndsItAsSoonAsItRuns) {
    QtUserPort port;
    port.TerminateApplication();
    QTimer guard; // a hang fails instead
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(5000);
    EXPECT_EQ(QApplication::exec(), 0);
}

// Two Begin calls need two End calls: the override cursor is still set after the first End and
// gone only after the second.
TEST(QtUserPort, BusyCursorNests) {
    QtUserPort port;
    port.BeginBusyCursor();
    port.BeginBusyCursor();
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    port.EndBusyCursor();
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    port.EndBusyCursor();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
