#pragma once

class QWidget;
class TAlbumObject;
class TChangedFields;

// The property dialogs run on a scratch copy of the selection's reference
// object: true when closed with OK, and `changed` then flags the fields the
// user changed. A dialog for several objects says in
// its title how many its changes reach, and a group keeps its members' sizes.

// `tag` 1 opens on the text page.
bool RunShapeDialog(TAlbumObject& scratch, int tag, QWidget* owner, TChangedFields& changed);
bool RunTextDialog(TAlbumObject& scratch, int tag, QWidget* owner, TChangedFields& changed);
// A line's thickness stays fixed: only its length along its direction is edited.
bool RunLineDialog(TAlbumObject& scratch, int tag, QWidget* owner, TChangedFields& changed);
