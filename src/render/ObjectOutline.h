#pragma once

#include "platform/Canvas.h"

class TAlbumObject;

// The plain figures of the kinds: drawn in the page thumbnail, and tested
// for the pixel under the mouse.

// A shape's polygon, or its ellipse, filling `box` (corners inclusive).
void ThumbnailFigure(const TAlbumObject& object, platform::Canvas& canvas,
                     const platform::Rect& box);
void ThumbnailEllipse(const TAlbumObject& object, platform::Canvas& canvas,
                      const platform::Rect& box);

// Whether `p` lies in the whole rectangle, in the shape's polygon drawn in
// it, or on the pixels its ellipse covers.
bool HitBox(const TAlbumObject& object, platform::Point p, const platform::Rect& rect);
bool HitFigure(const TAlbumObject& object, platform::Point p, const platform::Rect& rect);
bool HitEllipse(const TAlbumObject& object, platform::Point p, const platform::Rect& rect);
