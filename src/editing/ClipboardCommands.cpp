#include "editing/ClipboardCommands.h"

#include "document/AlbumState.h"
#include "editing/EditScope.h"
#include "editing/EditorSession.h"
#include "editing/EditorWindow.h"
#include "editing/SelectionCommands.h"

void mmCopyClick(int tag) {
    if (Album.SelectedCount == 0) return;
    // A copy changes nothing on the page; its scope brings Paste's items up
    // to date.
    TEditScope scope(tag == 1 ? "Cut" : "Copy");
    if (TEditorSession* session = CurrentEditorWindow().Session())
        session->Clipboard.CopySelectedObjects();
    if (tag == 1) MP1DeleteClick();
}

void mmUndoClick() {
    if (TEditorSession* session = CurrentEditorWindow().Session()) session->Undo();
}

void mmRedoClick() {
    if (TEditorSession* session = CurrentEditorWindow().Session()) session->Redo();
}
