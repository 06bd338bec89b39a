// What a move of the mouse does: the cursor over the selection while no
// button is held, and the outline of the drag in progress.

#include "config/Settings.h"
#include "core/Rounding.h"
#include "document/AlbumState.h"
#include "editing/ContentArea.h"
#include "editing/MouseEditor.h"
#include "editing/MouseEditorParts.h"
#include "editing/PageGeometry.h"
#include "render/PageView.h"

#include <algorithm>
#include <cmath>

using namespace mouse_parts;

namespace {

constexpr int crMover = 9;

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

int CursorOfHandle(int handle) {
    switch (handle) {
    case 0:
        return crMover;
    case 1:
    case 8:
        return crSizeNWSE;
    case 3:
    case 6:
        return crSizeNESW;
    case 2:
    case 7:
        return crSizeNS;
    default:
        return crSizeWE;
    }
}

} // namespace

void TMouseEditor::Hover(WindowPoint p) {
    if (!OnVisiblePage(view.Mapping(), p)) {
        Window().ClearCoords();
        return;
    }
    if (tools.Armed()) {
        Window().UpdateCoords(AlignPixel(view.Mapping(), p.X, false),
                              AlignPixel(view.Mapping(), p.Y, true));
        return;
    }
    const RealPoint mm = PageMMAt(view.Mapping(), p);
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
    const platform::Rect r = RectFromRealRect(view.Mapping(), OuterBox(*over));
    const int L = r.Left, T = r.Top, R = r.Right, B = r.Bottom;
    const int mx = L + (R - L) / 2 - 2, my = T + (B - T) / 2 - 2;
    const bool left = x<L + 4, right = x> R - 4, top = y<T + 4, bottom = y> B - 4;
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

// The box a move takes: shifted by whole steps.
RealRect TMouseEditor::MoveStep(double sx, double sy, RealPoint& point) const {
    RealRect c = DragRect;
    c.Left += sx;
    c.Right += sx;
    c.Top += sy;
    c.Bottom += sy;
    point.X += sx;
    point.Y += sy;
    return c;
}

// The box a resize takes: the handle's edges move, never below the floor.
RealRect TMouseEditor::ResizeStep(double sx, double sy, RealPoint& point) const {
    RealRect c = DragRect;
    if (NearLeftHandle(SizingHandle) || NearRightHandle(SizingHandle))
        ResizeEdge(sx, c.Left, c.Right, point.X, NearLeftHandle(SizingHandle), ResizeFloorX);
    if (NearTopHandle(SizingHandle) || NearBottomHandle(SizingHandle))
        ResizeEdge(sy, c.Top, c.Bottom, point.Y, NearTopHandle(SizingHandle), ResizeFloorY);
    return c;
}

// The box a placement takes: the rectangle between the anchor and the drag
// point.
RealRect TMouseEditor::PlaceStep(double sx, double sy, RealPoint& point) const {
    point.X += sx;
    point.Y += sy;
    RealRect c = DragStartRect;
    if (point.X < DragStartRect.Left)
        c.Left = point.X;
    else if (point.X > DragStartRect.Left)
        c.Right = point.X;
    if (point.Y < DragStartRect.Top)
        c.Top = point.Y;
    else if (point.Y > DragStartRect.Top)
        c.Bottom = point.Y;
    return c;
}

// A move, resize or placement: the outline follows the pointer by whole
// grid steps, axis by axis, as long as it stays in the content area.
void TMouseEditor::Drag(WindowPoint p) {
    const bool resizing = tools.press == MouseState::Resizing;
    const AlbumState& a = Album;
    const double right = ContentRight(), bottom = ContentBottom();
    const RealPoint mm = PageMMAt(view.Mapping(), p);
    const double px = std::clamp(Round2(mm.X), a.ContentLeft, right);
    const double py = std::clamp(Round2(mm.Y), a.ContentTop, bottom);
    if (CursorChanged && !resizing) {
        Window().SetPageCursor(crDefault);
        CursorChanged = false;
        SizingHandle = 0;
    }

    const double g = Settings.GridSpacing;
    const double sx = GridStep(px - DragPoint.X, g), sy = GridStep(py - DragPoint.Y, g);
    RealPoint point = DragPoint;
    RealRect c = tools.press == MouseState::Moving ? MoveStep(sx, sy, point)
                 : resizing                        ? ResizeStep(sx, sy, point)
                                                   : PlaceStep(sx, sy, point);
    c = {Round2(c.Left), Round2(c.Top), Round2(c.Right), Round2(c.Bottom)};
    KeepInside(c.Left, c.Right, a.ContentLeft, right, g);
    KeepInside(c.Top, c.Bottom, a.ContentTop, bottom, g);
    if (tools.press == MouseState::Placing && EqualRealRect(c, DragStartRect)) return;

    const RealRect before = DragRect;
    const bool fitsX = c.Left >= a.ContentLeft && c.Right <= right &&
                       (!resizing || Round2(c.Right - c.Left) >= ResizeFloorX);
    const bool fitsY = c.Top >= a.ContentTop && c.Bottom <= bottom &&
                       (!resizing || Round2(c.Bottom - c.Top) >= ResizeFloorY);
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
    const RealPoint mm = PageMMAt(view.Mapping(), p);
    Window().UpdateCoords(std::clamp(Round2(mm.X), a.ContentLeft, ContentRight()),
                          std::clamp(Round2(mm.Y), a.ContentTop, ContentBottom()));
    const platform::Point pixel = PagePixelAt(view.Mapping(), p);
    const int x = pixel.x, y = pixel.y;
    if (x == BandStart.x && y == BandStart.y) return;
    platform::Rect candidate{std::min(x, BandStart.x), std::min(y, BandStart.y),
                             std::max(x, BandStart.x), std::max(y, BandStart.y)};
    if (candidate == BandRect) return;
    candidate = candidate.Intersected(VisibleWindow(view.Mapping()));
    if (RectInPage(view.Mapping(), candidate)) BandRect = candidate;
    if (!BandShown || BandShownRect != BandRect) {
        CursorOff();
        CursorOn();
    }
}

// A line being dragged out shows with its thickness, so that a straight
// drag has an outline too.
RealRect TMouseEditor::Outline(const RealRect& rect) const {
    if (tools.press != MouseState::Placing || tools.mode != okLine) return rect;
    RealRect outline = rect;
    if (tools.verticalLine)
        outline.Right = std::max(outline.Right, outline.Left + LineThickness);
    else
        outline.Bottom = std::max(outline.Bottom, outline.Top + LineThickness);
    return outline;
}
