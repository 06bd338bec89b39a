#pragma once

#include <string>

namespace platform {
class Canvas;
}

// A text block's lines as they are drawn (a tab ends each line, page tokens
// are replaced) and the widest of them in the canvas font, in pixels.
struct BlockLines {
    int lines = 0;
    int widest = 0;
};

// Measured on the stored text itself: only a line with a page token is
// copied to have the token replaced.
BlockLines MeasureBlockLines(platform::Canvas& canvas, const std::string& text);
