#include "core/DeviceMapping.h"
#include "document/AlbumState.h"
#include "render/KindTable.h"
#include "render/ObjectDrawing.h"
#include "render/PageView.h"
#include "render/ViewMapping.h"

#include <utility>
#include <vector>

namespace {

// The areas with every two that overlap joined into the rectangle round
// both, until none overlaps: no pixel is drawn twice.
std::vector<platform::Rect> Disjoint(std::vector<platform::Rect> areas) {
    std::vector<platform::Rect> apart;
    for (platform::Rect area : areas) {
        for (auto other = apart.begin(); other != apart.end();) {
            if (other->Intersects(area)) {
                area = area.United(*other);
                apart.erase(other);
                other = apart.begin();
            } else {
                ++other;
            }
        }
        apart.push_back(area);
    }
    return apart;
}

// What of `area` lies outside `hole` (a part of it, or empty): the bands
// above and below the hole, and those left and right of it between them.
std::vector<platform::Rect> Around(const platform::Rect& area, const platform::Rect& hole) {
    if (hole.IsEmpty()) return {area};
    std::vector<platform::Rect> bands{{area.Left, area.Top, area.Right, hole.Top},
                                      {area.Left, hole.Bottom, area.Right, area.Bottom},
                                      {area.Left, hole.Top, hole.Left, hole.Bottom},
                                      {hole.Right, hole.Top, area.Right, hole.Bottom}};
    std::erase_if(bands, [](const platform::Rect& band) { return band.IsEmpty(); });
    return bands;
}

// The object whose opaque box covers the most of an area: whatever comes
// before it in list order is hidden where the box is.
struct Cover {
    size_t index = 0;
    platform::Rect box; // inside the area; empty: none
};

// An object of the page that reaches into an area, and its pixel rectangle.
struct Reaching {
    size_t index;
    platform::Rect rect;
};

Cover LargestCover(const ObjectList& objects, const std::vector<Reaching>& reaching,
                   const ScreenMapping& m, const platform::Rect& area) {
    Cover best;
    long most = 0;
    for (const Reaching& r : reaching) {
        const platform::Rect box = OpaqueBoxOf(*objects[r.index], m).Intersected(area);
        const long pixels = box.IsEmpty() ? 0 : long(box.Width()) * box.Height();
        if (pixels > most) {
            most = pixels;
            best = {r.index, box};
        }
    }
    return best;
}

bool Inside(const platform::Rect& r, const platform::Rect& box) {
    return r.Left >= box.Left && r.Top >= box.Top && r.Right <= box.Right && r.Bottom <= box.Bottom;
}

} // namespace

void TPageView::ClearRDL() {
    redrawFlags.assign(Album.PageObjects.size(), 0);
    redrawAreas.clear();
}

void TPageView::SetRedrawFlag(int index) {
    if (index < 0) return;
    if (static_cast<size_t>(index) >= redrawFlags.size())
        redrawFlags.resize(static_cast<size_t>(index) + 1, 0);
    redrawFlags[static_cast<size_t>(index)] = 1;
}

void TPageView::RedrawArea(const platform::Rect& pixelRect) {
    if (!pixelRect.IsEmpty()) redrawAreas.push_back(pixelRect);
}

void TPageView::BeginDrawing() {
    dirtyRect = {};
}

void TPageView::AddDrawing(const platform::Rect& pixelRect) {
    if (!pixelRect.Intersects(VisibleWindow(mapping))) return;
    dirtyRect = dirtyRect.IsEmpty() ? pixelRect : dirtyRect.United(pixelRect);
}

void TPageView::EndDrawing() {
    if (dirtyRect.Width() == 0 || dirtyRect.Height() == 0) return;
    platform::Rect shown = dirtyRect.Translated(-mapping.OriginPixelX(), -mapping.OriginPixelY());
    ++shown.Right;
    ++shown.Bottom;
    shown = shown.Intersected({0, 0, mapping.VisibleWidth, mapping.VisibleHeight});
    if (sink && !shown.IsEmpty()) sink->ShowBuffer(shown);
}

void TPageView::RedrawList(bool start) {
    ObjectList& objects = Album.PageObjects;
    redrawFlags.resize(objects.size(), 0);
    for (size_t i = 0; i < objects.size(); ++i) {
        if (redrawFlags[i] == 0 && !objects[i]->Dirty) continue;
        objects[i]->Dirty = false;
        RedrawArea(PixelRectOf(*objects[i], mapping));
    }

    if (start) BeginDrawing();
    const platform::Rect window = VisibleWindow(mapping);
    for (const platform::Rect& marked : Disjoint(std::move(redrawAreas))) {
        const platform::Rect area = marked.Intersected(window);
        if (area.IsEmpty()) continue;
        // Inside the area the picture is made anew, so whatever lies over
        // or under what changed keeps its place in the stacking order; an
        // object that reaches out of it is left alone out there.
        std::vector<Reaching> reaching;
        for (size_t i = 0; i < objects.size(); ++i)
            if (const platform::Rect r = PixelRectOf(*objects[i], mapping); r.Intersects(area))
                reaching.push_back({i, r});
        // Where an object's opaque box covers the area the page needs no
        // whitening, and what lies wholly under the box no drawing. After
        // a fatal error nothing is drawn, so the area is whitened whole.
        const Cover cover =
            Album.FatalError ? Cover{} : LargestCover(objects, reaching, mapping, area);
        buffer->SetBrushStyle(platform::BrushStyle::Solid);
        buffer->SetBrushColor(clWhite);
        for (const platform::Rect& band : Around(area, cover.box))
            buffer->FillRect(band.Translated(-window.Left, -window.Top));
        for (const auto& [i, rect] : reaching) {
            TAlbumObject& object = *objects[i];
            const KindRendering* kind = RenderingOf(object.Kind);
            const bool hidden = i < cover.index && !(kind && kind->Place) &&
                                Inside(rect.Intersected(area), cover.box);
            if (!hidden) DrawInside(object, *buffer, mapping, area);
        }
        buffer->SetFrame(area.Translated(-window.Left, -window.Top));
        for (const Reaching& r : reaching)
            if (objects[r.index]->Selected) objects[r.index]->PaintHandles(*buffer, mapping);
        buffer->ClearFrame();
        AddDrawing(area);
    }
    redrawAreas.clear();
    EndDrawing();
}
