#include "platform/FontFace.h"

#include "core/Text.h"

#include <QFont>
#include <QFontDatabase>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <unordered_map>

namespace platform {

namespace {

const QString FallbackFamily = QStringLiteral("Liberation Sans");
// Far beyond any page text; keeps absurd sizes from reaching the rasteriser.
constexpr int MaxCellHeight = 16384;

// The ascent and descent GDI uses for the cell (usWinAscent and
// usWinDescent), in font units; the horizontal header where a font has no
// OS/2 table.
std::pair<double, double> CellMetrics(const QRawFont& raw) {
    const QByteArray os2 = raw.fontTable("OS/2");
    if (os2.size() >= 78) {
        const double a = qFromBigEndian<quint16>(os2.constData() + 74);
        const double d = qFromBigEndian<quint16>(os2.constData() + 76);
        if (a + d > 0) return {a, d};
    }
    const QByteArray hhea = raw.fontTable("hhea");
    if (hhea.size() >= 8) {
        const double a = qFromBigEndian<qint16>(hhea.constData() + 4);
        const double d = -qFromBigEndian<qint16>(hhea.constData() + 6);
        if (a + d > 0) return {a, d};
    }
    // A font without those tables (Type 1) tells its extents only in pixels
    // at its current size; they are turned back into font units.
    if (raw.ascent() + raw.descent() > 0 && raw.pixelSize() > 0) {
        const double unitsPerPixel = raw.unitsPerEm() / raw.pixelSize();
        return {raw.ascent() * unitsPerPixel, raw.descent() * unitsPerPixel};
    }
    return {4, 1}; // no usable font at all: any sane proportion
}

QRawFont LoadRawFont(const QString& family, bool bold, bool italic) {
    QFont font(family);
    font.setBold(bold);
    font.setItalic(italic);
    // Pages are drawn without antialiasing, text included.
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return QRawFont::fromFont(font);
}

// Decodes the UTF-8 sequence at s[i] and moves i past it; a byte that
// does not start a well-formed sequence stands for itself (Latin-1).
char32_t NextCodePoint(std::string_view s, size_t& i) {
    const unsigned char lead = static_cast<unsigned char>(s[i]);
    const int extra = lead >= 0xF0 && lead < 0xF5   ? 3
                      : lead >= 0xE0 && lead < 0xF0 ? 2
                      : lead >= 0xC2 && lead < 0xE0 ? 1
                                                    : 0;
    char32_t cp = extra ? lead & (0x3F >> extra) : lead;
    for (int k = 1; k <= extra; ++k) {
        const size_t at = i + k;
        if (at >= s.size() || (static_cast<unsigned char>(s[at]) & 0xC0) != 0x80) {
            ++i;
            return lead;
        }
        cp = (cp << 6) | (static_cast<unsigned char>(s[at]) & 0x3F);
    }
    i += extra + 1;
    return cp;
}

} // namespace

FontFace::FontFace(const QString& family, int cellHeight, bool bold, bool italic)
    : raw(LoadRawFont(family, bold, italic)), height(std::clamp(cellHeight, 1, MaxCellHeight)) {
    const auto [a, d] = CellMetrics(raw);
    raw.setPixelSize(height * raw.unitsPerEm() / (a + d));
    ascent = static_cast<int>(std::lround(height * a / (a + d)));

    underlineThickness = std::max(1, static_cast<int>(std::lround(raw.lineThickness())));
    // Qt reports the top of the underline below the baseline, where GDI
    // puts it too.
    underlineTop = ascent + static_cast<int>(std::lround(raw.underlinePosition()));
    underlineTop = std::clamp(underlineTop, 0, std::max(0, height - underlineThickness));

    QString ascii(128, QChar(0));
    for (int c = 0; c < 128; ++c)
        ascii[c] = QChar(c);
    const QList<quint32> glyphs = raw.glyphIndexesForString(ascii);
    const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs);
    for (int c = 0; c < 128 && c < glyphs.size(); ++c) {
        asciiGlyph[c] = glyphs[c];
        asciiAdvance[c] = static_cast<int>(std::lround(advances[c].x()));
    }
}

template <typename Visit> void FontFace::ForEachGlyph(std::string_view utf8, Visit&& visit) const {
    for (size_t i = 0; i < utf8.size();) {
        const char32_t cp = NextCodePoint(utf8, i);
        if (cp < 128) {
            visit(asciiGlyph[cp], asciiAdvance[cp]);
            continue;
        }
        const QList<quint32> glyphs = raw.glyphIndexesForString(QString::fromUcs4(&cp, 1));
        const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs);
        for (qsizetype g = 0; g < glyphs.size(); ++g)
            visit(glyphs[g], static_cast<int>(std::lround(advances[g].x())));
    }
}

int FontFace::Width(std::string_view utf8) const {
    int width = 0;
    ForEachGlyph(utf8, [&](quint32, int advance) { width += advance; });
    return width;
}

ShapedText FontFace::Shape(std::string_view utf8) const {
    ShapedText shaped;
    ForEachGlyph(utf8, [&](quint32 glyph, int advance) {
        shaped.glyphs.append(glyph);
        shaped.positions.append(QPointF(shaped.width, ascent));
        shaped.width += advance;
    });
    return shaped;
}

QString ResolveFamily(const std::string& name) {
    static std::unordered_map<std::string, QString> resolved;
    if (auto it = resolved.find(name); it != resolved.end()) return it->second;
    static const std::pair<const char*, const char*> twins[] = {
        {"Arial", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
    };
    QString family;
    for (auto [windows, twin] : twins)
        if (EqualsNoCase(Trim(name), windows)) family = QString::fromLatin1(twin);
    if (family.isEmpty()) {
        const QString asked = QString::fromUtf8(name).trimmed();
        family = !asked.isEmpty() && QFontDatabase::hasFamily(asked) ? asked : FallbackFamily;
    }
    return resolved.emplace(name, family).first->second;
}

std::shared_ptr<const FontFace> FaceFor(const FontSpec& font) {
    using Key = std::tuple<QString, int, bool, bool>;
    // Never destroyed: no font may outlive Qt's font system at exit.
    static auto& faces = *new std::map<Key, std::shared_ptr<const FontFace>>;
    Key key{ResolveFamily(font.Name), std::clamp(font.Height, 1, MaxCellHeight), font.Bold,
            font.Italic};
    auto& face = faces[key];
    if (!face)
        face = std::make_shared<const FontFace>(std::get<0>(key), std::get<1>(key), font.Bold,
                                                font.Italic);
    return face;
}

} // namespace platform
