#pragma once

#include <QCursor>

// The program's own mouse cursors, by the numbers the editing code selects
// them with: 1 rectangle, 2 diamond, 3 triangle, 4 inverted triangle,
// 5 circle, 6 text, 7 horizontal line, 8 vertical line, 9 mover, 10 paste,
// 11 import, 12 zoom in, 13 zoom out.
enum CursorNumber {
    crRectangle = 1,
    crDiamond,
    crTriUp,
    crTriDown,
    crCircle,
    crText,
    crHLine,
    crVLine,
    crMover,
    crPaste,
    crImport,
    crZoomIn,
    crZoomOut
};
constexpr int CursorCount = 13;

// Draws all thirteen once; later calls return the registered cursors.
void RegisterCursors();
const QCursor& ProgramCursor(int number);
