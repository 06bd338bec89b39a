#include "render/ViewMapping.h"

#include "config/Settings.h"
#include "core/DeviceMapping.h"
#include "core/Rounding.h"
#include "document/AlbumState.h"

platform::Rect RectFromRealRect(const RealRect& mm) {
    const ScreenMapping& m = ScreenMap;
    const int left = m.PageOffsetX + m.RulerWidth + m.ToolPanelWidth;
    const int top = m.PageOffsetY + m.RulerHeight + m.ToolBarHeight;
    auto x = [&](double v) { return RoundUp((v - m.ViewOriginX) * m.PixelsPerMM) + left; };
    auto y = [&](double v) { return RoundUp((v - m.ViewOriginY) * m.PixelsPerMM) + top; };
    return {x(mm.Left), y(mm.Top), x(mm.Right), y(mm.Bottom)};
}

double AlignPixel(int pixel, bool vertical) {
    const ScreenMapping& m = ScreenMap;
    const double mm =
        vertical ? (pixel - m.PageOffsetY - m.ToolBarHeight - m.RulerHeight) * m.MMPerPixel +
                       m.ViewOriginY
                 : (pixel - m.PageOffsetX - m.ToolPanelWidth - m.RulerWidth) * m.MMPerPixel +
                       m.ViewOriginX;
    const double origin = vertical ? Album.ContentTop : Album.ContentLeft;
    double d = Round2(mm) - origin;
    const double g = Settings.GridSpacing;
    if (g > 0) {
        const double f = Frac(d / g);
        if (f != 0) d = g / 2 >= f * g ? d - f * g : d + g - f * g;
    }
    return Round2(d + origin);
}

platform::Rect VisibleWindow() {
    const int left = ScreenMap.OriginPixelX(), top = ScreenMap.OriginPixelY();
    return {left, top, left + ScreenMap.VisibleWidth, top + ScreenMap.VisibleHeight};
}
