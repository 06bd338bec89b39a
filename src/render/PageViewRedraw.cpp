#include "core/DeviceMapping.h"
#include "document/AlbumState.h"
#include "render/ObjectDrawing.h"
#include "render/PageView.h"
#include "render/ViewMapping.h"

#include <utility>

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

bool TPageView::RedrawFlag(int index) const {
    return index >= 0 && static_cast<size_t>(index) < redrawFlags.size() &&
           redrawFlags[static_cast<size_t>(index)] != 0;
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
        const platform::Rect inBuffer = area.Translated(-window.Left, -window.Top);
        buffer->SetBrushStyle(platform::BrushStyle::Solid);
        buffer->SetBrushColor(clWhite);
        buffer->FillRect(inBuffer);
        for (auto& object : objects)
            if (PixelRectOf(*object, mapping).Intersects(area))
                DrawInside(*object, *buffer, mapping, area);
        buffer->SetFrame(inBuffer);
        for (auto& object : objects)
            if (object->Selected && PixelRectOf(*object, mapping).Intersects(area))
                object->PaintHandles(*buffer, mapping);
        buffer->ClearFrame();
        AddDrawing(area);
    }
    redrawAreas.clear();
    EndDrawing();
}
