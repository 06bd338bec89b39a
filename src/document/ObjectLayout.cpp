#include "config/Settings.h"
#include "core/BorderWidth.h"
#include "core/Rounding.h"
#include "document/AlbumObject.h"
#include "document/BlockLines.h"
#include "platform/Canvas.h"
#include "platform/TextPrimitives.h"

#include <algorithm>
#include <cmath>

namespace {

struct Insets {
    double side = 0, top = 0, bottom = 0;
};

// Insets of a band of thickness u measured at right angles to the sides:
// on the slanted sides of triangles and diamonds the band needs more room
// horizontally (and at the apex vertically) than its thickness.
Insets BandInsets(int kind, double u, double width, double height) {
    Insets in;
    switch (kind) {
    case okTriangle:
    case okInvertedTriangle: {
        const double w = width / 2;
        const double slant = std::sqrt(height * height + w * w);
        in.side = u * slant / height + u * w / height;
        const double apex = u * slant / w;
        in.top = kind == okTriangle ? apex : u;
        in.bottom = kind == okTriangle ? u : apex;
        break;
    }
    case okDiamond: {
        const double a = width / 2, b = height / 2;
        const double d = std::sqrt(a * a + b * b);
        in.side = u * d / b;
        in.top = in.bottom = u * d / a;
        break;
    }
    default:
        in.side = in.top = in.bottom = u;
    }
    return {Round2(in.side), Round2(in.top), Round2(in.bottom)};
}

// Pixels measured on `canvas`: the printer's own while DeviceRendering.
double PixelsToMM(const platform::Canvas& canvas, double pixels) {
    return Round2(pixels * 25.4 / (DeviceRendering ? canvas.PixelsPerInchX() : 300));
}

} // namespace

MeasuredBlock MeasureBlock(platform::Canvas& canvas, const str_text& text) {
    if (text.Text.empty()) return {};
    // The font is built from the record alone at the reference resolution,
    // so the measurement never depends on the zoom or on what the canvas
    // held before.
    const double dpi = DeviceRendering ? canvas.PixelsPerInchY() : 300;
    platform::FontSpec font;
    font.Name = text.Name;
    font.Bold = StyleBold(text.Style);
    font.Italic = StyleItalic(text.Style);
    font.Underline = StyleUnderline(text.Style);
    font.Color = text.Color;
    // A size no page could hold is clamped before it becomes a pixel count.
    font.Height = Trunc(std::clamp(text.Size / 72.0 * dpi, 0.0, 10000.0));
    if (font.Height <= 0) return {};
    canvas.SetFont(font);

    const BlockLines block = MeasureBlockLines(canvas, text.Text);
    return {PixelsToMM(canvas, double(block.lines) * MeasureTextHeight(canvas, "WWWWW")),
            PixelsToMM(canvas, block.widest)};
}

void TAlbumObject::Layout() {
    LayoutMeasuredOn(nullptr);
}

void TAlbumObject::LayoutForPrinter(platform::Canvas& printerCanvas) {
    LayoutMeasuredOn(&printerCanvas);
}

void TAlbumObject::LayoutMeasuredOn(platform::Canvas* printerCanvas) {
    if (IsDecoration(Kind) || FrameWidth == 0 || FrameHeight == 0) return;
    FrameLeft = Round2(FrameLeft);
    FrameTop = Round2(FrameTop);
    OuterTop = Round2(FrameTop);
    OuterLeft = Round2(FrameLeft);

    SideInset = TopInset = BottomInset = 0;
    PictureSideInset = PictureTopInset = PictureBottomInset = 0;
    AboveHeight = BelowHeight = InsideHeight = OverHeight = 0;
    PictureLeft = PictureTop = PictureWidth = PictureHeight = 0;
    if (!IsShape()) return;

    LayoutBorderInsets();
    const Insets picture = BandInsets(Kind, InsideSpace, FrameWidth, FrameHeight);
    PictureSideInset = picture.side;
    PictureTopInset = picture.top;
    PictureBottomInset = picture.bottom;
    OuterWidth = 2 * SideInset + FrameWidth;

    LayoutTextHeights(printerCanvas);
    OuterTop = Round2(FrameTop - TopInset - AboveHeight);
    OuterLeft = Round2(FrameLeft - SideInset);
    OuterHeight = Round2(FrameHeight + TopInset + BottomInset + AboveHeight + BelowHeight);
    if (!ImagePath.empty()) LayoutPicture();
}

// Style 0 means no band: the insets stay 0 and the width is left alone.
void TAlbumObject::LayoutBorderInsets() {
    if (BorderRec.Style <= 0) return;
    BorderRec.Width = BorderWidthOf(StyleAt(Settings.ObjectBorderStyles, BorderRec.Style).Edge);
    if (BorderRec.Width < OutsideSpace) BorderRec.Width = OutsideSpace;
    const Insets band = BandInsets(Kind, BorderRec.Width, FrameWidth, FrameHeight);
    SideInset = band.side;
    TopInset = band.top;
    BottomInset = band.bottom;
}

void TAlbumObject::LayoutTextHeights(platform::Canvas* printerCanvas) {
    textTooWide = false;
    if (std::all_of(TextBlocks.begin(), TextBlocks.end(),
                    [](const str_text& t) { return t.Text.empty(); }))
        return;
    // On screen texts are measured on a small scratch canvas at 300 dpi and
    // checked against their room; for the printer on its own canvas, unchecked.
    const bool printing = DeviceRendering && printerCanvas;
    platform::Canvas& canvas = printing ? *printerCanvas : MeasuringCanvas();
    auto measure = [this, &canvas, printing](const str_text& text, double room) {
        const MeasuredBlock size = MeasureBlock(canvas, text);
        if (!printing && size.height != 0 && Round2(size.width) > room) textTooWide = true;
        return size.height;
    };
    AboveHeight = measure(TextBlocks[0], OuterWidth);
    BelowHeight = measure(TextBlocks[1], OuterWidth);
    if (AboveHeight != 0) AboveHeight += AboveGap;
    if (BelowHeight != 0) BelowHeight += BelowGap;
    const double insideRoom = FrameWidth - 2 * InsideSpace;
    InsideHeight = measure(TextBlocks[2], insideRoom);
    OverHeight = measure(TextBlocks[3], insideRoom);
}

// The picture sits at the top of the frame's picture area, centred; an
// inside text takes its height from the picture, keeping the proportions.
void TAlbumObject::LayoutPicture() {
    PictureHeight = FrameHeight - PictureTopInset - PictureBottomInset;
    PictureWidth = FrameWidth - 2 * PictureSideInset;
    if (InsideHeight != 0 && PictureHeight > 0) {
        const double shrink = 1 - (InsideGap + InsideHeight) / PictureHeight;
        PictureWidth *= shrink;
        PictureHeight *= shrink;
    }
    PictureTop = AboveHeight + PictureTopInset + TopInset;
    PictureLeft = (OuterWidth - PictureWidth) / 2;
    if (PictureWidth < 5 || PictureHeight < 5) PictureWidth = 0;
    PictureWidth = Round2(PictureWidth);
    PictureLeft = Round2(PictureLeft);
    PictureTop = Round2(PictureTop);
    PictureHeight = Round2(PictureHeight);
}
