/*
 * Keeps objects inside the content area, marks overlapping objects for redrawing, and sizes a text
 * object's box to fit its text.
 */
#include "editing/PageEdits.h"

#include "core/Rounding.h"
#include "document/AlbumState.h"
#include "document/TextObjectMeasure.h"
#include "editing/ContentArea.h"
#include "platform/TextPrimitives.h"
#include "render/ObjectDrawing.h"
#include "render/PageView.h"

#include <algorithm>

// Both the top-left and the bottom-right corners must lie in the content area.
bool ObjectFits(double left, double top, double width, double height) {
    return InContentArea(left, top) && InContentArea(left + width, top + height);
}

bool OuterBoxFits(const TAlbumObject& o) {
    return ObjectFits(o.OuterLeft, o.OuterTop, o.OuterWidth, o.OuterHeight);
}

// Each axis is clamped on its own. An axis where the object is larger than the content area keeps
// its coordinate. For example, content from 10 to 200 with width 50 and left 180 gives lastLeft
// 150, so left becomes 150.
void MoveInsideContent(TAlbumObject& o) {
    const double lastLeft = Round2(ContentRight() - o.OuterWidth),
                 lastTop = Round2(ContentBottom() - o.OuterHeight);
    if (lastLeft >= Album.ContentLeft)
        o.SetOuterLeft(std::clamp(o.OuterLeft, Album.ContentLeft, lastLeft));
    if (lastTop >= Album.ContentTop)
        o.SetOuterTop(std::clamp(o.OuterTop, Album.ContentTop, lastTop));
}

// Every other object whose pixel rectangle meets rect is marked dirty. The object at index and
// objects already flagged for redraw are skipped.
void AssignIntersect(TPageView& view, const platform::Rect& rect, int index) {
    for (auto& object : Album.PageObjects) {
        if (object->ListIndex == index || view.RedrawFlag(object->ListIndex)) continue;
        if (PixelRectOf(*object, view.Mapping()).Intersects(rect)) object->SetDirty(true);
    }
}

void FitTextObjectBox(TAlbumObject& object) {
    platform::Canvas& canvas = MeasuringCanvas();
    double widest = 0;
    const double width = MeasureTextObject(object, canvas, false, widest);
    const double height = MeasureTextObject(object, canvas, true, widest);
    // The box is 10% larger than the measured text; a measured width of 40 gives 44.
    object.SetOuterWidth(Round2(1.1 * width));
    object.SetOuterHeight(Round2(1.1 * height));
}
