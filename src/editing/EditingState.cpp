/*
 * Gives the editing commands the EditingState of the installed window's session. Without a
 * session, the getters return no object, no lock or the default locks, and the setters do nothing.
 * SelectedReference scans the current page's objects.
 */
#include "editing/EditingState.h"

#include "document/AlbumState.h"
#include "editing/EditorSession.h"
#include "editing/EditorWindow.h"

namespace {

EditingState* WindowEditing() {
    TEditorSession* session = CurrentEditorWindow().Session();
    return session ? &session->Editing : nullptr;
}

} // namespace

TAlbumObject* ReferenceObject() {
    const EditingState* editing = WindowEditing();
    return editing ? editing->ReferenceObject : nullptr;
}

void SetReferenceObject(TAlbumObject* object) {
    if (EditingState* editing = WindowEditing()) editing->ReferenceObject = object;
}

bool KindLocked(int letter) {
    const EditingState* editing = WindowEditing();
    // A letter outside the lock string, or a character other than 'Y', counts as unlocked.
    return editing && letter >= 0 && letter < static_cast<int>(editing->KindLocks.size()) &&
           editing->KindLocks[static_cast<std::size_t>(letter)] == 'Y';
}

std::string KindLocks() {
    const EditingState* editing = WindowEditing();
    return editing ? editing->KindLocks : EditingState{}.KindLocks;
}

void SetKindLocks(const std::string& locks) {
    if (EditingState* editing = WindowEditing()) editing->KindLocks = locks;
}

TAlbumObject* SelectedReference() {
    const TAlbumObject* reference = ReferenceObject();
    TAlbumObject* first = nullptr;
    // In one pass, it returns the reference as soon as it is met among the selected objects. The
    // reference is only compared by address.
    for (const auto& object : Album.PageObjects) {
        if (!object->Selected) continue;
        if (object.get() == reference) return object.get();
        if (!first) first = object.get();
    }
    return first;
}
