/*
 * Geometry tests for the page editor: plain rectangle checks in millimetres and pixels, and hit
 * testing of page objects. FrontObjectAt scans the objects of the album's current page and asks
 * FoundObject about each one, which maps the object to pixels through the given view before
 * testing it.
 */
#include "editing/PageGeometry.h"

#include "core/DeviceMapping.h"
#include "core/Rounding.h"
#include "document/AlbumState.h"
#include "render/ObjectDrawing.h"

bool PtInRealRect(const RealRect& r, double x, double y) {
    return r.Left <= x && x <= r.Right && r.Top <= y && y <= r.Bottom;
}

bool EqualRealRect(const RealRect& a, const RealRect& b) {
    return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
}

bool RectInPage(const ScreenMapping& view, const platform::Rect& r) {
    const platform::Rect page = VisibleWindow(view);
    return r.Left >= page.Left && r.Top >= page.Top && r.Right <= page.Right &&
           r.Bottom <= page.Bottom;
}

RealRect OuterBox(const TAlbumObject& o) {
    return {o.OuterLeft, o.OuterTop, o.OuterLeft + o.OuterWidth, o.OuterTop + o.OuterHeight};
}

bool FoundObject(const ScreenMapping& view, const platform::Rect& rect, int index) {
    const TAlbumObject& object = *Album.PageObjects[static_cast<size_t>(index)];
    if (IsDecoration(object.Kind)) return false;
    const platform::Rect& r = rect;
    const platform::Rect p = PixelRectOf(object, view);
    // A click only when width and height are both zero; a drag band one pixel wide but taller
    // still takes the containment path below.
    if (r.Width() == 0 && r.Height() == 0) return HitTest(object, {r.Left, r.Top}, p);
    return r.Left <= p.Left && p.Right <= r.Right && r.Top <= p.Top && p.Bottom <= r.Bottom;
}

int FrontObjectAt(const ScreenMapping& view, const platform::Rect& rect) {
    // Scanning from the end of the list makes the last listed object that is hit win.
    for (int i = static_cast<int>(Album.PageObjects.size()) - 1; i >= 0; --i)
        if (FoundObject(view, rect, i)) return i;
    return -1;
}
