#pragma once

#include <cstdint>

// A Windows COLORREF: 0x00BBGGRR, red in the low byte. Albums and settings
// written on Windows carry colours in this form, so it is kept everywhere.
using ColorRef = std::uint32_t;

constexpr ColorRef RGB(unsigned r, unsigned g, unsigned b) {
    return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16);
}
constexpr unsigned RedOf(ColorRef c) {
    return c & 0xFF;
}
constexpr unsigned GreenOf(ColorRef c) {
    return (c >> 8) & 0xFF;
}
constexpr unsigned BlueOf(ColorRef c) {
    return (c >> 16) & 0xFF;
}

constexpr ColorRef clBlack = RGB(0, 0, 0);
constexpr ColorRef clWhite = RGB(255, 255, 255);
