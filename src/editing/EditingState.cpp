#include "editing/EditingState.h"

#include "document/AlbumState.h"

EditingState Editing;

TAlbumObject* SelectedReference() {
    TAlbumObject* first = nullptr;
    for (const auto& object : Album.PageObjects) {
        if (!object->Selected) continue;
        if (object.get() == Editing.ReferenceObject) return object.get();
        if (!first) first = object.get();
    }
    return first;
}

void ResetEditingState() {
    Editing = EditingState{};
}
