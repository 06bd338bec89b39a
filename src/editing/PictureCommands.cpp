/*
 * Loads or clears the picture of each selected shape inside one named edit scope, laying each
 * shape out again after loading.
 */
#include "editing/PictureCommands.h"

#include "document/AlbumState.h"
#include "editing/EditScope.h"

void SetPictureOfSelectedShapes(const std::string& path) {
    TEditScope scope(path.empty() ? "Remove Picture" : "Picture");
    for (auto& object : Album.PageObjects) {
        if (!object->Selected || !object->IsShape()) continue;
        object->LoadImage(path);
        object->Layout();
    }
}
