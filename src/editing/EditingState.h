#pragma once

#include <string>

class TAlbumObject;

// Editing state of one window that several commands share; the window's
// editor session holds it.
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

// The editing commands work for the installed editor window and keep their
// shared state in its session. Without one (the command-line tool) there
// is no reference object and no kind is locked; setting them does nothing.
TAlbumObject* ReferenceObject();
void SetReferenceObject(TAlbumObject* object);
// Whether the class letter's objects (0 rectangles .. 6 text objects) are
// locked against the rubber band, Select All and Inverse.
bool KindLocked(int letter);
std::string KindLocks();
void SetKindLocks(const std::string& locks);

// The selected object that alignment and the property dialogs start from:
// the reference object when it is a selected object of this page (it may
// have been deleted, deselected or its page left since), else the first
// selected object; nullptr when nothing is selected.
TAlbumObject* SelectedReference();
