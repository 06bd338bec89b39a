#pragma once

#include "core/Records.h"
#include "document/AlbumState.h"

#include <any>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// One object of a page as a step keeps it: its stored fields, and in Mark
// whether it was selected.
using KeptObject = std::unique_ptr<TAlbumObject>;

// One stored field of an object that a command changed: its place in
// StoredFields (document/ObjectStoredFields.h) and its value before and after.
struct TFieldChange {
    int Field = 0;
    std::any Before, After;
};

// One object that a command changed, kept as the fields that changed and
// whether it was selected before and after.
struct TObjectChange {
    int Index = 0; // its place in the page's list
    std::vector<TFieldChange> Fields;
    bool SelectedBefore = false, SelectedAfter = false;
    std::size_t ValueBytes = 0; // what the values hold outside the field list
};

// What one command did to the objects of one page: the objects it changed
// (by list position, only their changed fields), or the whole list when the
// command added, removed or reordered objects.
struct TContentChange {
    std::unique_ptr<str_pagedesc> DescBefore, DescAfter;
    bool Whole = false;
    ObjectList Before, After;           // the page's objects, when Whole
    std::vector<TObjectChange> Changes; // otherwise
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
    std::string Name; // "Move", "Delete", "Page Setup", ...
    std::string Page; // the page the command began on (file stem)
    std::optional<TContentChange> Content;
    std::optional<TPageListChange> PageList;
    std::unique_ptr<std::pair<TAlbumFields, TAlbumFields>> Fields; // before, after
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

// The fields in which `after` differs from `before`, for the object at
// `index`; no fields when the two agree.
TObjectChange ObjectChangeBetween(int index, const TAlbumObject& before, bool selectedBefore,
                                  const TAlbumObject& after, bool selectedAfter);
// Makes `change` end where `later`, a change of the same object that
// followed it, ends.
void JoinObjectChange(TObjectChange& change, TObjectChange&& later);
// Gives the object the changed fields' values from before (back) or after.
void ApplyObjectChange(const TObjectChange& change, TAlbumObject& object, bool back);
