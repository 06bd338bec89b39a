/*
 * Copy Page, Paste Page and Page Title Paste, working on a TPageCopy that the caller holds.
 * AppendCopies creates a fresh object of the same kind for each source and fills it through
 * AssignTo, so the held page and the album page each own separate objects.
 */
#include "editing/PageCopy.h"

#include "editing/EditScope.h"
#include "editing/PageCommands.h"

namespace {

void AppendCopies(const ObjectList& from, ObjectList& to) {
    for (const auto& object : from) {
        auto copy = TAlbumObject::Create(object->Kind);
        object->AssignTo(*copy);
        to.push_back(std::move(copy));
    }
}

} // namespace

void mmPageCopyClick(TPageCopy& copy) {
    // A copy changes nothing; its scope brings the paste items up to date.
    TEditScope scope("Copy Page");
    copy.Objects.clear();
    copy.PageDesc = Album.PageDesc;
    AppendCopies(Album.PageObjects, copy.Objects);
    copy.PageCopyHeld = true;
}

void mmPagePasteClick(const TPageCopy& copy) {
    if (!copy.PageCopyHeld) return;
    TEditScope scope("Paste Page");
    // This clears the selection and its reference before the copies arrive.
    FreePageObjects();
    Album.PageDesc = copy.PageDesc;
    AppendCopies(copy.Objects, Album.PageObjects);
    // Once FreePageObjects has emptied the page, the list holds only the copies, so its size is
    // the new object count.
    Album.RenumberObjects();
    Album.ObjectCount = static_cast<int>(Album.PageObjects.size());
    scope.ShowNewPage();
}

void mmPPasteClick(const TPageCopy& copy) {
    if (!copy.PageCopyHeld) return;
    TEditScope scope("Paste Page Titles");
    // Only the titles are taken; the rest of the current descriptor and all objects stay.
    Album.PageDesc.Titles = copy.PageDesc.Titles;
    scope.ShowNewPage();
}
