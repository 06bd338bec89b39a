/*
 * Paints the 20 x 20 icons of the alignment palette, the nudge arrows and the edit commands with
 * QPainter on transparent pixmaps. Glyph makes the pixmap and runs a drawing function on it; only
 * horizontal alignment drawings exist, and AlignGlyph gets each vertical one by swapping x and y.
 * A nudge arrow is one arrow shape turned toward its tag's direction, and an edit glyph is a small
 * drawing chosen by its kind.
 */
#include "dialogs/ArrangeGlyphs.h"

#include "editing/Alignment.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>

namespace {

// Every glyph is drawn inside this square, the size the palette shows its icons at.
constexpr int Side = 20;
const QColor Ink(40, 40, 40);
const QColor Box(90, 140, 200);
// The colour of the reference object and of the line others are aligned to.
const QColor Reference(200, 90, 60);
const QColor PageEdge(150, 150, 150);

// Draws on a transparent 20 x 20 picture; `down` mirrors the drawing along
// the diagonal, so that a vertical command is its horizontal twin turned.
template <typename Paint> QIcon Glyph(bool down, Paint paint) {
    QPixmap pixmap(Side, Side);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    // With m12 = m21 = 1 the point (x, y) is drawn at (y, x): a vertical line at x = 3.5 comes out
    // horizontal at y = 3.5, and the square page frame maps onto itself.
    if (down) p.setTransform(QTransform(0, 1, 1, 0, 0, 0));
    paint(p);
    return QIcon(pixmap);
}

void Bar(QPainter& p, const QColor& color, double x, double y, double w, double h) {
    p.fillRect(QRectF(x, y, w, h), color);
}

void Line(QPainter& p, double x0, double y0, double x1, double y1, const QColor& color = Ink) {
    // A 1-pixel pen on a half-pixel coordinate such as 3.5 covers exactly one pixel column, as no
    // antialiasing is set for these glyphs.
    p.setPen(QPen(color, 1));
    p.drawLine(QPointF(x0, y0), QPointF(x1, y1));
}

// The page's content frame behind the page commands.
void Page(QPainter& p) {
    p.setPen(QPen(PageEdge, 1));
    p.setBrush(Qt::NoBrush);
    // From 1.5 to 18.5 on both axes, so the frame is the same under the diagonal mirror.
    p.drawRect(QRectF(1.5, 1.5, 17, 17));
}

// Takes horizontal tags only; vertical tags reach it through AlignGlyph's table. Any other tag
// draws nothing and leaves an empty transparent icon.
void PaintAlign(QPainter& p, int horizontalTag) {
    switch (horizontalTag) {
    case atPageLeft:
        Page(p);
        Line(p, 3.5, 2, 3.5, 18);
        Bar(p, Box, 4, 5, 10, 4);
        Bar(p, Box, 4, 11, 6, 4);
        break;
    case atPageCentreH:
        Page(p);
        Line(p, 10.5, 2, 10.5, 18, Reference);
        Bar(p, Box, 5, 5, 11, 4);
        Bar(p, Box, 7.5, 11, 6, 4);
        break;
    case atPageRight:
        Page(p);
        Line(p, 16.5, 2, 16.5, 18);
        Bar(p, Box, 6, 5, 10, 4);
        Bar(p, Box, 10, 11, 6, 4);
        break;
    case atObjectLeft:
        Line(p, 2.5, 1, 2.5, 19, Reference);
        // The reference bar sits just right of the line at 2.5, and the two other boxes share its
        // left edge at 3.
        Bar(p, Reference, 3, 3, 14, 4);
        Bar(p, Box, 3, 9, 9, 4);
        Bar(p, Box, 3, 15, 12, 3);
        break;
    case atObjectCentreH:
        Line(p, 10.5, 1, 10.5, 19, Reference);
        Bar(p, Reference, 3, 3, 15, 4);
        Bar(p, Box, 6, 9, 9, 4);
        Bar(p, Box, 5, 15, 11, 3);
        break;
    case atObjectRight:
        Line(p, 17.5, 1, 17.5, 19, Reference);
        Bar(p, Reference, 3, 3, 14, 4);
        Bar(p, Box, 8, 9, 9, 4);
        Bar(p, Box, 5, 15, 12, 3);
        break;
    case atTiledH:
        // Three bars with equal 2-pixel gaps (6 to 8 and 12 to 14), each gap marked by a short
        // line beneath it.
        Bar(p, Reference, 1, 6, 5, 8);
        Bar(p, Box, 8, 6, 4, 8);
        Bar(p, Box, 14, 6, 5, 8);
        Line(p, 6.5, 16.5, 8, 16.5);
        Line(p, 12.5, 16.5, 14, 16.5);
        break;
    case atGroupedH:
        Bar(p, Reference, 1, 2, 5, 16);
        Line(p, 9.5, 1, 9.5, 19);
        Bar(p, Box, 10, 3, 8, 4);
        Bar(p, Box, 10, 8, 5, 4);
        Bar(p, Box, 10, 13, 7, 4);
        break;
    case atDistributeH:
        Page(p);
        Bar(p, Box, 3, 6, 3, 8);
        Bar(p, Box, 8.5, 6, 3, 8);
        Bar(p, Box, 14, 6, 3, 8);
        break;
    case atSnapH:
        // Grid lines every 5 pixels; the box's left edge at 9 is marked by the dark line at 8.5,
        // on a grid line.
        for (double x : {3.5, 8.5, 13.5, 18.5})
            Line(p, x, 1, x, 19, PageEdge);
        Bar(p, Box, 9, 6, 7, 8);
        Line(p, 8.5, 3, 8.5, 17);
        break;
    default:
        break;
    }
}

} // namespace

