#pragma once

#include "core/Color.h"
#include "platform/StandardDialogs.h"

#include <cstdint>
#include <optional>
#include <string>

class QLabel;
class QWidget;

// The controls with which the setup dialogs show and choose a stored font
// (name, size, style letters and colour) or a colour.

// A sunken label that names a font ("Arial 10 pt Bold").
QLabel* NewFontLabel(QWidget* parent, int minimumWidth);
// The font's description, written in its colour.
void ShowFont(QLabel* label, const std::string& name, int size, const std::string& style,
              ColorRef color);

// A framed 40 x 20 swatch that shows a colour.
QLabel* NewColourSwatch(QWidget* parent);
void ShowColour(QLabel* swatch, ColorRef color);

// The font dialog, preset to the stored font; the font chosen is stored
// back, and which of its parts the user changed is told. Nothing, and
// nothing changed, when the user cancels.
std::optional<FontChanges> ChooseStoredFont(std::string& name, std::int32_t& size,
                                            std::string& style, ColorRef& color);
template <class StoredFont> std::optional<FontChanges> ChooseStoredFont(StoredFont& font) {
    return ChooseStoredFont(font.Name, font.Size, font.Style, font.Color);
}
// The colour dialog, preset to `color`, which takes the colour chosen.
bool ChooseStoredColour(ColorRef& color);
