#include "app/ThumbnailWidget.h"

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
    if (!picture || picture->Width() != width() || picture->Height() != height())
        picture = platform::Canvas::CreateBitmap(width(), height());
    const QColor face = palette().color(QPalette::Button);
    picture->SetBrushStyle(platform::BrushStyle::Solid);
    picture->SetBrushColor(RGB(face.red(), face.green(), face.blue()));
    picture->FillRect({0, 0, width(), height()});
    picture->SetBrushColor(clWhite);
    picture->FillRect({0, 0, pageWidth, pageHeight});
    for (auto& object : Album.PageObjects) DrawThumbnail(*object, *picture, pixelsPerMM);
    update();
}

void TThumbnail::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (picture)
        p.drawImage(0, 0, platform::CanvasImage(*picture));
    else
        p.fillRect(rect(), palette().color(QPalette::Button));
}

void TThumbnail::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && OnMouseDown)
        OnMouseDown(static_cast<int>(event->position().x()), static_cast<int>(event->position().y()));
}

void TThumbnail::mouseMoveEvent(QMouseEvent* event) {
    if (OnMouseMove) OnMouseMove(static_cast<int>(event->position().x()), static_cast<int>(event->position().y()));
}
