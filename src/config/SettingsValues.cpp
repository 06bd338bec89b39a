/*
 * Moves values between the settings file's text and the fields a SettingsField points at.
 * ApplyText and FieldText use std::visit to reach the Apply or Format overload of whichever kind
 * the variant holds. Each Apply parses the text and writes through the field's pointer only when
 * the text fits, and each Format reads through that pointer, so the storage pointed at must
 * outlive the field.
 */
#include "config/SettingsValues.h"

#include "core/Parsing.h"
#include "core/Records.h"
#include "core/Text.h"

#include <cmath>

namespace {

// Shared by real and size fields: a number that fails to parse, is infinite or NaN, or lies beyond
// ±MaxSettingsLength gives nothing, so "1e9" leaves the field as it was.
std::optional<double> ParseLength(std::string_view text) {
    const auto value = ParseReal(text);
    if (!value || !std::isfinite(*value) || std::fabs(*value) > MaxSettingsLength)
        return std::nullopt;
    return value;
}

void Apply(const TextField& f, std::string_view text) {
    if (!(f.emptyGivesDefault && text.empty())) *f.text = text;
}

// Unlike the other kinds this always writes: "yes" or "YES" gives true, while "Y", "1" or an empty
// value gives false.
void Apply(const FlagField& f, std::string_view text) {
    *f.flag = UpperAscii(text) == "YES";
}

void Apply(const ColourField& f, std::string_view text) {
    if (const auto colour = ParseColor(text)) *f.colour = *colour;
}

void Apply(const IntegerField& f, std::string_view text) {
    const auto number = ParseInteger(text);
    if (number && *number >= f.min && *number <= f.max) *f.number = *number;
}

void Apply(const RealField& f, std::string_view text) {
    if (const auto number = ParseLength(text)) *f.number = *number;
}

void Apply(const AlignField& f, std::string_view text) {
    if (text == "L")
        *f.align = AlignLeft;
    else if (text == "R")
        *f.align = AlignRight;
    else if (text == "C")
        *f.align = AlignCentre;
}

// Letters that do not name their attribute mean "off", so they become 'N',
// as does every missing one.
void Apply(const StyleField& f, std::string_view text) {
    // Each position is kept only when it holds its own letter, so "BXU" becomes "BNU" and "B"
    // becomes "BNN"; text beyond three characters is dropped.
    std::string style = "NNN";
    for (size_t i = 0; i < style.size() && i < text.size(); ++i)
        if (text[i] == "BIU"[i]) style[i] = text[i];
    *f.style = style;
}

void Apply(const SizePairField& f, std::string_view text) {
    std::string height(text), width;
    // Each half is parsed on its own, so a bad half keeps only its own field's value.
    SplitAtComma(height, width);
    if (const auto w = ParseLength(width)) *f.width = *w;
    if (const auto h = ParseLength(height)) *f.height = *h;
}

std::string Format(const TextField& f) {
    return *f.text;
}
std::string Format(const FlagField& f) {
    return *f.flag ? "Yes" : "No";
}
std::string Format(const ColourField& f) {
    return FormatColor(*f.colour);
}
std::string Format(const IntegerField& f) {
    return std::to_string(*f.number);
}
std::string Format(const RealField& f) {
    return FormatReal(*f.number, DecimalSeparator());
}

std::string Format(const AlignField& f) {
    switch (*f.align) {
    case AlignRight:
        return "R";
    case AlignCentre:
        return "C";
    default:
        return "L";
    }
}

std::string Format(const StyleField& f) {
    return *f.style;
}

// A comma separator would be taken for the pair's own comma when read back.
std::string Format(const SizePairField& f) {
    return FormatReal(*f.width, '.') + "," + FormatReal(*f.height, '.');
}

} // namespace

void ApplyText(const SettingsField& field, std::string_view text) {
    std::visit([text](const auto& f) { Apply(f, text); }, field);
}

std::string FieldText(const SettingsField& field) {
    return std::visit([](const auto& f) { return Format(f); }, field);
}
