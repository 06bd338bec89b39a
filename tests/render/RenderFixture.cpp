/*
 * Renders canvas pixels as letter strings and finds the extent of non-white pixels, for drawing
 * tests to compare against expected text.
 */
#include "RenderFixture.h"

namespace {

// Colours outside the six listed become '?', so an unexpected shade shows up in the compared
// string.
char Glyph(ColorRef c) {
    switch (c) {
    case clWhite:
        return '.';
    case clBlack:
        return '#';
    case clRed:
        return 'r';
    case clBlue:
        return 'b';
    case clLightGrey:
        return 'g';
    case clGrey:
        return 'o';
    default:
        return '?';
    }
}

} // namespace

std::string Row(const platform::Canvas& c, int y, int x0, int x1) {
    std::string s;
    for (int x = x0; x < x1; ++x)
        s += Glyph(c.Pixel(x, y));
    return s;
}

std::string Column(const platform::Canvas& c, int x, int y0, int y1) {
    std::string s;
    for (int y = y0; y < y1; ++y)
        s += Glyph(c.Pixel(x, y));
    return s;
}

platform::Rect InkBox(const platform::Canvas& c, const platform::Rect& within) {
    // Starts inverted (right and bottom at the region's left and top) so the first inked pixel
    // sets it to that pixel's 1x1 square; without ink it comes back inverted.
    platform::Rect box{within.Right, within.Bottom, within.Left, within.Top};
    for (int y = within.Top; y < within.Bottom; ++y)
        for (int x = within.Left; x < within.Right; ++x)
            if (c.Pixel(x, y) != clWhite)
                box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x + 1),
                       std::max(box.Bottom, y + 1)};
    return box;
}
