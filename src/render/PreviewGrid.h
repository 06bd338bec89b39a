#pragma once

#include "platform/Geometry.h"

#include <string>

// The cell arithmetic and page stepping of the preview windows, without
// widgets.

// A grid of Columns x Rows cells filling a client area, 4 pixels in from
// its edges. With gaps (the page preview) every cell is 4 pixels smaller
// than its pitch, leaving gaps between neighbours.
struct PreviewGrid {
    int Columns = 1;
    int Rows = 1;
    int PitchX = 0; // from one cell's left to the next one's
    int PitchY = 0;
    int CellWidth = 0;
    int CellHeight = 0;

    static PreviewGrid Make(int columns, int rows, int areaWidth, int areaHeight, bool gaps);
    int Cells() const { return Columns * Rows; }
    // Cell `index` in row order, in area pixels.
    platform::Rect Cell(int index) const;
    // The cell under an area point, or -1 outside every cell's pitch.
    int CellAt(int x, int y) const;
};

// Which pages the window shows, and the steps between them.
struct PreviewPages {
    int FirstPage = 0; // 0-based page in the first cell
    int PageCount = 1;
    int Cells = 1;

    bool CanNextPage() const { return FirstPage < PageCount - 1; }
    bool CanPrevPage() const { return FirstPage > 0; }
    bool CanNextSet() const { return FirstPage + Cells < PageCount - 1; }
    bool CanPrevSet() const { return FirstPage > 0; }

    // Each returns whether FirstPage changed.
    bool NextPage();
    bool PrevPage();
    bool NextSet();
    bool PrevSet();
    bool Home();
    bool End();
    // A typed page number: one outside 1..PageCount is ignored; a text that
    // is no number counts as the page shown.
    bool Typed(const std::string& text);
};

// The page preview's caption: "Page 3 of 8" for one page, "Pages: 7 to 8 of
// 8" for two and more cells.
std::string PreviewCaption(int mode, const PreviewPages& pages);
