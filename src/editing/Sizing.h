#pragma once

#include "editing/PageEdits.h" // FitTextObjectBox
#include "render/ViewMapping.h"

class TAlbumObject;

// The font size in points with which a text object's text fills `rect`
// along its writing direction, or 0: when the object is no text object, the
// size along that direction would not change, no size of 4 points or more
// fits, or the resized box would leave the content area. The object itself
// is not changed.
int ResizeTextObject(const TAlbumObject& object, const RealRect& rect);

// Same Width (true) and Same Height (false): every selected object takes
// the reference object's outer width or height; horizontal lines only the
// width, vertical lines only the height, text objects by a font size that
// makes text along that direction as long. Objects that would leave the
// content area keep their size. One undo step.
void ResizeObjects(bool sameWidth);

// Adjust Aspect of the selected shapes with pictures.
enum AspectTag : int { asMakeTaller = 0, asMakeWider = 1, asActualSize = 2 };
void AspectRateClick(int tag);
