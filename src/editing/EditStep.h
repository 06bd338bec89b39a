#pragma once

#include "core/Records.h"
#include "document/AlbumState.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// One object of a page as a step keeps it: its stored fields, and in Mark
// whether it was selected.
using KeptObject = std::unique_ptr<TAlbumObject>;

// What one command did to the objects of one page: the objects it changed
// (by list position, before and after), or the whole list when the command
// added, removed or reordered objects.
struct TObjectChange {
    int Index = 0;
    KeptObject Before, After;
};

struct TContentChange {
    std::optional<str_pagedesc> DescBefore, DescAfter;
    bool Whole = false;
    ObjectList Before, After;            // the page's objects, when Whole
    std::vector<TObjectChange> Changes;  // otherwise
};

// The page list before and after a page command.
struct TPageListChange {
    std::vector<std::string> NamesBefore, NamesAfter;
    int CurrentBefore = 0, CurrentAfter = 0;
};

// The album's own properties: title, author, company, e-mail, comments and
// password.
struct TAlbumFields {
    std::string Title, Author, Company, EMail, Comments, Password;
    bool operator==(const TAlbumFields&) const = default;
};

// The object file of a page that a walk over many pages rewrote.
struct TStoredPageChange {
    std::string Page;
    std::string Before, After;
};

// One step of the edit history: everything one command changed.
struct TEditStep {
    std::string Name;  // "Move", "Delete", "Page Setup", ...
    std::string Page;  // the page the command began on (file stem)
    std::optional<TContentChange> Content;
    std::optional<TPageListChange> PageList;
    std::optional<std::pair<TAlbumFields, TAlbumFields>> Fields;  // before, after
    std::vector<TStoredPageChange> StoredPages;
    // Steps of one run (the nudges of one selection) with the same key
    // become one step; empty for every other command.
    std::string Run;

    bool Empty() const { return !Content && !PageList && !Fields && StoredPages.empty(); }
    // The memory the step holds, roughly: its objects and texts.
    std::size_t Bytes() const;
    // The page files the step names, which must stay while it lives.
    std::vector<std::string> PagesNamed() const;
};

// The memory one kept object holds.
std::size_t ObjectBytes(const TAlbumObject& object);
