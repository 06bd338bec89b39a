#pragma once

// Copy (Tag 0) of the selected objects to the program's object clipboard.
void mmCopyClick(int tag);

// Takes back the last change that took an undo snapshot.
void mmUndoClick();
