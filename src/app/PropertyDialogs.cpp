#include "app/PropertyDialogs.h"

#include "app/StatusTexts.h"
#include "dialogs/LineProp.h"
#include "dialogs/ShapeProps.h"
#include "dialogs/TextObjectDialog.h"
#include "document/AlbumState.h"
#include "editing/Groups.h"

namespace {

// A property dialog for several objects says how many its changes reach.
void ShowObjectCount(QDialog& dialog) {
    if (Album.SelectedCount > 1)
        dialog.setWindowTitle(dialog.windowTitle() + " - " +
                              QString::fromStdString(ObjectCountText(Album.SelectedCount)));
}

// Runs the dialog; on OK its marks go to `changed`.
template <typename Dialog> bool Accepted(Dialog& dialog, TChangedFields& changed) {
    if (dialog.exec() != QDialog::Accepted) return false;
    changed = dialog.Changes();
    return true;
}

} // namespace

bool RunShapeDialog(TAlbumObject& scratch, int tag, QWidget* owner, TChangedFields& changed) {
    TShapeProps dialog(owner);
    dialog.InitStuff(&scratch, tag == 1 ? 1 : 0);
    ShowObjectCount(dialog);
    dialog.SetSizesEnabled(!GroupsExist());
    return Accepted(dialog, changed);
}

bool RunTextDialog(TAlbumObject& scratch, int, QWidget* owner, TChangedFields& changed) {
    TdlgTextObject dialog(owner);
    dialog.InitStuff(&scratch);
    ShowObjectCount(dialog);
    return Accepted(dialog, changed);
}

bool RunLineDialog(TAlbumObject& scratch, int, QWidget* owner, TChangedFields& changed) {
    TLineProp dialog(owner);
    dialog.InitStuff(&scratch);
    ShowObjectCount(dialog);
    // A line's thickness stays 5 mm; a group keeps its members' sizes.
    const bool grouped = GroupsExist();
    const bool vertical = scratch.SubKind >= lsVertical;
    dialog.SetWidthEnabled(!grouped && !vertical);
    dialog.SetHeightEnabled(!grouped && vertical);
    return Accepted(dialog, changed);
}
