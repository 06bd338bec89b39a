#pragma once

#include <string>

// The commands that replace the open album: New, Open and the recent
// files. They work without widgets: questions and the open dialog go
// through the user port, what the window shows through the album window
// hooks.

// When the album is modified: "Save changes to ALBUM?" with Save, Don't
// Save and Cancel. False when the command that would lose the changes is to
// stop (Cancel, or the album was not saved after Save).
bool OfferToSaveChanges();

// Before the album is replaced: deselects and writes the current page,
// then offers to save the changes.
bool SaveFirst();

void mmNewClick();
void mmOpenClick();
// A recent file by its path: reported when it has gone.
void MRU1Click(const std::string& path);

// Loads the album file at `path` in place of the open album. A file that
// cannot be read, is damaged or whose password is not given leaves the
// open album as it was; one that fails after its pages were unpacked
// leaves a new, empty album.
bool OpenAlbum(const std::string& path);
