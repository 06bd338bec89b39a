#pragma once

#include "platform/Geometry.h"

#include <QPolygonF>
#include <optional>
#include <vector>

namespace platform {

// A closed convex figure given by its corner pixels (a rectangle, a diamond
// or a triangle inscribed in the box of those pixels), as a band of ink
// that keeps inside the figure: its outer edge is the figure's frame, the
// outer edges of the outermost pixels, so a figure of w pixels measures w
// pixels outside its line whatever the pen's width.
struct FigureBand {
    QPolygonF outer; // the frame, in pixel-edge coordinates
    QPolygonF inner; // the frame moved in by the pen width; empty when the
                     // band fills the whole figure
};

// The band of a pen `width` pixels wide; nothing when the figure has no
// area (all corners in one row or column).
std::optional<FigureBand> InsideFrameBand(const std::vector<Point>& corners, int width);

} // namespace platform
