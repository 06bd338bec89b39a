#include "editing/UndoStore.h"

#include "document/PageList.h"
#include "document/PageStore.h"
#include "editing/EditingState.h"
#include "editing/EditorWindow.h"
#include "render/PageView.h"

#include <algorithm>
#include <unordered_set>

TUndoStore Undo;

namespace {

std::unique_ptr<TAlbumObject> CopyOf(const TAlbumObject& source) {
    auto copy = TAlbumObject::Create(source.Kind);
    source.AssignTo(*copy);
    return copy;
}

}  // namespace

void TUndoStore::SaveUndo(int kind) {
    const auto kept = KeptPages();
    UndoKind = kind;
    if (!UndoAvailable) {
        UndoAvailable = true;
        CurrentEditorWindow().UpdateMenuChecks("UNDO");
    }
    // Only a page-list snapshot puts the page list back.
    if (kind == ukPageList) {
        UndoPageNames = Album.PageNames;
        UndoCurrentPage = Album.CurrentPage;
        UndoPageCount = Album.PageCount;
    } else {
        UndoPageNames.clear();
    }
    UndoPageDesc = Album.PageDesc;
    UndoReference = Album.SelectedCount > 0 && Editing.ReferenceObject ? Editing.ReferenceObject->ListIndex : -1;
    // A snapshot is taken at every drop and every edit: the previous one's
    // objects take the new values, so that only a page grown since needs
    // new ones.
    const std::size_t count = Album.PageObjects.size();
    UndoObjects.resize(std::min(UndoObjects.size(), count));
    for (std::size_t i = 0; i < count; ++i) {
        const TAlbumObject& object = *Album.PageObjects[i];
        if (i == UndoObjects.size()) UndoObjects.push_back(TAlbumObject::Create(object.Kind));
        object.AssignTo(*UndoObjects[i]);
        UndoObjects[i]->Mark = object.Selected;
    }
    ReleasePages(kept);
}

void TUndoStore::RestoreUndo() {
    if (!UndoAvailable) return;
    UndoAvailable = false;
    EditorWindow& window = CurrentEditorWindow();
    window.UpdateBoxSize(0, 0, 0, 0);
    window.UpdateMenuChecks("UNDO");
    if (UndoKind == ukPageList) {
        // The page in memory is written first, so that edits made on another
        // page since the snapshot are not lost when it is left.
        if (!SavePage()) return;
        const auto shown = Album.PageNames;
        Album.PageNames = UndoPageNames;
        Album.CurrentPage = UndoCurrentPage;
        Album.PageCount = UndoPageCount;
        // Pages inserted since the snapshot are gone with it.
        ReleasePages(shown);
        if (!LoadPage()) return;
        window.ShowNewPage();
    }
    const bool wasSuspended = PaintSuspended;
    PaintSuspended = true;
    Album.PageObjects.clear();
    Album.ObjectCount = Album.SelectedCount = 0;
    Editing.ReferenceObject = nullptr;
    // The page setup changes the descriptor together with its border and
    // title objects; both go back.
    Album.PageDesc = UndoPageDesc;
    for (std::size_t i = 0; i < UndoObjects.size(); ++i) {
        auto copy = CopyOf(*UndoObjects[i]);
        TAlbumObject* restored = copy.get();
        Album.PageObjects.push_back(std::move(copy));
        restored->SetListIndex(static_cast<int>(i));
        if (UndoObjects[i]->Mark) restored->SetSelected(true);
        if (static_cast<int>(i) == UndoReference) Editing.ReferenceObject = restored;
        ++Album.ObjectCount;
    }
    PaintSuspended = wasSuspended;
    window.UpdateMenuChecks("CCP");
    window.ShowNewPage();
}

void TUndoStore::PageShown() {
    if (UndoKind != ukObjects || !UndoAvailable) return;
    UndoAvailable = false;
    CurrentEditorWindow().UpdateMenuChecks("UNDO");
}

void TUndoStore::Clear() {
    const auto kept = KeptPages();
    UndoAvailable = false;
    UndoObjects.clear();
    UndoPageNames.clear();
    UndoReference = -1;
    ReleasePages(kept);
    CurrentEditorWindow().UpdateMenuChecks("UNDO");
}

std::vector<std::string> TUndoStore::KeptPages() const {
    if (!UndoAvailable || UndoKind != ukPageList) return {};
    return UndoPageNames;
}

void TUndoStore::ReleasePages(const std::vector<std::string>& pages) const {
    if (pages.empty()) return;
    std::unordered_set<std::string> named(Album.PageNames.begin(), Album.PageNames.end());
    for (const std::string& page : KeptPages()) named.insert(page);
    for (const std::string& page : pages)
        if (!named.count(page)) DiscardPageFiles(page);
}

bool TUndoStore::RefersToPage(const std::string& pageName) const {
    return UndoAvailable && UndoKind == ukPageList &&
           std::find(UndoPageNames.begin(), UndoPageNames.end(), pageName) != UndoPageNames.end();
}
