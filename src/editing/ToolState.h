#pragma once

// The tool a click on the page carries out. The shape, text and line tools
// are the kind codes of the objects they place (0-4 shapes, 5 text, 6
// line); the others keep the numbers the settings have always used.
constexpr int tmNone = -1;
constexpr int tmPaste = 103;
constexpr int tmImport = 104;
constexpr int tmZoomIn = 105;
constexpr int tmZoomOut = 106;

// What the mouse is doing on the page, one thing at a time. Idle and
// ToolArmed wait for a press (ToolArmed: a tool is armed); MenuPending is a
// right press whose release opens a context menu; the others are drags of
// the left button.
enum class MouseState { Idle, ToolArmed, MenuPending, Moving, Resizing, Placing, Banding };

class TMouseEditor;

// Which tool is armed and what the mouse is doing on the page: the editor
// changes it, the status bar's help line reads it, and the view arms its
// zoom click here.
class ToolState {
public:
    int Mode() const { return mode; }
    bool Armed() const { return mode != tmNone; }
    bool VerticalLine() const { return verticalLine; } // the line tool draws vertical lines
    MouseState Mouse() const {
        if (press == MouseState::Idle && Armed()) return MouseState::ToolArmed;
        return press;
    }
    bool Dragging() const {
        return press == MouseState::Moving || press == MouseState::Resizing ||
               press == MouseState::Placing || press == MouseState::Banding;
    }
    bool ShiftHeld() const { return shiftHeld; }
    void SetShiftHeld(bool held) { shiftHeld = held; }

    // The zoom click: the next click on the page zooms in or out there.
    void ArmZoomClick(bool zoomIn) { mode = zoomIn ? tmZoomIn : tmZoomOut; }
    bool ZoomClickArmed() const { return mode == tmZoomIn || mode == tmZoomOut; }
    void DisarmZoomClick() {
        if (ZoomClickArmed()) mode = tmNone;
    }

private:
    friend class TMouseEditor;
    int mode = tmNone;
    bool verticalLine = false;
    bool shiftHeld = false;
    // Idle, MenuPending or a drag; ToolArmed is Idle with a tool armed.
    MouseState press = MouseState::Idle;
};
