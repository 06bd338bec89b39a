/*
 * Works out the page view's geometry in window pixels from the frame, the fit mode and the page
 * size in mm: first the page area left by the panels, then the visible page, its centring offsets
 * and the zoom, with scroll panels switched on as needed. The result is mapped into device pixels
 * on the ScreenMapping, the thumbnail is scaled, and the view origin is clamped. The zoom steps,
 * the custom zoom parser, scrolling and centring all read and write the same ViewState and
 * mapping.
 */
#include "app/ViewLayout.h"

#include "core/DeviceMapping.h"
#include "core/Parsing.h"
#include "core/Rounding.h"

#include <algorithm>
#include <cmath>

namespace {

void ComputePageArea(ViewState& v, const ViewFrame& f, const ScreenMapping& m) {
    // This has to run again after every change to VScrollWidth or HScrollHeight, since each of
    // those takes room from the area.
    v.PageAreaWidth = f.ClientWidth - m.ToolPanelWidth - v.VScrollWidth - m.RulerWidth;
    v.PageAreaHeight =
        f.ClientHeight - f.StatusBarHeight - m.ToolBarHeight - v.HScrollHeight - m.RulerHeight;
}

void FitToPage(ViewState& v, ScreenMapping& m, double w, double h) {
    // When the area is no wider in proportion than the page, width is the limit. Otherwise height
    // is: for a 800 × 600 area and a 210 × 297 page, 1.33 > 0.71, so the height is 580 and the
    // width is RoundUp(410.1).
    if (static_cast<double>(v.PageAreaWidth) / v.PageAreaHeight <= w / h) {
        // 20 pixels are taken off to leave a 10-pixel margin on each side.
        v.VisibleWidth = v.PageAreaWidth - 20;
        v.VisibleHeight = RoundUp(v.VisibleWidth * h / w);
        v.PageOffsetX = 10;
        v.PageOffsetY = (v.PageAreaHeight - v.VisibleHeight) / 2;
        // The zoom is visible pixels over the page's true size in pixels. At 96 dpi, 580 × 25.4 /
        // (96 × 297) is about 0.52.
        m.Zoom = v.VisibleHeight * 25.4 / (m.WindowDPI() * h);
    } else {
        v.VisibleHeight = v.PageAreaHeight - 20;
        v.VisibleWidth = RoundUp(v.VisibleHeight * w / h);
        v.PageOffsetY = 10;
        v.PageOffsetX = (v.PageAreaWidth - v.VisibleWidth) / 2;
        m.Zoom = v.VisibleWidth * 25.4 / (m.WindowDPI() * w);
    }
    v.FullPageWidth = v.VisibleWidth;
    v.FullPageHeight = v.VisibleHeight;
}

void FitToWidth(ViewState& v, const ViewFrame& f, ScreenMapping& m, double w, double h) {
    v.VisibleWidth = v.PageAreaWidth;
    v.VisibleHeight = RoundUp(v.PageAreaWidth * h / w);
    // When the page is too tall, the vertical panel appears and narrows the area. The width is
    // then set from the narrower area, the height is cut to the area, and the full height below is
    // worked out from the new width.
    if (v.VisibleHeight > v.PageAreaHeight) {
        v.VScrollWidth = f.VScrollBarWidth;
        ComputePageArea(v, f, m);
        v.VisibleWidth = v.PageAreaWidth;
        v.VisibleHeight = v.PageAreaHeight;
    }
    v.FullPageWidth = v.VisibleWidth;
    v.FullPageHeight = RoundUp(v.VisibleWidth * h / w);
    v.PageOffsetX = (v.PageAreaWidth - v.VisibleWidth) / 2;
    v.PageOffsetY = (v.PageAreaHeight - v.VisibleHeight) / 2;
    m.Zoom = v.VisibleWidth * 25.4 / (m.WindowDPI() * w);
}

void ExplicitZoom(ViewState& v, const ViewFrame& f, const ScreenMapping& m, double w, double h) {
    v.FullPageWidth = RoundUp(m.WindowDPI() * w * m.Zoom / 25.4);
    v.FullPageHeight = RoundUp(m.WindowDPI() * h * m.Zoom / 25.4);
    // A panel switched on for one direction can make the other one too small.
    for (int pass = 0; pass < 2; ++pass) {
        if (v.FullPageWidth > v.PageAreaWidth && v.HScrollHeight == 0) {
            v.HScrollHeight = f.HScrollBarHeight;
            ComputePageArea(v, f, m);
        }
        if (v.FullPageHeight > v.PageAreaHeight && v.VScrollWidth == 0) {
            v.VScrollWidth = f.VScrollBarWidth;
            ComputePageArea(v, f, m);
        }
    }
    v.VisibleWidth = std::min(v.FullPageWidth, v.PageAreaWidth);
    v.VisibleHeight = std::min(v.FullPageHeight, v.PageAreaHeight);
    v.PageOffsetX = (v.PageAreaWidth - v.VisibleWidth) / 2;
    v.PageOffsetY = (v.PageAreaHeight - v.VisibleHeight) / 2;
}

void ScaleThumbnail(ViewState& v, const ViewFrame& f, double w, double h) {
    // A thumbnail with no size keeps the previous thumbnail values.
    if (f.ThumbWidth <= 0 || f.ThumbHeight <= 0) return;
    // A 100 × 100 box and a 210 × 297 page give 1 < 1.41, so the height is 100 and the width is
    // RoundUp(70.7).
    if (static_cast<double>(f.ThumbHeight) / f.ThumbWidth < h / w) {
        v.ThumbPageHeight = f.ThumbHeight;
        v.ThumbPageWidth = RoundUp(f.ThumbHeight * w / h);
    } else {
        v.ThumbPageWidth = f.ThumbWidth;
        v.ThumbPageHeight = RoundUp(f.ThumbWidth * h / w);
    }
    v.ThumbPixelsPerMM = v.ThumbPageWidth / w;
}

double ClampOrigin(double origin, double visibleMM, double pageMM) {
    if (origin < 0) origin = 0;
    if (origin > pageMM - visibleMM) origin = pageMM - visibleMM;
    return origin;
}

// Window pixels as device pixels, a part of a device pixel counting whole.
int DevicePixels(int window, const ScreenMapping& m) {
    // The 1e-6 keeps a product that is meant to be whole but has float noise from rounding up a
    // whole pixel, while 101 × 1.25 = 126.25 still gives 127.
    return static_cast<int>(std::ceil(window * m.DevicePixelRatio - 1e-6));
}

// The laid-out view in the device pixels the page is drawn in. The whole
// page takes what the screen resolution gives it, so that it matches a
// headless drawing at that resolution pixel for pixel, but never more than
// the window grants; with one device pixel per window pixel nothing changes.
void MapToDevice(const ViewState& v, ScreenMapping& m, double w, double h) {
    m.PageAreaWidth = DevicePixels(v.PageAreaWidth, m);
    m.PageAreaHeight = DevicePixels(v.PageAreaHeight, m);
    m.PageOffsetX = DevicePixels(v.PageOffsetX, m);
    m.PageOffsetY = DevicePixels(v.PageOffsetY, m);
    // The full page at ScreenDPI, and below, the smallest of that, the window's visible part and
    // the room to the right of or below the offset.
    const int fullWidth = RoundUp(m.ScreenDPI * w * m.Zoom / 25.4);
    const int fullHeight = RoundUp(m.ScreenDPI * h * m.Zoom / 25.4);
    m.VisibleWidth =
        std::min({fullWidth, DevicePixels(v.VisibleWidth, m), m.PageAreaWidth - m.PageOffsetX});
    m.VisibleHeight =
        std::min({fullHeight, DevicePixels(v.VisibleHeight, m), m.PageAreaHeight - m.PageOffsetY});
}

} // namespace

