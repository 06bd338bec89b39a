#pragma once

#include "editing/ToolState.h"
#include "platform/Geometry.h"
#include "render/ViewMapping.h"

#include <memory>

class TAlbumObject;
class TPageView;

enum class MouseButton { Left, Right, Middle };

// Shift and Ctrl at the time of a mouse event. Either makes a click add to
// the selection and keeps a placement tool armed.
struct KeyState {
    bool Shift = false;
    bool Ctrl = false;
    bool Additive() const { return Shift || Ctrl; }
};

struct RealPoint {
    double X = 0, Y = 0;
};

// The mouse front end of the page editor: the tools, and what a press, a
// move and a release on the page do (select, move, resize, place, band,
// context menus). It works on the album's current page and the page view;
// positions are window pixels, converted through the screen mapping. The
// window forwards its mouse events and draws the feedback outlines that
// FrameShown/BandShown describe.
class TMouseEditor {
public:
    TMouseEditor(TPageView& view, ToolState& tools);

    ToolState& Tools;
    bool RightClickPending = false;
    bool ObjectSetMode = false;
    bool ObjectSetHorizontal = false;
    RealPoint DragPoint;   // advances by every applied grid step
    int SizingHandle = 0;  // 1..8 from top-left to bottom-right, 0 none
    bool CursorChanged = false;
    RealRect DragStartRect;
    RealRect DragRect;
    TAlbumObject* ActiveObject = nullptr;
    platform::Rect ActiveObjectOldRect;
    platform::Point MouseDownPoint;
    platform::Point BandStart;
    platform::Rect BandRect;
    // The inverted outlines on screen (window pixels).
    platform::Rect FrameRect;
    bool FrameShown = false;
    platform::Rect BandShownRect;
    bool BandShown = false;

    void FormMouseDown(MouseButton button, KeyState keys, int x, int y);
    void FormMouseMove(KeyState keys, int x, int y);
    void FormMouseUp(MouseButton button, KeyState keys, int x, int y);

    // The tool buttons and Object > New items, Tag 0 to 7.
    void tbSquareClick(int tag);
    // The object-set buttons: Tag 0 horizontal, 1 vertical.
    void tbHSetClick(int tag);
    // Arms the paste tool when the object clipboard holds something.
    void mmPasteClick();
    // Places the object clipboard with its top-left corner at (x, y) mm.
    void PasteObjects(double y, double x);

    bool DragActive() const { return Tools.Moving || Tools.Resizing || Tools.Placing || Tools.Banding; }
    // Disarms the tool (and an object set).
    void EndTool();
    // Forgets objects of a page that is no longer shown.
    void PageChanged();

private:
    void LeftDown(KeyState keys, int x, int y);
    void StartResizing();
    void ClickObject(int index, bool additive);
    void StartMoving();
    void PlaceAt(int x, int y, bool additive);
    void PlaceTextObject(std::unique_ptr<TAlbumObject> object, bool additive);
    void PlacePresized(std::unique_ptr<TAlbumObject> object, bool additive);
    void AddObjectSet(TAlbumObject* first);
    bool CommitNew(std::unique_ptr<TAlbumObject> object, bool undoPoint);
    void Hover(int x, int y);
    void Drag(int x, int y);
    void DragBand(int x, int y);
    void ReleaseResize();
    void ReleasePlacing(bool additive);
    void ReleaseBand(bool additive);
    void ReleaseMove();
    void RightRelease(int x, int y);
    void DeselectAllOnPage();
    void DrawCursor(const RealRect& rect);
    void EraseCursor();
    void CursorOn();
    void CursorOff();

    TPageView& view;
};
