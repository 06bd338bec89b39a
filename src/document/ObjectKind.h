#pragma once

#include <array>

// Kind codes of page objects, as the page files store them. What each kind
// is and does is in the tables below, never in the order of the codes.
enum ObjectKind : int {
    okRectangle = 0,
    okDiamond = 1,
    okTriangle = 2,         // apex up
    okInvertedTriangle = 3, // apex down
    okCircle = 4,           // ellipse filling the frame
    okTextObject = 5,
    okLine = 6,
    okPageBorderCorner = 100,
    okPageBorderEdge = 101,
    okPageTitle = 102,
};

// How a tool puts a new object of the kind on the page.
enum class PlacementRule {
    None,       // not placed with a tool
    Presizable, // a click when its shape class is presized, else click and drag
    Click,      // a click; its content gives the size
    Drag,       // click and drag
};

// How the object answers a new outer box (sizing handles, Same Width/Height).
enum class SizingRule {
    None,  // keeps its size
    Frame, // the frame follows the box, never below 5 mm
    Text,  // the font size follows the box; the box is measured again
    Line,  // the length follows; the thickness stays
};

// Which property dialog edits the kind.
enum class PropertySheet { None, Shape, TextObject, Line };

// What the document and the editing layer know of each kind. Drawing has
// its own table (render/KindTable.cpp), and the window its tools and
// dialogs (app/KindEntries.cpp).
struct KindTraits {
    int Code = -1;
    int ShapeClass = -1; // index of the per-shape settings; -1 for other kinds
    int LockLetter = -1; // index into the selection locks; -1 when never locked
    bool Decoration = false;
    PlacementRule Placement = PlacementRule::None;
    SizingRule Sizing = SizingRule::None;
    PropertySheet Properties = PropertySheet::None;
    double SmallestFrame = 5; // how small the sizing handles may make the frame, mm
};

// The shape classes index every per-shape setting: 0 rectangle, 1 diamond,
// 2 both triangles, 3 circle. The lock letters run rectangles .. circles,
// lines, text objects.
inline constexpr std::array<KindTraits, 10> ObjectKinds{{
    {okRectangle, 0, 0, false, PlacementRule::Presizable, SizingRule::Frame, PropertySheet::Shape},
    {okDiamond, 1, 1, false, PlacementRule::Presizable, SizingRule::Frame, PropertySheet::Shape},
    {okTriangle, 2, 2, false, PlacementRule::Presizable, SizingRule::Frame, PropertySheet::Shape},
    {okInvertedTriangle, 2, 3, false, PlacementRule::Presizable, SizingRule::Frame,
     PropertySheet::Shape},
    {okCircle, 3, 4, false, PlacementRule::Presizable, SizingRule::Frame, PropertySheet::Shape},
    {okTextObject, -1, 6, false, PlacementRule::Click, SizingRule::Text, PropertySheet::TextObject,
     0.1},
    {okLine, -1, 5, false, PlacementRule::Drag, SizingRule::Line, PropertySheet::Line},
    {okPageBorderCorner, -1, -1, true},
    {okPageBorderEdge, -1, -1, true},
    {okPageTitle, -1, -1, true},
}};

// The traits of a code no kind has (a damaged file): not a shape, never
// placed, sized or edited.
inline constexpr KindTraits UnknownKind{};

constexpr const KindTraits& KindTraitsOf(int kind) {
    for (const KindTraits& k : ObjectKinds)
        if (k.Code == kind) return k;
    return UnknownKind;
}

constexpr bool IsShape(int kind) {
    return KindTraitsOf(kind).ShapeClass >= 0;
}
constexpr bool IsDecoration(int kind) {
    return KindTraitsOf(kind).Decoration;
}
// The shape class of a shape; 0 for the other kinds.
constexpr int ShapeClassOf(int kind) {
    return IsShape(kind) ? KindTraitsOf(kind).ShapeClass : 0;
}

// Line SubKind values: horizontal or vertical, plus one when drawn from the
// opposite edge of the line's box.
enum LineSubKind : int {
    lsHorizontal = 0,
    lsHorizontalOpposite = 1,
    lsVertical = 2,
    lsVerticalOpposite = 3
};
