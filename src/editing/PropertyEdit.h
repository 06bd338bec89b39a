#pragma once

#include "core/Records.h"

#include <memory>

class TAlbumObject;

// The classes of objects that one property dialog edits together; a line's
// direction counts as its class.
enum class SelectionClass { None, Mixed, Shapes, TextObjects, HorizontalLines, VerticalLines };

SelectionClass ClassOf(const TAlbumObject& object);
SelectionClass ClassOfSelection();

inline constexpr const char* MixedClassesMessage =
    "To adjust properties, all selected objects must be of the same type (shape, text, line direction).";

// A scratch copy of the source for a dialog to edit; nothing when no object
// is selected.
std::unique_ptr<TAlbumObject> MakeScratch();

// Copies the flagged fields of the scratch object into every selected
// object as one undo step and redraws what changed. Groups keep their
// shape: their members move together so that the group's corner lands on
// the scratch object's position. Nothing when no field is flagged.
void ApplyProperties(const TAlbumObject& scratch);

// The flagged fill, border, kind, text blocks, line direction, bookmark,
// gaps and spaces of the scratch object onto `object`, and the picture when
// `withPicture`. Runs no final layout.
void ApplyFlaggedStyle(TAlbumObject& object, const TAlbumObject& scratch, bool withPicture);

// An object's own text-object record with the flagged fields of the edited
// one.
str_textblob MergedTextBlob(const str_textblob& own, const str_textblob& edited);
