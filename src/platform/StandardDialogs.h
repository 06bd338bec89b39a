#pragma once

#include "core/Color.h"

#include <optional>
#include <string>

// A font as the font dialog presets and returns it: name, size in points,
// the three effects and the colour.
struct FontChoice {
    std::string Name;
    int Size = 10;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    ColorRef Color = clBlack;
    bool operator==(const FontChoice&) const = default;
};

// Which parts of a font a dialog changed; the others stay each object's own.
struct FontChanges {
    bool Name = false, Size = false, Style = false, Color = false;
};
FontChanges ChangesOf(const FontChoice& before, const FontChoice& after);

// The standard dialogs of the desktop: colour, font, and the open dialog
// for bitmap pictures (with a preview). The window program installs the Qt
// ones; tests script the answers. Each returns nothing when cancelled.
class StandardDialogs {
public:
    virtual ~StandardDialogs() = default;
    virtual std::optional<ColorRef> ChooseColor(ColorRef initial) = 0;
    virtual std::optional<FontChoice> ChooseFont(const FontChoice& initial) = 0;
    // `filter` names the files offered ("Bitmap Files|*.bmp"); the dialog
    // opens in `folder`.
    virtual std::optional<std::string> ChoosePicture(const std::string& title,
                                                     const std::string& filter,
                                                     const std::string& folder) = 0;
};

// Installs the dialogs; nullptr restores the ones that cancel everything.
void SetStandardDialogs(StandardDialogs* dialogs);
StandardDialogs& CurrentStandardDialogs();
