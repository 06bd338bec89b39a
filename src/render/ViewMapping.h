#pragma once

#include "platform/Geometry.h"

// Conversions between page millimetres and the editor window.

struct RealRect {
    double Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// A rectangle in page mm as a window rectangle; each edge is mapped on its
// own, not from a width.
platform::Rect RectFromRealRect(const RealRect& mm);

// A window coordinate as page mm, snapped to the grid counted from the
// content origin: an exact half goes down, and below the origin values
// move toward it.
double AlignPixel(int pixel, bool vertical);

// The visible part of the page in page pixels: from the view origin, the
// size of PageBuffer.
platform::Rect VisibleWindow();
