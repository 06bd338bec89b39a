#pragma once

#include <vector>

// The drop rules of the Reorganize Pages dialog on plain page numbers: the
// drag list holds the pages in album order, the reorganized list the order
// being built.

enum class ReorganizationMode { InsertAfter, InsertBefore, Exchange };

// Drops the drag list's selected pages (in drag-list order) on the item at
// `target` of `reorganized`; -1 (no item under the point) or no selection
// changes nothing. Exchange needs exactly one selected page.
void DropPages(std::vector<int>& reorganized, const std::vector<int>& selected, int target,
               ReorganizationMode mode);