QIcon AlignGlyph(int tag) {
    // Every vertical command is drawn as its horizontal twin, turned.
    static const std::pair<int, int> twins[] = {{atPageTop, atPageLeft},
                                                {atPageCentreV, atPageCentreH},
                                                {atPageBottom, atPageRight},
                                                {atObjectTop, atObjectLeft},
                                                {atObjectCentreV, atObjectCentreH},
                                                {atObjectBottom, atObjectRight},
                                                {atTiledV, atTiledH},
                                                {atGroupedV, atGroupedH},
                                                {atDistributeV, atDistributeH},
                                                {atSnapV, atSnapH}};
    // A linear search over the ten pairs; a tag found as a vertical command is drawn as its
    // horizontal twin with the diagonal mirror on.
    for (const auto& twin : twins)
        if (tag == twin.first) {
            const int across = twin.second;
            return Glyph(true, [across](QPainter& p) { PaintAlign(p, across); });
        }
    return Glyph(false, [tag](QPainter& p) { PaintAlign(p, tag); });
}

QIcon NudgeGlyph(int tag) {
    // Tags 1 to 8 run round the eight directions like a keypad without its centre: 1 2 3 above, 4
    // and 5 at the sides, 6 7 8 below. Tag 1 gives dx -1 and dy -1.
    const int dx = tag == 1 || tag == 4 || tag == 6 ? -1 : tag == 3 || tag == 5 || tag == 8 ? 1 : 0;
    const int dy = tag <= 3 ? -1 : tag >= 6 ? 1 : 0;
    return Glyph(false, [dx, dy](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        // The rotation below then turns the arrow about the icon's centre.
        p.translate(10, 10);
        // The arrow is drawn pointing right, its tip at (7, 0), then turned by atan2: tag 5 gives
        // 0 degrees, tag 2 gives -90 degrees, which is up since y grows downward. No tag gives (0,
        // 0), as every tag has dx or dy set.
        p.rotate(std::atan2(dy, dx) * 180 / M_PI);
        QPainterPath arrow;
        arrow.moveTo(7, 0);
        arrow.lineTo(0, -6);
        arrow.lineTo(0, -2.5);
        arrow.lineTo(-7, -2.5);
        arrow.lineTo(-7, 2.5);
        arrow.lineTo(0, 2.5);
        arrow.lineTo(0, 6);
        arrow.closeSubpath();
        // darker(130) divides the brightness of Box by 1.3.
        p.fillPath(arrow, Box.darker(130));
    });
}

