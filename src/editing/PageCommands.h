#pragma once

#include <vector>

// The page commands of the main window without widgets: moving between
// pages and changing the page list. Questions go through the user port,
// what the window shows through the editor window.

// Moves to another existing page: the current one is deselected and
// written, the target read and shown. Nothing for the current page or an
// index outside the album.
void SwitchToPage(int page);
void tbNextPageClick();
void tbPrevPageClick();
void mmFirstClick();
void mmLastClick();
// Asks for a page number; a number outside the album, or the current
// page's, changes nothing.
void mmGotoClick();

// Insert Page: a page with the current page's descriptor and no objects,
// at the end, after or before the current page (InsertPlace). A new page
// whose files cannot be written is reported and the album stays as it was.
void mmInsBeforeClick(int place);
// Delete Page: the current page leaves the list (its files stay for Undo);
// the only page of an album is erased instead.
void mmDeletePageClick();
// Erase Page: every object of the current page goes; the descriptor stays.
void mmPageClearClick();
// Truncate Album: asks for the first page to drop and confirms.
void mmTruncClick();

// Empties the current page in memory; the selection and its reference go
// with it.
void FreePageObjects();

// Reorganize Pages, in two steps around the dialog: whether there is
// anything to reorganise (the current page is written then), and the new
// order the dialog ended with (position k takes old page order[k]).
bool BeginReorganize();
void ApplyPageOrder(const std::vector<int>& order);
