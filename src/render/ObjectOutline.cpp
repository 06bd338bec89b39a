/*
 * Provides the plain figures of the shape kinds. DrawThumbnail and HitTest look up the object's
 * kind in the kind table and call its Thumbnail or Hit entry. The functions below serve as those
 * entries for polygon, ellipse and box figures. A kind without an entry draws nothing in the
 * thumbnail and is never hit.
 */
#include "render/ObjectOutline.h"

#include "core/Rounding.h"
#include "document/AlbumObject.h"
#include "platform/EllipseRaster.h"
#include "render/KindTable.h"
#include "render/ObjectDrawing.h"
#include "render/ShapeFigure.h"

#include <QPolygon>

// A shape's plain figure: in the page thumbnail, and for finding the
// object under the mouse.

void DrawThumbnail(TAlbumObject& object, platform::Canvas& canvas, double thumbPixelsPerMM) {
    const KindRendering* kind = RenderingOf(object.Kind);
    if (!kind || !kind->Thumbnail) return;
    // Each edge is rounded from its own millimetre position; the width is not rounded separately,
    // so the box follows the rounded edges.
    const int l = RoundUp(object.OuterLeft * thumbPixelsPerMM);
    const int t = RoundUp(object.OuterTop * thumbPixelsPerMM);
    const int right = RoundUp((object.OuterLeft + object.OuterWidth) * thumbPixelsPerMM);
    const int bottom = RoundUp((object.OuterTop + object.OuterHeight) * thumbPixelsPerMM);
    // An object that rounds to zero pixels wide or high is skipped; otherwise the box built below
    // would have its right side before its left.
    if (right == l || bottom == t) return;
    canvas.SetPenColor(object.BorderRec.Color);
    canvas.SetPenWidth(1);
    canvas.SetBrushStyle(platform::BrushStyle::Solid);
    canvas.SetBrushColor(object.FillColor);
    // Box corners are inclusive, hence the minus one: l 10 and right 15 give a box from 10 to 14,
    // five pixels wide.
    kind->Thumbnail(object, canvas, {l, t, right - 1, bottom - 1});
}

void ThumbnailFigure(const TAlbumObject& object, platform::Canvas& canvas,
                     const platform::Rect& box) {
    canvas.Polygon(ShapeFigure(object.Kind, box.Left, box.Top, box.Right, box.Bottom));
}

void ThumbnailEllipse(const TAlbumObject&, platform::Canvas& canvas, const platform::Rect& box) {
    canvas.Ellipse(box.Left, box.Top, box.Right, box.Bottom);
}

bool HitTest(const TAlbumObject& object, platform::Point p, const platform::Rect& rect) {
    const KindRendering* kind = RenderingOf(object.Kind);
    return kind && kind->Hit && kind->Hit(object, p, rect);
}

bool HitBox(const TAlbumObject&, platform::Point p, const platform::Rect& rect) {
    return rect.Contains(p);
}

bool HitFigure(const TAlbumObject& object, platform::Point p, const platform::Rect& rect) {
    QPolygon figure;
    for (const platform::Point& q :
         ShapeFigure(object.Kind, rect.Left, rect.Top, rect.Right, rect.Bottom))
        figure << QPoint(q.x, q.y);
    // With WindingFill, a point enclosed by a non-zero winding of the figure counts as inside,
    // even where the polygon overlaps itself.
    return figure.containsPoint(QPoint(p.x, p.y), Qt::WindingFill);
}

// The pixels the ellipse covers when drawn in the rectangle.
bool HitEllipse(const TAlbumObject&, platform::Point p, const platform::Rect& rect) {
    // The first span found on p's row decides the result, with its left end inclusive and its
    // right end exclusive. A row with no span gives false.
    for (const platform::EllipseRow& row : platform::EllipseSpans(rect))
        if (row.y == p.y) return p.x >= row.left && p.x < row.right;
    return false;
}
