#pragma once

#include <QWidget>
#include <functional>
#include <memory>

namespace platform {
class Canvas;
}

// The page thumbnail in the tool box: the whole page small, with every
// object's outline and fill. A click moves the view there.
class TThumbnail : public QWidget {
    Q_OBJECT
public:
    explicit TThumbnail(QWidget* parent);
    ~TThumbnail() override;

    // Redraws the picture: the page as a white rectangle of the given size
    // on the button face, and the objects at `pixelsPerMM` (window pixels;
    // the picture itself is in the screen's device pixels).
    void DrawThumb(int pageWidth, int pageHeight, double pixelsPerMM);

    std::function<void(int x, int y)> OnMouseDown;
    std::function<void(int x, int y)> OnMouseMove;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    std::unique_ptr<platform::Canvas> picture;
};
