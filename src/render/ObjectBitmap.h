#pragma once

#include "core/DeviceMapping.h"
#include "platform/Canvas.h"

#include <memory>
#include <optional>

class TAlbumObject;

// Where an object meets the visible window.
struct VisiblePart {
    platform::Rect dst; // the visible part, in buffer pixels
    int ox = 0;         // where dst starts inside the object's pixel rectangle
    int oy = 0;
    int W = 0; // the whole object's size in pixels
    int H = 0;
};

// The part of the object in the view's visible window that lies inside
// `area` (page pixels); nothing when there is none.
std::optional<VisiblePart> VisiblePartOf(const TAlbumObject& object, const ScreenMapping& view,
                                         const platform::Rect& area);

// The temporary bitmap an object is drawn in. Its coordinates are the
// object's own (0, 0 at the top-left of its pixel rectangle, W x H), but it holds
// only the visible part, so a large object scrolled mostly out of view
// costs no more than what shows, and every pattern still starts at the
// object's true edge.
class ObjectBitmap {
public:
    // White, at the target's resolution, with a one-pixel inside-frame
    // copying pen and a solid brush.
    ObjectBitmap(const platform::Canvas& target, const VisiblePart& part);

    platform::Canvas& Canvas() { return *bitmap; }
    // The visible part in object pixels.
    platform::Rect Part() const;

    // Copies what the target shows under the object into the bitmap, so the
    // page shows through wherever the object paints nothing.
    void TakeBackground(const platform::Canvas& target);
    void PutBack(platform::Canvas& target, platform::BlitMode mode = platform::BlitMode::Copy);

private:
    VisiblePart part;
    std::unique_ptr<platform::Canvas> bitmap;
};
