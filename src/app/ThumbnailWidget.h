#pragma once

#include "render/ViewMapping.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

namespace platform {
class Canvas;
}

// The page thumbnail in the tool box: the whole page small, with every
// object's outline and fill. A click moves the view there.
class TThumbnail : public QWidget {
    Q_OBJECT
public:
    // Of the page that the page view `view` maps.
    TThumbnail(const ScreenMapping& view, QWidget* parent);
    ~TThumbnail() override;

    // Redraws the picture: the page as a white rectangle of the given size
    // on the button face, and the objects at `pixelsPerMM` (window pixels;
    // the picture itself is in the screen's device pixels).
    void DrawThumb(int pageWidth, int pageHeight, double pixelsPerMM);
    // Redraws only the parts of the picture under these boxes of page
    // millimetres (where objects were and are), with whatever else lies
    // there; the whole picture when there is none yet of this size.
    void DrawThumbParts(int pageWidth, int pageHeight, double pixelsPerMM,
                        const std::vector<RealRect>& parts);

    std::function<void(int x, int y)> OnMouseDown;
    std::function<void(int x, int y)> OnMouseMove;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // Paints the page and the objects that reach into `area` (device
    // pixels of the picture); objects outside it are passed over.
    void PaintPicture(const QRect& area, int pageWidth, int pageHeight, double pixelsPerMM);

    const ScreenMapping& view;
    std::unique_ptr<platform::Canvas> picture;
};
