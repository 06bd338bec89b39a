/*
 * Draws whole album pages small into preview cells. FitPage picks the zoom and centring offset of
 * a page in a cell. DrawPreviewPage sets the preview mapping to that zoom, paints the white framed
 * sheet and draws each object with the sheet's corner as origin. DrawPreviewCells loads page after
 * page into the grid's cells, which moves Album.CurrentPage.
 */
#include "render/PreviewDrawing.h"

#include "core/DeviceMapping.h"
#include "core/Rounding.h"
#include "document/AlbumObject.h"
#include "document/AlbumState.h"
#include "document/PageStore.h"
#include "render/BorderPatterns.h"
#include "render/ObjectDrawing.h"
#include "render/PreviewGrid.h"
#include "render/PrintParts.h"

namespace {

int Nearest(double v) {
    return static_cast<int>(RoundHalfEven(v));
}

} // namespace

void DrawPreview(TAlbumObject& object, platform::Canvas& canvas, int dx, int dy,
                 const ScreenMapping& preview) {
    OriginAt origin(canvas, dx, dy);
    Draw(object, {RenderTarget::Preview, canvas, preview});
}

PreviewFit FitPage(double pageW, double pageH, int cellW, int cellH, double dpi) {
    PreviewFit fit;
    if (pageW <= 0 || pageH <= 0 || cellW <= 0 || cellH <= 0) return fit;
    // A page narrower in proportion than the cell fills its height and is centred across: 210 x
    // 297 mm in a 200 x 200 cell gives b = round(200 * 210 / 297) = 141 and x = 29.
    if (pageW / pageH < double(cellW) / cellH) {
        const int b = Nearest(cellH * pageW / pageH);
        fit.x = (cellW - b) / 2;
        // The zoom is the fitted width in pixels over the page's width at 1:1, pageW * dpi / 25.4
        // pixels.
        fit.zoom = b * 25.4 / (dpi * pageW);
    } else {
        const int b = Nearest(cellW * pageH / pageW);
        fit.y = (cellH - b) / 2;
        fit.zoom = b * 25.4 / (dpi * pageH);
    }
    return fit;
}

void DrawPreviewPage(platform::Canvas& canvas, const platform::Rect& cell, ScreenMapping& preview) {
    const str_pagedesc& desc = Album.PageDesc;
    // A page that is not portrait swaps its stored width and height.
    const bool portrait = desc.Orientation == "P";
    const double w = portrait ? desc.Width : desc.Height;
    const double h = portrait ? desc.Height : desc.Width;
    ScreenMapping& m = preview;
    const PreviewFit fit = FitPage(w, h, cell.Width(), cell.Height(), m.ScreenDPI);
    m.SetZoom(fit.zoom);

    const int left = cell.Left + fit.x, top = cell.Top + fit.y;
    const platform::Rect sheet{left, top, left + Nearest(w * m.PixelsPerMM),
                               top + Nearest(h * m.PixelsPerMM)};
    canvas.SetBrushStyle(platform::BrushStyle::Solid);
    canvas.SetBrushColor(clWhite);
    canvas.FillRect(sheet);
    canvas.SetBrushColor(clBlack);
    canvas.FrameRect(sheet);

    // The whole page is the visible window: nothing is clipped away.
    m.ViewOriginX = m.ViewOriginY = 0;
    m.VisibleWidth = RoundUp(w * m.PixelsPerMM) + 1;
    m.VisibleHeight = RoundUp(h * m.PixelsPerMM) + 1;
    RescaleBorders(m);
    LookAtPicturesAfresh();
    for (auto& object : Album.PageObjects)
        DrawPreview(*object, canvas, sheet.Left, sheet.Top, m);
}

void DrawPreviewCells(platform::Canvas& canvas, const PreviewGrid& grid, int firstPage,
                      ColorRef face, ScreenMapping& preview) {
    for (int i = 0; i < grid.Cells(); ++i) {
        const platform::Rect cell = grid.Cell(i);
        canvas.SetBrushStyle(platform::BrushStyle::Solid);
        canvas.SetBrushColor(face);
        canvas.FillRect(cell);
        const int page = firstPage + i;
        // Cells past the last page, and every cell after a fatal error, keep only the face fill.
        if (page >= Album.PageCount || Album.FatalError) continue;
        Album.CurrentPage = page;
        // A page that fails to load ends the drawing, and the later cells are left unpainted.
        if (!LoadPage()) return;
        DrawPreviewPage(canvas, cell, preview);
    }
}
