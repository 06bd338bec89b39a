#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

namespace platform {

// Keeps the user's commands out while a long walk over the pages (a print
// job, an image package) lets the window system handle pending events:
// clicks, keys, shortcuts and closing reach only the walk's own window
// (its Cancel button) and the questions the walk asks meanwhile; Esc
// anywhere else asks to cancel. Installed for its lifetime.
class WalkEventGuard final : public QObject {
public:
    // `walkWindow` may be null when the walk shows no window of its own.
    WalkEventGuard(QWidget* walkWindow, std::function<void()> escape);
    ~WalkEventGuard() override;
    WalkEventGuard(const WalkEventGuard&) = delete;
    WalkEventGuard& operator=(const WalkEventGuard&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Reachable(QObject* watched) const;

    QPointer<QWidget> walkWindow;
    QPointer<QWidget> modalBefore; // a modal window the walk was started from
    std::function<void()> escape;
};

} // namespace platform
