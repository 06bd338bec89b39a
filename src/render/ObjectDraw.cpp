#include "document/AlbumObject.h"
#include "document/AlbumState.h"
#include "render/KindDrawing.h"
#include "render/ObjectDrawing.h"
#include "render/Titles.h"
#include "render/ViewMapping.h"

bool PreviewDrawing = false;

void Draw(TAlbumObject& object, platform::Canvas& canvas) {
    if (Album.FatalError) return;
    object.Dirty = false;
    if (object.Kind == okPageTitle) PlaceTitle(object, canvas);
    const std::optional<VisiblePart> part = VisiblePartOf(object);
    object.Visible = part.has_value();
    if (!part) return;

    switch (object.Kind) {
    case okRectangle:
    case okDiamond:
    case okTriangle:
    case okInvertedTriangle:
    case okCircle:
        DrawShape(object, canvas, *part);
        break;
    case okTextObject:
        DrawTextObject(object, canvas, *part);
        break;
    case okLine:
        DrawLine(object, canvas, *part);
        break;
    case okPageBorderCorner:
        DrawPageCorner(object, canvas, *part);
        break;
    case okPageBorderEdge:
        DrawPageEdge(object, canvas, *part);
        break;
    case okPageTitle:
        DrawTitle(object, canvas, *part);
        break;
    default:
        break;
    }
    canvas.SetPenStyle(platform::PenStyle::InsideFrame);
    canvas.SetPenWidth(1);
    canvas.SetPenMode(platform::PenMode::Copy);
}

void Erase(TAlbumObject& object, platform::Canvas& canvas, const platform::Rect& pixelRect) {
    object.UpdatePixelRect();
    const platform::Rect window = VisibleWindow();
    if (!pixelRect.Intersects(window)) return;
    canvas.SetBrushStyle(platform::BrushStyle::Solid);
    canvas.SetBrushColor(clWhite);
    canvas.FillRect(pixelRect.Intersected(window).Translated(-window.Left, -window.Top));
}
