#pragma once

#include <QIcon>
#include <QWidget>
#include <functional>

// The borderless start-up picture, 502 x 303, centred on the screen. A
// click on it, Space or Enter ends the wait at once.
class TASplash : public QWidget {
    Q_OBJECT
public:
    explicit TASplash(std::function<void()> onDismiss);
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
