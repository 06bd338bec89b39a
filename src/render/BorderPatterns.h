#pragma once

#include "core/DeviceMapping.h"

#include <string>
#include <string_view>

// The screen patterns of border and line styles (see ScreenPatterns).

// The pattern of a band code at `dpi` and `zoom`. Every band is `multiplier`
// times its thickness in 1/300 inch dots; the dot row is resampled to the
// screen by picking dots, never merging them, so a thin stripe can vanish
// when the row shrinks. With `dotsAtHighZoom`, from zoom 3 on every dot is
// one pixel, whatever the exact zoom.
std::string BorderPatternFor(std::string_view edge, int multiplier, double dpi, double zoom,
                             bool dotsAtHighZoom);

// Rebuilds the view's patterns of every page border, object border and line
// style for its resolution and zoom and the current page's weight (page
// border bands grow with the weight).
void RescaleBorders(ScreenMapping& view);
