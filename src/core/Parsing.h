#pragma once

#include "core/Color.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The locale's decimal separator, taken once at start-up (a full stop when
// the locale gives none). Tests set it to check both kinds of machine.
char DecimalSeparator();
void SetDecimalSeparator(char separator);

// Accepts either separator: with a full-stop locale the first comma becomes
// a full stop, otherwise the first full stop becomes the locale separator.
// Then a strict conversion: optional blanks, sign, digits with one
// separator, optional exponent. Anything else is not a number.
std::optional<double> ParseReal(std::string_view text);

// Tolerant millimetre input: digits, at most one full stop and (when
// allowed) one leading minus sign; a comma is rejected. Returns the value
// rounded to hundredths, or `fallback` for anything else.
double ParseMM(std::string_view text, bool allowNegative, double fallback);

// A number typed into a millimetre field, taken as a whole: blanks around
// it, digits with at most one decimal separator (a full stop or a comma,
// whatever the locale) and, when allowed, one leading minus sign. The value
// rounded to hundredths; nothing for any other text, so a typing error is
// never read as its valid beginning.
std::optional<double> ParseTypedMM(std::string_view text, bool allowNegative);
// Whether `text` can still become such a number by typing more: the same
// characters, but an empty text, a lone sign or separator pass too.
bool CanBecomeTypedMM(std::string_view text, bool allowNegative);

// Tolerant integer input: digits and (when allowed) one leading minus sign.
int ParseInt(std::string_view text, bool allowNegative, int fallback);

// Moves the text before the first comma of `list` into `head` and keeps the
// text after it in `list`; without a comma `head` takes it all.
void SplitAtComma(std::string& list, std::string& head);

// Strict integer conversion as the settings and page readers use it:
// decimal with an optional sign, or "$"/"0x" followed by hex digits.
std::optional<std::int32_t> ParseInteger(std::string_view text);

// A colour as text: decimal or "$" + hex. Written as "$" + 8 upper-case hex digits.
std::optional<ColorRef> ParseColor(std::string_view text);
std::string FormatColor(ColorRef color);
// The same text written at `out`, which has room for ColorTextRoom
// characters; returns the end of the text.
constexpr std::size_t ColorTextRoom = 9;
char* FormatColorTo(char* out, ColorRef color);

// Shortest general form with at most 15 significant digits and the given
// decimal separator ("25.4", "5", "0.1").
std::string FormatReal(double value, char separator = '.');
// The same text written at `out`, which has room for RealTextRoom
// characters; returns the end of the text. Writers of many numbers use it
// to spare a string for each.
constexpr std::size_t RealTextRoom = 32;
char* FormatRealTo(char* out, double value, char separator = '.');
