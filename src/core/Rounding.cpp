#include "core/Rounding.h"

#include <algorithm>
#include <cmath>

bool DeviceRendering = false;

namespace {
// Far above the error of a few products and quotients of doubles, far below
// any fraction that millimetres in hundredths give at any resolution.
constexpr double WholeTolerance = 1e-9;
} // namespace

double SnapToWhole(double x) {
    const double whole = std::nearbyint(x);
    return std::fabs(x - whole) <= WholeTolerance * std::max(1.0, std::fabs(x)) ? whole : x;
}

long long RoundHalfEven(double x) {
    return std::llrint(SnapToWhole(x * 2) / 2);
}

double Round2(double x) {
    if (DeviceRendering) return x;
    return std::nearbyint(x * 100.0) / 100.0;
}

int RoundUp(double x) {
    x = SnapToWhole(x);
    // One more than the integer part for any fraction; between -1 and 0 the
    // result is 0, like every other negative fraction moving toward zero.
    const double whole = std::trunc(x);
    return static_cast<int>(x == whole ? whole : std::trunc(x + 1));
}

int Trunc(double x) {
    return static_cast<int>(std::trunc(SnapToWhole(x)));
}

double Frac(double x) {
    return x - std::trunc(x);
}
