/*
 * Draws the program's thirteen mouse cursors on 32-pixel transparent pixmaps with QPainter and
 * keeps them in a table indexed by cursor number. RegisterCursors fills the table once, guarded by
 * a flag; ProgramCursor calls it first, so callers need no set-up order, and returns the standard
 * arrow for any number outside 1 to 13. The placing cursors share a crosshair, the moving, pasting
 * and importing cursors share an arrow, and each gets its badge through the common pen and brush
 * that Glyph sets.
 */
#include "app/Cursors.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <array>
#include <functional>

namespace {

// One slot more than the count so cursor numbers index it directly; slot 0 stays a default cursor
// and is never returned.
std::array<QCursor, CursorCount + 1> cursors;
bool registered = false;

constexpr int Size = 32;

// A placing cursor: a crosshair whose centre is the hot spot, with a small
// picture of what will be placed to the lower right of it.
QPixmap Crosshair() {
    QPixmap pixmap(Size, Size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    for (int pass = 0; pass < 2; ++pass) {
        // A white halo first keeps the black lines visible on dark pages.
        p.setPen(QPen(pass == 0 ? Qt::white : Qt::black, pass == 0 ? 3 : 1));
        // Both lines span 0 to 16 and cross at (8, 8), the hot spot PlacingCursor gives.
        p.drawLine(8, 0, 8, 16);
        p.drawLine(0, 8, 16, 8);
    }
    return pixmap;
}

void Glyph(QPainter& p, const std::function<void(QPainter&)>& draw) {
    // Antialiasing off keeps the 1-pixel outlines on whole pixels; a drawer may change the pen
    // after this, as the text and line badges do with a 2-pixel pen.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    draw(p);
}

QCursor PlacingCursor(const std::function<void(QPainter&)>& draw) {
    QPixmap pixmap = Crosshair();
    QPainter p(&pixmap);
    Glyph(p, draw);
    p.end();
    // Hot spot (8, 8), where the crosshair lines meet.
    return QCursor(pixmap, 8, 8);
}

// A magnifier whose glass centre is the hot spot, with a plus or a minus.
QCursor Magnifier(bool zoomIn) {
    QPixmap pixmap(Size, Size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Qt::black, 4, Qt::SolidLine, Qt::RoundCap));
    // The handle is drawn before the glass, so the glass's white fill covers its inner end.
    p.drawLine(16, 16, 26, 26);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::white);
    p.drawEllipse(QPoint(10, 10), 8, 8);
    p.drawLine(6, 10, 14, 10);
    if (zoomIn) p.drawLine(10, 6, 10, 14);
    p.end();
    return QCursor(pixmap, 10, 10);
}

// An arrow with a badge, for moving, pasting and importing.
QCursor ArrowWithBadge(const std::function<void(QPainter&)>& badge) {
    QPixmap pixmap(Size, Size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::white);
    p.setBrush(Qt::black);
    // A white-edged black arrow whose tip at (0, 0) is the hot spot.
    p.drawPolygon(QPolygon({QPoint(0, 0), QPoint(0, 15), QPoint(4, 11), QPoint(7, 17),
                            QPoint(9, 16), QPoint(6, 10), QPoint(11, 10)}));
    Glyph(p, badge);
    p.end();
    return QCursor(pixmap, 0, 0);
}

} // namespace

void RegisterCursors() {
    if (registered) return;
    registered = true;
    cursors[crRectangle] = PlacingCursor([](QPainter& p) { p.drawRect(14, 16, 14, 10); });
    cursors[crDiamond] = PlacingCursor([](QPainter& p) {
        p.drawPolygon(QPolygon({QPoint(21, 13), QPoint(29, 21), QPoint(21, 29), QPoint(13, 21)}));
    });
    cursors[crTriUp] = PlacingCursor([](QPainter& p) {
        p.drawPolygon(QPolygon({QPoint(21, 14), QPoint(29, 28), QPoint(13, 28)}));
    });
    cursors[crTriDown] = PlacingCursor([](QPainter& p) {
        p.drawPolygon(QPolygon({QPoint(13, 14), QPoint(29, 14), QPoint(21, 28)}));
    });
    cursors[crCircle] = PlacingCursor([](QPainter& p) { p.drawEllipse(14, 14, 14, 14); });
    cursors[crText] = PlacingCursor([](QPainter& p) {
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(15, 16, 27, 16);
        p.drawLine(21, 16, 21, 29);
    });
    cursors[crHLine] = PlacingCursor([](QPainter& p) {
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(13, 22, 30, 22);
    });
    cursors[crVLine] = PlacingCursor([](QPainter& p) {
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(22, 13, 22, 30);
    });
    cursors[crMover] = ArrowWithBadge([](QPainter& p) {
        p.drawLine(22, 14, 22, 30);
        p.drawLine(14, 22, 30, 22);
        p.drawLine(20, 16, 24, 16);
        p.drawLine(20, 28, 24, 28);
        p.drawLine(16, 20, 16, 24);
        p.drawLine(28, 20, 28, 24);
    });
    cursors[crPaste] = ArrowWithBadge([](QPainter& p) {
        p.drawRect(15, 15, 13, 15);
        p.drawRect(18, 13, 7, 4);
    });
    cursors[crImport] = ArrowWithBadge([](QPainter& p) {
        // A perforated stamp.
        p.drawRect(15, 15, 14, 14);
        p.setPen(Qt::white);
        // White dots at 16, 19, 22, 25 and 28 along each side break the black border into a
        // perforated edge.
        for (int i = 16; i < 29; i += 3) {
            p.drawPoint(i, 15);
            p.drawPoint(i, 29);
            p.drawPoint(15, i);
            p.drawPoint(29, i);
        }
    });
    cursors[crZoomIn] = Magnifier(true);
    cursors[crZoomOut] = Magnifier(false);
}

const QCursor& ProgramCursor(int number) {
    RegisterCursors();
    // Static so the reference returned stays valid after the call.
    static const QCursor arrow(Qt::ArrowCursor);
    return number >= 1 && number <= CursorCount ? cursors[number] : arrow;
}
