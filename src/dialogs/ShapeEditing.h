#pragma once

#include "editing/ChangedFields.h"

class TAlbumObject;

// What the two pages of the shape dialog edit together: the scratch shape,
// the fields the user changed, and whether changes are being recorded yet
// (not while the dialog fills its controls).
struct TShapeEditing {
    TAlbumObject* Scratch = nullptr;
    TChangedFields Changed;
    bool Recording = false;
};
