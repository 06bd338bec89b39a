#pragma once

#include <QIcon>
#include <QTimer>
#include <QWidget>
#include <functional>

// The borderless start-up picture, 502 x 303, centred on the screen. A
// click on it, Space or Enter ends the wait at once.
class TASplash : public QWidget {
    Q_OBJECT
public:
    explicit TASplash(std::function<void()> onDismiss);
    // Shows the picture and waits, asleep in the event loop, until `timer`
    // (started here for `ms` milliseconds) runs out or the user dismisses it.
    static void ShowAndWait(QTimer& timer, int ms);
    static QImage Picture();
    // The program's window icon: a stamp mounted on an album page.
    static QIcon Icon();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;

private:
    std::function<void()> dismiss;
};
