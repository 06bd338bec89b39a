#include "config/Settings.h"
#include "core/DeviceMapping.h"
#include "document/AlbumObject.h"
#include "document/AlbumState.h"
#include "render/KindDrawing.h"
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

// Lines with both ends drawn.
void HLine(platform::Canvas& c, int x0, int x1, int y) {
    c.MoveTo(std::min(x0, x1), y);
    c.LineTo(std::max(x0, x1) + 1, y);
}
void VLine(platform::Canvas& c, int x, int y0, int y1) {
    c.MoveTo(x, std::min(y0, y1));
    c.LineTo(x, std::max(y0, y1) + 1);
}

// The L-shape of pattern pixel k: it continues the two edge lines of pixel
// k that meet in this corner, out to the corner's sides.
void CornerLines(platform::Canvas& c, int piece, int k, int W, int H) {
    const bool right = piece == 2 || piece == 3, bottom = piece == 3 || piece == 4;
    const int x = right ? W - k - 1 : k, y = bottom ? H - k - 1 : k;
    HLine(c, x, right ? 0 : W - 1, y);
    VLine(c, x, y, bottom ? 0 : H - 1);
}

} // namespace

void DrawPageEdge(const TAlbumObject& object, platform::Canvas& canvas, const VisiblePart& part) {
    ObjectBitmap bitmap(canvas, part);
    platform::Canvas& c = bitmap.Canvas();
    Fill(c, bitmap.Part(), EdgeBackground);
    c.SetPenColor(Album.PageDesc.Border.Color);
    const std::string& pattern = PageBorderStyle().BorderPattern;
    const int W = part.W, H = part.H;
    for (int k = 0; k < static_cast<int>(pattern.size()); ++k) {
        if (pattern[static_cast<size_t>(k)] != '1') continue;
        switch (object.SubKind) {
        case 1:
            HLine(c, 0, W - 1, k);
            break;
        case 2:
            VLine(c, W - k - 1, 0, H - 1);
            break;
        case 3:
            HLine(c, 0, W - 1, H - k - 1);
            break;
        case 4:
            VLine(c, k, 0, H - 1);
            break;
        default:
            break;
        }
    }
    bitmap.PutBack(canvas);
}

void DrawPageCorner(const TAlbumObject& object, platform::Canvas& canvas, const VisiblePart& part) {
    ObjectBitmap bitmap(canvas, part);
    platform::Canvas& c = bitmap.Canvas();
    const str_border_style& style = PageBorderStyle();
    const bool plain = style.Corner == "R";
    if (plain || ScreenMap.Zoom < 3.0) {
        Fill(c, bitmap.Part(), plain ? EdgeBackground : OrnamentBackground);
        c.SetPenColor(Album.PageDesc.Border.Color);
        const std::string& pattern = style.BorderPattern;
        for (int k = 0; k < static_cast<int>(pattern.size()); ++k)
            if (pattern[static_cast<size_t>(k)] == '1')
                CornerLines(c, object.SubKind, k, part.W, part.H);
    } else {
        // Ornaments are always black, whatever the border colour.
        Fill(c, bitmap.Part(), OrnamentBackground);
        c.SetBrushColor(clBlack);
        for (const platform::Rect& block :
             CornerBlocks(style.Corner, Album.PageDesc.Weight + 2, object.SubKind, part.W, part.H))
            c.FillRect(block);
    }
    bitmap.PutBack(canvas);
}
