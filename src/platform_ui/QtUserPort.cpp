/*
 * Provides the user port over Qt. The three message methods share Ask, which builds an
 * application-modal QMessageBox over the owner or the active window. The keyboard, busy-cursor and
 * quit methods go straight to the application object. The busy cursor uses Qt's override-cursor
 * stack, so each BeginBusyCursor needs its own EndBusyCursor.
 */
#include "platform_ui/QtUserPort.h"

#include <QApplication>
#include <QMessageBox>

namespace {

// Returns the button pressed, as the StandardButton value that exec() gives for standard buttons;
// `preselected` is the one that Enter picks.
int Ask(QWidget* owner, QMessageBox::Icon icon, const char* caption, const std::string& text,
        QMessageBox::StandardButtons buttons, QMessageBox::StandardButton preselected) {
    QMessageBox box(icon, QString::fromLatin1(caption), QString::fromUtf8(text), buttons,
                    owner ? owner : QApplication::activeWindow());
    box.setDefaultButton(preselected);
    // The questions stop the whole program until answered.
    box.setWindowModality(Qt::ApplicationModal);
    return box.exec();
}

} // namespace

QtUserPort::QtUserPort(QWidget* window) : owner(window) {}

void QtUserPort::InfoMessage(const std::string& text) {
    Ask(owner, QMessageBox::Information, "Mountrix Message", text, QMessageBox::Ok,
        QMessageBox::Ok);
}

bool QtUserPort::ConfirmYesNo(const std::string& text) {
    return Ask(owner, QMessageBox::Question, "Mountrix Confirmation", text,
               QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
}

// Any answer other than Yes or No, including closing the box, counts as Cancel.
YesNoCancel QtUserPort::ConfirmYesNoCancel(const std::string& text) {
    switch (Ask(owner, QMessageBox::Question, "Mountrix Confirmation", text,
                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes)) {
    case QMessageBox::Yes:
        return YesNoCancel::Yes;
    case QMessageBox::No:
        return YesNoCancel::No;
    default:
        return YesNoCancel::Cancel;
    }
}

// Reads the keys held at this moment, not those recorded with the event being handled.
bool QtUserPort::CtrlDown() {
    return QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier;
}

bool QtUserPort::ShiftDown() {
    return QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier;
}

void QtUserPort::TerminateApplication() {
    // Queued, so that a request made before the event loop runs ends the
    // loop as soon as it starts; a running loop ends at its next turn.
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

void QtUserPort::BeginBusyCursor() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void QtUserPort::EndBusyCursor() {
    QApplication::restoreOverrideCursor();
}
