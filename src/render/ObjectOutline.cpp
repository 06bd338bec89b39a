#include "core/Rounding.h"
#include "document/AlbumObject.h"
#include "platform/EllipseRaster.h"
#include "render/ObjectDrawing.h"
#include "render/ShapeFigure.h"

#include <QPolygon>

// A shape's plain figure: in the page thumbnail, and for finding the
// object under the mouse.

void DrawThumbnail(TAlbumObject& object, platform::Canvas& canvas, double thumbPixelsPerMM) {
    object.UpdatePixelRect();
    if (!object.IsShape()) return;
    const int l = RoundUp(object.OuterLeft * thumbPixelsPerMM);
    const int t = RoundUp(object.OuterTop * thumbPixelsPerMM);
    const int right = RoundUp((object.OuterLeft + object.OuterWidth) * thumbPixelsPerMM);
    const int bottom = RoundUp((object.OuterTop + object.OuterHeight) * thumbPixelsPerMM);
    if (right == l || bottom == t) return;
    canvas.SetPenColor(object.BorderRec.Color);
    canvas.SetPenWidth(1);
    canvas.SetBrushStyle(platform::BrushStyle::Solid);
    canvas.SetBrushColor(object.FillColor);
    if (object.Kind == okCircle)
        canvas.Ellipse(l, t, right - 1, bottom - 1);
    else
        canvas.Polygon(ShapeFigure(object.Kind, l, t, right - 1, bottom - 1));
}

bool HitTest(const TAlbumObject& object, platform::Point p, const platform::Rect& rect) {
    switch (object.Kind) {
    case okRectangle:
    case okTextObject:
    case okLine:
        return rect.Contains(p);
    case okDiamond:
    case okTriangle:
    case okInvertedTriangle: {
        QPolygon figure;
        for (const platform::Point& q :
             ShapeFigure(object.Kind, rect.Left, rect.Top, rect.Right, rect.Bottom))
            figure << QPoint(q.x, q.y);
        return figure.containsPoint(QPoint(p.x, p.y), Qt::WindingFill);
    }
    case okCircle:
        // The pixels the ellipse covers when drawn in the rectangle.
        for (const platform::EllipseRow& row : platform::EllipseSpans(rect))
            if (row.y == p.y) return p.x >= row.left && p.x < row.right;
        return false;
    default:
        return false;
    }
}
