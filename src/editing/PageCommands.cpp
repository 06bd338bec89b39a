#include "editing/PageCommands.h"

#include "core/Parsing.h"
#include "core/UserPort.h"
#include "document/AlbumState.h"
#include "document/PageList.h"
#include "document/PageStore.h"
#include "editing/EditScope.h"
#include "editing/EditingState.h"
#include "editing/EditorSession.h"
#include "editing/EditorWindow.h"

#include <optional>
#include <string>

namespace {

// Reads the page at CurrentPage; an edit scope shows it.
bool LoadCurrentPage() {
    SetReferenceObject(nullptr);
    return LoadPage();
}

// Deselects and writes the page in memory: the first step of every command
// that leaves it or changes the list.
bool StoreCurrentPage() {
    CurrentEditorWindow().DeselectAll();
    return SavePage();
}

std::optional<int> AskPageNumber(const char* caption, const char* message, int fallback) {
    const auto text = InputBox(caption, message);
    if (!text) return std::nullopt;
    return ParseInt(*text, false, fallback);
}

} // namespace

void SwitchToPage(int page) {
    if (page < 0 || page >= Album.PageCount || page == Album.CurrentPage) return;
    if (!StoreCurrentPage()) return;
    Album.CurrentPage = page;
    if (LoadCurrentPage()) CurrentEditorWindow().ShowNewPage();
}

void tbNextPageClick() {
    SwitchToPage(Album.CurrentPage + 1);
}
void tbPrevPageClick() {
    SwitchToPage(Album.CurrentPage - 1);
}
void mmFirstClick() {
    SwitchToPage(0);
}
void mmLastClick() {
    SwitchToPage(Album.PageCount - 1);
}

void mmGotoClick() {
    if (Album.PageCount == 1) return;
    const auto n = AskPageNumber("Go to a page", "Please enter the new page number", 0);
    if (n && *n >= 1 && *n <= Album.PageCount) SwitchToPage(*n - 1);
}

void mmInsBeforeClick(int place) {
    TEditScope scope("Insert Page");
    if (!StoreCurrentPage()) return;
    const std::string name = UnusedPageName();
    // The new page's files are written before the list names it, so a full
    // disk leaves the album as it was.
    if (!WriteBlankPage(name)) {
        InfoMessage("Unable to write the new page's files in " + Album.PageFolder() +
                    " - the album is unchanged.");
        return;
    }
    FreePageObjects();
    InsertPageName(name, place);
}

void mmDeletePageClick() {
    TEditScope scope("Delete Page");
    if (Album.PageCount <= 1) {
        mmPageClearClick();
        return;
    }
    // The page is written first: its files, which the history keeps, are
    // what Undo brings back.
    if (!StoreCurrentPage()) return;
    RemoveCurrentPageName();
    LoadCurrentPage();
}

void FreePageObjects() {
    Album.PageObjects.clear();
    Album.ObjectCount = Album.SelectedCount = 0;
    SetReferenceObject(nullptr);
}

void mmPageClearClick() {
    TEditScope scope("Erase Page");
    FreePageObjects();
    // The page's borders and titles are made again for the empty page.
    scope.ShowNewPage();
}

void mmTruncClick() {
    if (Album.PageCount <= 1) return;
    const auto n =
        AskPageNumber("Truncate Album", "Please enter the starting page to truncate from", -1);
    if (!n) return;
    const std::string count = std::to_string(Album.PageCount);
    if (*n < 2 || *n > Album.PageCount) {
        InfoMessage("You must enter a page between 2 and " + count + ".");
        return;
    }
    if (!ConfirmYesNo("Ready to delete page(s) " + std::to_string(*n) + " to " + count +
                      " - Are you sure?"))
        return;
    TEditScope scope("Truncate Album");
    if (!StoreCurrentPage()) return;
    TruncatePageNames(*n - 1);
    LoadCurrentPage();
}

bool BeginReorganize() {
    if (Album.PageCount < 2) return false;
    return StoreCurrentPage();
}

void ApplyPageOrder(const std::vector<int>& order) {
    TEditScope scope("Reorganize Pages");
    ReorderPageNames(order);
    LoadCurrentPage();
}
