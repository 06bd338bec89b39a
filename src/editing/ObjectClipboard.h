#pragma once

#include "document/AlbumState.h"

// The program's own clipboard of page objects (not the system clipboard):
// copies of the objects selected at Copy or Cut, in page order. The editor
// session keeps it for as long as the window lives, so it can be pasted on
// any page of any album, any number of times.
struct TObjectClipboard {
    ObjectList ClipboardObjects;
    // The smallest OuterLeft and the smallest OuterTop of the copies, taken
    // separately: the corner that a paste puts at the clicked point.
    double ClipboardLeft = 100000;
    double ClipboardTop = 100000;
    bool ObjectClipboardHeld = false;

    // Replaces the contents by copies of the selected objects (groups and
    // locks included); nothing when no object is selected.
    void CopySelectedObjects();
};
