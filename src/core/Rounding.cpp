#include "core/Rounding.h"

#include <cmath>

bool DeviceRendering = false;

long long RoundHalfEven(double x) { return std::llrint(x); }

double Round2(double x) {
    if (DeviceRendering) return x;
    return std::nearbyint(x * 100.0) / 100.0;
}

int RoundUp(double x) {
    // One more than the integer part for any fraction; between -1 and 0 the
    // result is 0, like every other negative fraction moving toward zero.
    const double whole = std::trunc(x);
    return static_cast<int>(x == whole ? whole : std::trunc(x + 1));
}

double Frac(double x) { return x - std::trunc(x); }
