#include "editing/ClipboardCommands.h"

#include "document/AlbumState.h"
#include "editing/EditorWindow.h"
#include "editing/ObjectClipboard.h"
#include "editing/UndoStore.h"

void mmCopyClick(int /*tag*/) {
    if (Album.SelectedCount == 0) return;
    ObjectClipboard.CopySelectedObjects();
    CurrentEditorWindow().UpdateMenuChecks("CCP");
}

void mmUndoClick() {
    Undo.RestoreUndo();
}
