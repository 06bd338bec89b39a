#pragma once

// True only while objects are drawn for the printer: rounding to hundredths
// is skipped then, and text is measured at the printer's resolution.
extern bool DeviceRendering;

// Nearest integer, ties to the even integer (the processor's default).
long long RoundHalfEven(double x);

// Hundredths of a millimetre, ties to even; unrounded while DeviceRendering.
double Round2(double x);

// Integer part truncated toward zero, plus one when a fraction remains
// (for negative x: -1.5 and -0.5 give 0, -3.2 gives -2). Every screen
// position and extent derived from millimetres is rounded this way.
int RoundUp(double x);

// Fractional part with the sign of x kept.
double Frac(double x);
