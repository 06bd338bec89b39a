/*
 * Draws the page border's edge and corner pieces. Each piece builds an ObjectBitmap of its visible
 * part, fills the band background, and draws in object coordinates. It then copies the bitmap back
 * onto the context's canvas. A '1' at index k of the style's screen pattern draws band pixel k as
 * a line. Decorative corners on screen at zoom 3 or more draw ornament blocks instead.
 */
#include "config/Settings.h"
#include "core/DeviceMapping.h"
#include "document/AlbumObject.h"
#include "document/AlbumState.h"
#include "render/KindDrawing.h"
#include "render/ObjectDrawing.h"
#include "render/PageCorner.h"

#include <algorithm>

// The page border pieces: four edges and four corners, drawn from the page
// border style's screen pattern in the border colour on a light grey band.

namespace {

constexpr ColorRef EdgeBackground = RGB(224, 224, 224);
constexpr ColorRef OrnamentBackground = RGB(192, 192, 192);

const str_border_style& PageBorderStyle() {
    return StyleAt(Settings.PageBorderStyles, Album.PageDesc.Border.Style);
}

void Fill(platform::Canvas& c, const platform::Rect& r, ColorRef color) {
    c.SetBrushStyle(platform::BrushStyle::Solid);
    c.SetBrushColor(color);
    c.FillRect(r);
}

} // namespace

void DrawPageEdge(TAlbumObject& object, const RenderContext& context, const VisiblePart& part) {
    platform::Canvas& canvas = context.Canvas;
    ObjectBitmap bitmap(canvas, part);
    platform::Canvas& c = bitmap.Canvas();
    // The fill covers the whole visible part, so PutBack copies an opaque piece and no background
    // is taken first.
    Fill(c, bitmap.Part(), EdgeBackground);
    c.SetPenColor(Album.PageDesc.Border.Color);
    const std::string& pattern =
        PatternAt(context.Screen().Patterns.PageBorders, Album.PageDesc.Border.Style);
    // W and H are the whole piece's size, so lines run full length; anything beyond the visible
    // part falls outside the bitmap.
    const int W = part.W, H = part.H;
    for (int k = 0; k < static_cast<int>(pattern.size()); ++k)
        if (pattern[static_cast<size_t>(k)] == '1') EdgeLine(c, object.SubKind, k, W, H);
    bitmap.PutBack(canvas);
}

void DrawPageCorner(TAlbumObject& object, const RenderContext& context, const VisiblePart& part) {
    platform::Canvas& canvas = context.Canvas;
    ObjectBitmap bitmap(canvas, part);
    platform::Canvas& c = bitmap.Canvas();
    const str_border_style& style = PageBorderStyle();
    const bool plain = style.Corner == "R";
    // A plain "R" corner always continues the edge lines. A decorative corner falls back to lines
    // below zoom 3 or when previewing.
    if (plain || context.Screen().Zoom < 3.0 || context.Previewing()) {
        Fill(c, bitmap.Part(), plain ? EdgeBackground : OrnamentBackground);
        c.SetPenColor(Album.PageDesc.Border.Color);
        const std::string& pattern =
            PatternAt(context.Screen().Patterns.PageBorders, Album.PageDesc.Border.Style);
        for (int k = 0; k < static_cast<int>(pattern.size()); ++k)
            if (pattern[static_cast<size_t>(k)] == '1')
                CornerLines(c, object.SubKind, k, part.W, part.H);
    } else {
        // Ornaments are always black, whatever the border colour.
        Fill(c, bitmap.Part(), OrnamentBackground);
        // The ornament blocks are filled with this brush, on top of the grey band.
        c.SetBrushColor(clBlack);
        for (const platform::Rect& block :
             CornerBlocks(style.Corner, Album.PageDesc.Weight + 2, object.SubKind, part.W, part.H))
            c.FillRect(block);
    }
    bitmap.PutBack(canvas);
}
