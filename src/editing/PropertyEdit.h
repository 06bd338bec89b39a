#pragma once

#include "core/Records.h"

#include <memory>
#include <utility>

class TAlbumObject;
class TChangedFields;

// The classes of objects that one property dialog edits together; a line's
// direction counts as its class.
enum class SelectionClass { None, Mixed, Shapes, TextObjects, HorizontalLines, VerticalLines };

SelectionClass ClassOf(const TAlbumObject& object);
SelectionClass ClassOfSelection();

inline constexpr const char* MixedClassesMessage =
    "To adjust properties, all selected objects must be of the same type (shape, text, line "
    "direction).";

// A scratch copy of the source for a dialog to edit; nothing when no object
// is selected.
std::unique_ptr<TAlbumObject> MakeScratch();

// Copies the fields of the scratch object that `changed` flags into every
// selected object as one undo step and redraws what changed. Groups keep
// their shape: their members move together, and only when a position was
// typed. Nothing when no field is flagged.
void ApplyProperties(const TAlbumObject& scratch, const TChangedFields& changed);

// The flagged fill, border, kind, text blocks, line direction, bookmark,
// gaps and spaces of the scratch object onto `object`, and the picture when
// `withPicture`. Runs no final layout.
void ApplyFlaggedStyle(TAlbumObject& object, const TAlbumObject& scratch, bool withPicture,
                       const TChangedFields& changed);

// How far group `group` moves for the scratch object's typed position: a
// shape's Left and Top give the group's smallest frame edge (as the dialog
// shows it), a line's its box edge. No move in a direction not typed.
std::pair<double, double> GroupShift(int group, const TAlbumObject& scratch,
                                     const TChangedFields& changed);

// An object's own text-object record with the flagged fields of the edited
// one.
str_textblob MergedTextBlob(const str_textblob& own, const str_textblob& edited,
                            const TChangedFields& changed);
