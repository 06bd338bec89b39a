#include "platform/CanvasImpl.h"
#include "platform/EllipseRaster.h"
#include "platform/FigureFrame.h"
#include "platform/LineRaster.h"

#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <optional>

// Lines and figures with GDI's pixel coverage. GDI names a pixel by its
// integer coordinates; Qt's pixel (x, y) is the square from (x, y) to
// (x + 1, y + 1). Figures are therefore handed to Qt through the pixel
// centres, and aliased fills take the pixels whose centres lie inside.

namespace platform {

namespace {

QPointF Centre(Point p) {
    return {p.x + 0.5, p.y + 0.5};
}

QPolygonF Centres(const std::vector<Point>& points) {
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const Point& p : points)
        polygon << Centre(p);
    return polygon;
}

bool Thin(const Canvas::Impl& d) {
    return d.penWidth <= 1;
}
bool Inverting(const Canvas::Impl& d) {
    return d.penMode == PenMode::Not;
}
bool Filling(const Canvas::Impl& d) {
    return d.brushStyle == BrushStyle::Solid && !Inverting(d);
}

// The pen's raster operation for the strokes drawn in its lifetime.
class StrokeMode {
public:
    explicit StrokeMode(Canvas::Impl& d) : painter(d.painter) {
        if (Inverting(d) && d.Raster())
            painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    }
    ~StrokeMode() { painter.setCompositionMode(QPainter::CompositionMode_SourceOver); }
    StrokeMode(const StrokeMode&) = delete;
    StrokeMode& operator=(const StrokeMode&) = delete;

private:
    QPainter& painter;
};

// A wide pen as GDI makes it from a width: centred on the line, round ends
// and joins.
QPen WidePen(const Canvas::Impl& d) {
    return QPen(ToQColor(d.penColor), d.penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The pixel box of four points that go round an axis-aligned rectangle
// (not a single point, which has no outline to cover it).
std::optional<QRect> AxisRectangle(const std::vector<Point>& p) {
    if (p.size() != 4 || p[0] == p[2]) return std::nullopt;
    const bool across =
        p[0].y == p[1].y && p[1].x == p[2].x && p[2].y == p[3].y && p[3].x == p[0].x;
    const bool down = p[0].x == p[1].x && p[1].y == p[2].y && p[2].x == p[3].x && p[3].y == p[0].y;
    if (!across && !down) return std::nullopt;
    const auto [left, right] = std::minmax(p[0].x, p[2].x);
    const auto [top, bottom] = std::minmax(p[0].y, p[2].y);
    return QRect(left, top, right - left + 1, bottom - top + 1);
}

// Writes `ink` into every pixel of `area` (device pixels, inside the
// image). A column, as the sides of outlines and bands are, is written a
// pixel a row: a row fill's setup would cost more than its one pixel.
void StorePixels(QImage& image, const QRect& area, QRgb ink) {
    if (area.isEmpty()) return;
    const qsizetype stride = image.bytesPerLine();
    uchar* line = image.bits() + area.top() * stride;
    if (area.width() == 1) {
        for (uchar* end = line + area.height() * stride; line != end; line += stride)
            reinterpret_cast<QRgb*>(line)[area.left()] = ink;
        return;
    }
    for (int y = area.top(); y <= area.bottom(); ++y, line += stride) {
        QRgb* row = reinterpret_cast<QRgb*>(line);
        std::fill(row + area.left(), row + area.right() + 1, ink);
    }
}

// Up to this many pixels a box is filled straight into the bitmap. The
// painter's fill costs about 60 ns to set up but then stores pixels two to
// three times as fast (wider stores than the plain loop gets); the two
// take the same time at some 1,500 to 3,500 pixels. Handles, band pieces
// and small whitened strips stay below; page backgrounds, large mount
// fills and whitened areas of a mount at high zoom go to the painter.
constexpr qsizetype MaxDirectFillPixels = 2048;

// A box (logical pixels) of one opaque colour. A small box on a bitmap of
// 32-bit pixels with no clip but a frame is filled straight: there the
// painter's setup costs more than the pixels.
void FillBox(Canvas::Impl& d, const QRect& box, ColorRef color) {
    const QImage::Format format = d.image.format();
    const bool plain = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
                       format == QImage::Format_ARGB32_Premultiplied;
    QRect area = box.translated(d.origin.x, d.origin.y).intersected(d.image.rect());
    if (!d.Raster() || !plain || !d.DirectPixels(area) ||
        qsizetype(area.width()) * area.height() > MaxDirectFillPixels) {
        d.painter.fillRect(box, ToQColor(color));
        return;
    }
    StorePixels(d.image, area, ToQColor(color).rgb());
}

void FillInterior(Canvas::Impl& d, const QPainterPath& path) {
    if (Filling(d)) d.painter.fillPath(path, ToQColor(d.brushColor));
}

// A one-pixel line without its end pixel. On bitmaps the exact GDI pixels
// are filled; Qt's own aliased lines sit half a pixel off them and drop
// whichever end comes last in their scan order. Other devices get a
// one-pixel stroke between the same pixel centres, pulled back by half a
// pixel so that it covers the start pixel and stops short of the end one.
void ThinLine(Canvas::Impl& d, Point a, Point b) {
    const QColor color = ToQColor(d.penColor);
    QRect bounds = d.image.rect();
    if (d.Raster() && !Inverting(d) && d.DirectPixels(bounds)) {
        // Plain copying ink without a clip is written straight into the
        // pixels: a painter call per run costs more than the run itself.
        const QRgb ink = color.rgb();
        ForEachLineRun(a, b, [&](const PixelRun& run) {
            StorePixels(d.image,
                        QRect(run.x + d.origin.x, run.y + d.origin.y, run.vertical ? 1 : run.length,
                              run.vertical ? run.length : 1)
                            .intersected(bounds),
                        ink);
        });
        return;
    }
    if (d.Raster()) {
        ForEachLineRun(a, b, [&](const PixelRun& run) {
            d.painter.fillRect(run.vertical ? QRect(run.x, run.y, 1, run.length)
                                            : QRect(run.x, run.y, run.length, 1),
                               color);
        });
        return;
    }
    const int steps = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y));
    if (steps == 0) return;
    const QPointF back = QPointF(b.x - a.x, b.y - a.y) / (2.0 * steps);
    d.painter.setPen(QPen(color, 1, Qt::SolidLine, Qt::FlatCap));
    d.painter.drawLine(Centre(a) - back, Centre(b) - back);
}

void Stroke(Canvas::Impl& d, const std::vector<Point>& points, bool closed) {
    if (points.size() < 2) return;
    StrokeMode mode(d);
    if (!Thin(d)) {
        d.painter.setPen(WidePen(d));
        d.painter.setBrush(Qt::NoBrush);
        if (closed)
            d.painter.drawPolygon(Centres(points));
        else
            d.painter.drawPolyline(Centres(points));
        return;
    }
    for (size_t i = 1; i < points.size(); ++i)
        ThinLine(d, points[i - 1], points[i]);
    if (closed) ThinLine(d, points.back(), points.front());
}

// An inside-frame pen wider than a pixel keeps a closed figure's line
// inside the figure, as it keeps a rectangle's or an ellipse's: on a
// printer a hairline of several pixels then leaves the figure exactly as
// large as its frame. False when the figure has no area to keep inside.
bool FramedFigure(Canvas::Impl& d, const std::vector<Point>& points, bool fill) {
    if (d.penStyle != PenStyle::InsideFrame || Thin(d)) return false;
    const std::optional<FigureBand> band = InsideFrameBand(points, d.penWidth);
    if (!band) return false;
    if (fill && Filling(d)) {
        QPainterPath area;
        area.addPolygon(band->outer);
        area.closeSubpath();
        d.painter.fillPath(area, ToQColor(d.brushColor));
    }
    QPainterPath ink;
    ink.setFillRule(Qt::OddEvenFill);
    ink.addPolygon(band->outer);
    ink.closeSubpath();
    if (!band->inner.isEmpty()) {
        ink.addPolygon(band->inner);
        ink.closeSubpath();
    }
    StrokeMode mode(d);
    d.painter.fillPath(ink, ToQColor(d.penColor));
    return true;
}

} // namespace

