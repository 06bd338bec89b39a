#include "app/ThumbnailWidget.h"

#include "app/DevicePainting.h"
#include "core/DeviceMapping.h"
#include "document/AlbumState.h"
#include "platform/Canvas.h"
#include "platform/QtCanvas.h"
#include "render/ObjectDrawing.h"

#include <QMouseEvent>
#include <QPainter>

TThumbnail::TThumbnail(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setToolTip("Page thumbnail");
    setStatusTip("Click to show that part of the page.");
}

TThumbnail::~TThumbnail() = default;

void TThumbnail::DrawThumb(int pageWidth, int pageHeight, double pixelsPerMM) {
    if (width() <= 0 || height() <= 0) return;
    // Drawn in the screen's device pixels, the same size on screen.
    const double ratio = ScreenMap.DevicePixelRatio;
    const QSize size = DeviceSize(width(), height(), ratio);
    if (!picture || picture->Width() != size.width() || picture->Height() != size.height())
        picture = platform::Canvas::CreateBitmap(size.width(), size.height());
    const QColor face = palette().color(QPalette::Button);
    picture->SetBrushStyle(platform::BrushStyle::Solid);
    picture->SetBrushColor(RGB(face.red(), face.green(), face.blue()));
    picture->FillRect({0, 0, size.width(), size.height()});
    picture->SetBrushColor(clWhite);
    const QSize page = DeviceSize(pageWidth, pageHeight, ratio);
    picture->FillRect({0, 0, page.width(), page.height()});
    for (auto& object : Album.PageObjects)
        DrawThumbnail(*object, *picture, pixelsPerMM * ratio);
    update();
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
    if (event->button() == Qt::LeftButton && OnMouseDown)
        OnMouseDown(static_cast<int>(event->position().x()),
                    static_cast<int>(event->position().y()));
}

void TThumbnail::mouseMoveEvent(QMouseEvent* event) {
    if (OnMouseMove)
        OnMouseMove(static_cast<int>(event->position().x()),
                    static_cast<int>(event->position().y()));
}
