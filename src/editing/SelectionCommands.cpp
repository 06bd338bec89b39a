#include "editing/SelectionCommands.h"

#include "document/AlbumState.h"
#include "editing/EditingState.h"
#include "editing/EditorWindow.h"
#include "editing/Groups.h"
#include "editing/Selection.h"
#include "editing/UndoStore.h"
#include "render/ObjectDrawing.h"
#include "render/PageView.h"

#include <algorithm>

namespace {

EditorWindow& Window() { return CurrentEditorWindow(); }

void RedrawSelectionChange(TPageView& view) {
    Window().UpdateMenuChecks("CCP");
    view.RedrawList(true);
}

// Moves the one selected object to the front or back of the drawing order.
void Restack(TPageView& view, bool toBack) {
    TAlbumObject* object = SingleSelected();
    if (!object) return;
    ObjectList& objects = Album.PageObjects;
    const auto at = std::find_if(objects.begin(), objects.end(), [&](const auto& o) { return o.get() == object; });
    if (toBack ? at == objects.begin() : at == objects.end() - 1) return;
    view.ClearRDL();
    object->SetDirty(true);
    Window().SetAMod(true);
    auto owned = std::move(*at);
    objects.erase(at);
    if (toBack)
        objects.insert(objects.begin(), std::move(owned));
    else
        objects.push_back(std::move(owned));
    Album.RenumberObjects();
    view.RedrawList(true);
}

// Gives the selected objects a group number (-1 ungroups) and repaints
// their handles, whose fill shows grouping. Returns whether any changed.
bool RegroupSelection(TPageView& view, int groupId, bool onlyGrouped) {
    bool changed = false;
    view.BeginDrawing();
    for (auto& object : Album.PageObjects) {
        if (!object->Selected || (onlyGrouped && object->GroupId < 0)) continue;
        object->SetGroupId(groupId);
        Window().SetAMod(true);
        object->PaintHandles(view.PageBuffer());
        view.AddDrawing(object->PixelRect);
        changed = true;
    }
    view.EndDrawing();
    return changed;
}

// Takes the objects that `doomed` names off the page, with an erase of each
// and a redraw of what they uncover.
template <typename Doomed>
int RemoveObjects(TPageView& view, Doomed doomed) {
    ObjectList& objects = Album.PageObjects;
    for (auto& object : objects) {
        if (!doomed(*object)) continue;
        view.AddDrawing(object->PixelRect);
        Erase(*object, view.PageBuffer(), object->PixelRect);
        for (auto& other : objects)
            if (!doomed(*other) && other->PixelRect.Intersects(object->PixelRect)) other->SetDirty(true);
    }
    int removed = 0;
    for (auto it = objects.begin(); it != objects.end();) {
        if (!doomed(**it)) {
            ++it;
            continue;
        }
        if (Editing.ReferenceObject == it->get()) Editing.ReferenceObject = nullptr;
        (*it)->SetSelected(false);
        it = objects.erase(it);
        --Album.ObjectCount;
        ++removed;
    }
    Album.RenumberObjects();
    return removed;
}

}  // namespace

void mmSelectAllClick(TPageView& view) {
    view.ClearRDL();
    for (auto& object : Album.PageObjects) {
        if (IsDecoration(object->Kind) || object->Selected || !NotLocked(*object)) continue;
        object->SetSelected(true);
        if (Album.SelectedCount == 1) Editing.ReferenceObject = object.get();
        view.SetRedrawFlag(object->ListIndex);
    }
    RedrawSelectionChange(view);
}

void mmSelectNoneClick(TPageView& view) {
    view.ClearRDL();
    for (auto& object : Album.PageObjects) {
        if (IsDecoration(object->Kind) || !object->Selected) continue;
        object->SetSelected(false);
        object->EraseHandles(view.PageBuffer());
        view.SetRedrawFlag(object->ListIndex);
    }
    RedrawSelectionChange(view);
}

void mmInverseClick(TPageView& view) {
    view.ClearRDL();
    TAlbumObject* reference = nullptr;
    for (auto& object : Album.PageObjects) {
        if (IsDecoration(object->Kind) || !NotLocked(*object)) continue;
        const bool select = !object->Selected;
        object->SetSelected(select);
        if (select && !reference) reference = object.get();
        if (!select) object->EraseHandles(view.PageBuffer());
        view.SetRedrawFlag(object->ListIndex);
    }
    // Locked objects keep their selection; one of them serves as reference
    // when nothing was newly selected.
    if (!reference && Album.SelectedCount > 0)
        for (auto& object : Album.PageObjects)
            if (object->Selected && !reference) reference = object.get();
    Editing.ReferenceObject = reference;
    RedrawSelectionChange(view);
}

void STOB4Click(TPageView& view) { Restack(view, true); }
void BTOF4Click(TPageView& view) { Restack(view, false); }

void mmGroupClick(TPageView& view) {
    if (Album.SelectedCount <= 1) return;
    RegroupSelection(view, NewGroupId(), false);
    Window().UpdateMenuChecks("CCP");
}

void mmUngroupClick(TPageView& view) {
    RegroupSelection(view, -1, true);
    Window().UpdateMenuChecks("CCP");
}

void mmUngroupAllClick(TPageView& view) {
    RegroupSelection(view, -1, true);
    for (auto& object : Album.PageObjects) {
        if (object->GroupId < 0) continue;
        object->SetGroupId(-1);
        Window().SetAMod(true);
    }
    Window().UpdateMenuChecks("CCP");
}

void ApplySelectionLocks(TPageView& view, const LockChoice& choice) {
    Editing.KindLocks = choice.KindLocks;
    bool changed = false;
    for (auto& object : Album.PageObjects) {
        const bool selectLock = choice.LockSelected && object->Selected;
        const bool moveLock = selectLock && choice.LockMovement;
        changed = changed || object->SelectLock != selectLock || object->MoveLock != moveLock;
        object->SelectLock = selectLock;
        object->MoveLock = moveLock;
    }
    // The locks are stored with the objects, so the album has changed.
    if (changed) Window().SetAMod(true);
    mmSelectNoneClick(view);
}

void MP1DeleteClick(TPageView& view) {
    if (Album.SelectedCount == 0) return;
    view.ClearRDL();
    view.BeginDrawing();
    Undo.SaveUndo(ukObjects);
    Window().SetAMod(true);
    RemoveObjects(view, [](const TAlbumObject& o) { return o.Selected; });
    view.EndDrawing();
    view.RedrawList(false);
    Window().DrawThumb();
    Window().UpdateMenuChecks("CCP");
    Window().UpdateBoxSize(0, 0, 0, 0);
}

void DeleteObjectType(TPageView& view, const std::string& type) {
    if (type != "B") return;
    view.ClearRDL();
    view.BeginDrawing();
    RemoveObjects(view, [](const TAlbumObject& o) {
        return o.Kind == okPageBorderCorner || o.Kind == okPageBorderEdge;
    });
    for (auto& object : Album.PageObjects) {
        if (!object->Dirty) continue;
        Draw(*object, view.PageBuffer());
        view.AddDrawing(object->PixelRect);
    }
    view.EndDrawing();
    Window().DrawThumb();
    Window().UpdateMenuChecks("CCP");
}
