#pragma once

#include "platform/Canvas.h"

#include <string>

// A canvas's pixels as text, one line per row: '.' white, '#' black,
// 'r' red, 'b' blue, '?' anything else. Expected pictures in the tests are
// written the same way.
std::string Picture(const platform::Canvas& canvas);

constexpr ColorRef clRed = RGB(255, 0, 0);
constexpr ColorRef clBlue = RGB(0, 0, 255);
