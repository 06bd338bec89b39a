#include "editing/PictureCommands.h"

#include "document/AlbumState.h"
#include "editing/EditorWindow.h"
#include "render/PageView.h"

void SetPictureOfSelectedShapes(const std::string& path) {
    EditorWindow& window = CurrentEditorWindow();
    TPageView& view = window.PageView();
    view.ClearRDL();
    bool changed = false;
    for (auto& object : Album.PageObjects) {
        if (!object->Selected || !object->IsShape()) continue;
        object->LoadImage(path);
        object->Layout();
        view.SetRedrawFlag(object->ListIndex);
        changed = true;
    }
    // The album holds the picture paths: without the mark, closing would
    // not offer to save them.
    if (changed) window.SetAMod(true);
    view.RedrawList(true);
    window.DrawThumb();
}
