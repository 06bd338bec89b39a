#pragma once

#include "editing/StampLayout.h"

#include <string>

// Putting the pages laid out from a stamp list into the album.

// The album becomes the laid-out pages alone, on the page setup in
// memory, the first page in memory: what the command-line tool saves.
// False when a page's files cannot be written (the message has been shown).
bool StoreListPages(LaidOutList& laid);

// Inserts a page of the current setup holding `objects` after the current
// page, which it becomes (the page in memory stays as it is). False after
// the message when its files cannot be written.
bool InsertPageAfter(const ObjectList& objects);

// File > Import Stamp List: reads and lays out the list at `path` on the
// current page's setup and, after the collector agrees to the summary,
// fills the current page when it holds no objects and inserts the other
// pages after it, as one step that Undo takes back. A list that does not
// read or fit is reported line by line and changes nothing.
void ImportStampList(const std::string& path);
