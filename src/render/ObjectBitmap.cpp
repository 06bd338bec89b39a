/*
 * Finds where an object's pixel rectangle meets both the view's visible window and a requested
 * area, and keeps an off-screen bitmap of just that part. VisiblePartOf computes the buffer
 * rectangle dst and the offsets ox, oy. The ObjectBitmap constructor, Part, TakeBackground and
 * PutBack all use these same values, so what is copied in and what is copied back cover the same
 * pixels.
 */
#include "render/ObjectBitmap.h"

#include "document/AlbumObject.h"
#include "render/ViewMapping.h"

std::optional<VisiblePart> VisiblePartOf(const TAlbumObject& object, const ScreenMapping& view,
                                         const platform::Rect& area) {
    // Example: whole {100,50,300,150} and window {120,0,520,400}, with an area that covers both,
    // give seen {120,50,300,150}, dst {0,50,180,150}, ox 20, oy 0, W 200 and H 100.
    const platform::Rect whole = PixelRectOf(object, view);
    const platform::Rect window = VisibleWindow(view);
    if (!whole.Intersects(window)) return std::nullopt;
    const platform::Rect inView = whole.Intersected(window);
    if (!inView.Intersects(area)) return std::nullopt;
    const platform::Rect seen = inView.Intersected(area);
    VisiblePart part;
    // The page buffer holds only the visible window, so dst is moved to the window's top-left.
    part.dst = seen.Translated(-window.Left, -window.Top);
    part.ox = seen.Left - whole.Left;
    part.oy = seen.Top - whole.Top;
    part.W = whole.Width();
    part.H = whole.Height();
    return part;
}

ObjectBitmap::ObjectBitmap(const platform::Canvas& target, const VisiblePart& visible)
    : part(visible), bitmap(platform::Canvas::CreateBitmap(part.dst.Width(), part.dst.Height(),
                                                           target.PixelsPerInchY())) {
    // The negative origin makes object pixel (ox, oy) land on bitmap pixel (0, 0), so kinds draw
    // in whole-object coordinates.
    bitmap->SetViewportOrigin(-part.ox, -part.oy);
    bitmap->SetPenStyle(platform::PenStyle::InsideFrame);
}

platform::Rect ObjectBitmap::Part() const {
    // Same size as dst, starting at (ox, oy); with the example above, {20,0,200,100}.
    return {part.ox, part.oy, part.ox + part.dst.Width(), part.oy + part.dst.Height()};
}

void ObjectBitmap::TakeBackground(const platform::Canvas& target) {
    bitmap->CopyRect(Part(), target, part.dst);
}

void ObjectBitmap::PutBack(platform::Canvas& target, platform::BlitMode mode) {
    target.CopyRect(part.dst, *bitmap, Part(), mode);
}
