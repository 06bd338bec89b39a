#include "editing/ClipboardCommands.h"

#include "document/AlbumState.h"
#include "editing/EditorWindow.h"
#include "editing/ObjectClipboard.h"
#include "editing/SelectionCommands.h"
#include "editing/UndoStore.h"

void mmCopyClick(int tag) {
    if (Album.SelectedCount == 0) return;
    ObjectClipboard.CopySelectedObjects();
    EditorWindow& window = CurrentEditorWindow();
    if (tag == 1)
        MP1DeleteClick(window.PageView());
    else
        window.UpdateMenuChecks("CCP");
}

void mmUndoClick() {
    Undo.RestoreUndo();
}
