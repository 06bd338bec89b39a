#pragma once

// Kind codes of page objects. Kinds 0..4 are the shapes; 100 and above are
// made by the page decoration and can never be selected.
enum ObjectKind : int {
    okRectangle = 0,
    okDiamond = 1,
    okTriangle = 2,          // apex up
    okInvertedTriangle = 3,  // apex down
    okCircle = 4,            // ellipse filling the frame
    okTextObject = 5,
    okLine = 6,
    okPageBorderCorner = 100,
    okPageBorderEdge = 101,
    okPageTitle = 102,
};

inline bool IsShape(int kind) { return kind >= okRectangle && kind <= okCircle; }
inline bool IsDecoration(int kind) { return kind >= okPageBorderCorner; }

// The class that indexes every per-shape setting: 0 rectangle, 1 diamond,
// 2 both triangles, 3 circle.
inline int ShapeClassOf(int kind) {
    switch (kind) {
    case okDiamond: return 1;
    case okTriangle:
    case okInvertedTriangle: return 2;
    case okCircle: return 3;
    default: return 0;
    }
}

// Line SubKind values: horizontal or vertical, plus one when drawn from the
// opposite edge of the line's box.
enum LineSubKind : int { lsHorizontal = 0, lsHorizontalOpposite = 1, lsVertical = 2, lsVerticalOpposite = 3 };
