#include "editing/PictureCommands.h"

#include "document/AlbumState.h"
#include "editing/EditorWindow.h"
#include "render/PageView.h"

void SetPictureOfSelectedShapes(const std::string& path) {
    TPageView& view = CurrentEditorWindow().PageView();
    view.ClearRDL();
    for (auto& object : Album.PageObjects) {
        if (!object->Selected || !object->IsShape()) continue;
        object->LoadImage(path);
        object->Layout();
        view.SetRedrawFlag(object->ListIndex);
    }
    view.RedrawList(true);
    CurrentEditorWindow().DrawThumb();
}
