#pragma once

#include "core/Records.h"
#include "platform/Canvas.h"

#include <string>
#include <string_view>

// Loading text records into a canvas font and measuring text, shared by
// the layout of objects and all drawing.

// Loads the record: height = Round(Size / 72 x the canvas's vertical
// resolution, x `zoom`, the zoom of the view drawn in, unless
// DeviceRendering) as the cell height. False (and only the name changed)
// when that rounds below one pixel.
bool SetFontFromText(platform::Canvas& canvas, const str_text& text, double zoom);
// The same for a text object, which also takes style and colour when the
// height rounds below one pixel (the height then stays as it was).
bool SetFontFromTextBlob(platform::Canvas& canvas, const str_textblob& blob, double zoom);

// Advance width and cell height of the whole text in the canvas font.
int MeasureTextWidth(platform::Canvas& canvas, std::string_view text);
int MeasureTextHeight(platform::Canvas& canvas, std::string_view text);
// Every multi-line drawing advances by the height of "WWWWW".
int LineAdvance(platform::Canvas& canvas);

// Gives the canvas font an escapement of angle degrees for its lifetime
// and restores the kept font afterwards.
class RotatedFont {
public:
    RotatedFont(platform::Canvas& canvas, int angle);
    ~RotatedFont();
    RotatedFont(const RotatedFont&) = delete;
    RotatedFont& operator=(const RotatedFont&) = delete;

private:
    platform::Canvas& canvas;
    platform::FontSpec kept;
};

// A small canvas kept for measuring text, so layouts do not build a bitmap
// each time they measure.
platform::Canvas& MeasuringCanvas();
