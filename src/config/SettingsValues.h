#pragma once

#include "core/Color.h"

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <variant>

// The kinds of value in the settings file, each bound to the field it fills.
// Reading sets the field from the key's text and leaves it untouched when the
// text does not fit the kind, so a field keeps its default on garbage.

struct TextField {
    std::string* text;
    bool emptyGivesDefault = false; // an empty value counts as a missing key
};
struct FlagField { // "Yes" in any case is true, anything else false
    bool* flag;
};
struct ColourField { // decimal or "$" + hex; written as "$" + 8 hex digits
    ColorRef* colour;
};
struct IntegerField { // decimal; values outside [min, max] are refused
    std::int32_t* number;
    std::int32_t min = std::numeric_limits<std::int32_t>::min();
    std::int32_t max = std::numeric_limits<std::int32_t>::max();
};
struct RealField { // either decimal separator; written with the locale's
    double* number;
};
struct AlignField { // "L", "R", "C"; any other text is ignored
    std::uint8_t* align;
};
struct StyleField { // three letters: 'B' or 'N', 'I' or 'N', 'U' or 'N'
    std::string* style;
};
struct SizePairField { // "width,height"; written with a full stop in any locale
    double* width;
    double* height;
};

using SettingsField = std::variant<TextField, FlagField, ColourField, IntegerField, RealField,
                                   AlignField, StyleField, SizePairField>;

// Lengths beyond this (in mm) are not believed; such a value keeps its default.
constexpr double MaxSettingsLength = 100000;

void ApplyText(const SettingsField& field, std::string_view text);
std::string FieldText(const SettingsField& field);
