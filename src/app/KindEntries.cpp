/*
 * Holds the window's tables for each object kind: one placement tool for each Tag, with its
 * captions, hints and button glyph, and one property dialog for each property sheet. KindTools
 * exposes the tool table. ToolFor finds the tool for a kind and orientation. EditProperties picks
 * the dialog through the sheet that KindTraitsOf gives for the object's kind. Each glyph function
 * draws inside an 18 by 18 pixel area with the painter's current pen, unless it sets its own.
 */
#include "app/KindEntries.h"

#include "app/PropertyDialogs.h"
#include "document/AlbumObject.h"

#include <QPainter>
#include <QPolygon>
#include <array>

namespace {

void RectangleGlyph(QPainter& p) {
    p.drawRect(3, 4, 12, 10);
}
void DiamondGlyph(QPainter& p) {
    p.drawPolygon(QPolygon({QPoint(9, 2), QPoint(16, 9), QPoint(9, 16), QPoint(2, 9)}));
}
void TriangleGlyph(QPainter& p) {
    p.drawPolygon(QPolygon({QPoint(9, 3), QPoint(16, 15), QPoint(2, 15)}));
}
void InvertedTriangleGlyph(QPainter& p) {
    p.drawPolygon(QPolygon({QPoint(2, 3), QPoint(16, 3), QPoint(9, 15)}));
}
void CircleGlyph(QPainter& p) {
    p.drawEllipse(3, 3, 12, 12);
}

// The font is changed on the painter itself, so the caller's painter keeps the bold 15-pixel font
// after this call.
void TextObjectGlyph(QPainter& p) {
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(15);
    p.setFont(font);
    p.drawText(QRect(0, 0, 18, 18), Qt::AlignCenter, "T");
}

// The two line glyphs set a 3-pixel black pen, because a line drawn with a thin pen would hardly
// show on the button.
void HorizontalLineGlyph(QPainter& p) {
    p.setPen(QPen(Qt::black, 3));
    p.drawLine(2, 9, 16, 9);
}

void VerticalLineGlyph(QPainter& p) {
    p.setPen(QPen(Qt::black, 3));
    p.drawLine(9, 2, 9, 16);
}

// Adding a kind that the user places: its tool here, in Tag order.
constexpr std::array<KindTool, KindToolCount> Tools{{
    {0, okRectangle, false, "&Rectangle",
     "Rectangle|Places a rectangular mount: click, or click and drag.", "a rectangle", "Rectangle",
     RectangleGlyph},
    {1, okDiamond, false, "&Diamond", "Diamond|Places a diamond mount: click, or click and drag.",
     "a diamond", "Diamond", DiamondGlyph},
    {2, okTriangle, false, "&Triangle",
     "Triangle|Places a triangular mount: click, or click and drag.", "a triangle", "Triangle",
     TriangleGlyph},
    {3, okInvertedTriangle, false, "&Inverted Triangle",
     "Inverted Triangle|Places an inverted triangular mount: click, or click and drag.",
     "an inverted triangle", "Triangle", InvertedTriangleGlyph},
    {4, okCircle, false, "&Circle", "Circle|Places a round mount: click, or click and drag.",
     "a circle", "Circle", CircleGlyph},
    {5, okTextObject, false, "Te&xt Object", "Text Object|Places a text object: click.",
     "a text object", "", TextObjectGlyph},
    {6, okLine, false, "&Line", "Horizontal Line|Places a horizontal line: click and drag.",
     "a horizontal line", "", HorizontalLineGlyph},
    {7, okLine, true, "&Vertical Line", "Vertical Line|Places a vertical line: click and drag.",
     "a vertical line", "", VerticalLineGlyph},
}};

// Adding a kind that has properties: its dialog here.
struct KindDialog {
    PropertySheet Sheet;
    bool (*Run)(TAlbumObject& scratch, int tag, QWidget* owner, TChangedFields& changed);
};

// Only kinds whose traits name one of these three sheets have a property dialog; EditProperties
// returns false for every other sheet.
constexpr std::array<KindDialog, 3> Dialogs{{
    {PropertySheet::Shape, RunShapeDialog},
    {PropertySheet::TextObject, RunTextDialog},
    {PropertySheet::Line, RunLineDialog},
}};

} // namespace

std::span<const KindTool> KindTools() {
    return Tools;
}

// The first loop looks for an exact match of kind and orientation. The second loop falls back to
// any tool of that kind. For example, ToolFor(okLine, true) gives Tag 7, ToolFor(okLine, false)
// gives Tag 6, and ToolFor(okRectangle, true) finds no upright rectangle and falls back to Tag 0.
const KindTool* ToolFor(int kind, bool upright) {
    for (const KindTool& tool : Tools)
        if (tool.Kind == kind && tool.Upright == upright) return &tool;
    for (const KindTool& tool : Tools)
        if (tool.Kind == kind) return &tool;
    return nullptr;
}

bool EditProperties(TAlbumObject& scratch, int tag, QWidget* owner, TChangedFields& changed) {
    const PropertySheet sheet = KindTraitsOf(scratch.Kind).Properties;
    for (const KindDialog& dialog : Dialogs)
        if (dialog.Sheet == sheet) return dialog.Run(scratch, tag, owner, changed);
    return false;
}
