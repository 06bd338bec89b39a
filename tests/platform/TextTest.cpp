#include "CanvasPicture.h"
#include "platform/FontFace.h"

#include <QFontDatabase>
#include <gtest/gtest.h>

// Fonts by exact cell height, measuring and drawing text.

namespace {

using platform::BrushStyle;
using platform::Canvas;
using platform::FontSpec;
using platform::Rect;

FontSpec Font(const char* name, int height, bool bold = false, bool italic = false) {
    FontSpec f;
    f.Name = name;
    f.Height = height;
    f.Bold = bold;
    f.Italic = italic;
    return f;
}

// Bounding box of the pixels of `color`.
Rect Extent(const Canvas& c, ColorRef color) {
    Rect box{c.Width(), c.Height(), 0, 0};
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x)
            if (c.Pixel(x, y) == color)
                box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x + 1),
                       std::max(box.Bottom, y + 1)};
    return box;
}

TEST(Fonts, CellHeightIsExactForEveryFamilyStyleAndSize) {
    for (const char* name : {"Arial", "Times New Roman", "Courier New"})
        for (int style = 0; style < 4; ++style)
            for (int height = 5; height <= 200; ++height) {
                const auto face = platform::FaceFor(Font(name, height, style & 1, style & 2));
                // The font engine itself agrees that ascent + descent is the cell.
                ASSERT_NEAR(face->Raw().ascent() + face->Raw().descent(), height, 1e-6)
                    << name << ' ' << style << ' ' << height;
                ASSERT_GT(face->Ascent(), 0);
                ASSERT_LT(face->Ascent(), height);
            }
}

TEST(Fonts, EveryInstalledFamilyMeasuresAtItsCellScale) {
    // Type 1 fonts have no OS/2 or hhea table; they must still be scaled to
    // the cell, or a text object in such a font (Nimbus Roman, chosen in the
    // font dialog) is measured dozens of times its real width.
    for (const QString& family : QFontDatabase::families()) {
        const auto face = platform::FaceFor(Font(family.toStdString().c_str(), 50));
        if (face->Raw().familyName() != family) continue; // stood in for by the fallback
        EXPECT_LT(face->Width("Wave"), 4 * 50) << family.toStdString();
    }
}

TEST(Fonts, WindowsFamiliesUseTheirMetricTwinsInTheirRealFaces) {
    const std::pair<const char*, const char*> cases[] = {
        {"Arial", "Liberation Sans"},
        {"times new roman", "Liberation Serif"},
        {"COURIER NEW", "Liberation Mono"},
        {"Liberation Serif", "Liberation Serif"},
        {"No Such Font 4711", "Liberation Sans"},
        {"", "Liberation Sans"},
    };
    for (auto [name, family] : cases) {
        EXPECT_EQ(platform::ResolveFamily(name).toStdString(), family) << name;
        EXPECT_EQ(platform::FaceFor(Font(name, 20))->Raw().familyName().toStdString(), family)
            << name;
    }
    EXPECT_EQ(platform::FaceFor(Font("Arial", 20, true, true))->Raw().styleName().toStdString(),
              "Bold Italic");
    EXPECT_EQ(platform::FaceFor(Font("Arial", 20, false, true))->Raw().styleName().toStdString(),
              "Italic");
}

TEST(Fonts, FacesAreSharedNotRebuilt) {
    EXPECT_EQ(platform::FaceFor(Font("Arial", 17)), platform::FaceFor(Font("arial", 17)));
    EXPECT_NE(platform::FaceFor(Font("Arial", 17)), platform::FaceFor(Font("Arial", 18)));
}

TEST(TextMeasure, AdvancesAreTheDesignWidthsAtTheCellScale) {
    // At a cell of 2288 pixels Liberation Sans (Arial's metrics) is drawn at
    // 2048 pixels per em, so every advance in pixels is its width in font units.
    auto c = Canvas::CreateBitmap(10, 10);
    c->SetFont(Font("Arial", 2288));
    EXPECT_EQ(c->TextWidth("W"), 1933);
    EXPECT_EQ(c->TextWidth("i"), 455);
    EXPECT_EQ(c->TextWidth(" "), 569);
    EXPECT_EQ(c->TextWidth("e"), 1139);
    EXPECT_EQ(c->TextWidth("\xC3\xA9"), 1139);     // é, by way of the font's character map
    EXPECT_EQ(c->TextWidth("\xE2\x82\xAC"), 1139); // €
    EXPECT_EQ(c->TextHeight("W"), 2288);
}

TEST(TextMeasure, WidthIsTheSumOfWholePixelAdvancesWithoutKerning) {
    auto c = Canvas::CreateBitmap(10, 10);
    for (int height : {7, 13, 16, 33}) {
        c->SetFont(Font("Times New Roman", height));
        const std::string text = "AVATAR Wave 1.50";
        int sum = 0;
        for (char ch : text)
            sum += c->TextWidth(std::string(1, ch));
        EXPECT_EQ(c->TextWidth(text), sum) << height;
        EXPECT_EQ(c->TextWidth(text), sum) << "stable across calls";
        EXPECT_EQ(c->TextHeight(text), height);
        EXPECT_EQ(c->TextWidth(""), 0);
    }
}

