#pragma once

#include "core/Records.h"

#include <string>

constexpr const char* SizesFileName = "sizes.txt";

// Reads the common stamp sizes per shape class. Blank lines and lines
// starting with "//" are skipped; "[RECTANGLES]", "[DIAMONDS]",
// "[TRIANGLES]" and "[CIRCLES]" (any case) start a group; every other line
// is "name, width, height" in millimetres. An entry with an empty field or a
// size that is not 5 to 500 mm marks the file corrupt. A group counts at most
// 30 entries: the 31st is kept but not counted and ends the reading.
// False when the file is missing or corrupt.
bool ReadCommonSizes(const std::string& path, str_ini& settings);
