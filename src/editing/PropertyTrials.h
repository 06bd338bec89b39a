#pragma once

#include "core/Records.h"

class TAlbumObject;
class TChangedFields;

// Before a property dialog closes with OK, its flagged changes are tried on
// copies of the selected objects (a group as its whole box), so that a
// change that would break a shape's texts or push an object off the page is
// refused while the user can still correct it.
enum class TrialResult { Fits, TextTooWide, OffPage };

inline constexpr const char* TextTooWideMessage =
    "The widths of changed shape object text strings will not fit within the shape width. Click "
    "Cancel, or make "
    "the object strings shorter.";
inline constexpr const char* OffPageMessage =
    "Property changes will not allow all selected objects to fit the page - click Cancel or "
    "correct the properties.";

// The message for a failed trial, empty when it passed.
const char* TrialMessage(TrialResult result);

// The trials take the fields that `changed` flags.
TrialResult TryShapeProperties(const TAlbumObject& scratch, const TChangedFields& changed);
// Each selected text object is tried with its own record and the flagged
// fields of `blob`, exactly as OK will change it.
TrialResult TryTextProperties(const str_textblob& blob, const TChangedFields& changed);
TrialResult TryLineProperties(const TAlbumObject& scratch, const TChangedFields& changed);