TEST(TextOut, SolidBrushFillsTheCellBoxClearBrushOnlyInks) {
    auto c = Canvas::CreateBitmap(120, 40);
    FontSpec font = Font("Arial", 20);
    font.Color = clBlack;
    c->SetFont(font);
    c->SetBrushColor(clBlue);
    c->TextOut(10, 5, "Hg");
    const int w = c->TextWidth("Hg");
    const Rect cell{10, 5, 10 + w, 25};
    Rect covered = Extent(*c, clBlue).United(Extent(*c, clBlack));
    EXPECT_EQ(covered, cell);
    EXPECT_EQ(c->Pixel(cell.Left, cell.Top), clBlue);
    EXPECT_EQ(c->Pixel(cell.Right - 1, cell.Bottom - 1), clBlue);
    EXPECT_EQ(Picture(*c).find('?'), std::string::npos) << "no antialiasing";

    auto clear = Canvas::CreateBitmap(120, 40);
    clear->SetFont(font);
    clear->SetBrushStyle(BrushStyle::Clear);
    clear->TextOut(10, 5, "Hg");
    const Rect ink = Extent(*clear, clBlack);
    EXPECT_FALSE(ink.IsEmpty());
    EXPECT_EQ(ink.Intersected(cell), ink) << "ink stays in the cell";
    EXPECT_EQ(Picture(*clear).find_first_not_of(".#\n"), std::string::npos);
}

TEST(TextOut, UnderlineRunsUnderTheWholeAdvanceInsideTheCell) {
    auto c = Canvas::CreateBitmap(120, 40);
    FontSpec font = Font("Arial", 30);
    font.Underline = true;
    font.Color = clRed;
    c->SetFont(font);
    c->SetBrushStyle(BrushStyle::Clear);
    c->TextOut(4, 2, "ab c");
    const auto face = platform::FaceFor(font);
    const int y = 2 + face->UnderlineTop();
    EXPECT_GT(face->UnderlineTop(), face->Ascent());
    EXPECT_LE(face->UnderlineTop() + face->UnderlineThickness(), 30);
    for (int x = 4; x < 4 + c->TextWidth("ab c"); ++x)
        EXPECT_EQ(c->Pixel(x, y), clRed) << x;
    EXPECT_EQ(c->Pixel(3, y), clWhite);
    EXPECT_EQ(c->Pixel(4 + c->TextWidth("ab c"), y), clWhite);
}

TEST(TextOut, EscapementTurnsTheLineAboutTheCellCorner) {
    // At 90 degrees the text runs upwards from the reference point, its
    // cell to the right of it; at 270 downwards with the cell to the left.
    const std::string text = "Mountrix";
    for (int angle : {900, 2700, 1800}) {
        auto c = Canvas::CreateBitmap(200, 200);
        FontSpec font = Font("Arial", 24);
        font.Escapement = angle;
        c->SetFont(font);
        c->SetBrushColor(clBlue);
        c->TextOut(100, 100, text);
        const int w = c->TextWidth(text);
        const Rect box = Extent(*c, clBlue).United(Extent(*c, clBlack));
        const Rect expected = angle == 900    ? Rect{100, 100 - w, 124, 100}
                              : angle == 2700 ? Rect{76, 100, 100, 100 + w}
                                              : Rect{100 - w, 76, 100, 100};
        EXPECT_EQ(box, expected) << angle;
    }
}

TEST(TextMeasure, SmallWordsHoldTogether) {
    // Glyphs are hinted with their advances; placed at rounded design
    // advances instead, small text fell apart ("Ins ide", "wmk . crown").
    // Drawn letter by letter at the measured advances, no two letters of a
    // word overlap and none stands more than two blank columns off.
    const std::string words[] = {"Inside", "second", "wmk.", "crown", "picture", "missing"};
    for (int height = 8; height <= 16; ++height) {
        FontSpec font = Font("Arial", height);
        font.Color = clBlack;
        for (const std::string& word : words) {
            auto measure = Canvas::CreateBitmap(10, 10);
            measure->SetFont(font);
            int x = 2, lastRight = -1;
            for (const char ch : word) {
                auto c = Canvas::CreateBitmap(200, 30);
                c->SetFont(font);
                c->SetBrushStyle(BrushStyle::Clear);
                c->TextOut(x, 2, std::string(1, ch));
                const Rect ink = Extent(*c, clBlack);
                if (lastRight >= 0) {
                    EXPECT_GE(ink.Left - lastRight, 0)
                        << word << " at " << height << " before " << ch;
                    EXPECT_LE(ink.Left - lastRight, 2)
                        << word << " at " << height << " before " << ch;
                }
                lastRight = ink.Right;
                x += measure->TextWidth(std::string(1, ch));
            }
            EXPECT_EQ(x - 2, measure->TextWidth(word)) << "measured as drawn";
        }
    }
}

} // namespace
