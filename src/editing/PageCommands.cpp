#include "editing/PageCommands.h"

#include "core/Parsing.h"
#include "core/UserPort.h"
#include "document/AlbumState.h"
#include "document/PageList.h"
#include "document/PageStore.h"
#include "editing/EditingState.h"
#include "editing/EditorWindow.h"
#include "editing/UndoStore.h"

#include <optional>
#include <string>

namespace {

// Reads the page at CurrentPage and shows it.
void ShowCurrentPage() {
    if (!LoadPage()) return;
    Editing.ReferenceObject = nullptr;
    CurrentEditorWindow().ShowNewPage();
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

}  // namespace

void SwitchToPage(int page) {
    if (page < 0 || page >= Album.PageCount || page == Album.CurrentPage) return;
    if (!StoreCurrentPage()) return;
    Album.CurrentPage = page;
    ShowCurrentPage();
}

void tbNextPageClick() { SwitchToPage(Album.CurrentPage + 1); }
void tbPrevPageClick() { SwitchToPage(Album.CurrentPage - 1); }
void mmFirstClick() { SwitchToPage(0); }
void mmLastClick() { SwitchToPage(Album.PageCount - 1); }

void mmGotoClick() {
    if (Album.PageCount == 1) return;
    const auto n = AskPageNumber("Go to a page", "Please enter the new page number", 0);
    if (n && *n >= 1 && *n <= Album.PageCount) SwitchToPage(*n - 1);
}

void mmInsBeforeClick(int place) {
    if (!StoreCurrentPage()) return;
    // The snapshot comes first: the files of a page that only the previous
    // snapshot still named go with it, and their name may be the new one.
    Undo.SaveUndo(ukPageList);
    const std::string name = NewPageName();
    // The new page's files are written before the list names it, so a full
    // disk leaves the album as it was.
    if (!WriteBlankPage(name)) {
        InfoMessage("Unable to write the new page's files in " + Album.PageFolder() +
                    " - the album is unchanged.");
        return;
    }
    EditorWindow& window = CurrentEditorWindow();
    FreePageObjects();
    InsertPageName(name, place);
    window.SetAMod(true);
    window.ShowNewPage();
}

void mmDeletePageClick() {
    Undo.SaveUndo(ukPageList);
    if (Album.PageCount <= 1) {
        mmPageClearClick();
        return;
    }
    // The page goes without being written: its files stay as they were at
    // the snapshot, which is what Undo brings back.
    RemoveCurrentPageName();
    ShowCurrentPage();
    CurrentEditorWindow().SetAMod(true);
}

void FreePageObjects() {
    Album.PageObjects.clear();
    Album.ObjectCount = Album.SelectedCount = 0;
    Editing.ReferenceObject = nullptr;
}

void mmPageClearClick() {
    EditorWindow& window = CurrentEditorWindow();
    window.SetAMod(true);
    FreePageObjects();
    window.UpdateBoxSize(0, 0, 0, 0);
    window.ShowNewPage();
}

void mmTruncClick() {
    if (Album.PageCount <= 1) return;
    const auto n = AskPageNumber("Truncate Album", "Please enter the starting page to truncate from", -1);
    if (!n) return;
    const std::string count = std::to_string(Album.PageCount);
    if (*n < 2 || *n > Album.PageCount) {
        InfoMessage("You must enter a page between 2 and " + count + ".");
        return;
    }
    if (!ConfirmYesNo("Ready to delete page(s) " + std::to_string(*n) + " to " + count + " - Are you sure?")) return;
    if (!StoreCurrentPage()) return;
    Undo.SaveUndo(ukPageList);
    TruncatePageNames(*n - 1);
    ShowCurrentPage();
    CurrentEditorWindow().SetAMod(true);
}

bool BeginReorganize() {
    if (Album.PageCount < 2) return false;
    return StoreCurrentPage();
}

void ApplyPageOrder(const std::vector<int>& order) {
    Undo.SaveUndo(ukPageList);
    ReorderPageNames(order);
    ShowCurrentPage();
    CurrentEditorWindow().SetAMod(true);
}
