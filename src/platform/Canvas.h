#pragma once

#include "core/Color.h"
#include "platform/Geometry.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Bitmap;

// What Pixel reports outside the bitmap or on a canvas without pixels.
constexpr ColorRef InvalidPixel = 0xFFFFFFFF;

// InsideFrame keeps a wide pen inside the bounding box of Rectangle and
// Ellipse; elsewhere it draws like Solid.
enum class PenStyle { Solid, InsideFrame };
// Not inverts what lies under the pen's strokes (the brush does not fill in
// this mode), so drawing the same figure twice restores the picture.
enum class PenMode { Copy, Not };
enum class BrushStyle { Solid, Clear };
enum class BlitMode { Copy, And }; // SRCCOPY and SRCAND

// A font as the drawing code names it: the height is the cell height in
// device pixels (ascent + descent), not the em size.
struct FontSpec {
    std::string Name = "Arial";
    int Height = 16;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    ColorRef Color = clBlack;
    int Escapement = 0; // tenths of a degree, counter-clockwise
    bool operator==(const FontSpec&) const = default;
};

// GDI-like drawing on a bitmap or on the printer, with the pixel coverage
// the drawing algorithms assume: antialiasing off, right and bottom edges
// exclusive for rectangles and ellipses, lines without their end pixel,
// text placed by the top-left corner of its cell.
class Canvas {
public:
    // A white bitmap canvas of the given size at `dpi` pixels per inch.
    static std::unique_ptr<Canvas> CreateBitmap(int width, int height, double dpi = 96);
    virtual ~Canvas();

    int Width() const;
    int Height() const;
    // The device resolution (LOGPIXELSX / LOGPIXELSY).
    double PixelsPerInchX() const;
    double PixelsPerInchY() const;

    void SetPenColor(ColorRef color);
    void SetPenWidth(int width); // 0 and 1 both give the thinnest line
    void SetPenStyle(PenStyle style);
    void SetPenMode(PenMode mode);
    ColorRef PenColor() const;
    int PenWidth() const;
    PenStyle GetPenStyle() const;
    PenMode GetPenMode() const;

    void SetBrushColor(ColorRef color);
    void SetBrushStyle(BrushStyle style);
    ColorRef BrushColor() const;
    BrushStyle GetBrushStyle() const;

    const FontSpec& Font() const;
    void SetFont(const FontSpec& font);

    void MoveTo(int x, int y);
    void LineTo(int x, int y); // the end pixel is not drawn
    // Each segment as LineTo, so the last point stays undrawn.
    void Polyline(const std::vector<Point>& points);
    // Filled with the brush (alternate rule), outlined with the pen through
    // every point, both ends of every edge included.
    void Polygon(const std::vector<Point>& points);
    // The figures cover [left, right) x [top, bottom) with a one-pixel pen.
    void Rectangle(int left, int top, int right, int bottom);
    void Ellipse(int left, int top, int right, int bottom);
    // With the brush colour; a clear brush (GDI's hollow brush) paints
    // nothing.
    void FillRect(const Rect& r);
    void FrameRect(const Rect& r); // one pixel wide, inside r

    // Text from the top-left corner of its cell; with a solid brush the cell
    // is filled first, with a clear brush only the ink is drawn.
    void TextOut(int x, int y, const std::string& text);
    int TextWidth(std::string_view text);  // advance width of the whole text
    int TextHeight(std::string_view text); // the font's cell height

    // BitBlt: copies (or ANDs) the source rectangle to `dest`. The source
    // must be a bitmap canvas; a rectangle of another size is stretched
    // without merging pixels.
    void CopyRect(const Rect& dest, const Canvas& source, const Rect& sourceRect,
                  BlitMode mode = BlitMode::Copy);
    // Stretches a picture into `dest` without merging pixels.
    void StretchDraw(const Rect& dest, const Bitmap& picture);

    // Later drawing stays inside the region, which replaces any earlier
    // one: the pixels whose centres lie inside the polygon (so a polygon
    // through the corners of a rectangle clips to that rectangle, right and
    // bottom exclusive), or the pixels Ellipse would cover in `bounds`.
    void SetClipPolygon(const std::vector<Point>& points);
    void SetClipEllipse(const Rect& bounds);
    void ClearClip();

    // A frame round later drawing: nothing lands outside `area` (logical
    // coordinates), and every clip region set meanwhile is cut to it, so an
    // object can be drawn in place on a larger picture without spilling.
    void SetFrame(const Rect& area);
    void ClearFrame();

    ColorRef Pixel(int x, int y) const;

    // GDI's viewport origin: logical (0, 0) lands on device pixel (x, y).
    // Every figure, text, clip region and both rectangles of CopyRect are
    // logical, so a bitmap that holds only part of a larger drawing can be
    // drawn in the larger drawing's coordinates. Width, Height and the
    // canvas image stay the device's.
    void SetViewportOrigin(int x, int y);
    Point ViewportOrigin() const;

    struct Impl;
    Impl& impl() { return *d; }
    const Impl& impl() const { return *d; }

protected:
    explicit Canvas(std::unique_ptr<Impl> impl);

private:
    void CutClipToFrame();

    std::unique_ptr<Impl> d;
};

} // namespace platform
