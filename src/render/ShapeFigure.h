#pragma once

#include "platform/Geometry.h"

#include <vector>

// The outline polygon of a shape kind in the box from (l, t) to (r, b),
// both corners inclusive: the rectangle's corners, the diamond's side
// midpoints, the triangles' apex at the middle of the top (or bottom) side.
// Empty for the circle, which is an ellipse, and for every other kind.
std::vector<platform::Point> ShapeFigure(int kind, int l, int t, int r, int b);
