/*
 * WatchEdits reports an edit through textEdited and returnPressed, which Qt emits for user input
 * and not for setText. Filling the edits in code therefore reports nothing. RecordNumberEdit then
 * marks the edit, flags every field listed for it and applies the parsed value.
 */
#include "dialogs/ScratchNumberEdits.h"

#include "dialogs/DialogSupport.h"
#include "dialogs/NumberField.h"
#include "editing/ChangedFields.h"

#include <QLineEdit>

void WatchEdits(QObject* receiver, std::initializer_list<QLineEdit*> edits,
                const std::function<void(QLineEdit*)>& changed) {
    for (QLineEdit* edit : edits) {
        QObject::connect(edit, &QLineEdit::textEdited, receiver,
                         [changed, edit] { changed(edit); });
        QObject::connect(edit, &QLineEdit::returnPressed, receiver,
                         [changed, edit] { changed(edit); });
    }
}

void RecordNumberEdit(QLineEdit* edit, TAlbumObject& scratch, TChangedFields& changed,
                      std::initializer_list<ScratchNumberEdit> fields) {
    MarkChanged(edit);
    const std::optional<double> typed = FieldNumber(edit);
    for (const ScratchNumberEdit& field : fields) {
        // A field whose edit is not the one reported is left alone.
        if (field.Edit != edit) continue;
        // The field is flagged even when the text is not yet a number, and its value reaches the
        // scratch object only once it parses.
        changed.Set(field.Field);
        if (typed) field.Apply(scratch, *typed);
    }
}
