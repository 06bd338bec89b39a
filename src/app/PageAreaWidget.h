#pragma once

#include <QWidget>
#include <functional>

// The part of the window that shows the page: its paint draws through the
// page view's paint routine, its mouse events go to the window's handlers.
class TPageAreaWidget : public QWidget {
    Q_OBJECT
public:
    explicit TPageAreaWidget(QWidget* parent);

    std::function<void(QPainter&, const QRegion& clip)> OnPaint;
    std::function<void(QMouseEvent*)> OnMouseDown;
    std::function<void(QMouseEvent*)> OnMouseMove;
    std::function<void(QMouseEvent*)> OnMouseUp;
    std::function<void()> OnLeave;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
};
