#include "config/Settings.h"
#include "core/DeviceMapping.h"
#include "core/Rounding.h"
#include "document/AlbumObject.h"
#include "platform/Canvas.h"

void TAlbumObject::DrawHandles(platform::Canvas& canvas, const ScreenMapping& view,
                               ColorRef penColor, ColorRef brushColor) const {
    // Five window pixels across, so handles look the same at every device
    // pixel ratio.
    const int size = view.HandleSize();
    const double ppm = view.PixelsPerMM;
    if (RoundUp(OuterHeight * ppm) < size || RoundUp(OuterWidth * ppm) < size) return;
    const int dx = view.OriginPixelX(), dy = view.OriginPixelY();
    // A square of the pen's colour with the brush's inside it, one pixel
    // in, whatever pen and brush the canvas was left with.
    canvas.SetBrushStyle(platform::BrushStyle::Solid);
    auto handle = [&](int x, int y) {
        x -= dx;
        y -= dy;
        canvas.SetBrushColor(penColor);
        canvas.FillRect({x, y, x + size, y + size});
        canvas.SetBrushColor(brushColor);
        canvas.FillRect({x + 1, y + 1, x + size - 1, y + size - 1});
    };

    // A handle is drawn only where it does not fall on or before the first
    // one, so a tiny object shows one handle rather than a pile of them.
    const platform::Rect r = PixelRectOf(*this, view);
    const int mx = r.Left + (r.Right - r.Left) / 2 - (size + 1) / 2;
    const int my = r.Top + (r.Bottom - r.Top) / 2 - (size + 1) / 2;
    const int right = r.Right - size, bottom = r.Bottom - size;
    handle(r.Left, r.Top);
    if (right > r.Left) handle(right, r.Top);
    if (mx > r.Left) handle(mx, r.Top);
    if (bottom > r.Top) {
        handle(r.Left, bottom);
        if (right > r.Left) handle(right, bottom);
        if (mx > r.Left) handle(mx, bottom);
    }
    if (my > r.Top) {
        handle(r.Left, my);
        if (right > r.Left) handle(right, my);
    }
}

void TAlbumObject::PaintHandles(platform::Canvas& canvas, const ScreenMapping& view) const {
    if (IsDecoration(Kind)) return;
    DrawHandles(canvas, view, Settings.AnchorColor,
                GroupId < 0 ? Settings.AnchorFill : Settings.AnchorSel);
}
