#pragma once

#include "core/DeviceMapping.h"
#include "platform/Canvas.h"

#include <cstdint>
#include <memory>
#include <vector>

// Set while the program must not paint (a long operation rebuilds the
// page); the paint, resize and auto-repeat handlers then do nothing.
extern bool PaintSuspended;

// Whether painting may happen now: not while PaintSuspended, while the album
// has met a fatal error, or while objects are drawn for the printer.
bool PaintingAllowed();

// What the page view needs of the window that shows it.
class PageViewSink {
public:
    virtual ~PageViewSink();
    // The rectangle (buffer pixels) of PageBuffer changed and is to be
    // copied to the window, where it shows at the same place plus the page
    // offset inside the page area.
    virtual void ShowBuffer(const platform::Rect& bufferRect) = 0;
    // A paint that loads pictures shows the busy cursor meanwhile.
    virtual void SetBusy(bool busy);
};

// The editor's page view: its screen mapping (zoom, origin, layout and the
// border patterns at that zoom), PageBuffer, the off-screen image of the
// visible part of the page, and the protocol by which the page is painted
// whole or redrawn piece by piece after an edit. The main window owns one and so does
// every headless renderer, and both paint through FormPaint.
class TPageView {
public:
    explicit TPageView(PageViewSink* sink = nullptr);
    ~TPageView();
    TPageView(const TPageView&) = delete;
    TPageView& operator=(const TPageView&) = delete;

    // How page millimetres become this view's pixels.
    ScreenMapping& Mapping() { return mapping; }
    const ScreenMapping& Mapping() const { return mapping; }

    platform::Canvas& PageBuffer() { return *buffer; }
    // Gives PageBuffer the visible size (at the screen resolution) when it
    // differs; a new buffer starts white.
    void ResizeBuffer(int width, int height);

    // Paints the page area into `target`, whose (0, 0) is the page area's
    // top-left corner: the backdrop bands and the page's edge lines, then
    // every object meeting `clipBox` (target pixels) drawn into PageBuffer,
    // the handles of selected objects when `withHandles`, and PageBuffer
    // copied in at the page offset. Nothing while painting is not allowed.
    void FormPaint(platform::Canvas& target, const platform::Rect& clipBox,
                   bool withHandles = true);
    // Copies the part `bufferRect` of PageBuffer into `target` (page-area
    // coordinates), for a window that shows what ShowBuffer announced.
    void CopyBuffer(platform::Canvas& target, const platform::Rect& bufferRect);

    // Whitens PageBuffer when the view geometry changed since the last time.
    void DrawBackDrop();
    // Makes the next DrawBackDrop whiten PageBuffer (a new page is shown).
    void SpoilBackDrop();

    // The redraw protocol of editing commands, all in page pixels.
    void ClearRDL();
    // Marks the object at list index `index` for the next RedrawList.
    void SetRedrawFlag(int index);
    // Marks an area for the next RedrawList, where something was taken
    // away or moved off.
    void RedrawArea(const platform::Rect& pixelRect);
    void BeginDrawing();
    void AddDrawing(const platform::Rect& pixelRect);
    void EndDrawing();
    // Paints the marked areas and the boxes of the marked or Dirty objects
    // afresh, as a full paint paints them: each is whitened, and every
    // object that reaches into it drawn again there in list order, then the
    // handles of the selected ones; nothing outside them is touched. Then
    // the result is shown. With `start` the dirty rectangle starts empty.
    void RedrawList(bool start);
    const platform::Rect& DirtyRect() const { return dirtyRect; }

    // The page decorations, measured on and erased from PageBuffer.
    void MakeBorders();
    void MakeTitles();

private:
    struct BackDropKey;

    PageViewSink* sink;
    ScreenMapping mapping;
    std::unique_ptr<platform::Canvas> buffer;
    std::unique_ptr<BackDropKey> backDrop; // empty: spoilt
    std::vector<std::uint8_t> redrawFlags; // one per object of the page
    std::vector<platform::Rect> redrawAreas;
    platform::Rect dirtyRect;
};
