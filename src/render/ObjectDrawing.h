#pragma once

#include "platform/Canvas.h"

class TAlbumObject;

// Drawing page objects into the editor's PageBuffer at the current zoom.

// Set while a page preview draws: lines take the default line style and
// colour, page corners are always the plain lines, and the centre titles
// are centred on the page rather than between the margins.
extern bool PreviewDrawing;

// Draws the object (any kind) into `canvas`, a bitmap of the visible part of
// the page in buffer pixels. Clears Dirty; sets Visible. Nothing is drawn
// while the album has met a fatal error.
void Draw(TAlbumObject& object, platform::Canvas& canvas);

// The three steps of a shape after its fill, into the object bitmap (in
// object pixels).
void DrawPicture(TAlbumObject& object, platform::Canvas& canvas);
void DrawTextBlocks(const TAlbumObject& object, platform::Canvas& canvas);
void DrawBorder(const TAlbumObject& object, platform::Canvas& canvas);

// Whitens the part of `pixelRect` (page pixels) that lies in the visible
// window; the caller then redraws whatever lay under it.
void Erase(TAlbumObject& object, platform::Canvas& canvas, const platform::Rect& pixelRect);

// The shape's outline and fill into the page thumbnail, at
// `thumbPixelsPerMM`. Other kinds draw nothing.
void DrawThumbnail(TAlbumObject& object, platform::Canvas& canvas, double thumbPixelsPerMM);

// Whether page pixel `p` lies inside the object's shape drawn in `rect`.
bool HitTest(const TAlbumObject& object, platform::Point p, const platform::Rect& rect);
