#pragma once

#include "editing/EditStep.h"

// Copies of a page's objects for the edit history, and the comparison that
// finds what a command changed.

// A copy with the stored fields and the derived geometry; Mark holds
// whether the original was selected.
KeptObject KeepObject(const TAlbumObject& object);
ObjectList KeepObjects(const ObjectList& objects);

// Whether two objects agree in every stored field and in their geometry
// (selection, marks and caches do not count).
bool SameObject(const TAlbumObject& a, const TAlbumObject& b);

// What changed between the kept copies of a page's objects (`before`,
// given up to the result) and its objects now, or nothing when they agree.
// Only the objects that changed are copied. A null copy stands for an
// object known to be unchanged; a list with one keeps its length.
std::optional<TContentChange> CompareContent(const str_pagedesc& descBefore, ObjectList before,
                                             const str_pagedesc& descAfter,
                                             const ObjectList& after);
