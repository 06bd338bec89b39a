#pragma once

#include "platform/Canvas.h"
#include "platform/FontFace.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <memory>

namespace platform {

// The drawing state of one canvas, in GDI's terms, and the painter that
// stays open on its device for the canvas's whole life.
struct Canvas::Impl {
    Impl(QImage pixels, double dpi);
    Impl(QPaintDevice& target, double dpiX, double dpiY);

    // Bitmap canvases are drawn pixel-exactly; other devices (printers,
    // PDF) get the same figures as vector strokes.
    bool Raster() const { return !image.isNull(); }
    const FontFace& Face();

    QImage image; // declared before the painter, which must end first
    QPaintDevice* device;
    QPainter painter;
    double dpiX;
    double dpiY;

    ColorRef penColor = clBlack;
    int penWidth = 1;
    PenStyle penStyle = PenStyle::Solid;
    PenMode penMode = PenMode::Copy;
    ColorRef brushColor = clWhite;
    BrushStyle brushStyle = BrushStyle::Solid;
    FontSpec font;
    std::shared_ptr<const FontFace> face; // of `font`, looked up when first needed
    Point position;
    Point origin; // the viewport origin, in device pixels

    // The painter's transform back to the plain viewport translation.
    void ResetTransform() { painter.setTransform(QTransform::fromTranslate(origin.x, origin.y)); }

private:
    void BeginPainting();
};

inline QColor ToQColor(ColorRef c) {
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}
inline QRect ToQRect(const Rect& r) {
    return QRect(r.Left, r.Top, r.Width(), r.Height());
}

} // namespace platform
