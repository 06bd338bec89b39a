#pragma once

class TAlbumObject;
class TPageView;

// Selection of units: an object together with the other members of its
// group. Every object changed is marked for the next RedrawList.

// Selects the object and the unselected members of its group. The object
// becomes the reference object when it is the only one selected.
void SelectUnit(TPageView& view, TAlbumObject& object);
// Deselects the object and the selected members of its group, erasing
// their handles.
void DeselectUnit(TPageView& view, TAlbumObject& object);
// Deselects every selected object but the members of `keep`'s group (none
// when `keep` is null or ungrouped). Returns whether anything changed.
bool DeselectOthers(TPageView& view, const TAlbumObject* keep);
// The only selected object, or null.
TAlbumObject* SingleSelected();
// Shows the box of the only selected object in the status bar, or empties
// it when there are several or none.
void ShowSelectionBox();
