// Placing a stamp imported from Tallyra at the next click.

#include "document/AlbumState.h"
#include "editing/EditorWindow.h"
#include "editing/MouseEditor.h"
#include "editing/TallyraImport.h"
#include "render/PageView.h"

namespace {

constexpr int crImport = 11;

}  // namespace

void TMouseEditor::ArmImport() {
    tools.mode = tmImport;
    ObjectSetMode = false;
    CurrentEditorWindow().SetPageCursor(crImport);
    CurrentEditorWindow().UpdatePageHelp();
}

// The tool ends with the click whether or not the mount fits; one that
// sticks out of the content area is dropped without a word.
void TMouseEditor::PlaceImport(double x, double y) {
    EndTool();
    auto mount = MakeTallyraMount(Tallyra, x, y);
    TAlbumObject* placed = mount.get();
    if (!CommitNew(std::move(mount), true)) return;
    ActiveObject = placed;
    EditorWindow& window = CurrentEditorWindow();
    if (Album.SelectedCount == 1)
        window.UpdateBoxSize(placed->OuterLeft, placed->OuterTop, placed->OuterWidth, placed->OuterHeight);
    else
        window.UpdateBoxSize(0, 0, 0, 0);
    view.EndDrawing();
    window.DrawThumb();
    window.SetAMod(true);
    window.UpdateMenuChecks("CCP");
}
