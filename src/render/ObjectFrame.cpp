/*
 * Lets an object draw straight onto a shared canvas. The constructor saves the canvas's origin,
 * pen, brush and font, maps object pixels onto the visible part and limits drawing to it, and sets
 * fresh drawing tools. The destructor puts back every saved value.
 */
#include "render/ObjectFrame.h"

ObjectFrame::ObjectFrame(platform::Canvas& canvas, const VisiblePart& part)
    : target(canvas), origin(canvas.ViewportOrigin()), penColor(canvas.PenColor()),
      brushColor(canvas.BrushColor()), penWidth(canvas.PenWidth()), penStyle(canvas.GetPenStyle()),
      penMode(canvas.GetPenMode()), brushStyle(canvas.GetBrushStyle()), font(canvas.Font()) {
    // Example: origin (0, 0), dst.Left 30 and ox 10 give origin x 20, so object x 10 lands on
    // buffer x 30.
    target.SetViewportOrigin(origin.x + part.dst.Left - part.ox, origin.y + part.dst.Top - part.oy);
    // The frame is given in object pixels, the same rectangle as ObjectBitmap::Part.
    target.SetFrame({part.ox, part.oy, part.ox + part.dst.Width(), part.oy + part.dst.Height()});
    target.SetPenColor(clBlack);
    target.SetPenWidth(1);
    target.SetPenStyle(platform::PenStyle::InsideFrame);
    target.SetPenMode(platform::PenMode::Copy);
    target.SetBrushColor(clWhite);
    target.SetBrushStyle(platform::BrushStyle::Solid);
}

ObjectFrame::~ObjectFrame() {
    target.ClearFrame();
    target.SetViewportOrigin(origin.x, origin.y);
    target.SetPenColor(penColor);
    target.SetPenWidth(penWidth);
    target.SetPenStyle(penStyle);
    target.SetPenMode(penMode);
    target.SetBrushColor(brushColor);
    target.SetBrushStyle(brushStyle);
    target.SetFont(font);
}
