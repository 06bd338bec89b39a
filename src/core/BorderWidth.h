#pragma once

#include <string_view>

// Width in millimetres of a band code such as "S04B02S01": the two-digit
// thicknesses (1/300 inch each) summed. "B01" alone means no border.
// The corner code is accepted for symmetry with the style record and ignored.
double BorderWidthOf(std::string_view edge, std::string_view corner = {});

// The band thickness of the group starting at `start` (0-based), or 0 when
// the two characters after the letter are not a number.
int BandUnitsAt(std::string_view edge, size_t start);
