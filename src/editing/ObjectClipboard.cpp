/*
 * Fills the object clipboard with new copies of the selected objects, and tracks the smallest left
 * and top among them.
 */
#include "editing/ObjectClipboard.h"

#include <algorithm>

void TObjectClipboard::CopySelectedObjects() {
    // Returning before the clear keeps the old contents when nothing is selected.
    if (Album.SelectedCount == 0) return;
    ClipboardObjects.clear();
    // Any real coordinate is smaller than this, so the first selected object sets both values.
    ClipboardLeft = ClipboardTop = 100000;
    for (const auto& object : Album.PageObjects) {
        if (!object->Selected) continue;
        ClipboardLeft = std::min(ClipboardLeft, object->OuterLeft);
        ClipboardTop = std::min(ClipboardTop, object->OuterTop);
        auto copy = TAlbumObject::Create(object->Kind);
        object->AssignTo(*copy);
        ClipboardObjects.push_back(std::move(copy));
    }
    ObjectClipboardHeld = true;
}
