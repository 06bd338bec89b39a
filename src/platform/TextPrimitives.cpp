#include "platform/TextPrimitives.h"

#include "core/Rounding.h"

#include <algorithm>
#include <limits>
#include <memory>

namespace {

// The cell height for a size in points on this canvas: the device's
// vertical resolution, zoomed on screen but not while drawing for the
// printer.
long long CellHeightFor(const platform::Canvas& canvas, std::int32_t points, double zoom) {
    double h = points / 72.0 * canvas.PixelsPerInchY();
    if (!DeviceRendering) h *= zoom;
    return RoundHalfEven(std::min(h, double(std::numeric_limits<int>::max())));
}

} // namespace

bool SetFontFromText(platform::Canvas& canvas, const str_text& text, double zoom) {
    platform::FontSpec font = canvas.Font();
    font.Name = text.Name;
    const long long height = CellHeightFor(canvas, text.Size, zoom);
    if (height >= 1) {
        font.Height = static_cast<int>(height);
        font.Bold = StyleBold(text.Style);
        font.Italic = StyleItalic(text.Style);
        font.Underline = StyleUnderline(text.Style);
        font.Color = text.Color;
    }
    canvas.SetFont(font);
    return height >= 1;
}

bool SetFontFromTextBlob(platform::Canvas& canvas, const str_textblob& blob, double zoom) {
    platform::FontSpec font = canvas.Font();
    font.Name = blob.Name;
    const long long height = CellHeightFor(canvas, blob.Size, zoom);
    if (height >= 1) font.Height = static_cast<int>(height);
    font.Bold = StyleBold(blob.Style);
    font.Italic = StyleItalic(blob.Style);
    font.Underline = StyleUnderline(blob.Style);
    font.Color = blob.Color;
    canvas.SetFont(font);
    return height >= 1;
}

int MeasureTextWidth(platform::Canvas& canvas, std::string_view text) {
    return canvas.TextWidth(text);
}

int MeasureTextHeight(platform::Canvas& canvas, std::string_view text) {
    return canvas.TextHeight(text);
}

int LineAdvance(platform::Canvas& canvas) {
    return MeasureTextHeight(canvas, "WWWWW");
}

RotatedFont::RotatedFont(platform::Canvas& c, int angle) : canvas(c), kept(c.Font()) {
    platform::FontSpec rotated = kept;
    rotated.Escapement = angle * 10;
    canvas.SetFont(rotated);
}

RotatedFont::~RotatedFont() {
    canvas.SetFont(kept);
}

platform::Canvas& MeasuringCanvas() {
    // Fonts are sized in pixels, so what it measures does not depend on its
    // resolution. Never destroyed, like the fonts it holds.
    static platform::Canvas& canvas = *platform::Canvas::CreateBitmap(10, 10, 96).release();
    return canvas;
}
