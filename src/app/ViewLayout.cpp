#include "app/ViewLayout.h"

#include "core/DeviceMapping.h"
#include "core/Parsing.h"
#include "core/Rounding.h"

#include <algorithm>
#include <cmath>

namespace {

void ComputePageArea(const ViewState& v, const ViewFrame& f) {
    ScreenMapping& m = ScreenMap;
    m.PageAreaWidth = f.ClientWidth - m.ToolPanelWidth - v.VScrollWidth - m.RulerWidth;
    m.PageAreaHeight = f.ClientHeight - f.StatusBarHeight - m.ToolBarHeight - v.HScrollHeight - m.RulerHeight;
}

void FitToPage(ViewState& v, double w, double h) {
    ScreenMapping& m = ScreenMap;
    if (static_cast<double>(m.PageAreaWidth) / m.PageAreaHeight <= w / h) {
        m.VisibleWidth = m.PageAreaWidth - 20;
        m.VisibleHeight = RoundUp(m.VisibleWidth * h / w);
        m.PageOffsetX = 10;
        m.PageOffsetY = (m.PageAreaHeight - m.VisibleHeight) / 2;
        m.Zoom = m.VisibleHeight * 25.4 / (m.ScreenDPI * h);
    } else {
        m.VisibleHeight = m.PageAreaHeight - 20;
        m.VisibleWidth = RoundUp(m.VisibleHeight * w / h);
        m.PageOffsetY = 10;
        m.PageOffsetX = (m.PageAreaWidth - m.VisibleWidth) / 2;
        m.Zoom = m.VisibleWidth * 25.4 / (m.ScreenDPI * w);
    }
    v.FullPageWidth = m.VisibleWidth;
    v.FullPageHeight = m.VisibleHeight;
}

void FitToWidth(ViewState& v, const ViewFrame& f, double w, double h) {
    ScreenMapping& m = ScreenMap;
    m.VisibleWidth = m.PageAreaWidth;
    m.VisibleHeight = RoundUp(m.PageAreaWidth * h / w);
    if (m.VisibleHeight > m.PageAreaHeight) {
        v.VScrollWidth = f.VScrollBarWidth;
        ComputePageArea(v, f);
        m.VisibleWidth = m.PageAreaWidth;
        m.VisibleHeight = m.PageAreaHeight;
    }
    v.FullPageWidth = m.VisibleWidth;
    v.FullPageHeight = RoundUp(m.VisibleWidth * h / w);
    m.PageOffsetX = (m.PageAreaWidth - m.VisibleWidth) / 2;
    m.PageOffsetY = (m.PageAreaHeight - m.VisibleHeight) / 2;
    m.Zoom = m.VisibleWidth * 25.4 / (m.ScreenDPI * w);
}

void ExplicitZoom(ViewState& v, const ViewFrame& f, double w, double h) {
    ScreenMapping& m = ScreenMap;
    v.FullPageWidth = RoundUp(m.ScreenDPI * w * m.Zoom / 25.4);
    v.FullPageHeight = RoundUp(m.ScreenDPI * h * m.Zoom / 25.4);
    // A panel switched on for one direction can make the other one too small.
    for (int pass = 0; pass < 2; ++pass) {
        if (v.FullPageWidth > m.PageAreaWidth && v.HScrollHeight == 0) {
            v.HScrollHeight = f.HScrollBarHeight;
            ComputePageArea(v, f);
        }
        if (v.FullPageHeight > m.PageAreaHeight && v.VScrollWidth == 0) {
            v.VScrollWidth = f.VScrollBarWidth;
            ComputePageArea(v, f);
        }
    }
    m.VisibleWidth = std::min(v.FullPageWidth, m.PageAreaWidth);
    m.VisibleHeight = std::min(v.FullPageHeight, m.PageAreaHeight);
    m.PageOffsetX = (m.PageAreaWidth - m.VisibleWidth) / 2;
    m.PageOffsetY = (m.PageAreaHeight - m.VisibleHeight) / 2;
}

void ScaleThumbnail(ViewState& v, const ViewFrame& f, double w, double h) {
    if (f.ThumbWidth <= 0 || f.ThumbHeight <= 0) return;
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

}  // namespace

void LayoutPageView(ViewState& v, const ViewFrame& f, double w, double h) {
    ScreenMapping& m = ScreenMap;
    v.VScrollWidth = v.HScrollHeight = 0;
    ComputePageArea(v, f);
    switch (v.FitMode) {
    case fmFitPage: FitToPage(v, w, h); break;
    case fmFitWidth: FitToWidth(v, f, w, h); break;
    default: ExplicitZoom(v, f, w, h); break;
    }
    m.SetZoom(m.Zoom);
    ScaleThumbnail(v, f, w, h);
    if (v.FullPageWidth == m.VisibleWidth) m.ViewOriginX = 0;
    if (v.FullPageHeight == m.VisibleHeight) m.ViewOriginY = 0;
    v.VisibleWidthMM = v.FullPageWidth <= m.PageAreaWidth ? w : m.VisibleWidth * m.MMPerPixel;
    v.VisibleHeightMM = v.FullPageHeight <= m.PageAreaHeight ? h : m.VisibleHeight * m.MMPerPixel;
    v.ScrollStepX = std::max(1.0, std::trunc(v.VisibleWidthMM / 100));
    v.ScrollStepY = std::max(1.0, std::trunc(v.VisibleHeightMM / 100));
    m.ViewOriginX = ClampOrigin(m.ViewOriginX, v.VisibleWidthMM, w);
    m.ViewOriginY = ClampOrigin(m.ViewOriginY, v.VisibleHeightMM, h);
}

const double ZoomLadder[9] = {0.25, 0.33, 0.5, 0.67, 0.75, 1.0, 1.5, 2.0, 3.0};

double ZoomStepIn(double zoom) {
    if (zoom >= 2.0) return 3.0;
    for (double z : ZoomLadder)
        if (z > zoom) return z;
    return 3.0;
}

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
    const double zoom = Round2(*percent) / 100;
    return zoom < 0.25 || zoom > 3.0 ? current : zoom;
}

