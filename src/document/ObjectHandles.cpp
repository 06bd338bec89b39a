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
    canvas.SetPenColor(penColor);
    canvas.SetBrushColor(brushColor);
    auto handle = [&](int x, int y) {
        x -= dx;
        y -= dy;
        const int last = size - 1;
        canvas.Polygon({{x, y}, {x + last, y}, {x + last, y + last}, {x, y + last}});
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

void TAlbumObject::EraseHandles(platform::Canvas& canvas, const ScreenMapping& view) const {
    if (IsDecoration(Kind)) return;
    DrawHandles(canvas, view, clWhite, clWhite);
}
