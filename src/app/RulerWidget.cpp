/*
 * Draws a ruler into a device-pixel image and paints that image with an inverted pointer mark on
 * top. DrawRuler builds a key from everything the picture depends on and redraws only when the key
 * changes or a redraw is forced. paintEvent forces a redraw when the widget's device size no
 * longer matches the image. Tick placement comes from RulerTicks, and SetMark only marks the old
 * and new mark lines for repainting.
 */
#include "app/RulerWidget.h"

#include "app/DevicePainting.h"
#include "app/RulerTicks.h"
#include "config/Settings.h"
#include "document/AlbumState.h"

#include <QPainter>
#include <cmath>

namespace {

QFont RulerFont(double ratio) {
    QFont font("Liberation Sans");
    // Seven points on a window pixel's scale; the picture is in device pixels.
    font.setPointSizeF(7 * ratio);
    return font;
}

} // namespace

TRulerWidget::TRulerWidget(Qt::Orientation orientation, const ScreenMapping& view, QWidget* parent)
    : QWidget(parent), orientation(orientation), view(view) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TRulerWidget::DrawRuler(bool force) {
    const ScreenMapping& m = view;
    // The ticks sit on the page's own device pixels.
    const double ratio = m.DevicePixelRatio;
    // Every input that changes the picture has to be part of this key; otherwise a change in it
    // would leave a stale ruler on screen.
    const CacheKey key{width(),
                       height(),
                       ratio,
                       m.Zoom,
                       m.ViewOriginX,
                       m.ViewOriginY,
                       Settings.BaseZeroAlign,
                       Album.ContentLeft,
                       Album.ContentTop,
                       Album.PageWidthMM,
                       Album.PageHeightMM};
    if (!force && key == cache && !picture.isNull()) return;
    cache = key;

    const bool horizontal = orientation == Qt::Horizontal;
    picture = QImage(DeviceSize(width(), height(), ratio), QImage::Format_RGB32);
    picture.fill(palette().color(QPalette::Button));
    QPainter p(&picture);
    p.setPen(Qt::black);
    const int length = horizontal ? picture.width() : picture.height();
    const int thickness = horizontal ? picture.height() : picture.width();
    // The outer edge line, and the inner one along the page.
    if (horizontal) {
        p.drawLine(0, 0, length - 1, 0);
        p.drawLine(0, thickness - 1, length - 1, thickness - 1);
    } else {
        p.drawLine(0, 0, 0, length - 1);
        p.drawLine(thickness - 1, 0, thickness - 1, length - 1);
    }

    double start = horizontal ? m.ViewOriginX : m.ViewOriginY;
    // With BaseZeroAlign the count starts at the content origin, so a view that begins at the
    // content edge labels that edge 0.
    if (Settings.BaseZeroAlign) start -= horizontal ? Album.ContentLeft : Album.ContentTop;
    const double pageMM = horizontal ? Album.PageWidthMM : Album.PageHeightMM;
    const int visible = horizontal ? m.VisibleWidth : m.VisibleHeight;
    const int offset = horizontal ? m.PageOffsetX : m.PageOffsetY;
    // Labels sit 2 window pixels past their tick, for example 3 device pixels at ratio 1.5.
    const int gap = static_cast<int>(std::lround(2 * ratio));

    p.setFont(RulerFont(ratio));
    const QFontMetrics metrics(p.font());
    const int labelHeight = metrics.height();
    for (const RulerTick& tick : RulerTicks(pageMM, start, visible, m.PixelsPerMM, offset, ratio)) {
        if (horizontal)
            p.drawLine(tick.Position, 0, tick.Position, tick.Length - 1);
        else
            p.drawLine(0, tick.Position, tick.Length - 1, tick.Position);
        if (!tick.Labelled) continue;
        const QString label = QString::fromStdString(tick.Label);
        if (horizontal) {
            // The text's top lies one font height above the inner edge, with its baseline at the
            // ascent below that.
            p.drawText(tick.Position + gap, thickness - labelHeight + metrics.ascent(), label);
        } else {
            // Reading upwards, ending two pixels past the tick.
            p.save();
            p.translate(thickness - labelHeight,
                        tick.Position + metrics.horizontalAdvance(label) + gap);
            p.rotate(-90);
            p.drawText(0, metrics.ascent(), label);
            p.restore();
        }
    }
    // update only schedules a repaint; paintEvent puts the image on screen.
    update();
}

void TRulerWidget::SetMark(int position) {
    if (position == mark) return;
    // Only the columns (or rows) of the old and the new mark are shown again.
    for (int at : {mark, position}) {
        if (at < 0) continue;
        const QRect line = orientation == Qt::Horizontal ? QRect(at, 0, 1, picture.height())
                                                         : QRect(0, at, picture.width(), 1);
        // Each one-pixel line is converted to window coordinates for update, so the old mark is
        // repainted without the inversion and the new one with it.
        update(WindowRect(line, view.DevicePixelRatio));
    }
    mark = position;
}

void TRulerWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // A resize or a change of screen alters the device size, and that forces a redraw before
    // painting.
    if (picture.size() != DeviceSize(width(), height(), view.DevicePixelRatio)) DrawRuler(true);
    PaintInDevicePixels(p);
    p.drawImage(0, 0, picture);
    if (mark < 0) return;
    // The mark inverts what lies under it, as the pointer moves over a ruler
    // drawn once; one device pixel wide.
    p.setCompositionMode(QPainter::RasterOp_NotDestination);
    if (orientation == Qt::Horizontal)
        p.fillRect(mark, 0, 1, picture.height(), Qt::white);
    else
        p.fillRect(0, mark, picture.width(), 1, Qt::white);
}
