#pragma once

class TAlbumObject;

// Selection of units: an object together with the other members of its
// group. They change the objects only: called inside an edit scope, whose
// end draws the objects whose selection changed and erases the handles of
// those deselected.

// Selects the object and the unselected members of its group. The object
// becomes the reference object when it is the only one selected.
void SelectUnit(TAlbumObject& object);
// Deselects the object and the selected members of its group.
void DeselectUnit(TAlbumObject& object);
// Deselects every selected object but the members of `keep`'s group (none
// when `keep` is null or ungrouped). Returns whether anything changed.
bool DeselectOthers(const TAlbumObject* keep);
// The only selected object, or null.
TAlbumObject* SingleSelected();
// Shows the box of the only selected object in the status bar, or empties
// it when there are several or none.
void ShowSelectionBox();
