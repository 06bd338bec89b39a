/*
 * Builds the rectangles for the page setup's border sample. A plain corner becomes L-shaped lines
 * made from the edge code's bands; any other corner becomes the blocks that CornerBlocks produces.
 */
#include "render/PageBorderSample.h"

#include "core/BorderWidth.h"
#include "render/PageCorner.h"

std::vector<platform::Rect> PageBorderSample(const str_border_style& style, int weight, int size) {
    const int a = weight + 2;
    if (style.Corner != "R") return CornerBlocks(style.Corner, a, 1, size, size);
    std::vector<platform::Rect> lines;
    int s = 0;
    // The edge code is read in three-character groups, each giving a band of BandUnitsAt units.
    // 'B' bands are gaps. With weight 1, a is 3, so a two-unit band is 6 pixels.
    for (size_t start = 0; start + 2 < style.Edge.size() && s < size; start += 3) {
        const int n = a * BandUnitsAt(style.Edge, start);
        if (style.Edge[start] == 'B') {
            s += n;
            continue;
        }
        for (int k = 0; k < n && s < size; ++k, ++s) {
            // Each band pixel s adds a row from s rightwards and a column from s downwards, which
            // together form one L.
            lines.push_back({s, s, size, s + 1});
            lines.push_back({s, s, s + 1, size});
        }
    }
    return lines;
}
