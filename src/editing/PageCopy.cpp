#include "editing/PageCopy.h"

#include "editing/PageCommands.h"
#include "editing/EditorWindow.h"

TPageCopy PageCopy;

namespace {

void AppendCopies(const ObjectList& from, ObjectList& to) {
    for (const auto& object : from) {
        auto copy = TAlbumObject::Create(object->Kind);
        object->AssignTo(*copy);
        to.push_back(std::move(copy));
    }
}

}  // namespace

void TPageCopy::Clear() {
    PageCopyHeld = false;
    Objects.clear();
}

void mmPageCopyClick() {
    PageCopy.Objects.clear();
    PageCopy.PageDesc = Album.PageDesc;
    AppendCopies(Album.PageObjects, PageCopy.Objects);
    PageCopy.PageCopyHeld = true;
    CurrentEditorWindow().UpdateMenuChecks("CCP");
}

void mmPagePasteClick() {
    if (!PageCopy.PageCopyHeld) return;
    EditorWindow& window = CurrentEditorWindow();
    window.SetAMod(true);
    FreePageObjects();
    Album.PageDesc = PageCopy.PageDesc;
    AppendCopies(PageCopy.Objects, Album.PageObjects);
    Album.RenumberObjects();
    Album.ObjectCount = static_cast<int>(Album.PageObjects.size());
    window.ShowNewPage();
}

void mmPPasteClick() {
    if (!PageCopy.PageCopyHeld) return;
    EditorWindow& window = CurrentEditorWindow();
    window.SetAMod(true);
    Album.PageDesc.Titles = PageCopy.PageDesc.Titles;
    window.ShowNewPage();
}
