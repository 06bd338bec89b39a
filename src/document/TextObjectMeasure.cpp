/*
 * Measures a text object's laid-out lines in millimetres by setting the blob's font at a fixed or
 * device resolution and converting the pixel sizes back.
 */
#include "document/TextObjectMeasure.h"

#include "core/Rounding.h"
#include "document/AlbumObject.h"
#include "document/BlockLines.h"
#include "platform/Canvas.h"
#include "platform/TextPrimitives.h"

#include <algorithm>

double MeasureTextObject(const TAlbumObject& object, platform::Canvas& canvas, bool across,
                         double& widest) {
    const str_textblob& blob = object.TextBlob;
    // The height is set again below, unzoomed.
    SetFontFromTextBlob(canvas, blob, 1);
    const double dpi = DeviceRendering ? canvas.PixelsPerInchY() : 300;
    platform::FontSpec font = canvas.Font();
    // Points to pixels: 12 pt at 300 dpi is 50 pixels high.
    font.Height = RoundUp(std::clamp(blob.Size / 72.0 * dpi, 0.0, 10000.0));
    canvas.SetFont(font);

    const BlockLines block = MeasureBlockLines(canvas, blob.Text);
    const double widestPixels = block.widest;
    const double stack = double(block.lines) * MeasureTextHeight(canvas, "WWWWW");
    const bool sideways = blob.Orient == 90 || blob.Orient == 270;
    // Level text measured along gives the widest line and measured across gives the stack; a
    // quarter turn swaps the two.
    const double extent = across == sideways ? widestPixels : stack;

    const double dots = DeviceRendering ? canvas.PixelsPerInchX() : 300;
    // 600 pixels at 300 dpi are 2 inches, which is 50.8 mm.
    widest = Round2(widestPixels * 25.4 / dots);
    return Round2(extent * 25.4 / dots);
}
