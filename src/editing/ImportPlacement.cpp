// Placing a stamp imported from Tallyra at the next click.

#include "document/AlbumState.h"
#include "editing/EditScope.h"
#include "editing/EditorWindow.h"
#include "editing/MouseEditor.h"
#include "editing/TallyraImport.h"

namespace {

constexpr int crImport = 11;

} // namespace

void TMouseEditor::ArmImport(const str_Tallyra& stamp) {
    ImportStamp = stamp;
    tools.mode = tmImport;
    ObjectSetMode = false;
    CurrentEditorWindow().SetPageCursor(crImport);
    CurrentEditorWindow().UpdatePageHelp();
}

// The tool ends with the click whether or not the mount fits; one that
// sticks out of the content area is dropped without a word.
void TMouseEditor::PlaceImport(double x, double y) {
    EndTool();
    auto mount = MakeTallyraMount(ImportStamp, x, y);
    TAlbumObject* placed = mount.get();
    TEditScope scope("Import Stamp");
    if (CommitNew(std::move(mount))) ActiveObject = placed;
}
