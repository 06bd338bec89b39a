#pragma once

#include "core/Color.h"
#include "platform/Geometry.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

class Bitmap;

enum class PenStyle { Solid, InsideFrame };
enum class PenMode { Copy, Not };  // Not inverts what lies under the pen
enum class BrushStyle { Solid, Clear };
enum class BlitMode { Copy, And };  // SRCCOPY and SRCAND

// A font as the drawing code names it: the height is the cell height in
// device pixels (ascent + descent), not the em size.
struct FontSpec {
    std::string Name = "Arial";
    int Height = 16;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    ColorRef Color = clBlack;
    int Escapement = 0;  // tenths of a degree, counter-clockwise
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
    void SetPenWidth(int width);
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
    void LineTo(int x, int y);  // the end pixel is not drawn
    void Polyline(const std::vector<Point>& points);
    void Polygon(const std::vector<Point>& points);  // filled with the brush, outlined with the pen
    void Rectangle(int left, int top, int right, int bottom);
    void Ellipse(int left, int top, int right, int bottom);
    void FillRect(const Rect& r);   // with the brush colour
    void FrameRect(const Rect& r);  // one pixel, brush colour

    // Text from the top-left corner of its cell; with a solid brush the cell
    // is filled first, with a clear brush only the ink is drawn.
    void TextOut(int x, int y, const std::string& text);
    int TextWidth(const std::string& text);   // advance width of the whole text
    int TextHeight(const std::string& text);  // the font's cell height

    // BitBlt: copies (or ANDs) the source rectangle to `dest`.
    void CopyRect(const Rect& dest, const Canvas& source, const Rect& sourceRect, BlitMode mode = BlitMode::Copy);
    // Stretches a picture into `dest` without merging pixels.
    void StretchDraw(const Rect& dest, const Bitmap& picture);

    void SetClipPolygon(const std::vector<Point>& points);
    void SetClipEllipse(const Rect& bounds);
    void ClearClip();

    ColorRef Pixel(int x, int y) const;

    struct Impl;
    Impl& impl() { return *d; }
    const Impl& impl() const { return *d; }

protected:
    explicit Canvas(std::unique_ptr<Impl> impl);

private:
    std::unique_ptr<Impl> d;
};

}  // namespace platform
