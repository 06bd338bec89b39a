#pragma once

#include "core/Records.h"
#include "platform/Geometry.h"

#include <vector>

// The page setup's sample of a page border style: the black rectangles of
// a size x size picture of the top-left corner, every unit (weight + 2)
// pixels. A plain corner ("R") shows the bands as L-shaped lines from the
// corner out to the picture's right and bottom edges; a decorative corner
// shows its figure as the page border draws it.
std::vector<platform::Rect> PageBorderSample(const str_border_style& style, int weight, int size);
