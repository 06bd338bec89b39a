#pragma once

#include "platform/Geometry.h"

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
