#include "editing/MouseEditor.h"

#include "config/Settings.h"
#include "core/Rounding.h"
#include "document/AlbumState.h"
#include "editing/EditingState.h"
#include "editing/ContentArea.h"
#include "editing/EditorWindow.h"
#include "editing/Groups.h"
#include "editing/PageGeometry.h"
#include "editing/Selection.h"
#include "editing/Sizing.h"
#include "editing/UndoStore.h"
#include "render/ObjectDrawing.h"
#include "render/PageView.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

namespace {

EditorWindow& Window() { return CurrentEditorWindow(); }

constexpr int crDefault = 0;
constexpr int crMover = 9;
// The thickness of every line, across its direction.
constexpr double LineThickness = 5;

// Whole grid steps of a movement d: the part smaller than a step is left
// over and carries into the next move, since the drag point advances only
// by applied steps.
double GridStep(double d, double g) {
    d = Round2(d);
    if (d >= g) return d - Frac(d / g) * g;
    if (d <= -g) return -(std::fabs(d) - Frac(std::fabs(d) / g) * g);
    return 0;
}

// An edge moved by a resize step, never closer than m to the opposite edge.
void ResizeEdge(double s, double& lo, double& hi, double& point, bool nearEdge, double m) {
    if (s == 0) return;
    if (nearEdge) {
        if (hi - (lo + s) < m) {
            lo = hi - m;
            point = lo;
        } else {
            lo += s;
            point += s;
        }
    } else {
        if ((hi + s) - lo < m) {
            hi = lo + m;
            point = hi;
        } else {
            hi += s;
            point += s;
        }
    }
}

// Brings both edges of one axis back into [low, high] in grid steps.
void KeepInside(double& lo, double& hi, double low, double high, double g) {
    while (lo < low) {
        lo = Round2(lo + g);
        hi = Round2(hi + g);
    }
    while (hi > high) {
        hi = Round2(hi - g);
        lo = Round2(lo - g);
    }
}

// Gives the object the outer box `box`; a text object gets the font size
// whose text fills the box along its writing direction. False when no size
// fits, when a shape's frame would fall below its floor, or when the result
// reaches outside the content area.
bool ResizeTo(TAlbumObject& o, const RealRect& box) {
    const double width = Round2(box.Right - box.Left), height = Round2(box.Bottom - box.Top);
    o.SetOuterLeft(box.Left);
    o.SetOuterTop(box.Top);
    const SizingRule sizing = KindTraitsOf(o.Kind).Sizing;
    if (sizing == SizingRule::Text) {
        const int fontSize = ResizeTextObject(o, box);
        if (fontSize == 0) return false;
        str_textblob blob = o.TextBlob;
        blob.Size = fontSize;
        o.SetTextBlob(blob);
        FitTextObjectBox(o);
    } else {
        o.SetOuterWidth(width);
        o.SetOuterHeight(height);
        if (sizing == SizingRule::Frame && (Round2(o.OuterWidth) != width || Round2(o.OuterHeight) != height)) return false;
    }
    if (sizing == SizingRule::Line) {
        if (o.SubKind == lsVertical || o.SubKind == lsVerticalOpposite)
            o.SetOuterWidth(LineThickness);
        else
            o.SetOuterHeight(LineThickness);
    }
    o.Layout();
    o.UpdatePixelRect();
    return OuterBoxFits(o);
}

int CursorOfHandle(int handle) {
    switch (handle) {
    case 0: return crMover;
    case 1:
    case 8: return crSizeNWSE;
    case 3:
    case 6: return crSizeNESW;
    case 2:
    case 7: return crSizeNS;
    default: return crSizeWE;
    }
}

bool NearLeftHandle(int h) { return h == 1 || h == 4 || h == 6; }
bool NearRightHandle(int h) { return h == 3 || h == 5 || h == 8; }
bool NearTopHandle(int h) { return h == 1 || h == 2 || h == 3; }
bool NearBottomHandle(int h) { return h == 6 || h == 7 || h == 8; }

}  // namespace

TMouseEditor::TMouseEditor(TPageView& view, ToolState& tools) : Tools(tools), view(view) {}

