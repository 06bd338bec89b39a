/*
 * Prints the parts of a shape: its picture masked to the shape's figure, the fill between frame
 * and picture, its text blocks and its border band. PrintShape calls PrintPicture first, and
 * PrintPicture calls PrintFrameFill itself when the fill is not white; PrintTextBlocks and
 * PrintBorder follow. The fill and the border draw in the object's own coordinates through
 * OriginAt and leave the band geometry to DrawShapeBand. Lengths in millimetres become pixels
 * through PrinterX and PrinterY.
 */
#include "config/Settings.h"
#include "document/AlbumObject.h"
#include "render/PrintDrawing.h"
#include "render/PrintParts.h"
#include "render/ShapeFigure.h"
#include "render/ShapePicture.h"

namespace {

// The picture at its own size on white, with everything outside the
// shape's figure (inscribed in the picture's rectangle) left white: the
// printer gets one plain copy instead of a clipped one.
std::unique_ptr<platform::Canvas> MaskedPicture(int kind, const platform::Bitmap& picture) {
    const int w = picture.Width(), h = picture.Height();
    auto masked = platform::Canvas::CreateBitmap(w, h);
    // A rectangle needs no clip; a circle clips to the inscribed ellipse, and the other kinds clip
    // to their figure.
    if (kind == okCircle)
        masked->SetClipEllipse({0, 0, w, h});
    else if (kind != okRectangle)
        masked->SetClipPolygon(ShapeFigure(kind, 0, 0, w, h));
    masked->StretchDraw({0, 0, w, h}, picture);
    // The clip is cleared before the bitmap is handed back, so it carries no clip region with it.
    masked->ClearClip();
    return masked;
}

} // namespace

void PrintPicture(TAlbumObject& o, const RenderContext& context) {
    platform::Canvas& canvas = context.Canvas;
    const PrinterMapping& m = context.Printer();
    // With no image or a zero picture width nothing is drawn and ImageRect is left as it was.
    if (o.ImagePath.empty() || o.PictureWidth == 0) return;
    // The image is reloaded only when its path differs from the one cached.
    if (o.ImagePath != o.CachedImage) o.LoadImage(o.ImagePath);
    const int tw = PrinterX(m, o.PictureWidth), th = PrinterY(m, o.PictureHeight);
    // ImageRect records the printer size even when the picture is too small to draw.
    o.ImageRect = {0, 0, tw, th};
    // A picture 7 pixels or less on either side is skipped.
    if (tw <= 7 || th <= 7) return;
    const std::shared_ptr<const platform::Bitmap> picture = ShapePicture(o, tw, th);
    if (!picture || picture->Width() <= 0 || picture->Height() <= 0) return;

    const auto masked = MaskedPicture(o.Kind, *picture);
    const int left = o.PrintRect.Left + PrinterX(m, o.PictureLeft);
    const int top = o.PrintRect.Top + PrinterY(m, o.PictureTop);
    // The whole masked bitmap is copied into the tw x th rectangle at the picture's offset inside
    // PrintRect.
    canvas.CopyRect({left, top, left + tw, top + th}, *masked,
                    {0, 0, picture->Width(), picture->Height()});

    // The pen and brush are left for what follows: the fill colour when the object has a border
    // style, otherwise the border colour.
    canvas.SetPenColor(o.BorderRec.Style != 0 ? o.FillColor : o.BorderRec.Color);
    canvas.SetPenWidth(HairlineWidth(m));
    canvas.SetBrushStyle(platform::BrushStyle::Solid);
    canvas.SetBrushColor(o.FillColor);
    if (o.FillColor != clWhite) PrintFrameFill(o, context);
}

// Concentric one-pixel outlines of the frame, as many as the space between
// frame and picture is wide, stepped like one inked run of a border band.
void PrintFrameFill(const TAlbumObject& o, const RenderContext& context) {
    platform::Canvas& canvas = context.Canvas;
    const PrinterMapping& m = context.Printer();
    if (o.FillColor == clWhite || o.InsideSpace == 0 || o.ImagePath.empty()) return;
    // One more outline than the space's pixels: 1 mm at 11.81 pixels per mm rounds to 12, giving
    // 13 outlines.
    const int n = PrinterX(m, o.InsideSpace) + 1;
    const int x = o.PrintRect.Left + PrinterX(m, o.SideInset);
    const int y = o.PrintRect.Top + PrinterY(m, o.AboveHeight + o.TopInset);
    BandRegion frame;
    // The frame's width leaves out both side insets.
    frame.w = PrinterX(m, o.OuterWidth - 2 * o.SideInset);
    frame.h =
        PrinterY(m, o.OuterHeight - o.AboveHeight - o.BelowHeight - o.TopInset - o.BottomInset);
    // The pen is kept and put back, since PrintPicture set the hairline width and colour for the
    // drawing that follows.
    const int keptWidth = canvas.PenWidth();
    const ColorRef keptColor = canvas.PenColor();
    canvas.SetPenColor(o.FillColor);
    canvas.SetPenWidth(1);
    {
        OriginAt origin(canvas, x, y);
        // A single inked run n pixels long makes the band, stepped inward from the frame's outer
        // edge.
        DrawShapeBand(canvas, o.Kind, {{true, n}}, frame);
    }
    canvas.SetPenWidth(keptWidth);
    canvas.SetPenColor(keptColor);
}

void PrintTextBlocks(const TAlbumObject& o, const RenderContext& context) {
    platform::Canvas& canvas = context.Canvas;
    const PrinterMapping& m = context.Printer();
    // The text blocks are sized with the printer's pixels per millimetre and the context's zoom,
    // which is 1 while printing.
    DeviceRenderingScope printing;
    OriginAt origin(canvas, o.PrintRect.Left, o.PrintRect.Top);
    DrawTextBlocksAt(o, canvas, m.PrinterPixelsPerMMX, m.PrinterPixelsPerMMY, context.Zoom());
}

// The band from the style's own code: every group one run of its dots at
// 1/300 inch each.
void PrintBorder(const TAlbumObject& o, const RenderContext& context) {
    // No style or a zero side inset means there is no band to print.
    if (o.BorderRec.Style == 0 || o.SideInset == 0) return;
    platform::Canvas& canvas = context.Canvas;
    const PrinterMapping& m = context.Printer();
    const str_border_style& style = StyleAt(Settings.ObjectBorderStyles, o.BorderRec.Style);
    BandRegion band;
    // The band starts below the above-height and leaves out both the above and below heights.
    band.y0 = PrinterY(m, o.AboveHeight);
    band.h = PrinterY(m, o.OuterHeight - o.AboveHeight - o.BelowHeight);
    band.w = PrinterX(m, o.OuterWidth);
    canvas.SetPenColor(o.BorderRec.Color);
    canvas.SetPenWidth(1);
    OriginAt origin(canvas, o.PrintRect.Left, o.PrintRect.Top);
    // Every run is scaled by DotsX, on both axes.
    DrawShapeBand(canvas, o.Kind, EdgeRuns(style.Edge, m.DotsX()), band);
}