QIcon EditGlyph(EditGlyphKind kind) {
    return Glyph(false, [kind](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        switch (kind) {
        case EditGlyphKind::Cut:
            p.setPen(QPen(Ink, 1.5));
            p.drawLine(QPointF(6, 2), QPointF(13, 13));
            p.drawLine(QPointF(14, 2), QPointF(7, 13));
            p.setPen(QPen(Reference, 1.5));
            p.drawEllipse(QPointF(5.5, 15.5), 3, 3);
            p.drawEllipse(QPointF(14.5, 15.5), 3, 3);
            break;
        case EditGlyphKind::Copy:
            p.setPen(QPen(Ink, 1));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(2.5, 2.5, 10, 12));
            p.setBrush(QColor(220, 235, 250));
            p.drawRect(QRectF(7.5, 5.5, 10, 12));
            break;
        case EditGlyphKind::Paste:
            p.setPen(QPen(Ink, 1));
            p.setBrush(QColor(205, 170, 110));
            p.drawRect(QRectF(2.5, 3.5, 12, 15));
            p.setBrush(QColor(220, 235, 250));
            p.drawRect(QRectF(8.5, 8.5, 9, 10));
            p.fillRect(QRectF(6, 2, 5, 3), Ink);
            break;
        case EditGlyphKind::Redo: // the undo arrow, mirrored
            // Maps x to 20 - x, so the undo drawing that follows comes out mirrored left to right.
            p.translate(20, 0);
            p.scale(-1, 1);
            [[fallthrough]];
        case EditGlyphKind::Undo: {
            p.setPen(QPen(Box.darker(130), 2));
            // Angles are in sixteenths of a degree: the arc starts at the top (90 degrees) and
            // runs 240 degrees clockwise.
            p.drawArc(QRectF(4, 5, 13, 12), 90 * 16, -240 * 16);
            QPainterPath head;
            head.moveTo(2, 7);
            head.lineTo(9, 2.5);
            head.lineTo(9, 11);
            head.closeSubpath();
            p.fillPath(head, Box.darker(130));
            break;
        }
        case EditGlyphKind::Palette:
            p.setPen(QPen(Ink, 1));
            p.setBrush(QColor(235, 235, 235));
            p.drawRect(QRectF(1.5, 2.5, 17, 15));
            // A title-bar strip across the top of the window frame.
            p.fillRect(QRectF(2, 3, 16, 3), Box.darker(130));
            Bar(p, Reference, 4, 8, 11, 3);
            Bar(p, Box, 4, 13, 7, 3);
            break;
        case EditGlyphKind::Properties:
            // A form of three labelled fields.
            p.setPen(QPen(Ink, 1));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(2.5, 1.5, 15, 17));
            for (double y : {5.0, 9.5, 14.0}) {
                Bar(p, Ink, 5, y, 3, 1.5);
                Bar(p, Box, 9, y - 0.5, 6, 2.5);
            }
            break;
        case EditGlyphKind::Positions:
            // An object with the cross of its coordinates.
            p.setPen(QPen(Reference, 1, Qt::DashLine));
            p.drawLine(QPointF(1, 7.5), QPointF(19, 7.5));
            p.drawLine(QPointF(7.5, 1), QPointF(7.5, 19));
            p.setPen(QPen(Ink, 1));
            p.setBrush(QColor(220, 235, 250));
            p.drawRect(QRectF(7.5, 7.5, 10, 10));
            break;
        case EditGlyphKind::Picture:
            // A framed landscape.
            p.setPen(QPen(Ink, 1));
            p.setBrush(QColor(220, 235, 250));
            p.drawRect(QRectF(1.5, 3.5, 17, 13));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(90, 150, 80));
            p.drawPolygon(QPolygonF({QPointF(2, 16), QPointF(8, 8), QPointF(12, 13),
                                     QPointF(14, 11), QPointF(18, 16)}));
            p.setBrush(QColor(230, 190, 60));
            p.drawEllipse(QPointF(14, 7), 1.8, 1.8);
            break;
        }
    });
}
