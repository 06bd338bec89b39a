#include "platform/EllipseRaster.h"

#include <algorithm>
#include <cmath>

namespace platform {

std::vector<EllipseRow> EllipseSpans(const Rect& box) {
    std::vector<EllipseRow> rows;
    const int w = box.Width(), h = box.Height();
    if (w <= 0 || h <= 0) return rows;
    const double a = w / 2.0, b = h / 2.0;
    // Work out the upper half and mirror it, so that rounding can never
    // make the two halves differ. Every row and every column keeps at
    // least its middle pixels, so that a narrow ellipse still reaches all
    // four sides of its box, as an outlined one does.
    std::vector<int> inset((h + 1) / 2); // pixels left out at each end
    for (int i = 0; i < (h + 1) / 2; ++i) {
        const double dy = (i + 0.5 - b) / b;
        const double u =
            a - a * std::sqrt(std::max(0.0, 1 - dy * dy)) - 0.5; // centres past u are inside
        inset[i] = std::min(static_cast<int>(std::floor(u)) + 1, (w - 1) / 2);
    }
    inset.back() = 0; // the middle row holds the middle of every column
    for (int i = 0; i < h; ++i) {
        const int k = inset[std::min(i, h - 1 - i)];
        const int left = box.Left + k, right = box.Right - k;
        rows.push_back({box.Top + i, left, right, right, right});
    }
    return rows;
}

std::vector<EllipseRow> EllipseBand(const Rect& box, int width) {
    std::vector<EllipseRow> rows = EllipseSpans(box);
    if (width <= 1) {
        // A pixel is inside the outline when all four neighbours are in.
        for (size_t i = 0; i < rows.size(); ++i) {
            EllipseRow& row = rows[i];
            const bool above = i > 0 && rows[i - 1].y == row.y - 1;
            const bool below = i + 1 < rows.size() && rows[i + 1].y == row.y + 1;
            if (!above || !below) continue;
            row.innerLeft = std::max({row.left + 1, rows[i - 1].left, rows[i + 1].left});
            row.innerRight = std::min({row.right - 1, rows[i - 1].right, rows[i + 1].right});
        }
        return rows;
    }
    const std::vector<EllipseRow> inner =
        EllipseSpans({box.Left + width, box.Top + width, box.Right - width, box.Bottom - width});
    // The inner rows are consecutive, so each is found by its offset.
    for (EllipseRow& row : rows) {
        if (inner.empty()) break;
        const long at = static_cast<long>(row.y) - inner.front().y;
        if (at < 0 || at >= static_cast<long>(inner.size())) continue;
        row.innerLeft = inner[at].left;
        row.innerRight = inner[at].right;
    }
    return rows;
}

} // namespace platform
