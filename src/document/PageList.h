#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TAlbumObject;
using ObjectList = std::vector<std::unique_ptr<TAlbumObject>>;

// The album's page list (PageNames, PageCount, CurrentPage) and the page
// files behind it. These change the list only; reading and writing the
// current page is the page store's.

// Where a new page goes relative to the current one (the Insert Page
// items' tags).
enum InsertPlace : int { ipAtEnd = 0, ipAfterCurrent = 1, ipBeforeCurrent = 2 };

// Puts `name` into the list at `place` and makes it the current page.
void InsertPageName(const std::string& name, int place);

// Takes the current page out of the list; the following page becomes
// current, or the one before when the last page went. Never empties the list.
void RemoveCurrentPageName();

// Drops the pages from 0-based index `first` to the end (never page 0);
// the page before them becomes current.
void TruncatePageNames(int first);

// The list in a new order: position k takes the page that was at
// `order[k]`. `order` must be a permutation of the indexes. Page 0 becomes
// current.
void ReorderPageNames(const std::vector<int>& order);

// Writes a page of the current descriptor and no objects to the files of
// `stem`. False, with any older files of that name as they were, when the
// files cannot be written.
bool WriteBlankPage(const std::string& stem);
// The same with these objects on the page.
bool WritePageWith(const std::string& stem, const ObjectList& objects);
// The same with the descriptor file's bytes made beforehand by
// PageDescBytes, for writing many pages of one page setup.
bool WritePageWith(const std::string& stem, std::string_view desc, const ObjectList& objects);
// The current descriptor as a descriptor file holds it.
std::string PageDescBytes();

// Removes both files of a page that nothing names any more.
void DiscardPageFiles(const std::string& stem);
