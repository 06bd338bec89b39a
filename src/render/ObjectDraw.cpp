/*
 * Draws one page object into a view's page buffer. The screen overloads wrap the canvas and
 * mapping in a screen RenderContext, and Draw passes the whole visible window to DrawInside as the
 * area. DrawInside looks up the kind, lets it place the object, records visibility, and passes the
 * clipped VisiblePart to the kind's draw function.
 */
#include "document/AlbumObject.h"
#include "document/AlbumState.h"
#include "render/KindTable.h"
#include "render/ObjectDrawing.h"
#include "render/ViewMapping.h"

void Draw(TAlbumObject& object, const RenderContext& context) {
    DrawInside(object, context, VisibleWindow(context.Screen()));
}

void DrawInside(TAlbumObject& object, const RenderContext& context, const platform::Rect& area) {
    if (Album.FatalError) return;
    // Dirty is cleared even when nothing is drawn because the object lies outside the area.
    object.Dirty = false;
    const KindRendering* kind = RenderingOf(object.Kind);
    // Placing comes first, so the visibility test and the clipping use the position that Place
    // sets.
    if (kind && kind->Place) kind->Place(object, context);
    // Visible is judged against the whole window, not against `area`, so a partial redraw still
    // records it correctly.
    object.Visible =
        PixelRectOf(object, context.Screen()).Intersects(VisibleWindow(context.Screen()));
    const std::optional<VisiblePart> part = VisiblePartOf(object, context.Screen(), area);
    if (!part) return;
    if (kind) kind->Draw(object, context, *part);
    platform::Canvas& canvas = context.Canvas;
    // After the kind has drawn, the shared canvas's pen is reset, so later drawing starts from a
    // one-pixel, inside-frame, copying pen.
    canvas.SetPenStyle(platform::PenStyle::InsideFrame);
    canvas.SetPenWidth(1);
    canvas.SetPenMode(platform::PenMode::Copy);
}

void Draw(TAlbumObject& object, platform::Canvas& canvas, const ScreenMapping& view) {
    Draw(object, {RenderTarget::Screen, canvas, view});
}

void DrawInside(TAlbumObject& object, platform::Canvas& canvas, const ScreenMapping& view,
                const platform::Rect& area) {
    DrawInside(object, {RenderTarget::Screen, canvas, view}, area);
}

void Erase(platform::Canvas& canvas, const ScreenMapping& view, const platform::Rect& pixelRect) {
    const platform::Rect window = VisibleWindow(view);
    if (!pixelRect.Intersects(window)) return;
    canvas.SetBrushStyle(platform::BrushStyle::Solid);
    canvas.SetBrushColor(clWhite);
    // Translated into buffer pixels, as VisiblePartOf does for dst.
    canvas.FillRect(pixelRect.Intersected(window).Translated(-window.Left, -window.Top));
}
