/*
 * Formats the status bar texts with std::to_chars, so decimals always use a full stop, and picks
 * the help line from the tool mode, the mouse state and the selection size.
 */
#include "app/StatusTexts.h"

#include "app/KindEntries.h"
#include "config/Settings.h"

#include <charconv>
#include <string>

namespace {

// Always with a full stop: the C library's locale, which Qt takes from the
// desktop, would give "12,5" and make "x,y" pairs unreadable.
std::string Decimals(double v, int digits) {
    char buffer[64];
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, digits);
    // A value that does not fit the 64-character buffer shows as "0"; Decimals(12.5, 1) gives
    // "12.5".
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

std::string OneDecimal(double v) {
    return Decimals(v, 1);
}

// Placement help of a tool: a click is enough for a text object, and for
// a shape whose class is presized.
std::string PlacementHelp(const KindTool& tool) {
    const KindTraits& kind = KindTraitsOf(tool.Kind);
    // A presizable kind counts as a click only while its shape class is set to presize; otherwise
    // the text asks to click and drag.
    const bool click =
        kind.Placement == PlacementRule::Click ||
        (kind.Placement == PlacementRule::Presizable && Settings.PresizeShape[kind.ShapeClass]);
    return std::string(click ? "Click to place " : "Click and drag to place ") + tool.Noun + ".";
}

} // namespace

std::string CoordsText(double x, double y) {
    return OneDecimal(x) + " : " + OneDecimal(y);
}

std::string ThumbPointText(double x, double y) {
    return Decimals(x, 2) + "," + Decimals(y, 2);
}

BoxTexts BoxSizeTexts(double x, double y, double width, double height) {
    // A width of 0 gives the labels alone, without numbers.
    if (width == 0) return {"X:", "Y:", "W:", "H:"};
    return {"X: " + OneDecimal(x), "Y: " + OneDecimal(y), "W: " + OneDecimal(width),
            "H: " + OneDecimal(height)};
}

std::string ObjectCountText(int count) {
    // Only exactly 1 is singular: 0 gives "0 objects".
    return std::to_string(count) + (count == 1 ? " object" : " objects");
}

std::optional<std::string> PageHelpText(const ToolState& s, int selectedCount) {
    const int mode = s.Mode();
    if (mode == tmNone) {
        switch (s.Mouse()) {
        case MouseState::Resizing:
            return "Drag the sizing corners to change the size.";
        case MouseState::Banding:
            return "Surround all objects to be selected.";
        case MouseState::Moving:
            return "Hold the button and drag to new location.";
        case MouseState::Placing:
            // Nothing, so the panel stays as it is while placing.
            return std::nullopt;
        default:
            break;
        }
        if (selectedCount > 1) return ObjectCountText(selectedCount) + " selected";
        // One or no selected object empties the line.
        return "";
    }
    if (const KindTool* tool = ToolFor(mode, s.VerticalLine())) {
        // A tool with an empty multiple name shows its placement help even with Shift held.
        if (s.ShiftHeld() && *tool->MultipleName)
            return std::string("Multiple ") + tool->MultipleName + " Mode";
        return PlacementHelp(*tool);
    }
    switch (mode) {
    case tmPaste:
        return "Click to place objects at cursor.";
    case tmImport:
        return "Click to place Tallyra object.";
    default:
        return "";
    }
}
