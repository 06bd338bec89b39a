#pragma once

#include "render/ObjectBitmap.h"

// An object drawn straight onto the target in its own coordinates, (0, 0)
// at the top-left of its pixel rectangle, with nothing landing outside its
// visible part: the page shows through wherever the object paints nothing,
// and no pixel is copied twice. Meanwhile the target has the pen and brush
// of a fresh canvas (a one-pixel inside-frame copying pen, a solid white
// brush); its origin, pen, brush and font are its own again at the end.
class ObjectFrame {
public:
    ObjectFrame(platform::Canvas& target, const VisiblePart& part);
    ~ObjectFrame();
    ObjectFrame(const ObjectFrame&) = delete;
    ObjectFrame& operator=(const ObjectFrame&) = delete;

    platform::Canvas& Canvas() { return target; }

private:
    platform::Canvas& target;
    platform::Point origin;
    ColorRef penColor, brushColor;
    int penWidth;
    platform::PenStyle penStyle;
    platform::PenMode penMode;
    platform::BrushStyle brushStyle;
    platform::FontSpec font;
};
