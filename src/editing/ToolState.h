#pragma once

// Which tool is armed and what the mouse is doing on the page: the editor
// changes it, the status bar's help line reads it.
struct ToolState {
    int ToolMode = -1;  // -1 none; 0-4 shapes, 5 text, 6 line, 103 paste, 104 import, 105/106 zoom click
    // The drag in progress; at most one is set.
    bool Moving = false;
    bool Banding = false;
    bool Resizing = false;
    bool Placing = false;
    bool VerticalLine = false;  // the line tool draws vertical lines
    bool ShiftHeld = false;
};
