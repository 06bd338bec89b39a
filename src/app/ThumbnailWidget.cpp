/*
 * Keeps an off-screen canvas of the page thumbnail at the screen's device pixels and paints it
 * into the widget. DrawThumb sizes the canvas to the widget and repaints all of it. DrawThumbParts
 * repaints only the pixels reached by given page-millimetre boxes, falling back to DrawThumb when
 * the size has changed. PaintPicture does the drawing for both. Mouse presses and moves go out
 * through the OnMouseDown and OnMouseMove callbacks in widget pixels.
 */
#include "app/ThumbnailWidget.h"

#include "app/DevicePainting.h"
#include "core/DeviceMapping.h"
#include "document/AlbumState.h"
#include "platform/Canvas.h"
#include "platform/QtCanvas.h"
#include "render/ObjectDrawing.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <cmath>

namespace {

// The pixels of the picture a box of page millimetres reaches into, at
// `scale` pixels per millimetre. A figure is drawn on the pixels its box
// rounds up to, which lie among them.
QRect PixelsTouched(const RealRect& box, double scale) {
    // The second corner is inclusive, hence the minus one: a box from 10.2 to 12.0 at scale 4
    // covers pixels 40 to 47.
    return QRect(QPoint(static_cast<int>(std::floor(box.Left * scale)),
                        static_cast<int>(std::floor(box.Top * scale))),
                 QPoint(static_cast<int>(std::ceil(box.Right * scale)) - 1,
                        static_cast<int>(std::ceil(box.Bottom * scale)) - 1));
}

} // namespace

TThumbnail::TThumbnail(const ScreenMapping& view, QWidget* parent) : QWidget(parent), view(view) {
    // The picture covers the widget: nothing under it is painted.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setToolTip("Page thumbnail");
    setStatusTip("Click to show that part of the page.");
}

TThumbnail::~TThumbnail() = default;

void TThumbnail::DrawThumb(int pageWidth, int pageHeight, double pixelsPerMM) {
    // A widget of no size gets no canvas; paintEvent then fills it with the button colour.
    if (width() <= 0 || height() <= 0) return;
    // Drawn in the screen's device pixels, the same size on screen.
    const QSize size = DeviceSize(width(), height(), view.DevicePixelRatio);
    // A canvas of the right size is reused; a new one is made only when the size differs.
    if (!picture || picture->Width() != size.width() || picture->Height() != size.height())
        picture = platform::Canvas::CreateBitmap(size.width(), size.height());
    PaintPicture(QRect(QPoint(0, 0), size), pageWidth, pageHeight, pixelsPerMM);
    update();
}

void TThumbnail::DrawThumbParts(int pageWidth, int pageHeight, double pixelsPerMM,
                                const std::vector<RealRect>& parts) {
    const double ratio = view.DevicePixelRatio;
    const QSize size = DeviceSize(width(), height(), ratio);
    if (!picture || picture->Width() != size.width() || picture->Height() != size.height()) {
        DrawThumb(pageWidth, pageHeight, pixelsPerMM);
        return;
    }
    const double scale = pixelsPerMM * ratio;
    QRegion dirty;
    for (const RealRect& part : parts)
        dirty += PixelsTouched(part, scale).intersected(QRect(QPoint(0, 0), size));
    for (const QRect& area : dirty) {
        // Right and bottom are one past the area, as in the FillRect calls below.
        picture->SetFrame({area.left(), area.top(), area.right() + 1, area.bottom() + 1});
        PaintPicture(area, pageWidth, pageHeight, pixelsPerMM);
        picture->ClearFrame();
        // Only the matching widget rectangle is repainted.
        update(WindowRect(area, ratio));
    }
}

void TThumbnail::PaintPicture(const QRect& area, int pageWidth, int pageHeight,
                              double pixelsPerMM) {
    const double ratio = view.DevicePixelRatio;
    const QColor face = palette().color(QPalette::Button);
    picture->SetBrushStyle(platform::BrushStyle::Solid);
    picture->SetBrushColor(RGB(face.red(), face.green(), face.blue()));
    // Button colour over the area first, then the white page from the corner at its size in device
    // pixels.
    picture->FillRect({area.left(), area.top(), area.right() + 1, area.bottom() + 1});
    picture->SetBrushColor(clWhite);
    const QSize page = DeviceSize(pageWidth, pageHeight, ratio);
    picture->FillRect({0, 0, page.width(), page.height()});
    const double scale = pixelsPerMM * ratio;
    for (auto& object : Album.PageObjects) {
        const RealRect box{object->OuterLeft, object->OuterTop,
                           object->OuterLeft + object->OuterWidth,
                           object->OuterTop + object->OuterHeight};
        // Objects whose outer box reaches no pixel of the area are skipped.
        if (PixelsTouched(box, scale).intersects(area)) DrawThumbnail(*object, *picture, scale);
    }
}

void TThumbnail::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (picture) {
        PaintInDevicePixels(p);
        p.drawImage(0, 0, platform::CanvasImage(*picture));
    } else {
        p.fillRect(rect(), palette().color(QPalette::Button));
    }
}

void TThumbnail::mousePressEvent(QMouseEvent* event) {
    // Only the left button, and only when a callback is set; the position is truncated to whole
    // widget pixels.
    if (event->button() == Qt::LeftButton && OnMouseDown)
        OnMouseDown(static_cast<int>(event->position().x()),
                    static_cast<int>(event->position().y()));
}

void TThumbnail::mouseMoveEvent(QMouseEvent* event) {
    if (OnMouseMove)
        OnMouseMove(static_cast<int>(event->position().x()),
                    static_cast<int>(event->position().y()));
}