void TMouseEditor::EndTool() {
    Tools.ToolMode = -1;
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

void TMouseEditor::FormMouseDown(MouseButton button, KeyState keys, WindowPoint p) {
    if (button != MouseButton::Left) {
        if (Tools.ToolMode < 0) {
            RightClickPending = true;
        } else {
            RightClickPending = false;
            EndTool();
        }
        return;
    }
    LeftDown(keys, p);
    Window().UpdatePageHelp();
}

void TMouseEditor::LeftDown(KeyState keys, WindowPoint p) {
    RightClickPending = false;
    if (Tools.ToolMode == 105 || Tools.ToolMode == 106) {
        Window().ZoomIO(Tools.ToolMode == 105, p.X, p.Y);
        return;
    }
    MouseDownPoint = p;
    if (!OnVisiblePage(p)) return;
    DragPoint = PageMMAt(p);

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
    if (SizingHandle != 0 && ActiveObjectOnPage() && ActiveObject->Selected && Album.SelectedCount == 1) {
        StartResizing();
        return;
    }
    if (CursorChanged) {
        CursorChanged = false;
        SizingHandle = 0;
        Window().SetPageCursor(crDefault);
    }
    view.ClearRDL();
    const platform::Point pixel = PagePixelAt(p);
    const int hit = FrontObjectAt({pixel.x, pixel.y, pixel.x, pixel.y});
    if (hit >= 0) {
        ClickObject(hit, additive);
        return;
    }
    const bool toolArmed = Tools.ToolMode >= 0;
    if (!additive || toolArmed) DeselectAllOnPage();
    if (toolArmed) {
        PlaceAt(p, additive);
    } else {
        Tools.Banding = true;
        BandStart = pixel;
        BandRect = {pixel.x, pixel.y, pixel.x, pixel.y};
    }
}

void TMouseEditor::DeselectAllOnPage() {
    view.ClearRDL();
    DeselectOthers(view, nullptr);
    view.RedrawList(true);
    Window().UpdateBoxSize(0, 0, 0, 0);
    Window().UpdateMenuChecks("CCP");
}

void TMouseEditor::StartResizing() {
    TAlbumObject& o = *ActiveObject;
    Tools.Resizing = true;
    // The outer box may shrink until the frame inside it reaches its floor.
    const double floor = KindTraitsOf(o.Kind).SmallestFrame;
    ResizeFloorX = Round2(floor + o.OuterWidth - o.FrameWidth);
    ResizeFloorY = Round2(floor + o.OuterHeight - o.FrameHeight);
    DragStartRect = OuterBox(o);
    DragRect = DragStartRect;
    ActiveObjectOldRect = o.PixelRect;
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
    auto showSelection = [&] {
        if (Album.SelectedCount == 1) {
            ActiveObject = &hit;
            Window().UpdateBoxSize(hit.OuterLeft, hit.OuterTop, hit.OuterWidth, hit.OuterHeight);
        } else {
            Window().UpdateBoxSize(0, 0, 0, 0);
        }
    };
    const bool wasSelected = hit.Selected;
    if (!wasSelected && !additive) {
        DeselectOthers(view, &hit);
        SelectUnit(view, hit);
        Editing.ReferenceObject = &hit;
        showSelection();
        view.RedrawList(true);
    } else if (!wasSelected) {
        SelectUnit(view, hit);
        showSelection();
        view.RedrawList(true);
        Window().UpdateMenuChecks("CCP");
    } else if (additive) {
        DeselectUnit(view, hit);
        Window().UpdateBoxSize(0, 0, 0, 0);
        Window().UpdateMenuChecks("CCP");
        view.RedrawList(true);
    }
    EndTool();
    if (additive) return;
    // A plain click on one of several selected units takes that unit alone
    // when the button comes up without a move.
    ClickedUnit = wasSelected && GetTotalGroups() > 1 ? &hit : nullptr;
    StartMoving();
    if (!wasSelected) Window().UpdateMenuChecks("CCP");
}

void TMouseEditor::StartMoving() {
    Tools.Moving = true;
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

// ---- move ----

void TMouseEditor::FormMouseMove(KeyState, WindowPoint p) {
    if (DragActive())
        Drag(p);
    else
        Hover(p);
}

void TMouseEditor::Hover(WindowPoint p) {
    if (!OnVisiblePage(p)) {
        Window().ClearCoords();
        return;
    }
    if (Tools.ToolMode >= 0) {
        Window().UpdateCoords(AlignPixel(p.X, false), AlignPixel(p.Y, true));
        return;
    }
    const RealPoint mm = PageMMAt(p);
    const double px = Round2(mm.X), py = Round2(mm.Y);
    const double x = p.X, y = p.Y;
    Window().UpdateCoords(px, py);

    // Over the only selected object the cursor tells what a press would do:
    // move it, or resize it by the handle under the pointer.
    TAlbumObject* over = nullptr;
    if (Album.SelectedCount == 1)
        for (auto it = Album.PageObjects.rbegin(); it != Album.PageObjects.rend(); ++it)
            if ((*it)->Selected && PtInRealRect(OuterBox(**it), px, py)) {
                over = it->get();
                break;
            }
    if (!over) {
        if (CursorChanged) {
            Window().SetPageCursor(crDefault);
            CursorChanged = false;
            SizingHandle = 0;
        }
        return;
    }
    ActiveObject = over;
    const platform::Rect r = RectFromRealRect(OuterBox(*over));
    const int L = r.Left, T = r.Top, R = r.Right, B = r.Bottom;
    const int mx = L + (R - L) / 2 - 2, my = T + (B - T) / 2 - 2;
    const bool left = x < L + 4, right = x > R - 4, top = y < T + 4, bottom = y > B - 4;
    const bool midX = mx <= x && x <= mx + 3, midY = my <= y && y <= my + 3;
    int handle = 0;
    if (right && top) handle = 3;
    if (midX && top) handle = 2;
    if (left && midY) handle = 4;
    if (right && midY) handle = 5;
    if (left && top) handle = 1;
    if (left && bottom) handle = 6;
    if (midX && bottom) handle = 7;
    if (right && bottom) handle = 8;
    SizingHandle = handle;
    Window().SetPageCursor(CursorOfHandle(handle));
    DragStartRect = OuterBox(*over);
    CursorChanged = true;
}

void TMouseEditor::Drag(WindowPoint p) {
    if (Tools.Banding) {
        DragBand(p);
        return;
    }
    const AlbumState& a = Album;
    const double right = ContentRight(), bottom = ContentBottom();
    const RealPoint mm = PageMMAt(p);
    const double px = std::clamp(Round2(mm.X), a.ContentLeft, right);
    const double py = std::clamp(Round2(mm.Y), a.ContentTop, bottom);
    if (CursorChanged && !Tools.Resizing) {
        Window().SetPageCursor(crDefault);
        CursorChanged = false;
        SizingHandle = 0;
    }

    const double g = Settings.GridSpacing;
    const double sx = GridStep(px - DragPoint.X, g), sy = GridStep(py - DragPoint.Y, g);
    RealRect c = DragRect;
    RealPoint point = DragPoint;
    if (Tools.Moving) {
        c.Left += sx;
        c.Right += sx;
        c.Top += sy;
        c.Bottom += sy;
        point.X += sx;
        point.Y += sy;
    } else if (Tools.Resizing) {
        if (NearLeftHandle(SizingHandle) || NearRightHandle(SizingHandle))
            ResizeEdge(sx, c.Left, c.Right, point.X, NearLeftHandle(SizingHandle), ResizeFloorX);
        if (NearTopHandle(SizingHandle) || NearBottomHandle(SizingHandle))
            ResizeEdge(sy, c.Top, c.Bottom, point.Y, NearTopHandle(SizingHandle), ResizeFloorY);
    } else {
        // Placing: the rectangle between the anchor and the drag point.
        point.X += sx;
        point.Y += sy;
        c = DragStartRect;
        if (point.X < DragStartRect.Left) c.Left = point.X;
        else if (point.X > DragStartRect.Left) c.Right = point.X;
        if (point.Y < DragStartRect.Top) c.Top = point.Y;
        else if (point.Y > DragStartRect.Top) c.Bottom = point.Y;
    }
    c = {Round2(c.Left), Round2(c.Top), Round2(c.Right), Round2(c.Bottom)};
    KeepInside(c.Left, c.Right, a.ContentLeft, right, g);
    KeepInside(c.Top, c.Bottom, a.ContentTop, bottom, g);
    if (Tools.Placing && EqualRealRect(c, DragStartRect)) return;

    const RealRect before = DragRect;
    const bool fitsX = c.Left >= a.ContentLeft && c.Right <= right &&
                       (!Tools.Resizing || Round2(c.Right - c.Left) >= ResizeFloorX);
    const bool fitsY = c.Top >= a.ContentTop && c.Bottom <= bottom &&
                       (!Tools.Resizing || Round2(c.Bottom - c.Top) >= ResizeFloorY);
    if (fitsX) {
        DragRect.Left = c.Left;
        DragRect.Right = c.Right;
        DragPoint.X = point.X;
    }
    if (fitsY) {
        DragRect.Top = c.Top;
        DragRect.Bottom = c.Bottom;
        DragPoint.Y = point.Y;
    }
    if ((fitsX || fitsY) && !EqualRealRect(DragRect, before)) {
        EraseCursor();
        DrawCursor(Outline(DragRect));
        Window().UpdateBoxSize(DragRect.Left, DragRect.Top, DragRect.Right - DragRect.Left,
                               DragRect.Bottom - DragRect.Top);
    }
}

void TMouseEditor::DragBand(WindowPoint p) {
    const AlbumState& a = Album;
    const RealPoint mm = PageMMAt(p);
    Window().UpdateCoords(std::clamp(Round2(mm.X), a.ContentLeft, ContentRight()),
                          std::clamp(Round2(mm.Y), a.ContentTop, ContentBottom()));
    const platform::Point pixel = PagePixelAt(p);
    const int x = pixel.x, y = pixel.y;
    if (x == BandStart.x && y == BandStart.y) return;
    platform::Rect candidate{std::min(x, BandStart.x), std::min(y, BandStart.y), std::max(x, BandStart.x),
                             std::max(y, BandStart.y)};
    if (candidate == BandRect) return;
    candidate = candidate.Intersected(VisibleWindow());
    if (RectInPage(candidate)) BandRect = candidate;
    if (!BandShown || BandShownRect != BandRect) {
        CursorOff();
        CursorOn();
    }
}

// ---- release ----

void TMouseEditor::FormMouseUp(MouseButton button, KeyState keys, WindowPoint p) {
    const bool dragged = DragActive();
    if (dragged) {
        Window().EraseRulerMarks();
        if (Tools.Banding)
            CursorOff();
        else
            EraseCursor();
    }
    const bool additive = keys.Additive();
    if (button != MouseButton::Left) {
        RightRelease(p);
        return;
    }
    if (Tools.Resizing)
        ReleaseResize();
    else if (Tools.Placing)
        ReleasePlacing(additive);
    else if (Tools.Banding)
        ReleaseBand(additive);
    else if (Tools.Moving)
        ReleaseMove();
    if (dragged) Window().UpdatePageHelp();
}

void TMouseEditor::ReleaseResize() {
    Tools.Resizing = false;
    SizingHandle = 0;
    CursorChanged = false;
    Window().SetPageCursor(crDefault);
    TAlbumObject* o = ActiveObjectOnPage() ? ActiveObject : nullptr;
    if (!o || EqualRealRect(DragRect, DragStartRect) || o->MoveLock) return;
    // The new size is tried on a copy first: an object that would reach
    // outside the content area keeps its old place and size.
    auto resized = TAlbumObject::Create(o->Kind);
    o->AssignTo(*resized);
    if (!ResizeTo(*resized, DragRect)) return;
    Undo.SaveUndo(ukObjects);
    view.ClearRDL();
    view.BeginDrawing();
    Erase(*o, view.PageBuffer(), ActiveObjectOldRect);
    view.AddDrawing(ActiveObjectOldRect);
    Window().SetAMod(true);
    resized->AssignTo(*o);
    o->UpdatePixelRect();
    // The object and whatever lay under its old place are drawn again, in
    // drawing order.
    view.SetRedrawFlag(o->ListIndex);
    AssignIntersect(view, ActiveObjectOldRect, o->ListIndex);
    view.RedrawList(false);
    Window().UpdateBoxSize(o->OuterLeft, o->OuterTop, o->OuterWidth, o->OuterHeight);
    Window().DrawThumb();
}

void TMouseEditor::ReleasePlacing(bool additive) {
    Window().SetAMod(true);
    Tools.Placing = false;
    TAlbumObject* o = ActiveObjectOnPage() ? ActiveObject : nullptr;
    const double width = Round2(DragRect.Right - DragRect.Left), height = Round2(DragRect.Bottom - DragRect.Top);
    // A line needs its length along its own direction; its thickness is set
    // below. A shape needs both sides.
    const bool line = o && o->Kind == okLine;
    const bool longEnough = line ? (Tools.VerticalLine ? height : width) >= 5 : width >= 5 && height >= 5;
    if (o && longEnough) {
        o->SetFrameLeft(DragRect.Left);
        o->SetFrameTop(DragRect.Top);
        o->SetFrameWidth(width);
        o->SetFrameHeight(height);
        if (line) SetLineDirection(*o);
        MoveInsideContent(*o);
    }
    if (!o || !longEnough || !OuterBoxFits(*o)) {
        DropPlacedObject();
        if (!additive) EndTool();
        return;
    }
    o->SetSelected(true);
    if (Album.SelectedCount == 1) Editing.ReferenceObject = o;
    view.BeginDrawing();
    Draw(*o, view.PageBuffer());
    o->PaintHandles(view.PageBuffer());
    view.AddDrawing(o->PixelRect);
    Window().UpdateBoxSize(o->OuterLeft, o->OuterTop, o->OuterWidth, o->OuterHeight);
    view.EndDrawing();
    if (!additive) EndTool();
    Window().UpdateMenuChecks("CCP");
    Window().DrawThumb();
}

// A new line lies along the tool's direction with the standard thickness.
void TMouseEditor::SetLineDirection(TAlbumObject& line) {
    if (Tools.VerticalLine) {
        line.SetSubKind(Settings.LineAlternate ? lsVerticalOpposite : lsVertical);
        line.SetFrameWidth(LineThickness);
    } else {
        line.SetSubKind(Settings.LineAlternate ? lsHorizontalOpposite : lsHorizontal);
        line.SetFrameHeight(LineThickness);
    }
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
    const bool placing = Tools.Placing;
    Tools.Moving = Tools.Resizing = Tools.Placing = Tools.Banding = false;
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

// The band takes every object it encloses, and a group when it encloses
// any of its members (as a click on one member takes the group).
void TMouseEditor::ReleaseBand(bool additive) {
    Tools.Banding = false;
    view.ClearRDL();
    ObjectList& objects = Album.PageObjects;
    std::set<int> groupsHit;
    std::vector<bool> hit(objects.size(), false);
    for (size_t i = 0; i < objects.size(); ++i) {
        const TAlbumObject& o = *objects[i];
        if (!FoundObject(BandRect, static_cast<int>(i)) || !NotLocked(o)) continue;
        hit[i] = true;
        if (o.GroupId >= 0) groupsHit.insert(o.GroupId);
    }
    // A group is wholly taken or wholly left, so its units never conflict.
    for (size_t i = 0; i < objects.size(); ++i) {
        TAlbumObject& o = *objects[i];
        const bool taken = hit[i] || (o.GroupId >= 0 && groupsHit.count(o.GroupId));
        if (taken && !o.Selected)
            SelectUnit(view, o);
        else if (!taken && o.Selected && !additive)
            DeselectUnit(view, o);
    }
    view.RedrawList(true);
    Window().UpdateMenuChecks("CCP");
    if (TAlbumObject* single = SingleSelected()) ActiveObject = single;
    ShowSelectionBox();
}

void TMouseEditor::ReleaseMove() {
    Tools.Moving = false;
    if (EqualRealRect(DragRect, DragStartRect)) {
        TakeClickedUnitAlone();
        return;
    }
    ClickedUnit = nullptr;
    Window().SetAMod(true);
    const double dx = DragRect.Left - DragStartRect.Left, dy = DragRect.Top - DragStartRect.Top;
    view.ClearRDL();
    view.BeginDrawing();
    Undo.SaveUndo(ukObjects);
    for (auto& o : Album.PageObjects) {
        if (!o->Selected || o->MoveLock) continue;
        for (auto& other : Album.PageObjects)
            if (other != o && other->PixelRect.Intersects(o->PixelRect)) view.SetRedrawFlag(other->ListIndex);
        Erase(*o, view.PageBuffer(), o->PixelRect);
        view.AddDrawing(o->PixelRect);
        o->SetOuterLeft(o->OuterLeft + dx);
        o->SetOuterTop(o->OuterTop + dy);
        view.SetRedrawFlag(o->ListIndex);
    }
    view.RedrawList(false);
    ShowSelectionBox();
    Window().DrawThumb();
}

void TMouseEditor::TakeClickedUnitAlone() {
    TAlbumObject* clicked = std::exchange(ClickedUnit, nullptr);
    if (!clicked || !std::any_of(Album.PageObjects.begin(), Album.PageObjects.end(),
                                 [clicked](const auto& o) { return o.get() == clicked; }))
        return;
    view.ClearRDL();
    DeselectOthers(view, clicked);
    SelectUnit(view, *clicked);
    Editing.ReferenceObject = clicked;
    view.RedrawList(true);
    if (Album.SelectedCount == 1) ActiveObject = clicked;
    ShowSelectionBox();
    Window().UpdateMenuChecks("CCP");
}

void TMouseEditor::RightRelease(WindowPoint p) {
    view.ClearRDL();
    const platform::Point pixel = PagePixelAt(p);
    const int hit = FrontObjectAt({pixel.x, pixel.y, pixel.x, pixel.y});
    if (hit >= 0) {
        TAlbumObject& o = *Album.PageObjects[static_cast<size_t>(hit)];
        if (!o.Selected) {
            SelectUnit(view, o);
            view.RedrawList(true);
        }
        if (RightClickPending) {
            bool shapes = false, texts = false, horizontal = false, vertical = false;
            for (const auto& s : Album.PageObjects) {
                if (!s->Selected) continue;
                shapes = shapes || s->IsShape();
                texts = texts || s->Kind == okTextObject;
                const bool line = s->Kind == okLine, upright = s->SubKind == lsVertical || s->SubKind == lsVerticalOpposite;
                horizontal = horizontal || (line && !upright);
                vertical = vertical || (line && upright);
            }
            const int classes = shapes + texts + horizontal + vertical;
            const int popup = classes >= 2 ? PopCombo : (horizontal || vertical) ? PopLines : shapes ? PopShape : PopText;
            Window().ShowPopup(popup, p.X, p.Y);
        }
        Window().UpdateMenuChecks("CCP");
    } else if (RightClickPending) {
        Window().ShowPopup(PopPage, p.X, p.Y);
    }
}

// ---- feedback outlines ----

// A line being dragged out shows with its thickness, so that a straight
// drag has an outline too.
RealRect TMouseEditor::Outline(const RealRect& rect) const {
    if (!Tools.Placing || Tools.ToolMode != okLine) return rect;
    RealRect outline = rect;
    if (Tools.VerticalLine)
        outline.Right = std::max(outline.Right, outline.Left + LineThickness);
    else
        outline.Bottom = std::max(outline.Bottom, outline.Top + LineThickness);
    return outline;
}

void TMouseEditor::DrawCursor(const RealRect& rect) {
    const platform::Rect r = PixelRectFromRealRect(rect);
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
    Window().ShowFeedback(BandShownRect.Left, BandShownRect.Top, BandShownRect.Right, BandShownRect.Bottom);
}
