#pragma once

#include "core/Records.h"
#include "document/AlbumFormat.h"

#include <string_view>

// The rules of the preferences dialog apart from its widgets. The dialog
// edits Settings in place; a session keeps the settings of its opening so
// that Cancel can put them back.

// The number edits of the preferences and the Settings fields they edit.
enum class PrefNumber {
    Width,  // DefaultWidth of the shape class
    Height, // DefaultHeight of the shape class
    Grid,
    Nudge,
    SetsHorizontal,
    SetsVertical,
    SpaceInside,
    SpaceOutside,
    AboveGap,
    BelowGap,
    ImageGap,
    InsideGap,
};

// Only the four text gaps can be negative.
bool PrefAllowsNegative(PrefNumber field);
double PrefValue(PrefNumber field, int shapeClass);
// Typed text into the field, in hundredths; text that is no whole number
// leaves it as it was. Default sizes go no smaller than a shape's smallest.
void SetPrefNumber(PrefNumber field, int shapeClass, std::string_view text);

// A grid spacing of 0.1 mm stands for no grid. Anything below becomes
// that; true when the grid is off.
bool KeepGridRule();
// "Disable Grid Spacing": on sets 0.1, off a 1 mm grid.
void SetGridDisabled(bool disabled);
bool GridDisabled();

// The open album's properties (the password aside) as the file keeps them.
AlbumFormat::AlbumProperties CurrentAlbumProperties();
// How many more bytes the album file has room for after `properties`,
// negative when they do not fit. The file keeps a fixed number of bytes for
// all of them, and a letter beyond Windows-1252 takes two to four.
long PropertiesRoomLeft(const AlbumFormat::AlbumProperties& properties);

// One showing of the preferences: what Settings and the album's
// properties held when it opened.
class TPrefsSession {
public:
    TPrefsSession();
    // Settings as at the opening; a changed ruler origin is redrawn. The
    // album's properties keep what was typed (an edit of the album, whether
    // the dialog ended with OK or Cancel).
    void Cancel();

private:
    str_ini saved;
};
