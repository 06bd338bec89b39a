#pragma once

#include "platform/Geometry.h"

namespace platform {
class Canvas;
}

#include <string_view>
#include <vector>

// The blocks of a decorative corner code in corner `piece` (1 top-left,
// 2 top-right, 3 bottom-right, 4 bottom-left) of a W x H corner bitmap.
// The code is laid out for the top-left corner, every unit `m` pixels:
//   "H" u h k    a bar from (u, h) to the right side, k high
//   "V" u h k    a bar from (u, h) down to the bottom, k wide
//   "X" u h k l  a block at (u, h), l wide and k high
//   "Y" u h k l  a block at (u, h), k wide and l high
// each number two digits, each command followed by one separator. The
// other corners mirror it: left to right, top to bottom, or both.
std::vector<platform::Rect> CornerBlocks(std::string_view code, int m, int piece, int W, int H);
// The same with units of `mx` pixels across and `my` down.
std::vector<platform::Rect> CornerBlocks(std::string_view code, int mx, int my, int piece, int W,
                                         int H);

// Band pixel k of a page border piece of W x H pixels, drawn full length
// from the piece's outer side: an edge's line (piece 1 top, 2 right,
// 3 bottom, 4 left), or a corner's L-shaped pair that continues the two edge
// lines meeting in it (1 top-left, 2 top-right, 3 bottom-right, 4 bottom-left).
void EdgeLine(platform::Canvas& c, int piece, int k, int W, int H);
void CornerLines(platform::Canvas& c, int piece, int k, int W, int H);
