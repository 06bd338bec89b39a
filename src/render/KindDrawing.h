#pragma once

#include "render/ObjectBitmap.h"

class TAlbumObject;
struct str_textblob;

// The drawing of each kind, chosen by Draw once the object's visible part
// is known. `canvas` is the page buffer.
void DrawShape(TAlbumObject& object, platform::Canvas& canvas, const VisiblePart& part);
void DrawTextObject(const TAlbumObject& object, platform::Canvas& canvas, const VisiblePart& part);
void DrawLine(const TAlbumObject& object, platform::Canvas& canvas, const VisiblePart& part);
void DrawPageEdge(const TAlbumObject& object, platform::Canvas& canvas, const VisiblePart& part);
void DrawPageCorner(const TAlbumObject& object, platform::Canvas& canvas, const VisiblePart& part);
void DrawTitle(const TAlbumObject& object, platform::Canvas& canvas, const VisiblePart& part);

// A text object's lines in the canvas font (already loaded and rotated) in
// a W x H box at the canvas's origin.
void DrawTextObjectLines(platform::Canvas& canvas, const str_textblob& blob, int W, int H);
