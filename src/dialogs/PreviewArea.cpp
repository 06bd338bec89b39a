/*
 * Draws the grid of pages into an off-screen bitmap and paints that image. The bitmap is drawn
 * again only when the stale flag is set or the widget's size differs from the cached image.
 * SetGrid, ShowFrom and resizeEvent set the flag. paintEvent does the drawing, and while NotReady
 * is set it only fills the widget with the button colour. Mouse presses and double-clicks go to
 * the OnPress and OnDoubleClick callbacks when they are set.
 */
#include "dialogs/PreviewArea.h"

#include "core/UserPort.h"
#include "platform/QtCanvas.h"
#include "render/PreviewDrawing.h"

#include <QMouseEvent>
#include <QPainter>

TPreviewArea::TPreviewArea(QWidget* parent, bool withGaps) : QWidget(parent), gaps(withGaps) {
    // Qt then skips clearing the background, which is safe to skip because each paint covers the
    // whole widget, either with the fill or with the full image.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPreviewArea::SetGrid(int c, int r) {
    columns = c;
    rows = r;
    // The cell layout depends on the widget's current size, so it is rebuilt here and again in
    // resizeEvent.
    grid = PreviewGrid::Make(columns, rows, width(), height(), gaps);
    stale = true;
    update();
}

void TPreviewArea::ShowFrom(int page) {
    firstPage = page;
    stale = true;
    update();
}

void TPreviewArea::Redraw() {
    BusyCursor busy;
    // The cells are drawn in window pixels, one device pixel each.
    mapping.SetScreenDPI(logicalDpiY());
    // A widget of zero width or height still gets a bitmap of at least 1 by 1.
    auto canvas = platform::Canvas::CreateBitmap(std::max(width(), 1), std::max(height(), 1),
                                                 mapping.ScreenDPI);
    const QColor face = palette().color(QPalette::Button);
    const ColorRef faceColor = RGB(face.red(), face.green(), face.blue());
    canvas->SetBrushColor(faceColor);
    canvas->FillRect({0, 0, canvas->Width(), canvas->Height()});
    DrawPreviewCells(*canvas, grid, firstPage, faceColor, mapping);
    drawn = platform::CanvasImage(*canvas).copy();
    stale = false;
}

void TPreviewArea::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (NotReady) {
        painter.fillRect(rect(), palette().color(QPalette::Button));
        return;
    }
    // The size test catches a paint that follows a resize before anything else has set the stale
    // flag.
    if (stale || drawn.size() != size()) Redraw();
    painter.drawImage(0, 0, drawn);
}

void TPreviewArea::resizeEvent(QResizeEvent*) {
    // No update call is made here, because Qt repaints a widget after it is resized.
    grid = PreviewGrid::Make(columns, rows, width(), height(), gaps);
    stale = true;
}

void TPreviewArea::mousePressEvent(QMouseEvent* event) {
    // The position is in widget pixels, rounded to whole points.
    if (OnPress) OnPress(event->position().toPoint().x(), event->position().toPoint().y());
}

void TPreviewArea::mouseDoubleClickEvent(QMouseEvent*) {
    if (OnDoubleClick) OnDoubleClick();
}
