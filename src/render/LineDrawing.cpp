#include "config/Settings.h"
#include "document/AlbumObject.h"
#include "render/KindDrawing.h"
#include "render/ObjectDrawing.h"
#include "render/ViewMapping.h"

// A line object: one full-length line per inked pattern pixel, from the
// edge of its box that SubKind names.
void DrawLine(TAlbumObject& object, const RenderContext& context, const VisiblePart& part) {
    platform::Canvas& canvas = context.Canvas;
    const int style = context.Previewing() ? Settings.LineStyle : object.BorderRec.Style;
    std::string pattern = PatternAt(context.Screen().Patterns.Lines, style);
    if (pattern.empty()) pattern.assign(1, '1');
    if (pattern.find('1') == std::string::npos) pattern[0] = '1';

    // The pattern is counted from the box's true edge, so a line scrolled
    // partly out of view keeps its place; only what lies in the visible
    // part of the box is drawn.
    const platform::Rect window = VisibleWindow(context.Screen());
    const platform::Rect box =
        PixelRectOf(object, context.Screen()).Translated(-window.Left, -window.Top);
    const platform::Rect& dst = part.dst;
    canvas.SetPenColor(context.Previewing() ? Settings.LineColor : object.BorderRec.Color);
    canvas.SetPenWidth(1);
    for (int k = 0; k < static_cast<int>(pattern.size()); ++k) {
        if (pattern[static_cast<size_t>(k)] != '1') continue;
        const bool vertical = object.SubKind == lsVertical || object.SubKind == lsVerticalOpposite;
        if (vertical) {
            const int x = object.SubKind == lsVertical ? box.Left + k : box.Right - k - 1;
            if (x < dst.Left || x >= dst.Right) continue;
            canvas.MoveTo(x, dst.Top);
            canvas.LineTo(x, dst.Bottom);
        } else {
            const int y = object.SubKind == lsHorizontalOpposite ? box.Bottom - k - 1 : box.Top + k;
            if (y < dst.Top || y >= dst.Bottom) continue;
            canvas.MoveTo(dst.Left, y);
            canvas.LineTo(dst.Right, y);
        }
    }
}
