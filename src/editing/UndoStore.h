#pragma once

#include "core/Records.h"
#include "document/AlbumState.h"

#include <string>
#include <vector>

// The kinds of change an undo snapshot takes back.
enum UndoKindCode : int {
    ukObjects = 2,   // the objects of the current page
    ukPageList = 3,  // the page list: insert, delete, reorganise, truncate
};

// The one-level undo of the main window: a snapshot of the current page's
// objects (with their selection) and of the page list, taken before a change.
class TUndoStore {
public:
    bool UndoAvailable = false;
    int UndoKind = ukObjects;

    // Takes the snapshot before a change of the given kind; it replaces the
    // previous one.
    void SaveUndo(int kind);
    // Puts the snapshot back and shows the page again; nothing when no
    // snapshot is available. An undo cannot itself be undone.
    void RestoreUndo();
    // A page change ends an undo of the page's objects; one of the page list
    // survives it.
    void PageShown();
    // Forgets the snapshot (a new or another album).
    void Clear();

    // Whether the snapshot's page list names this page file stem, so that
    // its files must be kept while the snapshot lives.
    bool RefersToPage(const std::string& pageName) const;

private:
    // The pages whose files the snapshot keeps alive: those of a page-list
    // snapshot.
    std::vector<std::string> KeptPages() const;
    // Removes the files of those of `pages` that neither the page list nor
    // the snapshot names any more.
    void ReleasePages(const std::vector<std::string>& pages) const;

    ObjectList UndoObjects;
    int UndoReference = -1;
    std::vector<std::string> UndoPageNames;
    int UndoCurrentPage = 0;
    int UndoPageCount = 0;
    str_pagedesc UndoPageDesc;
};

extern TUndoStore Undo;