void Canvas::MoveTo(int x, int y) {
    d->position = {x, y};
}

void Canvas::LineTo(int x, int y) {
    Stroke(*d, {d->position, {x, y}}, false);
    d->position = {x, y};
}

void Canvas::Polyline(const std::vector<Point>& points) {
    const bool closed = points.size() >= 4 && points.front() == points.back();
    if (closed && FramedFigure(*d, points, false)) return;
    Stroke(*d, points, false);
}

void Canvas::Polygon(const std::vector<Point>& points) {
    if (points.size() < 2 || FramedFigure(*d, points, true)) return;
    const std::optional<QRect> box = AxisRectangle(points);
    if (box && d->Raster()) {
        // The outline covers every edge pixel of the box, so filling the
        // whole box gives the pixels of the path fill, much faster.
        if (Filling(*d)) FillBox(*d, *box, d->brushColor);
    } else {
        QPainterPath interior;
        interior.setFillRule(Qt::OddEvenFill);
        interior.addPolygon(Centres(points));
        interior.closeSubpath();
        FillInterior(*d, interior);
    }
    Stroke(*d, points, true);
}

void Canvas::Rectangle(int left, int top, int right, int bottom) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    const int w = right - left, h = bottom - top;
    if (w <= 0 || h <= 0) return;
    if (d->penStyle == PenStyle::InsideFrame && !Thin(*d)) {
        const int n = d->penWidth;
        QPainter& p = d->painter;
        const QColor pen = ToQColor(d->penColor);
        if (2 * n >= w || 2 * n >= h) {
            StrokeMode mode(*d);
            p.fillRect(QRect(left, top, w, h), pen);
            return;
        }
        if (Filling(*d))
            p.fillRect(QRect(left + n, top + n, w - 2 * n, h - 2 * n), ToQColor(d->brushColor));
        StrokeMode mode(*d);
        p.fillRect(QRect(left, top, w, n), pen);
        p.fillRect(QRect(left, bottom - n, w, n), pen);
        p.fillRect(QRect(left, top + n, n, h - 2 * n), pen);
        p.fillRect(QRect(right - n, top + n, n, h - 2 * n), pen);
        return;
    }
    Polygon({{left, top}, {right - 1, top}, {right - 1, bottom - 1}, {left, bottom - 1}});
}

