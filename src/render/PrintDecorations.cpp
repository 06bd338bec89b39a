/*
 * Prints the decoration kinds (text objects, lines, page edge pieces, page corners and titles)
 * onto the printer canvas at the printer's own pixels. Line, edge and plain corner styles are band
 * codes: EdgeRuns turns each code into runs, and ForEachInkedPixel walks those runs so that each
 * inked pixel k becomes one one-pixel line inset by k. Page border pieces scale their dots by
 * BorderMultiplier, so a heavier page widens every dot of the band. OriginAt lets edges, corners
 * and text draw in the object's own coordinates, and text printing puts back the font and a solid
 * brush when it is done.
 */
#include "config/Settings.h"
#include "document/AlbumObject.h"
#include "document/AlbumState.h"
#include "document/PageTokens.h"
#include "platform/TextPrimitives.h"
#include "render/KindDrawing.h"
#include "render/PageCorner.h"
#include "render/PrintParts.h"
#include "render/Titles.h"

#include <optional>

// Text objects, lines, the page border pieces and titles on the printer.

namespace {

// Edges and corners both read the style chosen by the page description's index, so a corner inks
// the same code as the edges beside it.
const str_border_style& PageBorderStyle() {
    return StyleAt(Settings.PageBorderStyles, Album.PageDesc.Border.Style);
}

// Page border dots grow with the page's weight.
int BorderMultiplier() {
    // Weight 0 gives 2 times the printer dots per band dot; weight 1 gives 3 times, and so on.
    return Album.PageDesc.Weight + 2;
}

// Calls `line(k)` for every inked pixel k across the runs.
template <typename Line> void ForEachInkedPixel(const std::vector<BandRun>& runs, Line line) {
    // k counts every pixel across the runs, blank ones included, so a blank run pushes later inked
    // pixels further in: runs {inked 2, blank 1, inked 1} call line(0), line(1) and line(3).
    int k = 0;
    for (const BandRun& run : runs)
        for (int i = 0; i < run.length; ++i, ++k)
            if (run.inked) line(k);
}

} // namespace

void PrintTextObject(TAlbumObject& o, const RenderContext& context) {
    platform::Canvas& canvas = context.Canvas;
    const str_textblob& blob = o.TextBlob;
    // An empty text returns before anything on the canvas is changed.
    if (blob.Text.empty()) return;
    // The font is kept before the blob's font is tried, so it is restored whether or not setting
    // it succeeded.
    const platform::FontSpec kept = canvas.Font();
    if (SetFontFromTextBlob(canvas, blob, context.Zoom())) {
        std::optional<RotatedFont> rotated;
        // Only a non-zero orientation makes a RotatedFont, and it lives until the end of the
        // block, before the font is restored.
        if (blob.Orient != 0) rotated.emplace(canvas, blob.Orient);
        canvas.SetBrushStyle(platform::BrushStyle::Clear);
        // The text lines are drawn relative to PrintRect's top-left, with the origin put back when
        // the block ends.
        OriginAt origin(canvas, o.PrintRect.Left, o.PrintRect.Top);
        DrawTextObjectLines(canvas, blob, o.PrintRect.Width(), o.PrintRect.Height());
    }
    canvas.SetFont(kept);
    // The brush returns to solid, as Print set it before the kind was printed.
    canvas.SetBrushStyle(platform::BrushStyle::Solid);
}

// Lines print in the default line colour, whatever their own colour.
void PrintLine(TAlbumObject& o, const RenderContext& context) {
    platform::Canvas& canvas = context.Canvas;
    // A vertical line's pixels step along x, so its band dots use the horizontal dots; a
    // horizontal line steps along y.
    const bool vertical = o.SubKind == lsVertical || o.SubKind == lsVerticalOpposite;
    const int dots = vertical ? context.Printer().DotsX() : context.Printer().DotsY();
    const platform::Rect& r = o.PrintRect;
    canvas.SetPenColor(Settings.LineColor);
    canvas.SetPenWidth(1);
    // The band dots are not scaled by a multiplier here, unlike the page border pieces.
    ForEachInkedPixel(EdgeRuns(StyleAt(Settings.LineStyles, o.BorderRec.Style).Edge, dots),
                      [&](int k) {
                          switch (o.SubKind) {
                          case lsHorizontal:
                              canvas.MoveTo(r.Left, r.Top + k);
                              canvas.LineTo(r.Right, r.Top + k);
                              break;
                          case lsHorizontalOpposite:
                              // Opposite lines grow inward from the far edge, and Bottom is
                              // exclusive: with Bottom 100, pixels 0, 1, 2 fall on rows 99, 98,
                              // 97.
                              canvas.MoveTo(r.Left, r.Bottom - k - 1);
                              canvas.LineTo(r.Right, r.Bottom - k - 1);
                              break;
                          case lsVertical:
                              canvas.MoveTo(r.Left + k, r.Top);
                              canvas.LineTo(r.Left + k, r.Bottom);
                              break;
                          case lsVerticalOpposite:
                              canvas.MoveTo(r.Right - k - 1, r.Top);
                              canvas.LineTo(r.Right - k - 1, r.Bottom);
                              break;
                          // Any other SubKind draws nothing for its inked pixels.
                          default:
                              break;
                          }
                      });
}

