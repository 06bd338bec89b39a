/*
 * Selection works in units: an object together with the other members of its group, where a
 * negative GroupId means the object has no group. Selection changes only through SetSelected, and
 * the checks of Album.SelectedCount come after it, so the count already includes the change. The
 * first object selected becomes the reference object.
 */
#include "editing/Selection.h"

#include "document/AlbumState.h"
#include "editing/EditingState.h"
#include "editing/EditorWindow.h"

namespace {

// A negative number means ungrouped, so two ungrouped objects are never one unit, even when both
// hold -1.
bool SameGroup(const TAlbumObject& a, const TAlbumObject& b) {
    return a.GroupId >= 0 && a.GroupId == b.GroupId;
}

} // namespace

void SelectUnit(TAlbumObject& object) {
    if (!object.Selected) {
        object.SetSelected(true);
        // This holds only when nothing else was selected before, so a unit joining an existing
        // selection leaves the reference object as it was.
        if (Album.SelectedCount == 1) SetReferenceObject(&object);
    }
    if (object.GroupId < 0) return;
    for (auto& other : Album.PageObjects)
        if (!other->Selected && SameGroup(*other, object)) other->SetSelected(true);
}

void DeselectUnit(TAlbumObject& object) {
    for (auto& other : Album.PageObjects)
        if (other->Selected && (other.get() == &object || SameGroup(*other, object)))
            other->SetSelected(false);
}

bool DeselectOthers(const TAlbumObject* keep) {
    bool changed = false;
    for (auto& other : Album.PageObjects) {
        // When keep is null, only the first test can skip an object, so every selected object is
        // deselected.
        if (!other->Selected || other.get() == keep || (keep && SameGroup(*other, *keep))) continue;
        other->SetSelected(false);
        changed = true;
    }
    return changed;
}

TAlbumObject* SingleSelected() {
    if (Album.SelectedCount != 1) return nullptr;
    for (auto& object : Album.PageObjects)
        if (object->Selected) return object.get();
    return nullptr;
}

void ShowSelectionBox() {
    if (const TAlbumObject* o = SingleSelected())
        CurrentEditorWindow().UpdateBoxSize(o->OuterLeft, o->OuterTop, o->OuterWidth,
                                            o->OuterHeight);
    else
        CurrentEditorWindow().UpdateBoxSize(0, 0, 0, 0);
}
