#pragma once

#include "editing/PageEdits.h"
#include "platform/Geometry.h"
#include "render/ViewMapping.h"

class TAlbumObject;

// Geometry tests of the page editor. Pointer positions are window points;
// hit rectangles and outlines are page pixels; page positions millimetres.

// Inclusive on all four edges.
bool PtInRealRect(const RealRect& r, double x, double y);
bool EqualRealRect(const RealRect& a, const RealRect& b);
// Whether the page-pixel rectangle lies inside the visible part of the
// page that `view` maps (edges may touch).
bool RectInPage(const ScreenMapping& view, const platform::Rect& r);
RealRect OuterBox(const TAlbumObject& object);

// Hit test of object `index` against a rectangle of the page pixels of
// `view`: a point when the rectangle is empty (inside the drawn shape), else
// the object's pixel rectangle must lie wholly inside it. Page decorations
// are never hit.
bool FoundObject(const ScreenMapping& view, const platform::Rect& rect, int index);
// The front-most object hit by the rectangle, or -1.
int FrontObjectAt(const ScreenMapping& view, const platform::Rect& rect);
