// The mouse editor's states: a press, a move and a release each go to the
// handler of the state the mouse is in.

#include "editing/MouseEditor.h"

#include "document/AlbumState.h"
#include "editing/MouseEditorParts.h"
#include "editing/PageGeometry.h"
#include "editing/Selection.h"
#include "render/PageView.h"

#include <algorithm>

using namespace mouse_parts;

TMouseEditor::TMouseEditor(TPageView& view, ToolState& tools) : tools(tools), view(view) {}

void TMouseEditor::EndTool() {
    tools.mode = tmNone;
    ObjectSetMode = false;
    Window().SetPageCursor(crDefault);
    Window().UpdatePageHelp();
}

bool TMouseEditor::ActiveObjectOnPage() const {
    return ActiveObject && std::any_of(Album.PageObjects.begin(), Album.PageObjects.end(),
                                       [this](const auto& o) { return o.get() == ActiveObject; });
}

void TMouseEditor::PageChanged() {
    ActiveObject = nullptr;
    SizingHandle = 0;
    CursorChanged = false;
}

// ---- press ----

// A drag ends with the release of its own button: the window aborts it
// before any other press reaches the page, and a press arriving in the
// middle of one starts nothing.
void TMouseEditor::FormMouseDown(MouseButton button, KeyState keys, WindowPoint p) {
    if (tools.Dragging()) return;
    if (button != MouseButton::Left) {
        RightDown();
        return;
    }
    LeftDown(keys, p);
    Window().UpdatePageHelp();
}

// A right press disarms an armed tool; otherwise its release opens a menu.
void TMouseEditor::RightDown() {
    if (tools.Armed()) {
        SetState(MouseState::Idle);
        EndTool();
    } else {
        SetState(MouseState::MenuPending);
    }
}

// ---- move ----

void TMouseEditor::FormMouseMove(KeyState, WindowPoint p) {
    switch (tools.press) {
    case MouseState::Banding:
        DragBand(p);
        break;
    case MouseState::Moving:
    case MouseState::Resizing:
    case MouseState::Placing:
        Drag(p);
        break;
    default:
        Hover(p);
    }
}

// ---- release ----

void TMouseEditor::FormMouseUp(MouseButton button, KeyState keys, WindowPoint p) {
    const MouseState state = tools.press;
    const bool dragged = tools.Dragging();
    if (dragged) {
        Window().EraseRulerMarks();
        if (state == MouseState::Banding)
            CursorOff();
        else
            EraseCursor();
    }
    const bool additive = keys.Additive();
    if (button != MouseButton::Left) {
        RightRelease(p);
        return;
    }
    switch (state) {
    case MouseState::Resizing:
        ReleaseResize();
        break;
    case MouseState::Placing:
        ReleasePlacing(additive);
        break;
    case MouseState::Banding:
        ReleaseBand(additive);
        break;
    case MouseState::Moving:
        ReleaseMove();
        break;
    default:
        break;
    }
    if (dragged) Window().UpdatePageHelp();
}

// The object waiting at the end of the list during a drag placement goes.
void TMouseEditor::DropPlacedObject() {
    if (ActiveObjectOnPage() && Album.PageObjects.back().get() == ActiveObject) {
        Album.PageObjects.pop_back();
        --Album.ObjectCount;
    }
    ActiveObject = nullptr;
}

void TMouseEditor::AbortDrag() {
    if (!DragActive()) return;
    Window().EraseRulerMarks();
    CursorOff();
    EraseCursor();
    const bool placing = tools.press == MouseState::Placing;
    SetState(MouseState::Idle);
    SizingHandle = 0;
    CursorChanged = false;
    ClickedUnit = nullptr;
    if (placing) {
        DropPlacedObject();
        EndTool();
    } else {
        Window().SetPageCursor(crDefault);
    }
    ShowSelectionBox();
}

// ---- feedback outlines ----

std::optional<platform::Rect> TMouseEditor::FrameOutline() const {
    if (!FrameShown) return std::nullopt;
    return FrameRect;
}

std::optional<platform::Rect> TMouseEditor::BandOutline() const {
    if (!BandShown) return std::nullopt;
    return BandShownRect;
}

void TMouseEditor::DrawCursor(const RealRect& rect) {
    const platform::Rect r = PixelRectFromRealRect(view.Mapping(), rect);
    if (FrameShown || r.Width() < 2 || r.Height() < 2) return;
    FrameRect = r;
    FrameShown = true;
    Window().ShowFeedback(r.Left, r.Top, r.Right, r.Bottom);
}

void TMouseEditor::EraseCursor() {
    if (!FrameShown) return;
    FrameShown = false;
    Window().ShowFeedback(FrameRect.Left, FrameRect.Top, FrameRect.Right, FrameRect.Bottom);
}

void TMouseEditor::CursorOn() {
    BandShown = true;
    BandShownRect = BandRect;
    Window().ShowFeedback(BandRect.Left, BandRect.Top, BandRect.Right, BandRect.Bottom);
}

void TMouseEditor::CursorOff() {
    if (!BandShown) return;
    BandShown = false;
    Window().ShowFeedback(BandShownRect.Left, BandShownRect.Top, BandShownRect.Right,
                          BandShownRect.Bottom);
}
