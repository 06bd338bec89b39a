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

Axis AxisOf(bool vertical) {
    const ScreenMapping& m = ScreenMap;
    return vertical ? Axis{m.PageAreaTop(), m.PageOffsetY, m.OriginPixelY(), m.ViewOriginY}
                    : Axis{m.PageAreaLeft(), m.PageOffsetX, m.OriginPixelX(), m.ViewOriginX};
}

int PagePixelAlong(double window, bool vertical) {
    const Axis a = AxisOf(vertical);
    // Where a window pixel edge falls inside a device pixel (fractional
    // ratios), the painted page area lands on the nearest whole device pixel,
    // a half going up; the pixel under the pointer is therefore the nearest
    // whole one, a half going down.
    const double device = (window - a.areaStart) * ScreenMap.DevicePixelRatio;
    return static_cast<int>(std::ceil(device - 0.5 - DeviceSlack)) - a.offset + a.origin;
}

double WindowAlong(int pagePixel, bool vertical) {
    const Axis a = AxisOf(vertical);
    return a.areaStart + (pagePixel - a.origin + a.offset) / ScreenMap.DevicePixelRatio;
}

double PageMMAlong(double window, bool vertical) {
    const Axis a = AxisOf(vertical);
    return (PagePixelAlong(window, vertical) - a.origin) * ScreenMap.MMPerPixel + a.originMM;
}

int NearestWindowPixel(int pagePixel, bool vertical) {
    return static_cast<int>(std::floor(WindowAlong(pagePixel, vertical) + 0.5));
}

} // namespace

platform::Point PagePixelAt(WindowPoint window) {
    return {PagePixelAlong(window.X, false), PagePixelAlong(window.Y, true)};
}

WindowPoint WindowPointOf(platform::Point pagePixel) {
    return {WindowAlong(pagePixel.x, false), WindowAlong(pagePixel.y, true)};
}

RealPoint PageMMAt(WindowPoint window) {
    return {PageMMAlong(window.X, false), PageMMAlong(window.Y, true)};
}

bool OnVisiblePage(WindowPoint window) {
    return VisibleWindow(ScreenMap).Contains(PagePixelAt(window));
}

double AlignPixel(double window, bool vertical) {
    const double mm = PageMMAlong(window, vertical);
    const double origin = vertical ? Album.ContentTop : Album.ContentLeft;
    double d = Round2(mm) - origin;
    const double g = Settings.GridSpacing;
    if (g > 0) {
        const double f = Frac(d / g);
        if (f != 0) d = g / 2 >= f * g ? d - f * g : d + g - f * g;
    }
    return Round2(d + origin);
}

platform::Rect PixelRectFromRealRect(const RealRect& mm) {
    // Counted from the view origin, as the pointer is, so that an outline
    // drawn here covers the pixels the pointer passed.
    const ScreenMapping& m = ScreenMap;
    auto x = [&](double v) {
        return RoundUp((v - m.ViewOriginX) * m.PixelsPerMM) + m.OriginPixelX();
    };
    auto y = [&](double v) {
        return RoundUp((v - m.ViewOriginY) * m.PixelsPerMM) + m.OriginPixelY();
    };
    return {x(mm.Left), y(mm.Top), x(mm.Right), y(mm.Bottom)};
}

platform::Rect RectFromRealRect(const RealRect& mm) {
    const platform::Rect p = PixelRectFromRealRect(mm);
    return {NearestWindowPixel(p.Left, false), NearestWindowPixel(p.Top, true),
            NearestWindowPixel(p.Right, false), NearestWindowPixel(p.Bottom, true)};
}

platform::Rect VisibleWindow(const ScreenMapping& view) {
    const int left = view.OriginPixelX(), top = view.OriginPixelY();
    return {left, top, left + view.VisibleWidth, top + view.VisibleHeight};
}
