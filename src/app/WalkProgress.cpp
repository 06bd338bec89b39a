#include "app/WalkProgress.h"

#include "app/StatusPanels.h"
#include "render/PageView.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

constexpr int HelpPanel = 5;

// Between pages: Esc asks to cancel, every other input waits until the
// walk is over. A modal question asked in the middle of a walk is not
// affected, since it runs outside the event handling done here.
class WalkInputFilter final : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) CancelRequested = true;
            return true;
        case QEvent::ShortcutOverride:
            // Taken here, Esc does not reach the window's own shortcut.
            event->accept();
            return true;
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::Close:
            event->ignore();
            return true;
        default:
            return QObject::eventFilter(watched, event);
        }
    }
};

}  // namespace

TWalkProgress::TWalkProgress(TStatusPanels& statusBar)
    : statusBar(statusBar), helpBefore(statusBar.Panel(HelpPanel)), paintingWas(PaintSuspended) {}

TWalkProgress::~TWalkProgress() { statusBar.SetPanel(HelpPanel, helpBefore); }

void TWalkProgress::ShowStatus(const std::string& text) {
    statusBar.SetPanel(HelpPanel, QString::fromStdString(text));
}

void TWalkProgress::ProcessMessages() {
    WalkInputFilter filter;
    qApp->installEventFilter(&filter);
    QApplication::processEvents();
    qApp->removeEventFilter(&filter);
}

void TWalkProgress::SuspendPainting(bool suspended) { PaintSuspended = suspended || paintingWas; }
