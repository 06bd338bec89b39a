/*
 * Fits a page view to the whole album page for headless rendering. ViewWholePage sets the view's
 * mapping and border patterns, and PaintPageArea, called after it, rebuilds the decorations and
 * paints into a new bitmap sized from that mapping.
 */
#include "render/WholePage.h"

#include "core/DeviceMapping.h"
#include "core/Rounding.h"
#include "document/AlbumState.h"
#include "render/BorderPatterns.h"
#include "render/PageView.h"

void ViewWholePage(TPageView& view, double zoom, double dpi, int margin) {
    ScreenMapping& m = view.Mapping();
    m.SetScreenDPI(dpi);
    m.SetZoom(zoom);
    m.ViewOriginX = m.ViewOriginY = 0;
    // Page millimetres become pixels at 25.4 mm per inch: a 210 mm page at 96 dpi and zoom 1 gives
    // 793.7 before RoundUp.
    m.VisibleWidth = RoundUp(dpi * Album.PageWidthMM * zoom / 25.4);
    m.VisibleHeight = RoundUp(dpi * Album.PageHeightMM * zoom / 25.4);
    m.PageAreaWidth = m.VisibleWidth + 2 * margin;
    m.PageAreaHeight = m.VisibleHeight + 2 * margin;
    m.PageOffsetX = m.PageOffsetY = margin;
    m.ToolPanelWidth = m.ToolBarHeight = m.RulerWidth = m.RulerHeight = 0;
    RescaleBorders(m);
}

std::unique_ptr<platform::Canvas> PaintPageArea(TPageView& view) {
    const ScreenMapping& m = view.Mapping();
    view.ResizeBuffer(m.VisibleWidth, m.VisibleHeight);
    view.MakeBorders();
    view.MakeTitles();
    auto target = platform::Canvas::CreateBitmap(m.PageAreaWidth, m.PageAreaHeight, m.ScreenDPI);
    view.FormPaint(*target, {0, 0, m.PageAreaWidth, m.PageAreaHeight}, false);
    return target;
}
