#pragma once

#include "platform/Geometry.h"

#include <cstdlib>

namespace platform {

// A straight run of pixels: `length` pixels from (x, y) to the right, or
// downwards when `vertical`.
struct PixelRun {
    int x = 0;
    int y = 0;
    int length = 0;
    bool vertical = false;
    bool operator==(const PixelRun&) const = default;
};

namespace detail {
// num / den (den > 0) rounded to the nearest integer, a tie going down.
inline long long RoundTieDown(long long num, long long den) {
    const long long n = 2 * num - den, d = 2 * den; // ceil((num / den) - 1/2)
    return n >= 0 ? (n + d - 1) / d : -((-n) / d);
}
} // namespace detail

// The pixels GDI lights for a one-pixel line from a to b (the diamond
// rule): the start pixel is drawn and the end pixel is not, so polylines
// meet without drawing a corner twice and an inverting pen stays
// reversible. Each column of a flat line (each row of a steep one) gets the
// pixel nearest to the ideal line; a tie goes to the upper (left) pixel.
// The pixels are handed to `visit` as maximal runs.
template <typename Visit> void ForEachLineRun(Point a, Point b, Visit&& visit) {
    const long long dx = static_cast<long long>(b.x) - a.x, dy = static_cast<long long>(b.y) - a.y;
    const bool flat = std::llabs(dx) >= std::llabs(dy);
    const long long steps = flat ? std::llabs(dx) : std::llabs(dy);
    if (steps == 0) return;
    const int major = flat ? (dx > 0 ? 1 : -1) : (dy > 0 ? 1 : -1);
    const long long minorDelta = flat ? dy : dx;
    const int majorStart = flat ? a.x : a.y, minorStart = flat ? a.y : a.x;

    long long runStart = 0;
    long long runMinor = minorStart;
    auto flush = [&](long long end) { // steps [runStart, end) share runMinor
        const int first = majorStart + static_cast<int>(major > 0 ? runStart : end - 1) * major;
        const int length = static_cast<int>(end - runStart);
        if (flat)
            visit(PixelRun{first, static_cast<int>(runMinor), length, false});
        else
            visit(PixelRun{static_cast<int>(runMinor), first, length, true});
    };
    if (minorDelta == 0) { // a horizontal or vertical line is one run
        flush(steps);
        return;
    }
    for (long long i = 1; i < steps; ++i) {
        const long long minor = minorStart + detail::RoundTieDown(i * minorDelta, steps);
        if (minor != runMinor) {
            flush(i);
            runStart = i;
            runMinor = minor;
        }
    }
    flush(steps);
}

} // namespace platform
