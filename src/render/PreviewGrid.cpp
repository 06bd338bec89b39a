/*
 * Computes the preview grid's cell layout and steps the first page shown. Make derives pitches and
 * cell sizes from the client area, and Cell and CellAt convert between index and pixels with the
 * same 4-pixel margin. The PreviewPages steps keep FirstPage between 0 and PageCount - 1 and
 * report whether it moved.
 */
#include "render/PreviewGrid.h"

#include "core/Parsing.h"

#include <algorithm>

PreviewGrid PreviewGrid::Make(int columns, int rows, int areaWidth, int areaHeight, bool gaps) {
    PreviewGrid g;
    g.Columns = std::max(columns, 1);
    g.Rows = std::max(rows, 1);
    // The 8 pixels are the margin on both sides: a 408-pixel area with 4 columns gives pitch 100,
    // and cells 96 wide with gaps.
    g.PitchX = std::max((areaWidth - 8) / g.Columns, 0);
    g.PitchY = std::max((areaHeight - 8) / g.Rows, 0);
    const int gap = gaps ? 4 : 0;
    g.CellWidth = std::max(g.PitchX - gap, 0);
    g.CellHeight = std::max(g.PitchY - gap, 0);
    return g;
}

platform::Rect PreviewGrid::Cell(int index) const {
    const int x = 4 + index % Columns * PitchX, y = 4 + index / Columns * PitchY;
    return {x, y, x + CellWidth, y + CellHeight};
}

// A click in a gap counts for the cell before it.
int PreviewGrid::CellAt(int x, int y) const {
    if (PitchX <= 0 || PitchY <= 0 || x < 4 || y < 4) return -1;
    const int column = (x - 4) / PitchX, row = (y - 4) / PitchY;
    if (column >= Columns || row >= Rows) return -1;
    return row * Columns + column;
}

bool PreviewPages::NextPage() {
    if (!CanNextPage()) return false;
    ++FirstPage;
    return true;
}

bool PreviewPages::PrevPage() {
    if (!CanPrevPage()) return false;
    --FirstPage;
    return true;
}

bool PreviewPages::NextSet() {
    if (!CanNextSet()) return false;
    // Clamped to the last page, so a set step never starts past the album.
    FirstPage = std::min(FirstPage + Cells, PageCount - 1);
    return true;
}

bool PreviewPages::PrevSet() {
    if (!CanPrevSet()) return false;
    FirstPage = std::max(FirstPage - Cells, 0);
    return true;
}

bool PreviewPages::Home() {
    const bool changed = FirstPage != 0;
    FirstPage = 0;
    return changed;
}

bool PreviewPages::End() {
    const bool changed = FirstPage != PageCount - 1;
    FirstPage = PageCount - 1;
    return changed;
}

bool PreviewPages::Typed(const std::string& text) {
    // Text that does not parse yields FirstPage + 1, which the check below takes as no change.
    const int number = ParseInt(text, false, FirstPage + 1);
    if (number < 1 || number > PageCount || number - 1 == FirstPage) return false;
    FirstPage = number - 1;
    return true;
}

std::string PreviewCaption(int mode, const PreviewPages& pages) {
    const std::string count = std::to_string(pages.PageCount);
    if (mode == 0) return "Page " + std::to_string(pages.FirstPage + 1) + " of " + count;
    // The last page shown is capped at PageCount: FirstPage 6 with 4 cells and 8 pages gives
    // "Pages: 7 to 8 of 8".
    const int last = std::min(pages.FirstPage + pages.Cells, pages.PageCount);
    return "Pages: " + std::to_string(pages.FirstPage + 1) + " to " + std::to_string(last) +
           " of " + count;
}
