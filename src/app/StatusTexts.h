#pragma once

#include "editing/ToolState.h"

#include <optional>
#include <string>

// The texts of the status bar panels. Numbers show with a full stop
// whatever the locale.

// Panel 0: "x : y" with one decimal.
std::string CoordsText(double x, double y);
// Panel 5 after a click on the thumbnail: "x,y" with two decimals.
std::string ThumbPointText(double x, double y);
// Panels 1 to 4 for an object box; all empty labels ("X:") when width is 0.
struct BoxTexts {
    std::string X, Y, W, H;
};
BoxTexts BoxSizeTexts(double x, double y, double width, double height);

// "5 objects": how many objects a command on the selection acts on.
std::string ObjectCountText(int count);

// The help line of panel 5, or nothing when the panel is to stay as it is.
// Without a tool or a drag it tells how many objects are selected when
// there are several.
std::optional<std::string> PageHelpText(const ToolState& state, int selectedCount);
