#pragma once

#include "core/DeviceMapping.h"
#include "platform/Canvas.h"

struct PreviewGrid;

class TAlbumObject;

// Whole pages drawn small in the preview windows, with the screen drawing at
// the preview's own zoom: each preview has a screen mapping of its own, and
// the editor's view is left as it is.

// Draws one object into `canvas` with the page's origin at (dx, dy), as the
// preview's mapping `preview` maps it (see DrawPreviewPage).
void DrawPreview(TAlbumObject& object, platform::Canvas& canvas, int dx, int dy,
                 const ScreenMapping& preview);

// Where a page of `pageW` x `pageH` mm fits a cell of `cellW` x `cellH`
// pixels on a `dpi` screen: its corner inside the cell and the zoom that
// makes it fill the cell's width or height.
struct PreviewFit {
    int x = 0;
    int y = 0;
    double zoom = 1;
};
PreviewFit FitPage(double pageW, double pageH, int cellW, int cellH, double dpi);

// The loaded page fitted into `cell` of `canvas`: a white sheet with a black
// frame, and every object in list order. Sets the preview's mapping (whose
// screen resolution the caller chose) to the page's zoom and its border
// patterns to that zoom.
void DrawPreviewPage(platform::Canvas& canvas, const platform::Rect& cell, ScreenMapping& preview);

// Every cell of the grid filled with `face`, and pages from `firstPage` on
// loaded from the page store one by one and drawn into them while there
// are pages, with the preview's mapping. CurrentPage is left at the last
// page drawn.
void DrawPreviewCells(platform::Canvas& canvas, const PreviewGrid& grid, int firstPage,
                      ColorRef face, ScreenMapping& preview);
