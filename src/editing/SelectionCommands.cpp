/*
 * These are the selection, drawing-order, group, lock and delete commands on Album.PageObjects.
 * Each command opens a TEditScope named after it, and the changes made while that scope lives form
 * the edit. Select All and Inverse skip decorations and locked objects, and they set the reference
 * object as they go. Restack and RemoveObjects change the list itself and then call
 * RenumberObjects. RemoveObjects clears the reference and the selection of each object before
 * erasing it, so no reference pointer is left to a freed object.
 */
#include "editing/SelectionCommands.h"

#include "document/AlbumState.h"
#include "editing/EditScope.h"
#include "editing/EditingState.h"
#include "editing/EditorWindow.h"
#include "editing/Groups.h"
#include "editing/Selection.h"
#include "render/PageView.h"

#include <algorithm>

namespace {

// Moves the one selected object to the front or back of the drawing order.
void Restack(bool toBack) {
    TAlbumObject* object = SingleSelected();
    if (!object) return;
    ObjectList& objects = Album.PageObjects;
    const auto at = std::find_if(objects.begin(), objects.end(),
                                 [&](const auto& o) { return o.get() == object; });
    // Returns before any scope is opened when the object is already at the requested end, so
    // nothing is recorded.
    if (toBack ? at == objects.begin() : at == objects.end() - 1) return;
    TEditScope scope(toBack ? "Send to Back" : "Bring to Front");
    // The owner is moved out before erasing the slot, so the erase does not destroy the object.
    // The iterator `at` is not used after the erase.
    auto owned = std::move(*at);
    objects.erase(at);
    if (toBack)
        objects.insert(objects.begin(), std::move(owned));
    else
        objects.push_back(std::move(owned));
    Album.RenumberObjects();
}

// Gives the selected objects a group number (-1 ungroups).
void RegroupSelection(int groupId, bool onlyGrouped) {
    for (auto& object : Album.PageObjects)
        if (object->Selected && (!onlyGrouped || object->GroupId >= 0)) object->SetGroupId(groupId);
}

// Takes the objects that `doomed` names off the page.
template <typename Doomed> void RemoveObjects(Doomed doomed) {
    ObjectList& objects = Album.PageObjects;
    for (auto it = objects.begin(); it != objects.end();) {
        // Erase returns the following iterator, so the loop steps forward only past the objects it
        // keeps.
        if (!doomed(**it)) {
            ++it;
            continue;
        }
        if (ReferenceObject() == it->get()) SetReferenceObject(nullptr);
        (*it)->SetSelected(false);
        it = objects.erase(it);
        // The page's object count is kept in step by hand, one for each erased object.
        --Album.ObjectCount;
    }
    Album.RenumberObjects();
}

} // namespace

void mmSelectAllClick() {
    TEditScope scope("Select All");
    for (auto& object : Album.PageObjects) {
        // The reference is set only when this is the first selected object, so an existing
        // reference stays.
        if (IsDecoration(object->Kind) || object->Selected || !NotLocked(*object)) continue;
        object->SetSelected(true);
        if (Album.SelectedCount == 1) SetReferenceObject(object.get());
    }
}

void mmSelectNoneClick() {
    TEditScope scope("Select None");
    for (auto& object : Album.PageObjects)
        if (!IsDecoration(object->Kind)) object->SetSelected(false);
}

void mmInverseClick() {
    TEditScope scope("Inverse");
    TAlbumObject* reference = nullptr;
    for (auto& object : Album.PageObjects) {
        if (IsDecoration(object->Kind) || !NotLocked(*object)) continue;
        const bool select = !object->Selected;
        object->SetSelected(select);
        // Of the objects that flip to selected, the first in drawing order becomes the reference.
        if (select && !reference) reference = object.get();
    }
    // Locked objects keep their selection; one of them serves as reference
    // when nothing was newly selected.
    if (!reference && Album.SelectedCount > 0)
        for (auto& object : Album.PageObjects)
            if (object->Selected && !reference) reference = object.get();
    SetReferenceObject(reference);
}

void STOB4Click() {
    Restack(true);
}
void BTOF4Click() {
    Restack(false);
}

void mmGroupClick() {
    // Grouping needs at least two selected objects. With one or none, no scope opens.
    if (Album.SelectedCount <= 1) return;
    TEditScope scope("Group");
    RegroupSelection(NewGroupId(), false);
}

void mmUngroupClick() {
    TEditScope scope("Un-group");
    RegroupSelection(-1, true);
}

void mmUngroupAllClick() {
    TEditScope scope("Un-group All");
    for (auto& object : Album.PageObjects)
        object->SetGroupId(-1);
}

void ApplySelectionLocks(const LockChoice& choice) {
    // The class locks are set before the scope opens, outside the recorded edit.
    SetKindLocks(choice.KindLocks);
    // The locks are stored with the objects: a change of them is an edit.
    TEditScope scope("Selection Locks");
    for (auto& object : Album.PageObjects) {
        // Every object's locks are rewritten, so an unselected object loses any lock it had. A
        // movement lock is only given together with a selection lock.
        const bool selectLock = choice.LockSelected && object->Selected;
        object->SelectLock = selectLock;
        object->MoveLock = selectLock && choice.LockMovement;
    }
    // This runs while the Selection Locks scope is still open, so its own scope is nested inside
    // it.
    mmSelectNoneClick();
}

void MP1DeleteClick() {
    if (Album.SelectedCount == 0) return;
    TEditScope scope("Delete");
    RemoveObjects([](const TAlbumObject& o) { return o.Selected; });
}

void DeleteObjectType(const std::string& type) {
    if (type != "B") return;
    TEditScope scope("Delete Border");
    RemoveObjects([](const TAlbumObject& o) {
        return o.Kind == okPageBorderCorner || o.Kind == okPageBorderEdge;
    });
}
