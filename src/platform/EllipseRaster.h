#pragma once

#include "platform/Geometry.h"

#include <vector>

namespace platform {

// One row of an ellipse: the pixels [left, right), of which [innerLeft,
// innerRight) lie inside the pen's band (none when innerLeft >= innerRight).
struct EllipseRow {
    int y = 0;
    int left = 0;
    int right = 0;
    int innerLeft = 0;
    int innerRight = 0;
    bool operator==(const EllipseRow&) const = default;
};

// The pixels whose centres lie inside the ellipse inscribed in `box`,
// row by row from the top; each row keeps at least its middle pixels. The
// rows are symmetric about both axes of the box and fill it from side to
// side and from top to bottom, never further.
std::vector<EllipseRow> EllipseSpans(const Rect& box);

// The same rows with the band a pen of `width` draws inside the box: a
// one-pixel pen takes the pixels with a side on the outside (an outline
// without gaps or doubled pixels), a wider pen the ellipse minus the one
// inset by its width, so rings stepped inward by their width tile.
std::vector<EllipseRow> EllipseBand(const Rect& box, int width);

} // namespace platform