std::string ZoomLabel(double zoom) { return std::to_string(RoundHalfEven(zoom * 100)) + "%"; }

bool ScrollView(const ViewState& v, ScrollCommand command, double w, double h) {
    ScreenMapping& m = ScreenMap;
    const double maxX = w - v.VisibleWidthMM, maxY = h - v.VisibleHeightMM;
    double x = m.ViewOriginX, y = m.ViewOriginY;
    switch (command) {
    case ScrollCommand::Right: x = std::min(x + v.ScrollStepX, maxX); break;
    case ScrollCommand::PageRight: x = std::min(x + v.VisibleWidthMM, maxX); break;
    case ScrollCommand::Left: x = std::max(x - v.ScrollStepX, 0.0); break;
    case ScrollCommand::PageLeft: x = std::max(x - v.VisibleWidthMM, 0.0); break;
    case ScrollCommand::Down: y = std::min(y + v.ScrollStepY, maxY); break;
    case ScrollCommand::PageDown: y = std::min(y + v.VisibleHeightMM, maxY); break;
    case ScrollCommand::Up: y = std::max(y - v.ScrollStepY, 0.0); break;
    case ScrollCommand::PageUp: y = std::max(y - v.VisibleHeightMM, 0.0); break;
    case ScrollCommand::HomeRight: x = maxX; break;
    case ScrollCommand::HomeDown: y = maxY; break;
    case ScrollCommand::HomeLeft: x = 0; break;
    case ScrollCommand::HomeUp: y = 0; break;
    }
    // A command toward a limit the origin already stands at does nothing.
    const bool moved = x != m.ViewOriginX || y != m.ViewOriginY;
    m.ViewOriginX = x;
    m.ViewOriginY = y;
    return moved;
}

void CentreViewOn(const ViewState& v, double x, double y, double w, double h) {
    auto centre = [](double p, double visible, double page) {
        double origin = p - visible / 2;
        if (origin + visible > page) origin = page - visible;
        if (origin < 0) origin = 0;
        return Round2(origin);
    };
    ScreenMap.ViewOriginX = centre(x, v.VisibleWidthMM, w);
    ScreenMap.ViewOriginY = centre(y, v.VisibleHeightMM, h);
}