void LayoutPageView(ViewState& v, const ViewFrame& f, ScreenMapping& m, double w, double h) {
    // The panels start hidden each time, so a bar is shown only when this layout needs it.
    v.VScrollWidth = v.HScrollHeight = 0;
    ComputePageArea(v, f, m);
    switch (v.FitMode) {
    case fmFitPage:
        FitToPage(v, m, w, h);
        break;
    case fmFitWidth:
        FitToWidth(v, f, m, w, h);
        break;
    default:
        ExplicitZoom(v, f, m, w, h);
        break;
    }
    // SetZoom is called with the new Zoom before the device mapping and before MMPerPixel is read
    // below.
    m.SetZoom(m.Zoom);
    MapToDevice(v, m, w, h);
    ScaleThumbnail(v, f, w, h);
    // A page that fits whole has no origin to scroll, so it goes back to 0.
    if (v.FullPageWidth == v.VisibleWidth) m.ViewOriginX = 0;
    if (v.FullPageHeight == v.VisibleHeight) m.ViewOriginY = 0;
    v.VisibleWidthMM = v.FullPageWidth <= v.PageAreaWidth ? w : m.VisibleWidth * m.MMPerPixel;
    v.VisibleHeightMM = v.FullPageHeight <= v.PageAreaHeight ? h : m.VisibleHeight * m.MMPerPixel;
    // The step is a hundredth of the visible mm, cut to a whole number and at least 1: 180 mm
    // gives 1, and 450 mm gives 4.
    v.ScrollStepX = std::max(1.0, std::trunc(v.VisibleWidthMM / 100));
    v.ScrollStepY = std::max(1.0, std::trunc(v.VisibleHeightMM / 100));
    m.ViewOriginX = ClampOrigin(m.ViewOriginX, v.VisibleWidthMM, w);
    m.ViewOriginY = ClampOrigin(m.ViewOriginY, v.VisibleHeightMM, h);
}

