#pragma once

#include "render/ObjectBitmap.h"

class TAlbumObject;

// The drawing of each kind, chosen by Draw once the object's visible part
// is known. `canvas` is the page buffer.
void DrawShape(TAlbumObject& object, platform::Canvas& canvas, const VisiblePart& part);
void DrawTextObject(const TAlbumObject& object, platform::Canvas& canvas, const VisiblePart& part);
void DrawLine(const TAlbumObject& object, platform::Canvas& canvas, const VisiblePart& part);
void DrawPageEdge(const TAlbumObject& object, platform::Canvas& canvas, const VisiblePart& part);
void DrawPageCorner(const TAlbumObject& object, platform::Canvas& canvas, const VisiblePart& part);
void DrawTitle(const TAlbumObject& object, platform::Canvas& canvas, const VisiblePart& part);
