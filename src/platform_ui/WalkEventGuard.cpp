#include "platform_ui/WalkEventGuard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

namespace platform {

namespace {

// The top-level widget an event is on its way to: a widget's own window,
// or the widget that owns the native window Qt hands it to first.
QWidget* TopLevelOf(QObject* watched) {
    if (auto* widget = qobject_cast<QWidget*>(watched)) return widget->window();
    if (auto* window = qobject_cast<QWindow*>(watched))
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->windowHandle() == window) return top;
    return nullptr;
}

bool IsInput(QEvent::Type type) {
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

} // namespace

WalkEventGuard::WalkEventGuard(QWidget* window, std::function<void()> onEscape)
    : walkWindow(window), modalBefore(QApplication::activeModalWidget()),
      escape(std::move(onEscape)) {
    qApp->installEventFilter(this);
}

WalkEventGuard::~WalkEventGuard() {
    qApp->removeEventFilter(this);
}

bool WalkEventGuard::Reachable(QObject* watched) const {
    QWidget* top = TopLevelOf(watched);
    if (!top) return false;
    if (walkWindow && top == walkWindow) return true;
    // A question the walk asks is modal and newer than the walk.
    QWidget* modal = QApplication::activeModalWidget();
    return modal && modal != modalBefore && top == modal;
}

bool WalkEventGuard::eventFilter(QObject* watched, QEvent* event) {
    if (!IsInput(event->type()) || Reachable(watched)) return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && escape) escape();
        return true;
    case QEvent::ShortcutOverride:
        // Taken here, a key does not reach the window's own shortcuts.
        event->accept();
        return true;
    default:
        event->ignore();
        return true;
    }
}

} // namespace platform
