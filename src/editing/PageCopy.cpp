#include "editing/PageCopy.h"

#include "editing/EditScope.h"
#include "editing/PageCommands.h"

TPageCopy PageCopy;

namespace {

void AppendCopies(const ObjectList& from, ObjectList& to) {
    for (const auto& object : from) {
        auto copy = TAlbumObject::Create(object->Kind);
        object->AssignTo(*copy);
        to.push_back(std::move(copy));
    }
}

} // namespace

void TPageCopy::Clear() {
    PageCopyHeld = false;
    Objects.clear();
}

void mmPageCopyClick() {
    // A copy changes nothing; its scope brings the paste items up to date.
    TEditScope scope("Copy Page");
    PageCopy.Objects.clear();
    PageCopy.PageDesc = Album.PageDesc;
    AppendCopies(Album.PageObjects, PageCopy.Objects);
    PageCopy.PageCopyHeld = true;
}

void mmPagePasteClick() {
    if (!PageCopy.PageCopyHeld) return;
    TEditScope scope("Paste Page");
    FreePageObjects();
    Album.PageDesc = PageCopy.PageDesc;
    AppendCopies(PageCopy.Objects, Album.PageObjects);
    Album.RenumberObjects();
    Album.ObjectCount = static_cast<int>(Album.PageObjects.size());
    scope.ShowNewPage();
}

void mmPPasteClick() {
    if (!PageCopy.PageCopyHeld) return;
    TEditScope scope("Paste Page Titles");
    Album.PageDesc.Titles = PageCopy.PageDesc.Titles;
    scope.ShowNewPage();
}
