/*
 * Implements Canvas with a QPainter that draws either on its own RGB32 image (a bitmap canvas) or
 * on an outside paint device such as a printer. Impl holds the painter, the pen, brush and font
 * settings, a font face built on first use, the viewport origin, and an optional frame kept in
 * device pixels. Copies between 32-bit images of one format without stretching skip the painter
 * and go through CopyPixels; every other copy uses drawImage. Each clip replaces the one before
 * and is then cut to the frame, and ClearClip goes back to the frame alone.
 */
#include "platform/CanvasImpl.h"
#include "platform/EllipseRaster.h"
#include "platform/QtBitmap.h"
#include "platform/QtCanvas.h"

#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <cstring>

namespace platform {

namespace {

// Canvas's constructor is for canvases made here only.
class OwnCanvas final : public Canvas {
public:
    // Canvas's constructor is protected, so the factory functions below wrap each Impl in this
    // subclass.
    explicit OwnCanvas(std::unique_ptr<Impl> impl) : Canvas(std::move(impl)) {}
};

// A copy between bitmaps of one pixel format, without stretching and
// without a clip, moves the rows itself: for the many small copies of a
// page the painter's setup costs more than the pixels. False when the
// painter has to do it.
bool CopyPixels(Canvas::Impl& to, const Rect& dest, const QImage& from, const QRect& source,
                BlitMode mode) {
    // The direct copy needs a raster target, the same 32-bit format on both sides and equal sizes,
    // since it copies no more than one source pixel to each destination pixel.
    if (!to.Raster() || from.format() != to.image.format() || from.depth() != 32 ||
        dest.Width() != source.width() || dest.Height() != source.height())
        return false;
    // Adding shift to a device pixel of dest gives its source pixel. With dest at logical (10, 5),
    // origin (100, 0) and source top-left (0, 0), shift is (-110, -5), so device pixel (110, 5)
    // reads source (0, 0).
    const QPoint shift = source.topLeft() - QPoint(dest.Left + to.origin.x, dest.Top + to.origin.y);
    // The area is cut to the target image and to the part of the source that exists (moved into
    // target space), so neither row pointer leaves its image.
    QRect area = ToQRect(dest)
                     .translated(to.origin.x, to.origin.y)
                     .intersected(to.image.rect())
                     .intersected(source.intersected(from.rect()).translated(-shift));
    // If DirectPixels refuses the area, the painter draws it instead.
    if (!to.DirectPixels(area)) return false;
    if (area.isEmpty()) return true;
    uchar* const toBits = to.image.bits();
    const qsizetype toStride = to.image.bytesPerLine(), fromStride = from.bytesPerLine();
    const uchar* const fromBits = from.constBits();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* out = reinterpret_cast<QRgb*>(toBits + y * toStride) + area.left();
        const auto* in = reinterpret_cast<const QRgb*>(fromBits + (y + shift.y()) * fromStride) +
                         area.left() + shift.x();
        // On 32-bit words, ANDing also ANDs each colour byte, which matches
        // RasterOp_SourceAndDestination on RGB32.
        if (mode == BlitMode::And)
            for (int x = 0; x < area.width(); ++x)
                out[x] &= in[x];
        else
            std::memcpy(out, in, static_cast<size_t>(area.width()) * sizeof(QRgb));
    }
    return true;
}

} // namespace

