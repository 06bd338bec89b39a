#pragma once

#include "platform/Canvas.h"
#include "render/RenderContext.h"

class TAlbumObject;

// Drawing page objects into a view's PageBuffer at the view's zoom.

// Draws the object (any kind) into the context's canvas, a bitmap of the
// visible part of the page in buffer pixels, as its kind draws for the
// context's target (screen or preview). Clears Dirty; sets Visible.
// Nothing is drawn while the album has met a fatal error.
void Draw(TAlbumObject& object, const RenderContext& context);
// Only the part of the object inside `area` (page pixels): the pixels
// there come out as Draw makes them, and nothing outside is touched.
void DrawInside(TAlbumObject& object, const RenderContext& context, const platform::Rect& area);
// The same on the screen: into a view's page buffer, as `view` maps it.
void Draw(TAlbumObject& object, platform::Canvas& canvas, const ScreenMapping& view);
void DrawInside(TAlbumObject& object, platform::Canvas& canvas, const ScreenMapping& view,
                const platform::Rect& area);

// The three steps of a shape after its fill, into the object bitmap (in
// object pixels), at the view's zoom.
void DrawPicture(TAlbumObject& object, platform::Canvas& canvas, const ScreenMapping& view);
void DrawTextBlocks(const TAlbumObject& object, platform::Canvas& canvas,
                    const ScreenMapping& view);
void DrawBorder(const TAlbumObject& object, platform::Canvas& canvas, const ScreenMapping& view);

// The page pixels (in `view`) that the object's own opaque colours cover
// whole on screen, whatever lies under them: a rectangle's filled figure.
// Empty for every other kind and where no such box is known.
platform::Rect OpaqueBoxOf(const TAlbumObject& object, const ScreenMapping& view);

// Whitens the part of `pixelRect` (page pixels) that lies in the visible
// window of `view`; the caller then redraws whatever lay under it.
void Erase(platform::Canvas& canvas, const ScreenMapping& view, const platform::Rect& pixelRect);

// The shape's outline and fill into the page thumbnail, at
// `thumbPixelsPerMM`. Other kinds draw nothing.
void DrawThumbnail(TAlbumObject& object, platform::Canvas& canvas, double thumbPixelsPerMM);

// Whether page pixel `p` lies inside the object's shape drawn in `rect`.
bool HitTest(const TAlbumObject& object, platform::Point p, const platform::Rect& rect);
