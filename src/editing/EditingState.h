#pragma once

#include <string>

class TAlbumObject;

// Editing state of the main window that several commands share.
struct EditingState {
    // The object selected first: the reference of object alignment and the
    // source of the property dialogs' scratch copies. Always an object of
    // the current page or nullptr.
    TAlbumObject* ReferenceObject = nullptr;
    // One letter 'Y' or 'N' per object class that the rubber band, Select
    // All and Inverse must leave alone: rectangles, diamonds, triangles,
    // inverted triangles, circles, lines, text objects. Not stored.
    std::string KindLocks = "NNNNNNN";
};

extern EditingState Editing;

// The selected object that alignment and the property dialogs start from:
// ReferenceObject when it is a selected object of this page (it may have been
// deleted, deselected or its page left since), else the first selected
// object; nullptr when nothing is selected.
TAlbumObject* SelectedReference();

// Start-up values (a new run, or between tests).
void ResetEditingState();
