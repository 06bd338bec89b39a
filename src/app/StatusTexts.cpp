#include "app/StatusTexts.h"

#include "config/Settings.h"
#include "document/ObjectKind.h"

#include <charconv>
#include <string>

namespace {

// Always with a full stop: the C library's locale, which Qt takes from the
// desktop, would give "12,5" and make "x,y" pairs unreadable.
std::string Decimals(double v, int digits) {
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, digits);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

std::string OneDecimal(double v) { return Decimals(v, 1); }

// Placement help of the shape tools: the article and noun, and the
// presize setting that makes a click enough.
std::string ShapeHelp(int mode) {
    static const char* const nouns[] = {"a rectangle", "a diamond", "a triangle", "an inverted triangle", "a circle"};
    const bool click = Settings.PresizeShape[ShapeClassOf(mode)];
    return std::string(click ? "Click to place " : "Click and drag to place ") + nouns[mode] + ".";
}

std::string MultipleHelp(int mode) {
    static const char* const names[] = {"Rectangle", "Diamond", "Triangle", "Triangle", "Circle"};
    return std::string("Multiple ") + names[mode] + " Mode";
}

}  // namespace

std::string CoordsText(double x, double y) { return OneDecimal(x) + " : " + OneDecimal(y); }

std::string ThumbPointText(double x, double y) { return Decimals(x, 2) + "," + Decimals(y, 2); }

BoxTexts BoxSizeTexts(double x, double y, double width, double height) {
    if (width == 0) return {"X:", "Y:", "W:", "H:"};
    return {"X: " + OneDecimal(x), "Y: " + OneDecimal(y), "W: " + OneDecimal(width), "H: " + OneDecimal(height)};
}

std::string ObjectCountText(int count) {
    return std::to_string(count) + (count == 1 ? " object" : " objects");
}

std::optional<std::string> PageHelpText(const ToolState& s, int selectedCount) {
    const int mode = s.Mode();
    if (mode == tmNone) {
        switch (s.Mouse()) {
        case MouseState::Resizing: return "Drag the sizing corners to change the size.";
        case MouseState::Banding: return "Surround all objects to be selected.";
        case MouseState::Moving: return "Hold the button and drag to new location.";
        case MouseState::Placing: return std::nullopt;
        default: break;
        }
        if (selectedCount > 1) return ObjectCountText(selectedCount) + " selected";
        return "";
    }
    if (IsShape(mode)) return s.ShiftHeld() ? MultipleHelp(mode) : ShapeHelp(mode);
    switch (mode) {
    case okTextObject: return "Click to place a text object.";
    case okLine:
        return s.VerticalLine() ? "Click and drag to place a vertical line." : "Click and drag to place a horizontal line.";
    case tmPaste: return "Click to place objects at cursor.";
    case tmImport: return "Click to place Tallyra object.";
    default: return "";
    }
}
