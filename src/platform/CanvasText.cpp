/*
 * Draws and measures one line of text in the canvas's current font face. TextOut shapes the text
 * into glyphs, places the painter at the cell's top-left corner, turned by any escapement, and
 * paints the background box, the glyphs and the underline in cell coordinates before it restores
 * the plain viewport transform.
 */
#include "platform/CanvasImpl.h"

#include <QGlyphRun>

namespace platform {

void Canvas::TextOut(int x, int y, const std::string& text) {
    if (text.empty()) return;
    const FontFace& face = d->Face();
    const ShapedText shaped = face.Shape(text);
    QPainter& p = d->painter;

    // The reference point is the top-left corner of the cell; an escapement
    // turns the whole line about it, counter-clockwise.
    QTransform place;
    place.translate(x, y);
    if (d->font.Escapement != 0) place.rotate(-d->font.Escapement / 10.0);
    // Combined with the viewport translation already set, so x and y stay logical coordinates.
    p.setTransform(place, true);

    if (d->brushStyle == BrushStyle::Solid)
        p.fillRect(QRect(0, 0, shaped.width, face.CellHeight()), ToQColor(d->brushColor));
    QGlyphRun run;
    run.setRawFont(face.Raw());
    run.setGlyphIndexes(shaped.glyphs);
    run.setPositions(shaped.positions);
    p.setPen(ToQColor(d->font.Color));
    p.drawGlyphRun(QPointF(0, 0), run);
    if (d->font.Underline)
        p.fillRect(QRect(0, face.UnderlineTop(), shaped.width, face.UnderlineThickness()),
                   ToQColor(d->font.Color));

    // Without this, the placement and rotation would carry into later drawing calls.
    d->ResetTransform();
}

int Canvas::TextWidth(std::string_view text) {
    return d->Face().Width(text);
}

int Canvas::TextHeight(std::string_view) {
    return d->Face().CellHeight();
}

} // namespace platform
