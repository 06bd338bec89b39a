#include "core/DeviceMapping.h"
#include "document/AlbumState.h"
#include "render/ObjectDrawing.h"
#include "render/PageView.h"
#include "render/ViewMapping.h"

#include <deque>

void TPageView::ClearRDL() {
    redrawFlags.assign(Album.PageObjects.size(), 0);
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
    auto marked = [&](size_t i) { return redrawFlags[i] != 0 || objects[i]->Dirty; };

    // Whatever overlaps a marked object is drawn again too, and so on along
    // every chain of overlaps, so the stacking order stays right.
    std::deque<size_t> pending;
    for (size_t i = 0; i < objects.size(); ++i)
        if (marked(i)) pending.push_back(i);
    while (!pending.empty()) {
        const platform::Rect area = PixelRectOf(*objects[pending.front()], mapping);
        pending.pop_front();
        for (size_t j = 0; j < objects.size(); ++j) {
            if (marked(j) || !PixelRectOf(*objects[j], mapping).Intersects(area)) continue;
            redrawFlags[j] = 1;
            pending.push_back(j);
        }
    }

    if (start) BeginDrawing();
    for (size_t i = 0; i < objects.size(); ++i) {
        if (!marked(i)) continue;
        Draw(*objects[i], *buffer, mapping);
        AddDrawing(PixelRectOf(*objects[i], mapping));
    }
    for (auto& object : objects) {
        if (!object->Selected) continue;
        object->PaintHandles(*buffer, mapping);
        AddDrawing(PixelRectOf(*object, mapping));
    }
    EndDrawing();
}
