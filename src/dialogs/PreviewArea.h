#pragma once

#include "core/DeviceMapping.h"
#include "render/PreviewGrid.h"

#include <QImage>
#include <QWidget>
#include <functional>

// The part of a preview window that shows pages in a grid of cells. Pages
// are drawn (loaded from the page store one by one) only when the window's
// size, the grid or the first page changed; other paints show the last
// drawing again.
class TPreviewArea : public QWidget {
    Q_OBJECT
public:
    // With `gaps` the cells stand 4 pixels apart.
    TPreviewArea(QWidget* parent, bool gaps);

    void SetGrid(int columns, int rows);
    const PreviewGrid& Grid() const { return grid; }
    // Shows the pages from `firstPage` on in the cells.
    void ShowFrom(int firstPage);

    // Set while the window is being built, resized or closed: no drawing.
    bool NotReady = true;
    std::function<void(int x, int y)> OnPress;
    std::function<void()> OnDoubleClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void Redraw();

    bool gaps;
    int columns = 1;
    int rows = 1;
    int firstPage = 0;
    PreviewGrid grid;
    // The preview's own zoom and border patterns, apart from the editor's.
    ScreenMapping mapping;
    QImage drawn;
    bool stale = true;
};
