/*
 * Integer points and half-open rectangles for the drawing code; the rectangle operations only
 * compare and combine edges with min and max, so intersecting two disjoint rectangles gives one
 * that IsEmpty reports as empty.
 */
#pragma once

#include <algorithm>

namespace platform {

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

// An integer rectangle as the drawing code uses it: right and bottom are
// exclusive, so the width is Right - Left.
struct Rect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    bool operator==(const Rect&) const = default;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    // Zero or negative extent on either axis counts as empty, so {5, 0, 5, 10} is empty.
    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    // The comparisons are strict, so {0,0,10,10} and {10,0,20,10}, which only share an edge, do
    // not intersect.
    bool Intersects(const Rect& o) const {
        return Left < o.Right && o.Left < Right && Top < o.Bottom && o.Top < Bottom;
    }
    Rect Intersected(const Rect& o) const {
        return {std::max(Left, o.Left), std::max(Top, o.Top), std::min(Right, o.Right),
                std::min(Bottom, o.Bottom)};
    }
    // Emptiness is not checked: an empty rectangle still stretches the union out to its edges.
    Rect United(const Rect& o) const {
        return {std::min(Left, o.Left), std::min(Top, o.Top), std::max(Right, o.Right),
                std::max(Bottom, o.Bottom)};
    }
    Rect Translated(int dx, int dy) const { return {Left + dx, Top + dy, Right + dx, Bottom + dy}; }
    bool Contains(Point p) const {
        return p.x >= Left && p.x < Right && p.y >= Top && p.y < Bottom;
    }
};

} // namespace platform
