#pragma once

#include "core/Color.h"

#include <array>
#include <cstdint>
#include <string>

// The plain value records shared by the document, the settings and the
// drawing code. Every field is owned; copying a record copies everything.

constexpr int ShapeClassCount = 4; // 0 rectangle, 1 diamond, 2 triangles, 3 circle
constexpr int MaxStyles = 16;      // slots per border-style family
constexpr int MaxSizes = 31;       // common-size slots per shape class
constexpr int TitleSlots = 6;      // 0-2 header left/centre/right, 3-5 footer
constexpr double MinShapeSize = 5; // mm: typed sizes of shapes and lines go no smaller

// Alignment codes of text blocks and titles.
constexpr std::uint8_t AlignLeft = 0;
constexpr std::uint8_t AlignRight = 1;
constexpr std::uint8_t AlignCentre = 2;

// Style letters: position 0 'B' bold, 1 'I' italic, 2 'U' underline.
inline bool StyleBold(const std::string& s) {
    return s.size() > 0 && s[0] == 'B';
}
inline bool StyleItalic(const std::string& s) {
    return s.size() > 1 && s[1] == 'I';
}
inline bool StyleUnderline(const std::string& s) {
    return s.size() > 2 && s[2] == 'U';
}

struct str_text {
    std::int32_t Size = 0;
    std::string Name;
    std::string Style = "NNN";
    ColorRef Color = clBlack;
    std::string Text; // a LineList
    std::uint8_t Align = AlignLeft;
    bool operator==(const str_text&) const = default;
};

struct str_textblob {
    std::int32_t Size = 0;
    std::string Name;
    std::string Style = "NNN";
    ColorRef Color = clBlack;
    std::string Text; // a LineList
    std::uint8_t Align = AlignLeft;
    std::int32_t Orient = 0;   // degrees: 0, 90, 180, 270
    std::int32_t Reserved = 0; // carried through copies and files untouched
    bool operator==(const str_textblob&) const = default;
};

struct str_title {
    str_text Title;
    str_text SubTitle;
    double VAdjust = 0;
    double SAdjust = 0;
    bool operator==(const str_title&) const = default;
};

struct str_border {
    double Width = 0;
    std::int32_t Style = 0;
    ColorRef Color = clBlack;
    std::string Image; // stored and copied, never interpreted
    bool operator==(const str_border&) const = default;
};

struct str_border_style {
    std::string Edge = "B01";
    std::string Corner = "R";
    std::string Name = "Unknown";
    bool operator==(const str_border_style&) const = default;
};

struct str_pagedesc {
    std::int32_t Weight = 1; // not stored in page files
    double Width = 0;
    double Height = 0;
    double LeftMargin = 0;
    double TopMargin = 0;
    double RightMargin = 0;
    double BottomMargin = 0;
    double Header = 0;
    double Footer = 0;
    str_border Border;
    std::string Orientation = "P";
    std::array<str_title, TitleSlots> Titles;
    bool operator==(const str_pagedesc&) const = default;

    bool Portrait() const { return Orientation == "P"; }
    // Paper size with the orientation applied.
    double PageWidth() const { return Portrait() ? Width : Height; }
    double PageHeight() const { return Portrait() ? Height : Width; }
};

using StyleTable = std::array<str_border_style, MaxStyles>;

// The style at `index`, or the plain default style when a stored index lies
// outside the table (a damaged page file must not reach past it).
inline const str_border_style& StyleAt(const StyleTable& table, int index) {
    static const str_border_style outside;
    return index >= 0 && index < MaxStyles ? table[static_cast<size_t>(index)] : outside;
}
template <typename T> using PerShape = std::array<T, ShapeClassCount>;
template <typename T> using SizeTable = std::array<PerShape<T>, MaxSizes>; // [i][class]

struct str_ini {
    std::int32_t PageBorderCount = 0;
    StyleTable PageBorderStyles;
    std::int32_t ObjectBorderCount = 0;
    StyleTable ObjectBorderStyles;
    std::int32_t LineStyleCount = 0;
    StyleTable LineStyles;
    ColorRef AnchorColor = 0;
    ColorRef AnchorFill = 0;
    ColorRef AnchorSel = 0;
    ColorRef BackDrop = 0;
    ColorRef ChangeColor = 0;
    std::array<str_text, 4> ObjectText; // 0 above, 1 below, 2 inside, 3 over image
    double AboveGap = 0;
    double BelowGap = 0;
    double ImageGap = 0;
    double InsideGap = 0;
    PerShape<bool> PresizeShape{};
    PerShape<double> DefaultWidth{};
    PerShape<double> DefaultHeight{};
    PerShape<std::int32_t> DefaultBorderStyle{};
    PerShape<ColorRef> DefaultBorderColor{};
    PerShape<ColorRef> DefaultFillColor{};
    ColorRef LineColor = 0;
    bool LineAlternate = false;
    std::int32_t LineStyle = 0;
    double GridSpacing = 0;
    bool EnableGrid = false;
    double NudgeAmount = 0;
    double ND_Inside = 0;
    double ND_Outside = 0;
    double OS_Horizontal = 0;
    double OS_Vertical = 0;
    str_textblob TextObject;
    PerShape<std::int32_t> SizeCount{};
    SizeTable<std::string> SizeName{};
    SizeTable<double> SizeWidth{};
    SizeTable<double> SizeHeight{};
    bool BaseZeroAlign = false;
    std::int32_t PreviewX = 0;
    std::int32_t PreviewY = 0;
    std::int32_t Hairline = 0;
    bool ShowToolBox = false;
    bool ShowToolBar = false;
    bool ShowRulers = false;
    bool ShowAlign = false;
    double MultiHGap = 0;
    double MultiVGap = 0;
    double MultiHStart = 0;
    double MultiVStart = 0;
    std::int32_t TileCount = 0;
    std::int32_t PreviewFM = 0;
    std::int32_t PreviewFE = 0;
    std::int32_t CatTag = 0;
    std::int32_t DenTag = 0;
    std::int32_t AltTag = 0;
    bool ImgTag = false;
    std::string LoadPath;
    std::string SavePath;
    std::string ImagePath;
    bool operator==(const str_ini&) const = default;
};

struct str_Tallyra {
    double Width = 0;
    double Height = 0;
    std::string CatalogNo;
    std::string AltCatalogNo;
    std::string Denomination;
    char CatalogPlace = 'N'; // N nowhere, A above, B below, I inside, O over image
    char AltCatalogPlace = 'N';
    char DenominationPlace = 'N';
    std::string ImagePath;
    bool UseImage = false;
    bool operator==(const str_Tallyra&) const = default;
};
