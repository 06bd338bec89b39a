#pragma once

#include "render/ObjectBitmap.h"
#include "render/RenderContext.h"

class TAlbumObject;
struct str_textblob;

// The drawing of each kind, chosen through the kind table (KindTable.h)
// once the object's visible part is known. The context's canvas is the
// page buffer, or the preview's.
void DrawShape(TAlbumObject& object, const RenderContext& context, const VisiblePart& part);
void DrawTextObject(TAlbumObject& object, const RenderContext& context, const VisiblePart& part);
void DrawLine(TAlbumObject& object, const RenderContext& context, const VisiblePart& part);
void DrawPageEdge(TAlbumObject& object, const RenderContext& context, const VisiblePart& part);
void DrawPageCorner(TAlbumObject& object, const RenderContext& context, const VisiblePart& part);
void DrawTitle(TAlbumObject& object, const RenderContext& context, const VisiblePart& part);

// A text object's lines in the canvas font (already loaded and rotated) in
// a W x H box at the canvas's origin.
void DrawTextObjectLines(platform::Canvas& canvas, const str_textblob& blob, int W, int H);
