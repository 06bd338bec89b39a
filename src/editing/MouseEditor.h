#pragma once

#include "core/Records.h"
#include "editing/ToolState.h"
#include "platform/Geometry.h"
#include "render/ViewMapping.h"

#include <memory>
#include <optional>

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

// The mouse front end of the page editor: the tools, and what a press, a
// move and a release on the page do (select, move, resize, place, band,
// context menus). It works on the album's current page and the page view;
// pointer positions are window points, turned into page pixels and
// millimetres through the view mapping; outlines are page pixels. The
// window forwards its mouse events and draws the feedback outlines that
// FrameOutline/BandOutline describe.
class TMouseEditor {
public:
    TMouseEditor(TPageView& view, ToolState& tools);

    // The tools and the mouse's state; the editor alone changes them.
    const ToolState& Tools() const { return tools; }

    void FormMouseDown(MouseButton button, KeyState keys, WindowPoint p);
    void FormMouseMove(KeyState keys, WindowPoint p);
    void FormMouseUp(MouseButton button, KeyState keys, WindowPoint p);

    // The tool buttons and Object > New items, Tag 0 to 7.
    void tbSquareClick(int tag);
    // The object-set buttons: Tag 0 horizontal, 1 vertical.
    void tbHSetClick(int tag);
    // Arms the paste tool when the object clipboard holds something.
    void mmPasteClick();
    // Places the object clipboard with its top-left corner at (x, y) mm.
    void PasteObjects(double y, double x);
    // Arms the import tool: the next click places a mount for `stamp`, the
    // stamp read from Tallyra with the import dialog's choices.
    void ArmImport(const str_Tallyra& stamp);

    bool DragActive() const { return tools.Dragging(); }
    // Whether a press of a shape tool places a row or column of copies.
    bool ObjectSetArmed() const { return ObjectSetMode; }
    // The sizing handle under the pointer, 1..8 from top-left to
    // bottom-right; 0 none.
    int HandleUnderPointer() const { return SizingHandle; }
    // The box a move, resize or placement would give (mm).
    const RealRect& DragBox() const { return DragRect; }
    // The inverted outlines to show on screen (page pixels), if any: the
    // frame of a move, resize or placement, and the rubber band.
    std::optional<platform::Rect> FrameOutline() const;
    std::optional<platform::Rect> BandOutline() const;
    // Ends a move, resize, placement or rubber band without applying it: the
    // outline goes, an object being placed is dropped and the tool disarmed.
    // The window calls it before any command reaches the page, so that the
    // release that follows finds no drag and does nothing.
    void AbortDrag();
    // Disarms the tool (and an object set).
    void EndTool();
    // Forgets objects of a page that is no longer shown.
    void PageChanged();

private:
    // Whether the active object is still one of the page's (a delete or an
    // undo may have removed it).
    bool ActiveObjectOnPage() const;
    // The handlers by state. A left press in Idle or ToolArmed (LeftDown)
    // starts Resizing, Moving, Placing or Banding, or places at once; a
    // right press starts MenuPending, whose release (RightRelease) opens the
    // menu. A move goes to Hover, to Drag and the step of the drag, or to
    // DragBand; a release to ReleaseResize, ReleaseMove, ReleasePlacing or
    // ReleaseBand, each of which ends in Idle (ToolArmed while a tool stays
    // armed).
    void SetState(MouseState state) { tools.press = state; }
    void RightDown();
    void LeftDown(KeyState keys, WindowPoint p);
    void StartResizing();
    void ClickObject(int index, bool additive);
    void StartMoving();
    void PlaceAt(WindowPoint p, bool additive);
    void PlaceTextObject(std::unique_ptr<TAlbumObject> object, bool additive);
    void PlacePresized(std::unique_ptr<TAlbumObject> object, bool additive);
    void AddObjectSet(TAlbumObject* first);
    void PlaceImport(double x, double y);
    bool CommitNew(std::unique_ptr<TAlbumObject> object);
    void Hover(WindowPoint p);
    void Drag(WindowPoint p);
    RealRect MoveStep(double sx, double sy, RealPoint& point) const;
    RealRect ResizeStep(double sx, double sy, RealPoint& point) const;
    RealRect PlaceStep(double sx, double sy, RealPoint& point) const;
    void DragBand(WindowPoint p);
    void ReleaseResize();
    void ReleasePlacing(bool additive);
    void ReleaseBand(bool additive);
    void ReleaseMove();
    void TakeClickedUnitAlone();
    void SetLineDirection(TAlbumObject& line);
    void DropPlacedObject();
    void RightRelease(WindowPoint p);
    void DeselectAllOnPage();
    RealRect Outline(const RealRect& rect) const;
    void DrawCursor(const RealRect& rect);
    void EraseCursor();
    void CursorOn();
    void CursorOff();

    ToolState& tools;
    bool ObjectSetMode = false;
    bool ObjectSetHorizontal = false;
    RealPoint DragPoint;  // advances by every applied grid step
    int SizingHandle = 0; // 1..8 from top-left to bottom-right, 0 none
    bool CursorChanged = false;
    RealRect DragStartRect;
    RealRect DragRect;
    TAlbumObject* ActiveObject = nullptr;
    str_Tallyra ImportStamp; // what the armed import tool places
    // The smallest outer size a resize may reach: the frame at its floor.
    double ResizeFloorX = 5;
    double ResizeFloorY = 5;
    // The selected unit a plain click landed on among several; taken alone
    // when the button comes up without a move.
    TAlbumObject* ClickedUnit = nullptr;
    platform::Rect ActiveObjectOldRect;
    platform::Point BandStart; // page pixels
    platform::Rect BandRect;
    // The inverted outlines on screen (page pixels).
    platform::Rect FrameRect;
    bool FrameShown = false;
    platform::Rect BandShownRect;
    bool BandShown = false;
    TPageView& view;
};
