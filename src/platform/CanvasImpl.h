#pragma once

#include "platform/Canvas.h"
#include "platform/FontFace.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <memory>
#include <optional>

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
    Point origin;               // the viewport origin, in device pixels
    std::optional<QRect> frame; // device pixels
    bool clipIsFrame = false;   // no other clip than the frame is set

    // Whether a copy straight into the pixels may take the place of the
    // painter: none but a frame limits drawing. `area` (device pixels) is
    // then cut to the frame.
    bool DirectPixels(QRect& area) const {
        if (painter.hasClipping() && !clipIsFrame) return false;
        if (frame) area = area.intersected(*frame);
        return true;
    }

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
