#include "core/LineList.h"
#include "document/AlbumObject.h"
#include "document/PageTokens.h"
#include "platform/TextPrimitives.h"
#include "render/KindDrawing.h"
#include "render/ObjectFrame.h"

#include <optional>

// A text object's lines in any of the four orientations. The first line
// starts at the corner where reading begins (top-left at 0, bottom-left at
// 90, bottom-right at 180, top-right at 270) and the lines follow across
// the writing direction.

namespace {

struct Layout {
    int x = 0, y = 0;   // reference point of the first line
    int along = 0;      // extent along the writing direction
    int dx = 0, dy = 0; // from one line to the next
};

Layout LayoutFor(int orient, int W, int H, int advance) {
    switch (orient) {
    case 90:
        return {0, H, H, advance, 0};
    case 180:
        return {W, H, W, 0, -advance};
    case 270:
        return {W, 0, H, -advance, 0};
    default:
        return {0, 0, W, 0, advance};
    }
}

// Where a line of width F starts relative to the reference point: a centred
// or right-aligned line is moved along its own writing direction.
platform::Point AlignOffset(int orient, int align, int along, int F) {
    if (align != AlignCentre && align != AlignRight) return {0, 0};
    const int shift = align == AlignCentre ? (along - F) / 2 : along - F;
    switch (orient) {
    case 90:
        return {0, -shift};
    case 180:
        return {-shift, 0};
    case 270:
        return {0, shift};
    default:
        return {shift, 0};
    }
}

} // namespace

void DrawTextObjectLines(platform::Canvas& canvas, const str_textblob& blob, int W, int H) {
    Layout at = LayoutFor(blob.Orient, W, H, LineAdvance(canvas));
    std::string rest = blob.Text;
    while (!rest.empty()) {
        const std::string line = SubstituteTokens(NextTextLine(rest));
        if (!line.empty()) {
            const platform::Point shift =
                AlignOffset(blob.Orient, blob.Align, at.along, MeasureTextWidth(canvas, line));
            canvas.TextOut(at.x + shift.x, at.y + shift.y, line);
        }
        at.x += at.dx;
        at.y += at.dy;
    }
}

void DrawTextObject(TAlbumObject& object, const RenderContext& context, const VisiblePart& part) {
    const str_textblob& blob = object.TextBlob;
    if (blob.Text.empty()) return;
    ObjectFrame frame(context.Canvas, part);
    platform::Canvas& c = frame.Canvas();
    if (!SetFontFromTextBlob(c, blob, context.Zoom())) return;
    std::optional<RotatedFont> rotated;
    if (blob.Orient != 0) rotated.emplace(c, blob.Orient);

    c.SetBrushStyle(platform::BrushStyle::Clear);
    DrawTextObjectLines(c, blob, part.W, part.H);
}