// No background: only the inked lines reach the paper.
void PrintPageEdge(TAlbumObject& o, const RenderContext& context) {
    platform::Canvas& canvas = context.Canvas;
    // SubKinds 1 and 3 step along y and take DotsY; all others take DotsX.
    const bool across = o.SubKind == 1 || o.SubKind == 3;
    const int dots =
        BorderMultiplier() * (across ? context.Printer().DotsY() : context.Printer().DotsX());
    const platform::Rect& r = o.PrintRect;
    canvas.SetPenColor(Album.PageDesc.Border.Color);
    canvas.SetPenWidth(1);
    // EdgeLine works in coordinates local to PrintRect, given only the rectangle's width and
    // height.
    OriginAt origin(canvas, r.Left, r.Top);
    ForEachInkedPixel(EdgeRuns(PageBorderStyle().Edge, dots),
                      [&](int k) { EdgeLine(canvas, o.SubKind, k, r.Width(), r.Height()); });
}

// A plain corner continues the edge lines; an ornamental one is drawn in
// black blocks at every size, one pixel short on the right and bottom.
void PrintPageCorner(TAlbumObject& o, const RenderContext& context) {
    platform::Canvas& canvas = context.Canvas;
    const str_border_style& style = PageBorderStyle();
    const int m = BorderMultiplier();
    const platform::Rect& r = o.PrintRect;
    OriginAt origin(canvas, r.Left, r.Top);
    // The corner code "R" selects the plain lines; any other code is handed to CornerBlocks.
    if (style.Corner == "R") {
        canvas.SetPenColor(Album.PageDesc.Border.Color);
        canvas.SetPenWidth(1);
        // The plain corner scales its dots by DotsX alone, whichever side it lies on.
        ForEachInkedPixel(EdgeRuns(style.Edge, m * context.Printer().DotsX()),
                          [&](int k) { CornerLines(canvas, o.SubKind, k, r.Width(), r.Height()); });
        return;
    }
    canvas.SetBrushStyle(platform::BrushStyle::Solid);
    canvas.SetBrushColor(clBlack);
    // CornerBlocks gets both axes' dot sizes and returns rectangles in the corner's local
    // coordinates.
    for (platform::Rect block :
         CornerBlocks(style.Corner, m * context.Printer().DotsX(), m * context.Printer().DotsY(),
                      o.SubKind, r.Width(), r.Height())) {
        --block.Right;
        --block.Bottom;
        canvas.FillRect(block);
    }
}

// Titles print directly on the page, each line aligned in the title's box.
void PrintTitle(TAlbumObject& o, const RenderContext& context) {
    platform::Canvas& canvas = context.Canvas;
    const str_title& slot = TitleSlotOf(o);
    // span is the object's outer width in printer pixels, the width in which each line is aligned.
    const int span = PrinterX(context.Printer(), o.OuterWidth);
    canvas.SetBrushStyle(platform::BrushStyle::Clear);
    // Returns the height the line took, or 0 when substitution leaves nothing, so an empty title
    // leaves no gap.
    auto printLine = [&](const str_text& style, int y) {
        const std::string line = SubstituteTokens(style.Text);
        if (line.empty()) return 0;
        SetFontFromText(canvas, style, context.Zoom());
        const int w = MeasureTextWidth(canvas, line);
        const int x = style.Align == AlignCentre  ? (span - w) / 2
                      : style.Align == AlignRight ? span - w
                                                  : 0;
        // A line of just "~" is measured and takes its height but prints nothing.
        if (line != "~") canvas.TextOut(o.PrintRect.Left + x, o.PrintRect.Top + y, line);
        return MeasureTextHeight(canvas, line);
    };
    int a = printLine(slot.Title, 0);
    // SAdjust is added only after a non-empty title; when the title is empty, the subtitle starts
    // at the top with no adjustment.
    if (a != 0) a += PrinterY(context.Printer(), slot.SAdjust);
    printLine(slot.SubTitle, a);
}
