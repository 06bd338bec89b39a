#pragma once

#include <optional>
#include <string>

// The texts of the status bar panels.

// Panel 0: "x : y" with one decimal.
std::string CoordsText(double x, double y);
// Panels 1 to 4 for an object box; all empty labels ("X:") when width is 0.
struct BoxTexts {
    std::string X, Y, W, H;
};
BoxTexts BoxSizeTexts(double x, double y, double width, double height);

// What the mouse is doing and which tool is armed, as the help line needs it.
struct ToolState {
    int ToolMode = -1;  // -1 none; 0-4 shapes, 5 text, 6 line, 103 paste, 104 import, 105/106 zoom click
    bool Moving = false;
    bool Banding = false;
    bool Resizing = false;
    bool Placing = false;
    bool VerticalLine = false;
    bool ShiftHeld = false;
};

// The help line of panel 5, or nothing when the panel is to stay as it is.
std::optional<std::string> PageHelpText(const ToolState& state);
