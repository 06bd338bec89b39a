#pragma once

#include <functional>
#include <initializer_list>

class QLineEdit;
class QObject;
class TAlbumObject;
class TChangedFields;

// The number edits of the shape and line dialogs, which edit a scratch
// object and flag every field the user changes.

// One such edit: the changed-field flag it raises and how its value goes
// into the scratch object.
struct ScratchNumberEdit {
    QLineEdit* Edit;
    int Field;
    std::function<void(TAlbumObject&, double)> Apply;
};

// Calls `changed` with the edit whenever the user types into one of
// `edits` or presses Enter in it.
void WatchEdits(QObject* receiver, std::initializer_list<QLineEdit*> edits,
                const std::function<void(QLineEdit*)>& changed);

// What typing into `edit` does: the edit shows that it changed, its field
// is flagged in `changed`, and its value goes into `scratch`; a text that is
// not a number yet changes nothing (OK names the field).
void RecordNumberEdit(QLineEdit* edit, TAlbumObject& scratch, TChangedFields& changed,
                      std::initializer_list<ScratchNumberEdit> fields);