void Canvas::Ellipse(int left, int top, int right, int bottom) {
    const Rect box{std::min(left, right), std::min(top, bottom), std::max(left, right),
                   std::max(top, bottom)};
    if (box.IsEmpty()) return;
    const bool insideFrame = Thin(*d) || d->penStyle == PenStyle::InsideFrame;
    if (d->Raster() && insideFrame) {
        // Qt's aliased ellipses spill out of small boxes and draw some
        // pixels twice; the rows computed here do neither.
        const QColor pen = ToQColor(d->penColor), brush = ToQColor(d->brushColor);
        const std::vector<EllipseRow> rows = EllipseBand(box, d->penWidth);
        QPainter& p = d->painter;
        if (Filling(*d))
            for (const EllipseRow& r : rows)
                if (r.innerLeft < r.innerRight)
                    p.fillRect(QRect(r.innerLeft, r.y, r.innerRight - r.innerLeft, 1), brush);
        StrokeMode mode(*d);
        for (const EllipseRow& r : rows) {
            const int bandLeft = r.innerLeft < r.innerRight ? r.innerLeft : r.right;
            p.fillRect(QRect(r.left, r.y, bandLeft - r.left, 1), pen);
            if (r.innerLeft < r.innerRight)
                p.fillRect(QRect(r.innerRight, r.y, r.right - r.innerRight, 1), pen);
        }
        return;
    }
    // Other devices: the same figure as strokes. An inside-frame pen runs
    // its centre line half its width inside the box.
    const int w = box.Width(), h = box.Height();
    const double inset = insideFrame ? std::max(1, d->penWidth) / 2.0 : 0.5;
    const QRectF centreLine(box.Left + inset, box.Top + inset, w - 2 * inset, h - 2 * inset);
    QPainterPath interior;
    interior.addEllipse(centreLine);
    FillInterior(*d, interior);
    StrokeMode mode(*d);
    d->painter.setPen(Thin(*d) ? QPen(ToQColor(d->penColor), 1) : WidePen(*d));
    d->painter.setBrush(Qt::NoBrush);
    d->painter.drawEllipse(centreLine);
}

void Canvas::FillRect(const Rect& r) {
    if (d->brushStyle == BrushStyle::Clear || r.IsEmpty()) return;
    FillBox(*d, ToQRect(r), d->brushColor);
}

void Canvas::FrameRect(const Rect& r) {
    if (d->brushStyle == BrushStyle::Clear || r.IsEmpty()) return;
    const ColorRef color = d->brushColor;
    FillBox(*d, QRect(r.Left, r.Top, r.Width(), 1), color);
    FillBox(*d, QRect(r.Left, r.Bottom - 1, r.Width(), 1), color);
    FillBox(*d, QRect(r.Left, r.Top, 1, r.Height()), color);
    FillBox(*d, QRect(r.Right - 1, r.Top, 1, r.Height()), color);
}

} // namespace platform
