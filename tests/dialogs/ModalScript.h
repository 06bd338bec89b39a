#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>

// Runs `action` on the next modal dialog of type T as soon as it shows, so
// a test can drive a command that opens a dialog and waits for it.
template <typename T> void WhenShown(std::function<void(T&)> action) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        action(*dialog);
    });
    timer->start();
}

// A user's edit: new text and the signal that only typing sends.
template <typename Edit> void Type(Edit* edit, const QString& text) {
    edit->setText(text);
    emit edit->textEdited(text);
}

// A dialog's control found by its object name (null, which fails the test
// where it is used, when the dialog has none of that name and type).
template <typename Control> Control* Named(const QObject& dialog, const char* name) {
    return dialog.findChild<Control*>(name);
}
