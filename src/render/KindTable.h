#pragma once

#include "render/ObjectBitmap.h"
#include "render/RenderContext.h"

class TAlbumObject;

// How each kind of page object is drawn, printed, shown in the page
// thumbnail and found under the mouse: one entry per kind code. What the
// document and the editor know of a kind is in document/ObjectKind.h, the
// window's tools and property dialogs in app/KindEntries.cpp.
struct KindRendering {
    int Code = -1;
    // Measures and places the object where the page puts it, before it is
    // drawn or printed (titles); empty for kinds placed by the user.
    void (*Place)(TAlbumObject& object, const RenderContext& context) = nullptr;
    // Into the page buffer or a preview, once its visible part is known.
    void (*Draw)(TAlbumObject& object, const RenderContext& context,
                 const VisiblePart& part) = nullptr;
    // Onto the printer canvas, with PrintRect current.
    void (*Print)(TAlbumObject& object, const RenderContext& context) = nullptr;
    // The plain figure in `box` of the page thumbnail, pen and brush set;
    // empty for kinds the thumbnail leaves out.
    void (*Thumbnail)(const TAlbumObject& object, platform::Canvas& canvas,
                      const platform::Rect& box) = nullptr;
    // Whether page pixel `p` lies on the object drawn in `rect`; empty for
    // kinds the mouse never finds.
    bool (*Hit)(const TAlbumObject& object, platform::Point p,
                const platform::Rect& rect) = nullptr;
};

// The entry of `kind`; nothing for a code no kind has (a damaged file),
// which is neither drawn nor printed.
const KindRendering* RenderingOf(int kind);
