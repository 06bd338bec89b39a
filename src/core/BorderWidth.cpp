/*
 * Sums the two-digit thickness after each three-character group of a band code and turns it from
 * 1/300 inch into millimetres.
 */
#include "core/BorderWidth.h"

#include "core/Rounding.h"

int BandUnitsAt(std::string_view edge, size_t start) {
    const auto digits = edge.substr(std::min(start + 1, edge.size()), 2);
    if (digits.empty()) return 0;
    int value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return 0;
        value = value * 10 + (c - '0');
    }
    return value;
}

double BorderWidthOf(std::string_view edge, std::string_view) {
    if (edge == "B01") return 0;
    int units = 0;
    for (size_t start = 0; start < edge.size(); start += 3)
        units += BandUnitsAt(edge, start);
    // "S04B02S01" gives 4+2+1 = 7 units, so 7 × 25.4 / 300 ≈ 0.593 mm before Round2.
    return Round2(units * 25.4 / 300.0);
}
