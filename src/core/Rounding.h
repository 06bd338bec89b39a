#pragma once

// True only while objects are drawn for the printer: rounding to hundredths
// is skipped then, and text is measured at the printer's resolution.
extern bool DeviceRendering;

// Millimetres times pixels per millimetre miss the whole number they stand
// for by a few units of the last place (127 mm at 96 dpi gives
// 480.00000000000006). A value that close to a whole number, relative to
// its size, is that whole number; anything further off is left alone.
double SnapToWhole(double x);

// Nearest integer, ties to the even integer (the processor's default). A
// value a few units of the last place off a half counts as that half.
long long RoundHalfEven(double x);

// Hundredths of a millimetre, ties to even; unrounded while DeviceRendering.
double Round2(double x);

// Integer part truncated toward zero, plus one when a fraction remains
// (for negative x: -1.5 and -0.5 give 0, -3.2 gives -2). Every screen
// position and extent derived from millimetres is rounded this way, after
// SnapToWhole.
int RoundUp(double x);

// Integer part, toward zero, after SnapToWhole.
int Trunc(double x);

// Fractional part with the sign of x kept.
double Frac(double x);