const double ZoomLadder[9] = {0.25, 0.33, 0.5, 0.67, 0.75, 1.0, 1.5, 2.0, 3.0};

double ZoomStepIn(double zoom) {
    // Each step in is the next ladder value above the zoom, so 0.6 becomes 0.67. From 2.0 up it
    // goes straight to 3.0.
    if (zoom >= 2.0) return 3.0;
    for (double z : ZoomLadder)
        if (z > zoom) return z;
    return 3.0;
}

// Each step out is the largest ladder value below the zoom, so 1.0 becomes 0.75. Anything above
// 3.0 comes back to 3.0 first.
double ZoomStepOut(double zoom) {
    if (zoom > 3.0) return 3.0;
    if (zoom <= 0.33) return 0.25;
    double best = 0.25;
    for (double z : ZoomLadder)
        if (z < zoom) best = z;
    return best;
}

double CustomZoom(const std::string& text, double current) {
    const auto percent = ParseReal(text);
    if (!percent) return current;
    // "150" gives 1.5. "20" gives 0.2, which is below 0.25, so `current` is kept.
    const double zoom = Round2(*percent) / 100;
    return zoom < 0.25 || zoom > 3.0 ? current : zoom;
}

std::string ZoomLabel(double zoom) {
    return std::to_string(RoundHalfEven(zoom * 100)) + "%";
}

bool ScrollView(const ViewState& v, ScreenMapping& m, ScrollCommand command, double w, double h) {
    // The far limits leave exactly the visible width or height at the page's right or bottom edge.
    const double maxX = w - v.VisibleWidthMM, maxY = h - v.VisibleHeightMM;
    double x = m.ViewOriginX, y = m.ViewOriginY;
    switch (command) {
    case ScrollCommand::Right:
        x = std::min(x + v.ScrollStepX, maxX);
        break;
    case ScrollCommand::PageRight:
        x = std::min(x + v.VisibleWidthMM, maxX);
        break;
    case ScrollCommand::Left:
        x = std::max(x - v.ScrollStepX, 0.0);
        break;
    case ScrollCommand::PageLeft:
        x = std::max(x - v.VisibleWidthMM, 0.0);
        break;
    case ScrollCommand::Down:
        y = std::min(y + v.ScrollStepY, maxY);
        break;
    case ScrollCommand::PageDown:
        y = std::min(y + v.VisibleHeightMM, maxY);
        break;
    case ScrollCommand::Up:
        y = std::max(y - v.ScrollStepY, 0.0);
        break;
    case ScrollCommand::PageUp:
        y = std::max(y - v.VisibleHeightMM, 0.0);
        break;
    case ScrollCommand::HomeRight:
        x = maxX;
        break;
    case ScrollCommand::HomeDown:
        y = maxY;
        break;
    case ScrollCommand::HomeLeft:
        x = 0;
        break;
    case ScrollCommand::HomeUp:
        y = 0;
        break;
    }
    // A command toward a limit the origin already stands at does nothing.
    const bool moved = x != m.ViewOriginX || y != m.ViewOriginY;
    m.ViewOriginX = x;
    m.ViewOriginY = y;
    return moved;
}

void CentreViewOn(const ViewState& v, ScreenMapping& m, double x, double y, double w, double h) {
    auto centre = [](double p, double visible, double page) {
        // The point's half-visible offset is pulled back inside the page. With x = 200, 100 mm
        // visible and a 210 mm page, 150 becomes 110.
        double origin = p - visible / 2;
        if (origin + visible > page) origin = page - visible;
        if (origin < 0) origin = 0;
        return Round2(origin);
    };
    m.ViewOriginX = centre(x, v.VisibleWidthMM, w);
    m.ViewOriginY = centre(y, v.VisibleHeightMM, h);
}
