/*
 * Gives the page view a global gate on painting, a page buffer and a cached backdrop. The buffer
 * is replaced only when its size or resolution differs from what is asked. It is whitened only
 * when the view geometry key changes or SpoilBackDrop has cleared the key. MakeBorders and
 * MakeTitles pass this view's buffer and mapping to the page decorations.
 */
#include "render/PageView.h"

#include "core/DeviceMapping.h"
#include "core/Rounding.h"
#include "document/AlbumState.h"
#include "render/PageDecorations.h"

bool PaintSuspended = false;

bool PaintingAllowed() {
    return !PaintSuspended && !Album.FatalError && !DeviceRendering;
}

PageViewSink::~PageViewSink() = default;
void PageViewSink::SetBusy(bool) {}

// The view geometry PageBuffer was last whitened for.
struct TPageView::BackDropKey {
    int PageAreaWidth, PageAreaHeight, VisibleWidth, VisibleHeight;
    double ViewOriginX, ViewOriginY, Zoom;
    bool operator==(const BackDropKey&) const = default;
};

TPageView::TPageView(PageViewSink* s)
    : sink(s), buffer(platform::Canvas::CreateBitmap(1, 1, mapping.ScreenDPI)) {}

TPageView::~TPageView() = default;

void TPageView::ResizeBuffer(int width, int height) {
    // The resolution is compared too, so a change of screen DPI recreates the buffer even at the
    // same size.
    if (buffer->Width() == width && buffer->Height() == height &&
        buffer->PixelsPerInchY() == mapping.ScreenDPI)
        return;
    buffer = platform::Canvas::CreateBitmap(width, height, mapping.ScreenDPI);
}

void TPageView::DrawBackDrop() {
    const ScreenMapping& m = mapping;
    const BackDropKey now{m.PageAreaWidth, m.PageAreaHeight, m.VisibleWidth, m.VisibleHeight,
                          m.ViewOriginX,   m.ViewOriginY,    m.Zoom};
    // Repeated paints with unchanged geometry keep what is already drawn in the buffer; a missing
    // key always whitens.
    if (backDrop && *backDrop == now) return;
    backDrop = std::make_unique<BackDropKey>(now);
    buffer->SetBrushStyle(platform::BrushStyle::Solid);
    buffer->SetBrushColor(clWhite);
    // Only the visible size is whitened, which can be smaller than the buffer.
    buffer->FillRect({0, 0, m.VisibleWidth, m.VisibleHeight});
}

void TPageView::SpoilBackDrop() {
    backDrop.reset();
}

void TPageView::MakeBorders() {
    ::MakeBorders(*buffer, mapping);
}

void TPageView::MakeTitles() {
    ::MakeTitles(*buffer, mapping);
}
