#include "render/ViewMapping.h"

#include "config/Settings.h"
#include "core/DeviceMapping.h"
#include "core/Rounding.h"
#include "document/AlbumState.h"

#include <cmath>

namespace {

// Pointer positions come as device pixels divided by the ratio; multiplied
// back they may miss the value they stand for by a hair.
constexpr double DeviceSlack = 1e-6;

// One axis of the conversion: where the page area starts in the window, and
// where PageBuffer and the view origin lie in device pixels.
struct Axis {
    int areaStart; // window pixels
    int offset;    // PageBuffer inside the page area, device pixels
    int origin;    // page pixel of buffer pixel 0
    double originMM;
};

Axis AxisOf(const ScreenMapping& m, bool vertical) {
    return vertical ? Axis{m.PageAreaTop(), m.PageOffsetY, m.OriginPixelY(), m.ViewOriginY}
                    : Axis{m.PageAreaLeft(), m.PageOffsetX, m.OriginPixelX(), m.ViewOriginX};
}

int PagePixelAlong(const ScreenMapping& view, double window, bool vertical) {
    const Axis a = AxisOf(view, vertical);
    // Where a window pixel edge falls inside a device pixel (fractional
    // ratios), the painted page area lands on the nearest whole device pixel,
    // a half going up; the pixel under the pointer is therefore the nearest
    // whole one, a half going down.
    const double device = (window - a.areaStart) * view.DevicePixelRatio;
    return static_cast<int>(std::ceil(device - 0.5 - DeviceSlack)) - a.offset + a.origin;
}

double WindowAlong(const ScreenMapping& view, int pagePixel, bool vertical) {
    const Axis a = AxisOf(view, vertical);
    return a.areaStart + (pagePixel - a.origin + a.offset) / view.DevicePixelRatio;
}

double PageMMAlong(const ScreenMapping& view, double window, bool vertical) {
    const Axis a = AxisOf(view, vertical);
    return (PagePixelAlong(view, window, vertical) - a.origin) * view.MMPerPixel + a.originMM;
}

int NearestWindowPixel(const ScreenMapping& view, int pagePixel, bool vertical) {
    return static_cast<int>(std::floor(WindowAlong(view, pagePixel, vertical) + 0.5));
}

} // namespace

platform::Point PagePixelAt(const ScreenMapping& view, WindowPoint window) {
    return {PagePixelAlong(view, window.X, false), PagePixelAlong(view, window.Y, true)};
}

WindowPoint WindowPointOf(const ScreenMapping& view, platform::Point pagePixel) {
    return {WindowAlong(view, pagePixel.x, false), WindowAlong(view, pagePixel.y, true)};
}

RealPoint PageMMAt(const ScreenMapping& view, WindowPoint window) {
    return {PageMMAlong(view, window.X, false), PageMMAlong(view, window.Y, true)};
}

bool OnVisiblePage(const ScreenMapping& view, WindowPoint window) {
    return VisibleWindow(view).Contains(PagePixelAt(view, window));
}

double AlignPixel(const ScreenMapping& view, double window, bool vertical) {
    const double mm = PageMMAlong(view, window, vertical);
    const double origin = vertical ? Album.ContentTop : Album.ContentLeft;
    double d = Round2(mm) - origin;
    const double g = Settings.GridSpacing;
    if (g > 0) {
        const double f = Frac(d / g);
        if (f != 0) d = g / 2 >= f * g ? d - f * g : d + g - f * g;
    }
    return Round2(d + origin);
}

platform::Rect PixelRectFromRealRect(const ScreenMapping& m, const RealRect& mm) {
    // Counted from the view origin, as the pointer is, so that an outline
    // drawn here covers the pixels the pointer passed.
    auto x = [&](double v) {
        return RoundUp((v - m.ViewOriginX) * m.PixelsPerMM) + m.OriginPixelX();
    };
    auto y = [&](double v) {
        return RoundUp((v - m.ViewOriginY) * m.PixelsPerMM) + m.OriginPixelY();
    };
    return {x(mm.Left), y(mm.Top), x(mm.Right), y(mm.Bottom)};
}

platform::Rect RectFromRealRect(const ScreenMapping& view, const RealRect& mm) {
    const platform::Rect p = PixelRectFromRealRect(view, mm);
    return {NearestWindowPixel(view, p.Left, false), NearestWindowPixel(view, p.Top, true),
            NearestWindowPixel(view, p.Right, false), NearestWindowPixel(view, p.Bottom, true)};
}

platform::Rect VisibleWindow(const ScreenMapping& view) {
    const int left = view.OriginPixelX(), top = view.OriginPixelY();
    return {left, top, left + view.VisibleWidth, top + view.VisibleHeight};
}
