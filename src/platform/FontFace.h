#pragma once

#include "platform/Canvas.h"

#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QString>
#include <array>
#include <memory>
#include <string_view>

namespace platform {

// A text broken into glyphs at whole-pixel advances: what is drawn is
// exactly what was measured.
struct ShapedText {
    QList<quint32> glyphs;
    QList<QPointF> positions; // pen positions on the baseline, from the cell's left edge
    int width = 0;            // sum of the advances
};

// One font at one cell height. The face is scaled so that its ascent plus
// descent is exactly the cell height, which whole-pixel font sizes cannot
// promise. Advances are the hinted advances at that scale, whole pixels as
// the GDI text functions report them, without kerning: the glyphs are fitted
// to the pixel grid together with their advances, so placing hinted shapes
// at rounded design advances would open gaps inside small words ("Ins ide").
// Measuring and drawing use the same advances.
class FontFace {
public:
    FontFace(const QString& family, int cellHeight, bool bold, bool italic);

    const QRawFont& Raw() const { return raw; }
    int CellHeight() const { return height; }
    int Ascent() const { return ascent; } // baseline below the cell's top
    int UnderlineTop() const { return underlineTop; }
    int UnderlineThickness() const { return underlineThickness; }

    int Width(std::string_view utf8) const;
    ShapedText Shape(std::string_view utf8) const;

private:
    template <typename Visit> void ForEachGlyph(std::string_view utf8, Visit&& visit) const;

    QRawFont raw;
    int height;
    int ascent = 0;
    int underlineTop = 0;
    int underlineThickness = 1;
    // Glyphs and advances of the ASCII characters, so measuring the usual
    // texts never converts a string.
    std::array<quint32, 128> asciiGlyph{};
    std::array<int, 128> asciiAdvance{};
};

// The face for a font; faces are shared and kept, since layouts measure
// the same few fonts over and over.
std::shared_ptr<const FontFace> FaceFor(const FontSpec& font);

// The installed family drawn for a font name: Arial, Times New Roman and
// Courier New become their metric twins Liberation Sans, Serif and Mono;
// a family that is not installed falls back to Liberation Sans.
QString ResolveFamily(const std::string& name);

} // namespace platform
