/*
 * Collects the drawing of one move-or-size command on the current editor window's page view. The
 * constructor empties the view's redraw list and starts drawing, and Relocate and MoveBy both go
 * through Touch, which redraws the object in place, flags it and records its list index. Finish
 * then redraws the flagged objects and the thumbnail.
 */
#include "editing/ArrangeBatch.h"

#include "document/AlbumState.h"
#include "editing/PageEdits.h"
#include "editing/EditorWindow.h"
#include "render/PageView.h"

TArrangeBatch::TArrangeBatch()
    : view(CurrentEditorWindow().PageView()), relocated(Album.PageObjects.size(), false) {
    view.ClearRDL();
    view.BeginDrawing();
}

void TArrangeBatch::Touch(TAlbumObject& object) {
    RelocateInPlace(view, object);
    view.SetRedrawFlag(object.ListIndex);
    const auto index = static_cast<size_t>(object.ListIndex);
    // The list can be longer than it was when the batch began, so the flags grow rather than being
    // written past their end.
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
    // With exactly one selected object, the loop reports that object's box once.
    if (Album.SelectedCount == 1)
        for (const auto& object : Album.PageObjects)
            if (object->Selected)
                window.UpdateBoxSize(object->OuterLeft, object->OuterTop, object->OuterWidth,
                                     object->OuterHeight);
    view.RedrawList(false);
    window.DrawThumb();
}
