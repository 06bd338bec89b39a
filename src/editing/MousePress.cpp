// What a left press on the page starts: a resize by a handle, a click on an
// object (and the move that may follow), a placement by the armed tool, or
// a rubber band.

#include "config/Settings.h"
#include "core/Rounding.h"
#include "document/AlbumState.h"
#include "document/ObjectKind.h"
#include "editing/ContentArea.h"
#include "editing/EditScope.h"
#include "editing/EditingState.h"
#include "editing/Groups.h"
#include "editing/MouseEditor.h"
#include "editing/MouseEditorParts.h"
#include "editing/PageGeometry.h"
#include "editing/Selection.h"
#include "render/PageView.h"

#include <algorithm>

using namespace mouse_parts;

void TMouseEditor::LeftDown(KeyState keys, WindowPoint p) {
    SetState(MouseState::Idle);
    if (tools.ZoomClickArmed()) {
        Window().ZoomIO(tools.mode == tmZoomIn, p.X, p.Y);
        return;
    }
    if (!OnVisiblePage(view.Mapping(), p)) return;
    DragPoint = PageMMAt(view.Mapping(), p);

    // The status bar shows the grid point at or before the pointer; a press
    // whose grid point lies outside the content area does nothing.
    const AlbumState& a = Album;
    const double g = Settings.GridSpacing;
    double u = DragPoint.X - a.ContentLeft, v = DragPoint.Y - a.ContentTop;
    const bool outside = !InContentArea(DragPoint.X, DragPoint.Y);
    u -= Frac(u / g) * g;
    v -= Frac(v / g) * g;
    Window().UpdateCoords(a.ContentLeft + u, a.ContentTop + v);
    if (outside) return;

    const bool additive = keys.Additive();
    // Handles belong to the selection: a handle found while hovering over an
    // object that has since been deselected resizes nothing.
    if (SizingHandle != 0 && ActiveObjectOnPage() && ActiveObject->Selected &&
        Album.SelectedCount == 1) {
        StartResizing();
        return;
    }
    if (CursorChanged) {
        CursorChanged = false;
        SizingHandle = 0;
        Window().SetPageCursor(crDefault);
    }
    const platform::Point pixel = PagePixelAt(view.Mapping(), p);
    const int hit = FrontObjectAt(view.Mapping(), {pixel.x, pixel.y, pixel.x, pixel.y});
    if (hit >= 0) {
        ClickObject(hit, additive);
        return;
    }
    const bool toolArmed = tools.Armed();
    if (!additive || toolArmed) DeselectAllOnPage();
    if (toolArmed) {
        PlaceAt(p, additive);
    } else {
        SetState(MouseState::Banding);
        BandStart = pixel;
        BandRect = {pixel.x, pixel.y, pixel.x, pixel.y};
    }
}

void TMouseEditor::DeselectAllOnPage() {
    TEditScope scope("Select");
    DeselectOthers(nullptr);
}

void TMouseEditor::StartResizing() {
    TAlbumObject& o = *ActiveObject;
    SetState(MouseState::Resizing);
    // The outer box may shrink until the frame inside it reaches its floor.
    const double floor = KindTraitsOf(o.Kind).SmallestFrame;
    ResizeFloorX = Round2(floor + o.OuterWidth - o.FrameWidth);
    ResizeFloorY = Round2(floor + o.OuterHeight - o.FrameHeight);
    DragStartRect = OuterBox(o);
    DragRect = DragStartRect;
    ActiveObjectOldRect = PixelRectOf(o, view.Mapping());
    DrawCursor(DragRect);
    if (NearTopHandle(SizingHandle)) DragPoint.Y = DragRect.Top;
    if (NearBottomHandle(SizingHandle)) DragPoint.Y = DragRect.Bottom;
    if (NearLeftHandle(SizingHandle)) DragPoint.X = DragRect.Left;
    if (NearRightHandle(SizingHandle)) DragPoint.X = DragRect.Right;
}

// A click on an object selects it, never places anything, and disarms the
// tool.
void TMouseEditor::ClickObject(int index, bool additive) {
    TAlbumObject& hit = *Album.PageObjects[static_cast<size_t>(index)];
    const bool wasSelected = hit.Selected;
    {
        TEditScope scope("Select");
        if (!wasSelected && !additive) {
            DeselectOthers(&hit);
            SelectUnit(hit);
            SetReferenceObject(&hit);
        } else if (!wasSelected) {
            SelectUnit(hit);
        } else if (additive) {
            DeselectUnit(hit);
        }
    }
    if (!wasSelected && Album.SelectedCount == 1) ActiveObject = &hit;
    EndTool();
    if (additive) return;
    // A plain click on one of several selected units takes that unit alone
    // when the button comes up without a move.
    ClickedUnit = wasSelected && GetTotalGroups() > 1 ? &hit : nullptr;
    StartMoving();
}

void TMouseEditor::StartMoving() {
    SetState(MouseState::Moving);
    RealRect box{1e9, 1e9, -1e9, -1e9};
    for (const auto& o : Album.PageObjects) {
        if (!o->Selected) continue;
        box.Left = std::min(box.Left, o->OuterLeft);
        box.Top = std::min(box.Top, o->OuterTop);
        box.Right = std::max(box.Right, o->OuterLeft + o->OuterWidth);
        box.Bottom = std::max(box.Bottom, o->OuterTop + o->OuterHeight);
    }
    DragStartRect = DragRect = box;
    DrawCursor(DragRect);
}
