#pragma once

#include <cstddef>
#include <string>

// Pictures in the image package have their first 40 bytes combined with a
// fixed key, so the package is not a heap of plainly readable bitmaps.
// The same operation scrambles and restores.
constexpr size_t ScrambledHeadLength = 40;
void ScramblePictureHead(std::string& bytes);
