/*
 * Shows a stored font or colour in a label and runs the platform's font and colour dialogs,
 * writing the choice back into the caller's fields only when the user confirms.
 */
#include "dialogs/FontColorControls.h"

#include "core/Records.h"
#include "dialogs/DialogSupport.h"
#include "platform/StandardDialogs.h"

#include <QLabel>

QLabel* NewFontLabel(QWidget* parent, int minimumWidth) {
    auto* label = new QLabel(parent);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setMinimumWidth(minimumWidth);
    return label;
}

void ShowFont(QLabel* label, const std::string& name, int size, const std::string& style,
              ColorRef color) {
    label->setText(DescribeFont(name, size, style));
    QPalette palette = label->palette();
    // WindowText is the role a label draws its text in.
    palette.setColor(QPalette::WindowText, ToQColor(color));
    label->setPalette(palette);
}

QLabel* NewColourSwatch(QWidget* parent) {
    auto* swatch = new QLabel(parent);
    swatch->setFixedSize(40, 20);
    swatch->setFrameStyle(QFrame::Box | QFrame::Plain);
    // Without auto-fill the label would not paint its Window colour, and ShowColour would show
    // nothing.
    swatch->setAutoFillBackground(true);
    return swatch;
}

void ShowColour(QLabel* swatch, ColorRef color) {
    QPalette palette = swatch->palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    swatch->setPalette(palette);
}

std::optional<FontChanges> ChooseStoredFont(std::string& name, std::int32_t& size,
                                            std::string& style, ColorRef& color) {
    // Built from the stored values before they are overwritten, so ChangesOf compares the old font
    // with the one chosen.
    const FontChoice preset{name, size, StyleBold(style), StyleItalic(style), StyleUnderline(style),
                            color};
    const auto chosen = CurrentStandardDialogs().ChooseFont(preset);
    if (!chosen) return std::nullopt;
    name = chosen->Name;
    size = chosen->Size;
    style = StyleLetters(chosen->Bold, chosen->Italic, chosen->Underline);
    color = chosen->Color;
    return ChangesOf(preset, *chosen);
}

bool ChooseStoredColour(ColorRef& color) {
    const auto chosen = CurrentStandardDialogs().ChooseColor(color);
    // On cancel `color` keeps its value.
    if (!chosen) return false;
    color = *chosen;
    return true;
}
