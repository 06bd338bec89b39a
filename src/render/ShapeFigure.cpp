/*
 * Builds a shape kind's outline corners in its inclusive box; integer halving moves the midpoints
 * mx and my toward l and t, and other kinds get an empty list.
 */
#include "render/ShapeFigure.h"

#include "document/ObjectKind.h"

std::vector<platform::Point> ShapeFigure(int kind, int l, int t, int r, int b) {
    const int mx = l + (r - l) / 2, my = t + (b - t) / 2;
    switch (kind) {
    case okRectangle:
        return {{l, t}, {r, t}, {r, b}, {l, b}};
    case okDiamond:
        return {{mx, t}, {r, my}, {mx, b}, {l, my}};
    case okTriangle:
        return {{mx, t}, {r, b}, {l, b}};
    case okInvertedTriangle:
        return {{mx, b}, {l, t}, {r, t}};
    default:
        return {};
    }
}
