#include "config/Settings.h"
#include "core/DeviceMapping.h"
#include "document/AlbumState.h"
#include "render/ObjectDrawing.h"
#include "render/PageView.h"

namespace {

// The backdrop around the page where the page area is larger than the
// visible page, and the black line along each side of the page that has
// backdrop beyond it.
void PaintSurroundings(platform::Canvas& target, const platform::Rect& clipBox,
                       const ScreenMapping& m) {
    const int areaW = m.PageAreaWidth, areaH = m.PageAreaHeight;
    const int pageRight = m.PageOffsetX + m.VisibleWidth,
              pageBottom = m.PageOffsetY + m.VisibleHeight;
    target.SetBrushStyle(platform::BrushStyle::Solid);
    target.SetBrushColor(Settings.BackDrop);
    auto band = [&](const platform::Rect& r) {
        if (r.Intersects(clipBox)) target.FillRect(r);
    };
    const int a = areaW - m.VisibleWidth, b = areaH - m.VisibleHeight;
    if (a > 0) {
        band({0, 0, a / 2, areaH});
        band({pageRight, 0, pageRight + a - a / 2, areaH});
    }
    if (b > 0) {
        band({0, 0, areaW, b / 2});
        band({0, pageBottom, areaW, pageBottom + b - b / 2});
    }

    target.SetPenColor(clBlack);
    target.SetPenWidth(1);
    target.SetPenMode(platform::PenMode::Copy);
    if (a > 1) {
        const int top = m.PageOffsetY != 0 ? m.PageOffsetY - 1 : 0;
        const int end = pageBottom + (m.VisibleHeight != areaH ? 1 : 0);
        for (int x : {m.PageOffsetX - 1, pageRight}) {
            target.MoveTo(x, top);
            target.LineTo(x, end);
        }
    }
    if (b > 1) {
        const int left = m.PageOffsetX != 0 ? m.PageOffsetX - 1 : 0;
        const int end = pageRight + (m.VisibleWidth != areaW ? 1 : 0);
        for (int y : {m.PageOffsetY - 1, pageBottom}) {
            target.MoveTo(left, y);
            target.LineTo(end, y);
        }
    }
}

} // namespace

void TPageView::FormPaint(platform::Canvas& target, const platform::Rect& clipBox,
                          bool withHandles) {
    if (!PaintingAllowed()) return;
    // A picture package changed on disk shows from the next full paint on;
    // the redraws after an edit keep to what it found.
    LookAtPicturesAfresh();
    PaintSurroundings(target, clipBox, mapping);
    DrawBackDrop();

    const ScreenMapping& m = mapping;
    const platform::Rect clip =
        clipBox.Translated(m.OriginPixelX() - m.PageOffsetX, m.OriginPixelY() - m.PageOffsetY);
    bool busy = false;
    for (auto& object : Album.PageObjects) {
        if (!PixelRectOf(*object, m).Intersects(clip)) continue;
        if (!busy && !object->ImagePath.empty() && sink) {
            busy = true;
            sink->SetBusy(true);
        }
        Draw(*object, *buffer, m);
    }
    if (withHandles)
        for (auto& object : Album.PageObjects)
            if (object->Selected && PixelRectOf(*object, m).Intersects(clip))
                object->PaintHandles(*buffer, m);
    if (busy) sink->SetBusy(false);
    // The window shows only the clip box of this paint; the rest of the
    // target keeps what it showed.
    const platform::Rect shown = clip.Translated(-m.OriginPixelX(), -m.OriginPixelY())
                                     .Intersected({0, 0, m.VisibleWidth, m.VisibleHeight});
    if (!shown.IsEmpty()) CopyBuffer(target, shown);
}

void TPageView::CopyBuffer(platform::Canvas& target, const platform::Rect& bufferRect) {
    target.CopyRect(bufferRect.Translated(mapping.PageOffsetX, mapping.PageOffsetY), *buffer,
                    bufferRect);
}
