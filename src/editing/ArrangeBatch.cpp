#include "editing/ArrangeBatch.h"

#include "document/AlbumState.h"
#include "editing/EditingState.h"
#include "editing/EditorWindow.h"
#include "render/ObjectDrawing.h"
#include "render/PageView.h"

void AssignIntersect(const platform::Rect& pixelRect, int index) {
    const TPageView* view = CurrentEditorWindow().EditorPageView();
    for (const auto& object : Album.PageObjects) {
        if (object->ListIndex == index || (view && view->RedrawFlag(object->ListIndex))) continue;
        if (object->PixelRect.Intersects(pixelRect)) object->Dirty = true;
    }
}

TArrangeBatch::TArrangeBatch()
    : view(CurrentEditorWindow().EditorPageView()), relocated(Album.PageObjects.size(), false) {
    if (!view) return;
    view->ClearRDL();
    view->BeginDrawing();
}

void TArrangeBatch::Touch(TAlbumObject& object) {
    AssignIntersect(object.PixelRect, object.ListIndex);
    if (view) {
        Erase(object, view->PageBuffer(), object.PixelRect);
        view->AddDrawing(object.PixelRect);
        view->SetRedrawFlag(object.ListIndex);
    }
    CurrentEditorWindow().SetAMod(true);
    const auto index = static_cast<size_t>(object.ListIndex);
    if (index >= relocated.size()) relocated.resize(index + 1, false);
    relocated[index] = true;
}

void TArrangeBatch::Relocate(TAlbumObject& object, std::optional<double> left,
                             std::optional<double> top) {
    Touch(object);
    if (left) object.SetOuterLeft(*left);
    if (top) object.SetOuterTop(*top);
}

void TArrangeBatch::MoveBy(TAlbumObject& object, double dx, double dy) {
    Relocate(object, object.OuterLeft + dx, object.OuterTop + dy);
}

bool TArrangeBatch::Relocated(const TAlbumObject& object) const {
    const auto index = static_cast<size_t>(object.ListIndex);
    return index < relocated.size() && relocated[index];
}

void TArrangeBatch::Finish() {
    EditorWindow& window = CurrentEditorWindow();
    if (Album.SelectedCount == 1)
        for (const auto& object : Album.PageObjects)
            if (object->Selected)
                window.UpdateBoxSize(object->OuterLeft, object->OuterTop, object->OuterWidth,
                                     object->OuterHeight);
    if (view) {
        view->RedrawList(false);
    } else {
        // Nothing draws them, so nothing would clear the marks.
        for (auto& object : Album.PageObjects)
            object->Dirty = false;
    }
    window.DrawThumb();
}
