/*
 * Measures, places and draws page titles, each slot a title line over a subtitle line: slots 0 to
 * 2 sit in the header, 3 to 5 in the footer, in left, centre and right columns. PlaceTitle sets
 * the object's size from the measures before its position, which depends on that size; DrawTitle
 * draws into an offscreen bitmap put back with AND.
 */
#include "core/Rounding.h"
#include "document/AlbumObject.h"
#include "document/AlbumState.h"
#include "document/PageTokens.h"
#include "platform/TextPrimitives.h"
#include "render/KindDrawing.h"
#include "render/ObjectDrawing.h"
#include "render/Titles.h"

#include <algorithm>

namespace {

// A damaged SubKind is read as slot 0 rather than beyond the six slots.
int SlotOf(const TAlbumObject& title) {
    return title.SubKind >= 0 && title.SubKind < TitleSlots ? title.SubKind : 0;
}

} // namespace

const str_title& TitleSlotOf(const TAlbumObject& title) {
    return Album.PageDesc.Titles[static_cast<size_t>(SlotOf(title))];
}

double MeasureTitleWidth(const RenderContext& context, const str_title& slot) {
    platform::Canvas& canvas = context.Canvas;
    int widest = 0;
    for (const str_text* line : {&slot.Title, &slot.SubTitle}) {
        if (line->Text.empty()) continue;
        // A line whose font cannot be set makes the whole width 0, even after the other line was
        // already measured.
        if (!SetFontFromText(canvas, *line, context.Zoom())) return 0;
        widest = std::max(widest, MeasureTextWidth(canvas, SubstituteTokens(line->Text)));
    }
    // Printing converts with the printer's horizontal mm per pixel, otherwise with the screen's.
    const double mmPerPixel =
        context.Printing() ? context.Printer().PrinterMMPerPixelX : context.Screen().MMPerPixel;
    return Round2(widest * mmPerPixel);
}

double MeasureTitleHeight(const RenderContext& context, const str_title& slot) {
    platform::Canvas& canvas = context.Canvas;
    long long pixels = 0;
    for (const str_text* line : {&slot.Title, &slot.SubTitle}) {
        if (line->Text.empty()) continue;
        if (!SetFontFromText(canvas, *line, context.Zoom())) return 0;
        pixels += MeasureTextHeight(canvas, line->Text);
    }
    // The spacing counts even when one of the lines is empty.
    if (context.Printing()) {
        const PrinterMapping& printer = context.Printer();
        // The spacing becomes whole printer pixels, half to even, before the sum turns into mm: 2
        // mm at 11.8 px/mm adds 24 px.
        pixels += RoundHalfEven(slot.SAdjust * printer.PrinterPixelsPerMMY);
        return Round2(pixels * printer.PrinterMMPerPixelY);
    }
    const ScreenMapping& screen = context.Screen();
    pixels += RoundHalfEven(slot.SAdjust * screen.PixelsPerMM);
    return Round2(pixels * screen.MMPerPixel);
}

void PlaceTitle(TAlbumObject& title, const RenderContext& context) {
    platform::Canvas& canvas = context.Canvas;
    const str_title& slot = TitleSlotOf(title);
    const str_pagedesc& page = Album.PageDesc;
    const double width = MeasureTitleWidth(context, slot);
    const double height = MeasureTitleHeight(context, slot);
    title.SetOuterWidth(width);
    title.SetOuterHeight(height);

    // Centre slots are centred between the margins here, on the whole page
    // in the previews.
    const double pw = Album.PageWidthMM, ph = Album.PageHeightMM;
    const int column = SlotOf(title) % 3;
    // With page width 210, left margin 20, right margin 15 and width 50, a centre slot starts at
    // 82.5 mm, or at 80 mm in a preview.
    const double centred =
        context.Previewing()
            ? (pw - width) / 2
            : (pw - page.RightMargin - page.LeftMargin - width) / 2 + page.LeftMargin;
    const double left = column == 0   ? page.LeftMargin
                        : column == 1 ? centred
                                      : pw - page.RightMargin - width;
    // A footer title ends Footer below the bottom margin's line: page height 297, bottom margin
    // 20, footer 10 and height 6 give a top of 281; a header title starts Header above the top
    // margin.
    const double top = SlotOf(title) >= 3
                           ? ph - page.BottomMargin + (page.Footer - height) + slot.VAdjust
                           : page.TopMargin - page.Header + slot.VAdjust;
    title.SetOuterLeft(left);
    title.SetOuterTop(top);
}

// Drawn on white and ANDed onto the page, so the title darkens what lies
// under it and hides nothing.
void DrawTitle(TAlbumObject& object, const RenderContext& context, const VisiblePart& part) {
    platform::Canvas& canvas = context.Canvas;
    const str_title& slot = TitleSlotOf(object);
    ObjectBitmap bitmap(canvas, part);
    platform::Canvas& c = bitmap.Canvas();
    c.SetBrushStyle(platform::BrushStyle::Clear);

    // Each line is aligned on its own in the box, whose width is the wider line's.
    auto drawLine = [&](const str_text& style, int y) {
        const std::string line = SubstituteTokens(style.Text);
        if (line.empty()) return 0;
        SetFontFromText(c, style, context.Zoom());
        const int w = MeasureTextWidth(c, line);
        const int x = style.Align == AlignCentre  ? (part.W - w) / 2
                      : style.Align == AlignRight ? part.W - w
                                                  : 0;
        // A line of only ~ is measured and keeps its height but draws nothing.
        if (line != "~") c.TextOut(x, y, line);
        return MeasureTextHeight(c, line);
    };
    int e = drawLine(slot.Title, 0);
    // The spacing follows only a non-empty title, rounded up at screen resolution: 1.5 mm at 3.78
    // px/mm adds 6 px.
    if (e != 0) e += RoundUp(slot.SAdjust * context.Screen().PixelsPerMM);
    drawLine(slot.SubTitle, e);
    bitmap.PutBack(canvas, platform::BlitMode::And);
}