Canvas::Impl::Impl(QImage pixels, double dpi)
    : image(std::move(pixels)), device(&image), dpiX(dpi), dpiY(dpi) {
    // QImage stores resolution per metre. For example, 96 dpi gives 96 / 0.0254 ≈ 3779.5, which
    // rounds to 3780.
    const int dotsPerMeter = static_cast<int>(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    BeginPainting();
}

Canvas::Impl::Impl(QPaintDevice& target, double x, double y) : device(&target), dpiX(x), dpiY(y) {
    BeginPainting();
}

void Canvas::Impl::BeginPainting() {
    // A painter that fails to begin stays inactive; CreateDeviceCanvas checks for that.
    if (!painter.begin(device)) return;
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

const FontFace& Canvas::Impl::Face() {
    // The face is kept until SetFont changes a field the face depends on.
    if (!face) face = FaceFor(font);
    return *face;
}

Canvas::Canvas(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}
Canvas::~Canvas() = default;

std::unique_ptr<Canvas> Canvas::CreateBitmap(int width, int height, double dpi) {
    // Each side is at least 1 so the image is never null; a request of 0 x 50 gives a 1 x 50
    // bitmap.
    QImage pixels(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
    pixels.fill(Qt::white);
    return std::make_unique<OwnCanvas>(std::make_unique<Impl>(std::move(pixels), dpi));
}

std::unique_ptr<Canvas> CreateDeviceCanvas(QPaintDevice& device) {
    auto impl = std::make_unique<Canvas::Impl>(device, device.logicalDpiX(), device.logicalDpiY());
    // If the device cannot be painted on, no canvas is made and the caller gets nullptr.
    if (!impl->painter.isActive()) return nullptr;
    return std::make_unique<OwnCanvas>(std::move(impl));
}

const QImage& CanvasImage(const Canvas& canvas) {
    return canvas.impl().image;
}

int Canvas::Width() const {
    return d->device->width();
}
int Canvas::Height() const {
    return d->device->height();
}
double Canvas::PixelsPerInchX() const {
    return d->dpiX;
}
double Canvas::PixelsPerInchY() const {
    return d->dpiY;
}

void Canvas::SetPenColor(ColorRef color) {
    d->penColor = color;
}
void Canvas::SetPenWidth(int width) {
    d->penWidth = width;
}
void Canvas::SetPenStyle(PenStyle style) {
    d->penStyle = style;
}
void Canvas::SetPenMode(PenMode mode) {
    d->penMode = mode;
}
ColorRef Canvas::PenColor() const {
    return d->penColor;
}
int Canvas::PenWidth() const {
    return d->penWidth;
}
PenStyle Canvas::GetPenStyle() const {
    return d->penStyle;
}
PenMode Canvas::GetPenMode() const {
    return d->penMode;
}

void Canvas::SetBrushColor(ColorRef color) {
    d->brushColor = color;
}
void Canvas::SetBrushStyle(BrushStyle style) {
    d->brushStyle = style;
}
ColorRef Canvas::BrushColor() const {
    return d->brushColor;
}
BrushStyle Canvas::GetBrushStyle() const {
    return d->brushStyle;
}

const FontSpec& Canvas::Font() const {
    return d->font;
}

void Canvas::SetFont(const FontSpec& font) {
    const FontSpec& old = d->font;
    // Only the name, height, bold and italic pick the face. Underline, colour and escapement
    // change without dropping the cached face.
    if (font.Name != old.Name || font.Height != old.Height || font.Bold != old.Bold ||
        font.Italic != old.Italic)
        d->face.reset();
    d->font = font;
}

void Canvas::CopyRect(const Rect& dest, const Canvas& source, const Rect& sourceRect,
                      BlitMode mode) {
    const QImage& pixels = source.d->image;
    if (pixels.isNull() || dest.IsEmpty() || sourceRect.IsEmpty()) return;
    QRect from = ToQRect(sourceRect.Translated(source.d->origin.x, source.d->origin.y));
    // A canvas copying onto itself must not use CopyPixels, because overlapping rows would read
    // pixels that were already overwritten.
    if (&source != this && CopyPixels(*d, dest, pixels, from, mode)) return;
    QImage own; // a canvas copying onto itself reads a snapshot
    if (&source == this) {
        // Only the source rectangle is copied, so the rectangle to read starts at (0, 0) in the
        // snapshot.
        own = pixels.copy(from);
        from.moveTo(0, 0);
    }
    QPainter& p = d->painter;
    // SRCAND is exactly a bitwise AND on RGB32; devices without raster
    // operations get a plain copy.
    if (mode == BlitMode::And && d->Raster())
        p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    p.drawImage(ToQRect(dest), own.isNull() ? pixels : own, from);
    // The mode is reset so that later drawing is not ANDed onto the picture.
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void Canvas::StretchDraw(const Rect& dest, const Bitmap& picture) {
    if (dest.IsEmpty()) return;
    const QImage& image = BitmapImage(picture);
    // A picture the same size as dest takes the direct copy; otherwise the painter stretches it.
    if (CopyPixels(*d, dest, image, image.rect(), BlitMode::Copy)) return;
    d->painter.drawImage(ToQRect(dest), image);
}

void Canvas::SetClipPolygon(const std::vector<Point>& points) {
    QPolygonF polygon;
    for (const Point& p : points)
        polygon << QPointF(p.x, p.y);
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    path.addPolygon(polygon);
    path.closeSubpath();
    d->painter.setClipPath(path, Qt::ReplaceClip);
    // This runs after the new clip replaces the old one, so the frame still limits it.
    CutClipToFrame();
}

void Canvas::SetClipEllipse(const Rect& bounds) {
    // Qt's clip paths take other pixels than its fills; the rows of the
    // ellipse itself keep the clip equal to what Ellipse draws.
    QList<QRect> rows;
    // Each span becomes a one-pixel-high rectangle whose width is right minus left, so the right
    // edge is exclusive, as in Ellipse.
    for (const EllipseRow& r : EllipseSpans(bounds))
        rows.append(QRect(r.left, r.y, r.right - r.left, 1));
    QRegion region;
    region.setRects(rows.constData(), static_cast<int>(rows.size()));
    d->painter.setClipRegion(region, Qt::ReplaceClip);
    CutClipToFrame();
}

void Canvas::ClearClip() {
    if (d->frame) {
        // The frame is kept in device pixels, so subtracting the origin turns it back into logical
        // coordinates.
        d->painter.setClipRect(d->frame->translated(-d->origin.x, -d->origin.y), Qt::ReplaceClip);
        d->clipIsFrame = true;
    } else {
        d->painter.setClipping(false);
    }
}

void Canvas::CutClipToFrame() {
    d->clipIsFrame = false;
    if (d->frame)
        d->painter.setClipRect(d->frame->translated(-d->origin.x, -d->origin.y), Qt::IntersectClip);
}

void Canvas::SetFrame(const Rect& area) {
    // The frame is stored in device pixels, so a later change of viewport origin does not move it
    // on the device.
    d->frame = ToQRect(area).translated(d->origin.x, d->origin.y);
    ClearClip();
}

void Canvas::ClearFrame() {
    d->frame.reset();
    d->clipIsFrame = false;
    d->painter.setClipping(false);
}

ColorRef Canvas::Pixel(int x, int y) const {
    const QImage& pixels = d->image;
    // Logical coordinates become device coordinates before the image is read.
    x += d->origin.x;
    y += d->origin.y;
    if (pixels.isNull() || !pixels.valid(x, y)) return InvalidPixel;
    const QRgb p = pixels.pixel(x, y);
    // The alpha byte is dropped; only red, green and blue are reported.
    return RGB(qRed(p), qGreen(p), qBlue(p));
}

void Canvas::SetViewportOrigin(int x, int y) {
    d->origin = {x, y};
    // After the new origin is stored, Impl's transform is rebuilt from it.
    d->ResetTransform();
}

Point Canvas::ViewportOrigin() const {
    return d->origin;
}

} // namespace platform
