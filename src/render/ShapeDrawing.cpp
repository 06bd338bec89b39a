#include "core/DeviceMapping.h"
#include "core/LineList.h"
#include "core/Rounding.h"
#include "document/AlbumObject.h"
#include "platform/TextPrimitives.h"
#include "render/KindDrawing.h"
#include "render/ObjectDrawing.h"
#include "render/ObjectFrame.h"
#include "render/PictureCache.h"
#include "render/ShapeFigure.h"
#include "render/ShapeParts.h"
#include "render/ShapePicture.h"

namespace {

int Up(double mm, const ScreenMapping& view) {
    return RoundUp(mm * view.PixelsPerMM);
}

int Near(double mm, const ScreenMapping& view) {
    return static_cast<int>(RoundHalfEven(mm * view.PixelsPerMM));
}

// One text block, its lines centred, right- or left-aligned in the span
// from x0 of width `span`, the first line at y.
void DrawBlock(platform::Canvas& canvas, double zoom, const str_text& block, int x0, int span,
               int y) {
    // A block too small for a pixel keeps the font it finds; it still runs.
    SetFontFromText(canvas, block, zoom);
    const int advance = LineAdvance(canvas);
    std::string rest = block.Text;
    while (!rest.empty()) {
        const std::string line = NextTextLine(rest);
        if (!line.empty() && line != "~") {
            const int w = MeasureTextWidth(canvas, line);
            const int x = block.Align == AlignCentre  ? x0 + (span - w) / 2
                          : block.Align == AlignRight ? x0 + span - w
                                                      : x0;
            canvas.TextOut(x, y, line);
        }
        y += advance;
    }
}

// The box the figure is drawn in, in object pixels, Right and Bottom its
// last column and row: inside the band's side insets and between the texts
// above and below.
platform::Rect FigureBox(const TAlbumObject& object, const ScreenMapping& view) {
    return {Up(object.SideInset, view), Up(object.TopInset + object.AboveHeight, view),
            Up(object.OuterWidth - object.SideInset, view) - 1,
            Up(object.OuterHeight - object.BottomInset - object.BelowHeight, view) - 1};
}

} // namespace

void DrawShape(TAlbumObject& object, const RenderContext& context, const VisiblePart& part) {
    ObjectFrame frame(context.Canvas, part);
    platform::Canvas& c = frame.Canvas();
    c.SetBrushColor(object.FillColor);
    // With a band the border is DrawBorder's; without, a one-pixel outline.
    c.SetPenColor(object.BorderRec.Style != 0 ? object.FillColor : object.BorderRec.Color);

    const ScreenMapping& view = context.Screen();
    const platform::Rect f = FigureBox(object, view);
    if (object.Kind == okCircle)
        c.Ellipse(f.Left, f.Top, f.Right + 1, f.Bottom + 1);
    else
        c.Polygon(ShapeFigure(object.Kind, f.Left, f.Top, f.Right, f.Bottom));

    DrawPicture(object, c, view);
    DrawTextBlocks(object, c, view);
    DrawBorder(object, c, view);
}

platform::Rect OpaqueBoxOf(const TAlbumObject& object, const ScreenMapping& view) {
    if (object.Kind != okRectangle) return {};
    // The box is filled whole with the solid brush and its edge pixels
    // outlined with the one-pixel pen; a box of a single row or column, or
    // one turned inside out by its insets, is left to the general case.
    const platform::Rect f = FigureBox(object, view);
    if (f.Left >= f.Right || f.Top >= f.Bottom) return {};
    const platform::Rect whole = PixelRectOf(object, view);
    return platform::Rect{f.Left, f.Top, f.Right + 1, f.Bottom + 1}
        .Translated(whole.Left, whole.Top)
        .Intersected(whole);
}

namespace {

constexpr size_t MaxPrestretchedPixels = 4 * 1024 * 1024;

} // namespace

void DrawPicture(TAlbumObject& object, platform::Canvas& canvas, const ScreenMapping& view) {
    if (object.ImagePath.empty() || object.PictureWidth == 0) return;
    if (object.ImagePath != object.CachedImage) object.LoadImage(object.ImagePath);
    if (object.PictureWidth > object.OuterWidth || object.PictureHeight > object.OuterHeight)
        return;
    const int tw = Up(object.PictureWidth, view), th = Up(object.PictureHeight, view);
    object.ImageRect = {0, 0, tw, th};
    if (tw < 8 || th < 8) return;
    const std::shared_ptr<const platform::Bitmap> picture = ShapePicture(object, tw, th);
    if (!picture) return;

    const int L = Near(object.PictureLeft, view), T = Near(object.PictureTop, view);
    const platform::Rect dest{L, T, L + tw, T + th};
    if (object.Kind == okCircle)
        canvas.SetClipEllipse(dest);
    else if (object.Kind != okRectangle)
        canvas.SetClipPolygon(ShapeFigure(object.Kind, L, T, L + tw, T + th));
    // A picture already at its drawn size, or one drawn too large to be
    // stretched in advance, is stretched while it is drawn, only where it
    // shows.
    const bool drawnSize = picture->Width() == tw && picture->Height() == th;
    if (drawnSize || size_t(tw) * size_t(th) > MaxPrestretchedPixels)
        canvas.StretchDraw(dest, *picture);
    else
        canvas.StretchDraw(dest, *StretchedPicture(picture, tw, th));
    canvas.ClearClip();
}

void DrawTextBlocks(const TAlbumObject& object, platform::Canvas& canvas,
                    const ScreenMapping& view) {
    DrawTextBlocksAt(object, canvas, view.PixelsPerMM, view.PixelsPerMM, view.Zoom);
}

void DrawTextBlocksAt(const TAlbumObject& object, platform::Canvas& canvas, double ppmX,
                      double ppmY, double zoom) {
    const auto nearX = [ppmX](double mm) { return static_cast<int>(RoundHalfEven(mm * ppmX)); };
    const auto nearY = [ppmY](double mm) { return static_cast<int>(RoundHalfEven(mm * ppmY)); };
    const auto& blocks = object.TextBlocks;
    canvas.SetBrushStyle(platform::BrushStyle::Clear);
    const int width = nearX(object.OuterWidth);
    if (!blocks[0].Text.empty()) DrawBlock(canvas, zoom, blocks[0], 0, width, 0);
    if (!blocks[1].Text.empty())
        DrawBlock(canvas, zoom, blocks[1], 0, width,
                  nearY(object.OuterHeight - object.BelowHeight + object.BelowGap));

    const double room = object.OuterHeight - object.BelowHeight - object.AboveHeight -
                        object.TopInset - object.BottomInset - object.PictureTopInset -
                        object.PictureBottomInset;
    if (!blocks[2].Text.empty() && object.InsideHeight <= room) {
        const int y = object.PictureWidth != 0
                          ? nearY(object.PictureTop + object.PictureHeight + object.ImageGap)
                          : nearY((room - object.InsideHeight) / 2 + object.AboveHeight +
                                  object.TopInset + object.PictureTopInset + object.InsideGap);
        DrawBlock(canvas, zoom, blocks[2], nearX(object.SideInset + object.PictureSideInset),
                  nearX(object.OuterWidth - 2 * object.SideInset - 2 * object.PictureSideInset), y);
    }

    // Over the picture every line sits on its own white box.
    if (!blocks[3].Text.empty() && object.PictureWidth != 0 &&
        object.PictureHeight >= object.OverHeight) {
        canvas.SetBrushStyle(platform::BrushStyle::Solid);
        canvas.SetBrushColor(clWhite);
        DrawBlock(canvas, zoom, blocks[3], nearX(object.PictureLeft), nearX(object.PictureWidth),
                  nearY((object.PictureHeight - object.OverHeight) / 2 + object.PictureTop));
    }
}
